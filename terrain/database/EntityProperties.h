#pragma once
// Reading and setting the common properties of entities, their handle and extents, and erasing them. Each service
// opens what it needs and closes it again, also on failure; 1 on success, 0 on failure.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"

#include <cstdint>
#include <string>

namespace terrain {

TERRAIN_API int eraseEntity(EntityId id);
// Erases each one that can be erased; always 1.
TERRAIN_API int eraseEntities(IdArray ids);
// Index 0 (ByBlock) to 256 (ByLayer); sub-entities (polyline vertices) too.
TERRAIN_API int setColorIndex(EntityId id, int index);
// A full colour, 0x00RRGGBB.
TERRAIN_API int setColorValue(EntityId id, std::uint32_t rgb);
TERRAIN_API int setLineweight(EntityId id, int weight);
// Colour index, linetype (which must be in the drawing) and lineweight, all of them or none.
TERRAIN_API int setEntityProps(EntityId id, int colorIndex, std::string linetype, int lineweight);
TERRAIN_API int entityProps(EntityId id, int& colorIndex, std::string& linetype, int& lineweight);
// The layer of that name, added when absent; nothing is added when the entity cannot take it.
TERRAIN_API int setLayerByName(EntityId id, std::string layer);
TERRAIN_API int setLayerById(EntityId id, EntityId layer);
// Only a linetype that linetypeAvailable finds (loaded from the module's linetype files when absent).
TERRAIN_API int setLinetypeByName(EntityId id, std::string linetype);
TERRAIN_API int entityLayerName(EntityId id, std::string& name);
// `name` is emptied first.
TERRAIN_API int entityLinetypeName(EntityId id, std::string& name);
TERRAIN_API int setLinetypeScale(EntityId id, double scale);
// `scale` is 1 first.
TERRAIN_API int linetypeScale(EntityId id, double& scale);
// The handle as hexadecimal text; 1 when it is not empty.
TERRAIN_API int entityHandle(EntityId id, std::string& handle);
TERRAIN_API int setVisible(EntityId id, int flag);
// The target takes the source's layer, colour, linetype, linetype scale, lineweight and visibility.
TERRAIN_API int copyProperties(EntityId source, EntityId target);
// The plan corners of the extents (min the smaller x and y), z 0.
TERRAIN_API int entityExtents(EntityId id, Point3& min, Point3& max);

} // namespace terrain
