#pragma once
// Points the user gives in ways other than one pick, as interactive polyline drawing offers them: by two picks,
// as the meeting point of two sides moved by offsets, and as the end of a tangent segment. 1 on success, 0 when
// the user cancelled or the input gave no point.

#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

namespace terrain {

// Two points, the second rubber-banded from the first (the aid style is 2 meanwhile); the second is the result
// (user coordinates) and the host's last point.
TERRAIN_API int pointByTwoPicks(Point3& point);
// Picks a side of a line or polyline and an offset from it, then a second side and its offset; the result is
// where the two offset sides meet (user coordinates). Enter at the second side instead gives a point taken on
// the grid of offsets from the first side.
TERRAIN_API int offsetIntersectionPoint(Point3& point);
// The next segment of a chain of tangent segments, dragged by the user from start (user coordinates) with the
// direction of travel there (radians, in the user system): its end (world coordinates) and its bulge.
TERRAIN_API int tangentSegmentInput(const Point3& start, double direction, Point3& end, double& bulge);

} // namespace terrain
