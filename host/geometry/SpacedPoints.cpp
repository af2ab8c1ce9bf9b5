#include "host/geometry/SpacedPoints.h"

#include <cmath>

namespace host {

namespace {

// One segment walked from one end: places points at the spacing, the first one `carry` short of it.
void walkSegment(const Curve2d& segment, bool reversed, double spacing, double& carry, std::vector<Point2d>& out)
{
    const double len = length(segment);
    // A point that rounding puts a hair beyond the segment's end is still its point.
    const double slack = kRelativeSizeTolerance * (len + spacing);
    const Point2d start = reversed ? endPoint(segment) : startPoint(segment);
    const auto* arc = std::get_if<Arc2d>(&segment);
    const Vector2d direction = reversed ? -tangentAt(segment, 0.0) : tangentAt(segment, 0.0);
    const Vector2d radial = arc ? start - arc->centre : Vector2d();
    const double turn = arc ? (reversed ? -arc->sense() : arc->sense()) / arc->radius : 0.0;
    double t = 0.0;
    while (t + spacing - carry <= len + slack) {
        t = std::min(t + spacing - carry, len);
        carry = 0.0;
        out.push_back(arc ? arc->centre + radial.rotatedBy(turn * t) : start + direction * t);
    }
    carry += len - t;
}

} // namespace

std::optional<std::vector<Point2d>> pointsAtSpacing(const std::vector<Curve2d>& segments, double spacing, bool reversed,
                                                    double maxPoints)
{
    if (!(spacing > 0.0) || !std::isfinite(spacing))
        return std::nullopt;
    double total = 0.0;
    for (const Curve2d& s : segments)
        total += length(s);
    if (!std::isfinite(total) || total / spacing > maxPoints)
        return std::nullopt;
    std::vector<Point2d> points;
    points.reserve(static_cast<size_t>(total / spacing) + 1);
    double carry = 0.0;
    const size_t n = segments.size();
    for (size_t k = 0; k < n; ++k)
        walkSegment(segments[reversed ? n - 1 - k : k], reversed, spacing, carry, points);
    return points;
}

} // namespace host
