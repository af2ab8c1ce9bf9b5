#pragma once
// Parallel offsets of lightweight and 2D polylines at a distance, on the side of a given point, and the steps of
// the computation on plain lists and plan segments. Sides: +1 left of the direction of travel, -1 right, 0 undecided.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"
#include "terrain/curves/PlanSegment.h"

#include <optional>

namespace terrain {

// A new open lightweight polyline parallel to the polyline (a closed one without its closing segment); 1 and its id.
TERRAIN_API int offsetPolyline(EntityId polyline, const Point3& sidePoint, double distance, EntityId& made);
// The offset of vertex and bulge lists (both outputs emptied first); 1 on success.
TERRAIN_API int offsetVertices(const PointArray& vertices, const DoubleArray& bulges, const Point3& sidePoint,
                               double distance, PointArray& offsetVertices, DoubleArray& offsetBulges);
TERRAIN_API int offsetSide(const Point3& sidePoint, const PointArray& vertices, const DoubleArray& bulges);
// The segment of the lists nearest the point (the first on ties); nothing for fewer than two vertices.
TERRAIN_API std::optional<PlanSegment> nearestSegment(const Point3& point, const PointArray& vertices,
                                                      const DoubleArray& bulges);
// The entry nearest the plan point (the first on ties, empty entries skipped); nothing when there is none.
TERRAIN_API std::optional<PlanSegment> nearestCurve(const Point3& point, const PlanSegmentList& segments);
// The segment from a to c with bulge b moved by the distance to a side; nothing when an arc collapses (its radius
// reaches zero) or the segment has no length.
TERRAIN_API std::optional<PlanSegment> offsetSegment(const Point3& a, const Point3& c, double bulge, int side,
                                                     double distance);
// The joints of entry k with the nearest entries before and after it (its own ends where there is none or they do
// not meet); 1 when entry k exists.
TERRAIN_API int segmentJoints(const PlanSegmentList& segments, int k, Point3& startJoint, Point3& endJoint);
// Where the circle of the distance round the last vertex meets the last entry (its end when they do not meet); 1
// when any entry exists.
TERRAIN_API int lastJoint(const PlanSegmentList& segments, double distance, const Point3& lastVertex, Point3& point);
// The segment from a new start and/or to a new end; an arc cut back beyond its length runs the other way.
TERRAIN_API void trimSegment(PlanSegment& segment, const std::optional<Point3>& start,
                             const std::optional<Point3>& end);
// 1 when the offset segment runs the same way as the segment from a to c with bulge b.
TERRAIN_API int keepsDirection(const PlanSegment& offset, const Point3& a, const Point3& c, double bulge);
// 1 and the point where segment x is joined to segment y.
TERRAIN_API int meetSegments(const PlanSegment& x, const PlanSegment& y, Point3& point);

} // namespace terrain
