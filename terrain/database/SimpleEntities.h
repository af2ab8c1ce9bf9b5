#pragma once
// New lines in model space, and the ends of a line. `id` is null until a line is appended; a line is made whole in
// memory (linetype, colour, lineweight) before it is appended, so a refused property appends nothing.

#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

#include <cstdint>

namespace terrain {

// A line with the module's default linetype.
TERRAIN_API int makeLine(Point3 start, Point3 end, EntityId& id);
TERRAIN_API int makeLine2d(Point2 start, Point2 end, EntityId& id);
// The default linetype, then the colour index, then the lineweight.
TERRAIN_API int makeLineColored(Point3 start, Point3 end, int colorIndex, int lineweight, EntityId& id);
// The same with a full colour, 0x00RRGGBB.
TERRAIN_API int makeLineColorValue(Point3 start, Point3 end, std::uint32_t rgb, int lineweight, EntityId& id);
TERRAIN_API int lineEnds(EntityId id, Point3& start, Point3& end);

} // namespace terrain
