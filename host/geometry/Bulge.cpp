#include "host/geometry/Bulge.h"

#include "host/geometry/WorkingRange.h"

#include <cmath>

namespace host {

namespace {

// What segment two vertices and a bulge draw, and for an arc its centre and radius: everything but the angles.
struct BulgeCircle {
    BulgeSegmentCase kind = BulgeSegmentCase::Invalid;
    Point2d centre;
    double radius = 0.0;
};

BulgeCircle classify(const Point2d& start, const Point2d& end, double bulge)
{
    if (!inWorkingRange(bulge) || !inWorkingRange(start) || !inWorkingRange(end))
        return {};
    const Vector2d chord = end - start;
    const double len = chord.length();
    if (len == 0.0)
        return {BulgeSegmentCase::ZeroLength, {}, 0.0};
    if (std::fabs(bulge) <= kStraightBulge)
        return {BulgeSegmentCase::Straight, {}, 0.0};

    // Centre offset from the chord midpoint along the chord's left normal: L (1 - b^2) / (4 b);
    // radius L (1 + b^2) / (4 |b|).
    const double b = bulge;
    const Vector2d leftNormal = chord.perpendicular() / len;
    const Point2d centre = midpoint(start, end) + leftNormal * (len * (1.0 - b * b) / (4.0 * b));
    const double radius = len * (1.0 + b * b) / (4.0 * std::fabs(b));
    // A huge bulge on a long chord draws an arc whose centre and radius leave the range (their squares would
    // overflow): no segment can be made of it.
    if (!inWorkingRange(centre) || !inWorkingRange(radius))
        return {};
    return {BulgeSegmentCase::Arc, centre, radius};
}

} // namespace

BulgeSegmentCase bulgeSegmentCase(const Point2d& start, const Point2d& end, double bulge)
{
    return classify(start, end, bulge).kind;
}

BulgeSegment segmentFromBulge(const Point2d& start, const Point2d& end, double bulge)
{
    const BulgeCircle c = classify(start, end, bulge);
    switch (c.kind) {
    case BulgeSegmentCase::Invalid:
        return {c.kind, Linear2d::segment({}, {})};
    case BulgeSegmentCase::ZeroLength:
        return {c.kind, Linear2d::segment(start, start)};
    case BulgeSegmentCase::Straight:
        return {c.kind, Linear2d::segment(start, end)};
    case BulgeSegmentCase::Arc:
        break;
    }
    // The included angle is 4 atan b.
    return {c.kind, Arc2d{c.centre, c.radius, (start - c.centre).angle(), 4.0 * std::atan(bulge)}};
}

double bulgeOfArc(const Arc2d& arc)
{
    if (arc.isFullCircle())
        return 0.0;
    return std::tan(arc.sweep / 4.0);
}

} // namespace host
