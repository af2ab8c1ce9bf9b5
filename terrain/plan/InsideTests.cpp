#include "terrain/plan/InsideTests.h"

#include "host/geometry/CompositeMeet.h"
#include "host/geometry/Intersect2d.h"
#include "host/geometry/WorkingRange.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsPolylines.h"
#include "terrain/core/InsideTest.h"
#include "terrain/core/Results.h"
#include "terrain/plan/PlanConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

namespace terrain {

using detail::Drawing;
using detail::PreparedPlan;

namespace {

// Ray parity along the first test direction, or else along the second.
bool inside(const host::PreparedComposite& plan, const Point3& point)
{
    return detail::isInside(plan, {point.x, point.y});
}

// Inside, and not on the boundary: parity says nothing about a point on the boundary itself (a ray from it may
// count it either way), and the services promise points off it.
bool clearlyInside(const host::PreparedComposite& plan, const Point3& point)
{
    return inside(plan, point) && !plan.passesWithin({point.x, point.y}, kOnCurveTolerance);
}

bool clearlyOutside(const host::PreparedComposite& plan, const Point3& point)
{
    return !inside(plan, point) && !plan.passesWithin({point.x, point.y}, kOnCurveTolerance);
}

Point3 planMidpoint(const Point3& a, const Point3& b) { return {0.5 * (a.x + b.x), 0.5 * (a.y + b.y)}; }

// All vertices on one line in plan (within the on-curve tolerance) and no segment drawn as an arc: the figure has no
// area, and probing its n^2 chords would cost n^3 (a ray along a figure that runs over itself meets every segment).
bool hasNoPlanArea(const std::vector<detail::PolylineVertex>& v)
{
    const host::Point2d a(v[0].position.x, v[0].position.y);
    host::Point2d b = a;
    for (const detail::PolylineVertex& p : v)
        if (host::distance(a, {p.position.x, p.position.y}) > host::distance(a, b))
            b = {p.position.x, p.position.y};
    const double length = host::distance(a, b);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const host::Point2d p(v[i].position.x, v[i].position.y);
        const host::Point2d next(v[(i + 1) % v.size()].position.x, v[(i + 1) % v.size()].position.y);
        if (v[i].bulge != 0.0 && p != next)
            return false;
        if (length > 0.0 && std::abs(cross(b - a, p - a)) / length > kOnCurveTolerance)
            return false;
    }
    return true;
}

// Cross-sections of the outline along x at the heights that split its extents and the gaps between its vertices'
// heights, widest first: the middle of each stretch between neighbouring crossings, the first clearly inside. Any
// figure with area has such a stretch, and each section costs one pass over the segments.
std::optional<host::Point2d> crossSectionPoint(const host::PreparedComposite& plan)
{
    const host::Composite2d& c = plan.composite();
    const host::Extents2d box = c.extents();
    std::vector<double> heights{box.min.y, box.max.y};
    for (const host::Point2d& v : c.vertices())
        heights.push_back(v.y);
    std::sort(heights.begin(), heights.end());
    std::vector<std::pair<double, double>> gaps; // (width, middle)
    for (std::size_t k = 0; k + 1 < heights.size(); ++k)
        if (heights[k + 1] > heights[k])
            gaps.emplace_back(heights[k + 1] - heights[k], heights[k] + 0.5 * (heights[k + 1] - heights[k]));
    std::sort(gaps.begin(), gaps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    gaps.resize(std::min(gaps.size(), kCrossSections));
    for (const auto& gap : gaps) {
        const host::Linear2d section = host::Linear2d::line({box.min.x, gap.second}, {1.0, 0.0});
        std::vector<double> xs;
        for (const host::Curve2d& segment : c.segments())
            for (const host::MeetPoint& m : host::intersect(section, segment))
                xs.push_back(m.point.x);
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
            const Point3 middle(xs[k] + 0.5 * (xs[k + 1] - xs[k]), gap.second);
            if (host::inWorkingRange(toHost(middle)) && clearlyInside(plan, middle))
                return host::Point2d(middle.x, middle.y);
        }
    }
    return std::nullopt;
}

// The first midpoint of a chord between non-neighbouring vertices (the first vertex's chords first) that lies
// inside; three vertices give the point halfway between vertex 2 and the middle of edge 0-1. A candidate on the
// boundary is no answer (a figure without area has none); the outline is prepared once for all candidates. When
// the chords miss the inside of a figure with area (every chord along its boundary), or `kChordProbes` of them
// have missed, a cross-section finds it.
std::optional<Point3> interiorOf(const Drawing& drawing, EntityId polyline, const Point3& given)
{
    const std::optional<std::vector<detail::PolylineVertex>> read = detail::readPolyline(drawing, polyline);
    if (!read || read->size() < 3)
        return std::nullopt;
    // Many probes of one outline: prepared once for them.
    const std::optional<PreparedPlan> plan = detail::insideTestPlan(drawing, polyline);
    if (!plan)
        return std::nullopt;
    const std::vector<detail::PolylineVertex>& v = *read;
    const int n = static_cast<int>(v.size());
    const auto at = [&](double x, double y) { return std::optional<Point3>(Point3(x, y, given.z)); };
    if (n == 3) {
        const Point3 centre = planMidpoint(planMidpoint(v[0].position, v[1].position), v[2].position);
        return clearlyInside(**plan, centre) ? at(centre.x, centre.y) : std::nullopt;
    }
    if (hasNoPlanArea(v))
        return std::nullopt;
    // Repeated vertices repeat candidates: each is probed once.
    std::set<std::pair<double, double>> tried;
    for (int i = 0; i < n && tried.size() < kChordProbes; ++i)
        for (int j = 0; j < n && tried.size() < kChordProbes; ++j) {
            if (std::abs(i - j) <= 1)
                continue;
            const Point3 mid = planMidpoint(v[i].position, v[j].position);
            if (tried.emplace(mid.x, mid.y).second && clearlyInside(**plan, mid))
                return at(mid.x, mid.y);
        }
    const std::optional<host::Point2d> found = crossSectionPoint(**plan);
    return found ? at(found->x, found->y) : std::nullopt;
}

// Beyond each crossing of the ray from the centre, along the ray, by the outward offset: the first such point that
// lies outside, and not on another part of the boundary.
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
        if (clearlyOutside(**plan, q))
            return q;
    }
    return std::nullopt;
}

// x and y of a found point; z stays as the caller set it.
int deliverPlan(const std::optional<Point3>& found, Point3& point)
{
    if (!found)
        return 0;
    point.x = found->x;
    point.y = found->y;
    return 1;
}

} // namespace

int isInsideClosedCurve(Point3 point, EntityId curve)
{
    const Drawing drawing;
    point.z = 0.0;
    if (!host::inWorkingRange(toHost(point)))
        return 0;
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
    return deliverPlan(interiorOf(Drawing(), polyline, point), point);
}

int outsidePointOnRay(EntityId polyline, Point3& point)
{
    const Drawing drawing;
    const std::optional<Point3> centre = interiorOf(drawing, polyline, point);
    return deliverPlan(centre ? outsideOf(drawing, polyline, *centre) : std::nullopt, point);
}

} // namespace terrain
