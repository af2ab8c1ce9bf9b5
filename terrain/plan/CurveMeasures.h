#pragma once
// Simple measurements of curves and point lists.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"

namespace terrain {

TERRAIN_API int curveEnds(EntityId curve, Point3& start, Point3& end);
// The point at half the curve's length.
TERRAIN_API int curveMidpoint(EntityId curve, Point3& point);
TERRAIN_API int closestPointOnCurve(EntityId curve, const Point3& given, Point3& point);
// Points at step, 2 step, ... along the curve (the array emptied first); 0, with the array empty, for a step below
// the minimum, when no step fits the curve, or when the points cannot be held (more than an array counts, or more
// than the memory takes).
TERRAIN_API int measureCurve(EntityId curve, double step, PointArray& points);
// The area the host reports (area is set to 0 first).
TERRAIN_API int entityArea(EntityId entity, double& area);
// Plan corners of the points' extents; an empty list, or one with a point outside the host's working range (one
// that is not finite), gives 0 and both corners (0, 0, 0).
TERRAIN_API int pointsExtents(const PointArray& points, Point3& lower, Point3& upper);

} // namespace terrain
