#include "terrain/plan/InsideTests.h"

#include "host/geometry/CompositeMeet.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/InsideTest.h"
#include "terrain/core/Results.h"
#include "terrain/plan/PlanConstants.h"

#include <cmath>
#include <cstdlib>

namespace terrain {

using detail::Drawing;
using detail::PreparedPlan;

namespace {

// Ray parity along the first test direction, or else along the second.
bool inside(const host::PreparedComposite& plan, const Point3& point)
{
    return detail::isInside(plan, {point.x, point.y});
}

// The first midpoint of a chord between non-neighbouring vertices (the first vertex's chords first) that lies
// inside; three vertices give the point halfway between vertex 2 and the middle of edge 0-1.
std::optional<Point3> interiorOf(const Drawing& drawing, EntityId polyline, const Point3& given)
{
    const std::optional<std::vector<detail::PolylineVertex>> read = detail::readPolyline(drawing, polyline);
    if (!read || read->size() < 3)
        return std::nullopt;
    const std::vector<detail::PolylineVertex>& v = *read;
    const int n = static_cast<int>(v.size());
    if (n == 3) {
        const double mx = 0.5 * (v[0].position.x + v[1].position.x), my = 0.5 * (v[0].position.y + v[1].position.y);
        return Point3(0.5 * (mx + v[2].position.x), 0.5 * (my + v[2].position.y), given.z);
    }
    // Many probes of one outline: prepared once for them.
    const std::optional<PreparedPlan> plan = detail::insideTestPlan(drawing, polyline);
    if (!plan)
        return std::nullopt;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (std::abs(i - j) <= 1)
                continue;
            const Point3 mid(0.5 * (v[i].position.x + v[j].position.x), 0.5 * (v[i].position.y + v[j].position.y));
            if (inside(**plan, mid))
                return Point3(mid.x, mid.y, given.z);
        }
    return std::nullopt;
}

// Beyond each crossing of the ray from the centre, along the ray, by the outward offset: the first such point that
// lies outside.
std::optional<Point3> outsideOf(const Drawing& drawing, EntityId polyline, const Point3& centre)
{
    const std::optional<PreparedPlan> plan = detail::insideTestPlan(drawing, polyline);
    const auto crossings =
        detail::meet(detail::temporaryRay(Point3(centre.x, centre.y), host::Vector3d(toHost(kOutsideRayDirection))),
                     detail::curveGeometry(drawing, polyline), 0, detail::Seen::InPlan);
    if (!plan || !crossings)
        return std::nullopt;
    for (const Point3& p : *crossings) {
        const host::Vector2d d(p.x - centre.x, p.y - centre.y);
        const double len = d.length();
        if (len == 0.0)
            continue;
        const Point3 q(p.x + d.x / len * kOutwardOffset, p.y + d.y / len * kOutwardOffset, centre.z);
        if (!inside(**plan, q))
            return q;
    }
    return std::nullopt;
}

} // namespace

int isInsideClosedCurve(Point3 point, EntityId curve)
{
    const Drawing drawing;
    point.z = 0.0;
    const std::optional<PreparedPlan> plan = detail::insideTestPlan(drawing, curve);
    return detail::succeeded(plan && inside(**plan, point));
}

int isOnCurve(const Point3& point, EntityId curve)
{
    const Drawing drawing;
    const std::optional<host::Point3d> closest =
        detail::withCurve(drawing, curve, [&](const host::Curve& c) { return detail::closestPoint(c, toHost(point)); });
    return detail::succeeded(closest && host::distance(*closest, toHost(point)) < kOnCurveTolerance);
}

int interiorPoint(EntityId polyline, Point3& point)
{
    return detail::deliver(interiorOf(Drawing(), polyline, point), point);
}

int outsidePointOnRay(EntityId polyline, Point3& point)
{
    const Drawing drawing;
    const std::optional<Point3> centre = interiorOf(drawing, polyline, point);
    return detail::deliver(centre ? outsideOf(drawing, polyline, *centre) : std::nullopt, point);
}

} // namespace terrain
