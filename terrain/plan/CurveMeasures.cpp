#include "terrain/plan/CurveMeasures.h"

#include "terrain/core/HostCalls.h"
#include "terrain/core/Results.h"
#include "terrain/curves/PlanExtents.h"
#include "terrain/plan/PlanConstants.h"

#include <cmath>

namespace terrain {

using detail::Drawing;
using detail::withCurve;

namespace {

std::optional<std::pair<Point3, Point3>> endsOf(const host::Curve& c)
{
    const std::optional<host::Point3d> start = detail::startPoint(c), end = detail::endPoint(c);
    if (!start || !end)
        return std::nullopt;
    return std::make_pair(fromHost(*start), fromHost(*end));
}

std::optional<Point3> midpointOf(const host::Curve& c)
{
    const std::optional<double> endParam = detail::endParam(c);
    const std::optional<double> length = endParam ? detail::distanceAtParam(c, *endParam) : std::nullopt;
    const std::optional<host::Point3d> mid = length ? detail::pointAtDistance(c, *length / 2.0) : std::nullopt;
    return mid ? std::optional<Point3>(fromHost(*mid)) : std::nullopt;
}

// The length to measure along: the distance at the end point, or, for a curve whose end point is its start (a
// closed one), the distance at the end parameter.
std::optional<double> measuredLength(const host::Curve& c)
{
    const std::optional<host::Point3d> end = detail::endPoint(c);
    const double atEndPoint = end ? detail::distanceAtPoint(c, *end).value_or(0.0) : 0.0;
    if (!(atEndPoint < kMeasureLengthTolerance))
        return atEndPoint;
    const std::optional<double> endParam = detail::endParam(c);
    return endParam ? detail::distanceAtParam(c, *endParam) : std::nullopt;
}

// The points at step, 2 step, ... while the length is longer, appended to the caller's array; a point that cannot
// be found is skipped. False when no step was tried, or when the points cannot be held (more than an array counts,
// or more than the memory takes: room for all of them is taken before the first). The stations are found in one
// walk along the curve's geometry, taken once: a kind that keeps no geometry of its own (a 2D polyline) would build
// it again for every station, and a search from the start for each would make the walk quadratic.
bool appendStations(const host::Curve& c, double step, PointArray& points)
{
    const std::optional<double> length = measuredLength(c);
    if (!length || !std::isfinite(*length) || !(*length > step))
        return false;
    const std::optional<detail::Geometry> geometry = detail::curveGeometry(c);
    if (!geometry || !detail::reserveFor(points, std::ceil(*length / step)))
        return false;
    (*geometry)->visitStations(step, *length, [&](const host::Point3d& p) { points.append(fromHost(p)); });
    return true;
}

} // namespace

int curveEnds(EntityId curve, Point3& start, Point3& end)
{
    return detail::deliver(withCurve(Drawing(), curve, endsOf), start, end);
}

int curveMidpoint(EntityId curve, Point3& point)
{
    return detail::deliver(withCurve(Drawing(), curve, midpointOf), point);
}

int closestPointOnCurve(EntityId curve, const Point3& given, Point3& point)
{
    // The host refuses a given point outside its working range.
    const std::optional<host::Point3d> closest =
        withCurve(Drawing(), curve, [&](const host::Curve& c) { return detail::closestPoint(c, toHost(given)); });
    return detail::deliver(closest ? std::optional<Point3>(fromHost(*closest)) : std::nullopt, point);
}

int measureCurve(EntityId curve, double step, PointArray& points)
{
    points.setCount(0);
    if (!(step >= kMinimumMeasureStep))
        return 0;
    const std::optional<bool> measured = withCurve(
        Drawing(), curve, [&](const host::Curve& c) { return std::optional<bool>(appendStations(c, step, points)); });
    if (!measured || !*measured) {
        points.setCount(0);
        return 0;
    }
    return 1;
}

int entityArea(EntityId entity, double& area)
{
    area = 0.0;
    return detail::deliver(withCurve(Drawing(), entity, detail::area), area);
}

int pointsExtents(const PointArray& points, Point3& lower, Point3& upper)
{
    lower = upper = Point3();
    return detail::deliver(detail::userPlanExtents(Drawing(), points), lower, upper);
}

} // namespace terrain
