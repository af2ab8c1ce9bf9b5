#pragma once
// Hatches made from boundary entities with a predefined pattern or the solid fill, the area a hatch covers, its
// pattern, and its boundary turned back into entities.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

#include <cstdint>
#include <string>

namespace terrain {

// A hatch of one closed boundary entity in colour 7: 1 and its id when the host could evaluate and append it; 0
// (id null) for an empty pattern name, a name the host does not know, a boundary that closes no loop, or a hatch the
// host cannot evaluate (its message is printed then). Angles in radians.
TERRAIN_API int createHatch(EntityId boundary, const std::string& pattern, double scale, double angle, EntityId& id);
TERRAIN_API int createHatchColored(EntityId boundary, const std::string& pattern, int colorIndex, double scale,
                                   double angle, EntityId& id);
// The same for several boundary entities at once: an outline and its islands, or pieces that close loops together.
TERRAIN_API int createHatchFromIds(const IdArray& boundaries, const std::string& pattern, double scale, double angle,
                                   EntityId& id);
// The solid fill of one closed boundary in a colour index, or a full colour 0x00RRGGBB.
TERRAIN_API int createSolidHatch(EntityId boundary, int colorIndex, EntityId& id);
TERRAIN_API int createSolidHatchColorValue(EntityId boundary, std::uint32_t rgb, EntityId& id);
// The hatch the host's hatch command makes of the boundaries, in the colour given.
TERRAIN_API int hatchByCommand(EntityId boundary, int colorIndex, EntityId& id);
TERRAIN_API int hatchIdsByCommand(const IdArray& boundaries, int colorIndex, EntityId& id);
TERRAIN_API int hatchIdsByCommandColorValue(const IdArray& boundaries, std::uint32_t rgb, EntityId& id);

// The area the hatch covers, exact with arcs; islands are cut out once, however the loops nest and whatever their
// type words say. 0 (area 0) when it is no hatch or its area cannot be known.
TERRAIN_API int hatchArea(EntityId hatch, double& area);
// The boundary as new entities: a closed polyline for each polyline loop, and a line, an arc running counter-
// clockwise over the same points, a circle or an ellipse for each edge. 1 also when some could not be appended.
TERRAIN_API int hatchBoundaryToEntities(EntityId hatch, IdArray& ids);
// 1 when the hatch took the pattern scale (positive and finite).
TERRAIN_API int setHatchScale(EntityId hatch, double scale);
// The pattern name (empty first).
TERRAIN_API int hatchPatternName(EntityId hatch, std::string& name);

} // namespace terrain
