#include "terrain/plan/PlanConstructions.h"

#include "host/geometry/Bulge.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/Results.h"

#include <cmath>

namespace terrain {

using detail::Drawing;

namespace {

// The bulge of an arc entity, by the one bulge formula: its sweep counter-clockwise about its normal, which is
// clockwise seen from +z when the normal points down. Taken from the arc itself, so arcs at any elevation give it.
// Nothing for an arc made in memory with values the host would refuse.
std::optional<double> bulgeOf(const host::Arc& arc)
{
    if (arc.checkGeometry() != host::ErrorStatus::eOk)
        return std::nullopt;
    const double sense = arc.normal().z < 0.0 ? -1.0 : 1.0;
    return host::bulgeOfArc(host::Arc2d{{}, arc.radius(), arc.startAngle(), sense * arc.sweep()});
}

// Where the infinite lines through p1 p2 and p3 p4 meet, in space.
std::optional<Point3> linesMeeting(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4)
{
    constexpr int kExtendBoth = 3;
    const auto points =
        detail::meet(detail::temporaryLine(p1, p2), detail::temporaryLine(p3, p4), kExtendBoth, detail::Seen::InSpace);
    if (!points || points->empty())
        return std::nullopt;
    return points->front();
}

double planDistance(const Point3& u, const Point3& v) { return host::distance(toHost(u).toPlan(), toHost(v).toPlan()); }

// The circle tangent at A to the line A P and at B to the line B P, in user coordinates: the three points
// converted there (the caller's points replaced by their converted values), and the centre where the normals to
// A P at A and to B P at B meet in the user plan.
struct TangentFigure {
    Point3 a, b, p, centre;
};

std::optional<TangentFigure> tangentFigure(const Drawing& drawing, Point3& a, Point3& b, Point3& p)
{
    a = drawing.toUser(a);
    b = drawing.toUser(b);
    p = drawing.toUser(p);
    TangentFigure f{a, b, p, {}};
    const host::Vector2d da = host::Vector2d(f.p.x - f.a.x, f.p.y - f.a.y).perpendicular();
    const host::Vector2d db = host::Vector2d(f.p.x - f.b.x, f.p.y - f.b.y).perpendicular();
    const std::optional<Point3> centre = linesMeeting(Point3(f.a.x, f.a.y), Point3(f.a.x + da.x, f.a.y + da.y),
                                                      Point3(f.b.x, f.b.y), Point3(f.b.x + db.x, f.b.y + db.y));
    if (!centre)
        return std::nullopt;
    f.centre = *centre;
    return f;
}

} // namespace

int arcBulgeOfOpen(const host::Arc& arc, PointArray& points, DoubleArray& bulges)
{
    points.setCount(0);
    bulges.setCount(0);
    const std::optional<host::Point3d> start = detail::startPoint(arc), end = detail::endPoint(arc);
    const std::optional<double> bulge = bulgeOf(arc);
    if (!start || !end || !bulge)
        return 0;
    points.append(fromHost(*start));
    points.append(fromHost(*end));
    bulges.append(*bulge);
    return 1;
}

int arcBulge(EntityId arc, PointArray& points, DoubleArray& bulges)
{
    const Drawing drawing;
    host::ObjectPtr<host::Arc> open;
    if (detail::openAs(drawing, arc, open) != host::ErrorStatus::eOk) {
        points.setCount(0);
        bulges.setCount(0);
        return 0;
    }
    return arcBulgeOfOpen(*open, points, bulges);
}

int arcBulgeValue(const host::Arc* arc, double& bulge)
{
    bulge = 0.0;
    return arc == nullptr ? 0 : detail::deliver(bulgeOf(*arc), bulge);
}

int tangentCircleRadius(Point3& a, Point3& b, Point3& p, double& radius)
{
    const std::optional<TangentFigure> f = tangentFigure(Drawing(), a, b, p);
    return detail::deliver(f ? std::optional<double>(planDistance(f->a, f->centre)) : std::nullopt, radius);
}

int tangentCircleOffset(Point3& a, Point3& b, Point3& p, double& offset)
{
    const std::optional<TangentFigure> f = tangentFigure(Drawing(), a, b, p);
    return detail::deliver(
        f ? std::optional<double>(planDistance(f->p, f->centre) - planDistance(f->p, f->a)) : std::nullopt, offset);
}

int tangentCircleCenter(Point3& a, Point3& b, Point3& p, Point3& centre)
{
    const Drawing drawing;
    const std::optional<TangentFigure> f = tangentFigure(drawing, a, b, p);
    return detail::deliver(f ? std::optional<Point3>(drawing.toWorld(f->centre)) : std::nullopt, centre);
}

Point3 circumcenter(const Point3& p1, const Point3& p2, const Point3& p3)
{
    // The perpendicular bisectors of p1 p2 and p2 p3 meet at the centre.
    const auto bisector = [](const Point3& u, const Point3& v) {
        const Point3 from(0.5 * (u.x + v.x), 0.5 * (u.y + v.y));
        const host::Vector2d d = host::Vector2d(u.x - from.x, u.y - from.y).perpendicular();
        return std::make_pair(from, Point3(from.x + d.x, from.y + d.y));
    };
    const auto [a1, a2] = bisector(p1, p2);
    const auto [b1, b2] = bisector(p2, p3);
    const std::optional<Point3> centre = linesMeeting(a1, a2, b1, b2);
    // No meeting point, or one beyond what doubles hold: (0, 0, 0) as for collinear points.
    const bool found = centre && detail::isFiniteResult(*centre);
    return found ? Point3(centre->x, centre->y, 0.0) : Point3();
}

} // namespace terrain
