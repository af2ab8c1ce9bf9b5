#include "host/geometry/ArcConstruction.h"

#include "host/geometry/Bulge.h"
#include "host/geometry/Tolerance.h"

#include <algorithm>
#include <cmath>

namespace host {

ThreePointArc arcThroughPoints(const Point2d& p1, const Point2d& p2, const Point2d& p3)
{
    ThreePointArc result;
    if (isEqual(p1, p2) || isEqual(p2, p3) || isEqual(p1, p3)) {
        result.kind = ThreePointCase::Coincident;
        return result;
    }
    const Vector2d b = p2 - p1;
    const Vector2d c = p3 - p1;
    // p2 within the tolerance of the chord's line: a circle through the three would be a line within rounding.
    const double magnitude = std::max({coordinateMagnitude(p1), coordinateMagnitude(p2), coordinateMagnitude(p3)});
    if (std::fabs(cross(b, c)) / c.length() <= globalTolerance().pointTolerance(magnitude))
        return result;
    // The circumcentre relative to p1.
    const double d = 2.0 * cross(b, c);
    const Vector2d u((c.y * b.lengthSquared() - b.y * c.lengthSquared()) / d,
                     (b.x * c.lengthSquared() - c.x * b.lengthSquared()) / d);
    const double startAngle = (-u).angle();
    const double endAngle = (c - u).angle();
    const double sweep = d > 0.0 ? normalizeAngle(endAngle - startAngle) : -normalizeAngle(startAngle - endAngle);
    result.kind = ThreePointCase::Arc;
    result.arc = Arc2d{p1 + u, u.length(), startAngle, sweep};
    result.bulge = bulgeOfArc(result.arc);
    return result;
}

TangentArc tangentArc(const Point2d& start, double direction, const Point2d& end)
{
    TangentArc result;
    if (isEqual(start, end))
        return result;
    const Vector2d along = Vector2d::fromAngle(direction);
    const Vector2d chord = end - start;
    const double offside = cross(along, chord);
    const double ahead = dot(along, chord);
    const double magnitude = std::max(coordinateMagnitude(start), coordinateMagnitude(end));
    if (std::fabs(offside) <= globalTolerance().pointTolerance(magnitude)) {
        result.kind = ahead > 0.0 ? TangentArcCase::Ahead : TangentArcCase::Behind;
        result.endDirection = ahead > 0.0 ? along : -along;
        return result;
    }
    // The chord leaves at half the arc's turn from the tangent: bulge tan(turn / 4), end direction turned twice.
    const double half = std::atan2(offside, ahead);
    result.kind = offside > 0.0 ? TangentArcCase::Left : TangentArcCase::Right;
    result.bulge = std::tan(half / 2.0);
    result.endDirection = along.rotatedBy(2.0 * half);
    return result;
}

} // namespace host
