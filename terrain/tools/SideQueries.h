#pragma once
// The sides of lines and polylines that interactive drawing picks: the side nearest a point, and the foot of the
// perpendicular on a side's line. Plan geometry, world coordinates.

#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

namespace terrain {

// The segment of a line or polyline (any of the three kinds; a closed one with its closing segment) whose
// carrier line passes nearest the point; the first on ties; a segment of length zero is no candidate. 1 and its
// ends; 0 for other entities and polylines with fewer than two vertices.
TERRAIN_API int nearestSide(EntityId id, const Point3& point, Point3& start, Point3& end);
// 1 and the foot of the perpendicular from the point on the infinite plan line through start and end (z 0);
// 0 when start and end are one point in plan.
TERRAIN_API int footOnLine(const Point3& point, const Point3& start, const Point3& end, Point3& foot);

} // namespace terrain
