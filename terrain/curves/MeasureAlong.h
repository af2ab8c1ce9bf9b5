#pragma once
// Walking along polylines given as vertex and bulge lists or as drawing entities: points at a fixed spacing,
// lengths of curves, and where a point lies on a polyline. Everything in plan: z of every point made is 0.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"

namespace terrain {

// Points at spacing, 2 spacing, ... from the first vertex, the spacing running on across vertices (out emptied
// first). 0 for a spacing that is not a positive finite length, a bulge that is not finite, or more points than the
// module makes at once.
TERRAIN_API int divideAlong(const PointArray& vertices, const DoubleArray& bulges, double spacing, PointArray& points);
// The same from the last vertex backwards.
TERRAIN_API int divideAlongReversed(const PointArray& vertices, const DoubleArray& bulges, double spacing,
                                    PointArray& points);
// The length of any curve entity (length set to 0 first).
TERRAIN_API int curveLength(EntityId curve, double& length);
// Where a plan point lies on a lightweight or 2D polyline (a closed one with its closing segment): -i at the start of
// segment i, -(i + 1) at its end, i + 1 inside it; 0 when no segment carries the point.
TERRAIN_API int locateOnPolyline(EntityId polyline, const Point3& point, int& location);
// The index of the first segment carrying the point, else n - 1; 0 (and index 0) for a polyline without vertices.
TERRAIN_API int segmentIndexAt(EntityId polyline, const Point3& point, int& index);
TERRAIN_API int segmentIndexAtList(const PointArray& vertices, const DoubleArray& bulges, const Point3& point,
                                   int& index);
// 1 when the point lies on the segment from a to c with that bulge (within the on-segment tolerance).
TERRAIN_API int pointOnSegment(const Point3& point, const Point3& a, const Point3& c, double bulge);

} // namespace terrain
