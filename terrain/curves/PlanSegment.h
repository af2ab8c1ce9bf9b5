#pragma once
// A plan segment of a polyline in memory: a straight piece between two points, or a circular arc by centre,
// radius, start and end angle and turning sense (its end points follow from these). z is always 0.

#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

#include <optional>
#include <vector>

namespace terrain {

struct TERRAIN_API PlanSegment {
    bool isArc = false;
    Point3 start, end; // straight
    Point3 centre;     // arc
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    bool clockwise = false;

    Point3 startPoint() const;
    Point3 endPoint() const;
};

// The offset computation's list: one entry per source segment, empty once that segment is dropped.
using PlanSegmentList = std::vector<std::optional<PlanSegment>>;

// 0 for a straight segment; for an arc the tangent of a quarter of its sweep, negative when clockwise.
TERRAIN_API double segmentBulge(const PlanSegment& segment);

} // namespace terrain
