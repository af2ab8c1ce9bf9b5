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

// The points at step, 2 step, ... while the length is longer; a point that cannot be found is skipped. Nothing
// when no step was tried. The stations are found on the curve's geometry, taken once: a kind that keeps no
// geometry of its own (a 2D polyline) would build it again for every station.
std::optional<std::vector<Point3>> stations(const host::Curve& c, double step)
{
    const std::optional<double> length = measuredLength(c);
    if (!length || !std::isfinite(*length) || *length / step > kMaximumMeasurePoints || !(*length > step))
        return std::nullopt;
    const std::optional<detail::Geometry> geometry = detail::curveGeometry(c);
    if (!geometry)
        return std::nullopt;
    std::vector<Point3> points;
    for (int k = 1; *length > step * k; ++k) {
        double param = 0.0;
        if ((*geometry)->paramAtDistance(step * k, param))
            points.push_back(fromHost((*geometry)->pointAtParam(param)));
    }
    return points;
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
    const std::optional<host::Point3d> closest =
        withCurve(Drawing(), curve, [&](const host::Curve& c) { return detail::closestPoint(c, toHost(given)); });
    return detail::deliver(closest ? std::optional<Point3>(fromHost(*closest)) : std::nullopt, point);
}

int measureCurve(EntityId curve, double step, PointArray& points)
{
    points.setCount(0);
    if (!(step >= kMinimumMeasureStep))
        return 0;
    const std::optional<std::vector<Point3>> found =
        withCurve(Drawing(), curve, [&](const host::Curve& c) { return stations(c, step); });
    if (!found)
        return 0;
    for (const Point3& p : *found)
        points.append(p);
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
