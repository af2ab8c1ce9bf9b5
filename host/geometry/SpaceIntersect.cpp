#include "host/geometry/SpaceIntersect.h"

#include "host/geometry/CompositeMeet.h"
#include "host/geometry/PlaneProjection.h"

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>

namespace host {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

struct Hit3d {
    Point3d point;
    double param;
};

// The straight pieces of a straight curve; extend runs an open chain's end pieces to infinity.
std::vector<StraightPiece> piecesOf(const SpaceCurve& c, bool extend)
{
    return c.chain()->pieces(extend && !c.isClosed(), c.paramScale());
}

double spaceTolerance(const SpaceCurve& a, const SpaceCurve& b)
{
    Extents3d box;
    for (const SpaceCurve* c : {&a, &b}) {
        if (const PlanarForm* f = c->planar())
            box.add(f->plane.origin());
        else
            for (const Point3d& v : c->chain()->vertices)
                box.add(v);
        if (c->isBounded())
            box.add(c->extents());
    }
    return std::max(globalTolerance().pointTolerance(box.magnitude()), kSpaceRelativeTolerance * box.diagonal());
}

// Sorts by parameter on the first curve and reports points found twice (at vertices) once.
std::vector<Point3d> orderedUnique(std::vector<Hit3d> hits, double tol, bool closedFirst)
{
    std::sort(hits.begin(), hits.end(), [](const Hit3d& x, const Hit3d& y) { return x.param < y.param; });
    std::vector<Hit3d> kept;
    for (const Hit3d& h : hits) {
        bool repeat = false;
        for (auto it = kept.rbegin(); it != kept.rend() && !repeat; ++it) {
            if (h.param - it->param > kSameSpaceParam * (1.0 + std::fabs(h.param)))
                break;
            repeat = distance(it->point, h.point) <= tol;
        }
        if (!repeat)
            kept.push_back(h);
    }
    if (closedFirst && kept.size() > 1 && distance(kept.front().point, kept.back().point) <= tol)
        kept.pop_back();
    std::vector<Point3d> points;
    for (const Hit3d& h : kept)
        points.push_back(h.point);
    return points;
}

// The composite parameter of a point of the plane that lies on the plan form, if it does.
bool paramOnPlan(const PreparedComposite& prepared, bool extend, const Point2d& q, double tol, double& param)
{
    const Composite2d& plan = prepared.composite();
    double best = kInfinity;
    Extents2d at;
    at.add(q);
    at = at.grown(tol);
    const auto consider = [&](const Curve2d& piece, const auto& toParam) {
        const double u = closestParam(piece, q);
        const double d = distance(pointAt(piece, u), q);
        if (d <= tol && d < best) {
            best = d;
            param = toParam(u);
        }
    };
    prepared.index().query(
        at, [&](int i) { consider(plan.segments()[i], [&](double u) { return plan.paramOfSegment(i, u); }); });
    if (extend)
        for (const Composite2d::Piece& p : plan.extensionPieces())
            consider(p.curve, [&](double u) { return plan.paramOf(p, u); });
    return best <= tol;
}

// A curve seen in the projection plane, its hits lifted back onto the curve itself.
Point3d liftOnto(const SpaceCurve& a, const Frame& p, const Point2d& h, double cp)
{
    const Point3d seen = p.fromPlane(h);
    if (const PlanarForm* f = a.planar()) {
        if (std::fabs(dot(f->plane.normal(), p.normal())) > kParallelPlanes)
            if (const std::optional<Point3d> onA = f->plane.project(seen, p.normal()))
                return *onA;
        return a.pointAtParam(a.ownParam(cp));
    }
    const ChainForm& chain = *a.chain();
    if (chain.unbounded != ChainForm::Unbounded::No) {
        const std::vector<Point3d>& v = chain.vertices;
        const Point2d b = p.toPlane(v[0]);
        const Vector2d d = p.toPlane(v[1]) - b;
        const double t = d.lengthSquared() > 0.0 ? dot(h - b, d) / d.lengthSquared() : 0.0;
        return v[0] + (v[1] - v[0]) * t;
    }
    return chain.pointAt(cp);
}

std::vector<Point3d> intersectProjected(const SpaceCurve& a, bool extA, const SpaceCurve& b, bool extB, const Frame& p,
                                        double tol)
{
    const std::shared_ptr<const PreparedComposite> a2 = preparedPlanIn(a, p), b2 = preparedPlanIn(b, p);
    std::vector<Hit3d> hits;
    for (const CurveHit& h : intersectComposites(*a2, extA, *b2, extB))
        hits.push_back({liftOnto(a, p, h.point, h.paramA), h.paramA});
    return orderedUnique(std::move(hits), tol, a.isClosed());
}

std::vector<Hit3d> planarWithStraight(const SpaceCurve& planar, bool extPlanar, const SpaceCurve& straight,
                                      bool extStraight, double tol, bool paramOnPlanar)
{
    const Frame& plane = planar.planar()->plane;
    const PreparedComposite& plan = *planar.planar()->plan;
    std::vector<Hit3d> hits;
    for (const StraightPiece& piece : piecesOf(straight, extStraight)) {
        const double dn = dot(piece.direction, plane.normal());
        if (piece.isPoint() || std::fabs(dn) <= kParallelPlanes) {
            if (std::fabs(plane.signedDistanceTo(piece.origin)) > tol)
                continue;
            // Lying in the plane: meet in the plane's coordinates.
            const Point2d o = plane.toPlane(piece.origin);
            Linear2d probe = Linear2d::segment(o, o);
            if (!piece.isPoint()) {
                const Vector2d d = plane.toPlane(piece.origin + piece.direction) - o;
                probe = Linear2d{o, d.normal(), piece.uStart, piece.uEnd};
            }
            for (const ProbeHit& h : probeComposite(plan, extPlanar, probe))
                hits.push_back({paramOnPlanar ? planar.pointAtParam(planar.ownParam(h.param)) : piece.at(h.uProbe),
                                paramOnPlanar ? planar.ownParam(h.param) : piece.param(h.uProbe)});
            continue;
        }
        double u = plane.signedDistanceTo(piece.origin) / -dn;
        const double slack = tol / std::fabs(dn);
        if (u < piece.uStart - slack || u > piece.uEnd + slack)
            continue;
        u = std::clamp(u, piece.uStart, piece.uEnd);
        const Point3d x = piece.at(u);
        double cp = 0.0;
        if (paramOnPlan(plan, extPlanar, plane.toPlane(x), tol, cp))
            hits.push_back({x, paramOnPlanar ? planar.ownParam(cp) : piece.param(u)});
    }
    return hits;
}

std::vector<Hit3d> planarWithPlanar(const SpaceCurve& a, bool extA, const SpaceCurve& b, bool extB, double tol)
{
    // The planes meet in a line; each curve meets that line in its own plane; common points are the answer.
    const Frame& planeA = a.planar()->plane;
    const Frame& planeB = b.planar()->plane;
    const Vector3d na = planeA.normal(), nb = planeB.normal();
    const Vector3d dir = cross(na, nb);
    const Point3d base = planeA.origin();
    const double da = 0.0, db = dot(planeB.origin() - base, nb);
    const Point3d onBoth = base + (cross(nb, dir) * da + cross(dir, na) * db) / dir.lengthSquared();
    const auto meetLine = [&](const SpaceCurve& c, bool ext) {
        const PlanarForm& f = *c.planar();
        const Point2d o = f.plane.toPlane(onBoth);
        const Vector2d d = f.plane.toPlane(onBoth + dir) - o;
        std::vector<std::pair<Point3d, double>> found;
        for (const ProbeHit& h : probeComposite(*f.plan, ext, Linear2d::line(o, d)))
            found.push_back({f.lift(h.point), c.ownParam(h.param)});
        return found;
    };
    const auto onA = meetLine(a, extA), onB = meetLine(b, extB);
    std::vector<Hit3d> hits;
    for (const auto& hit : onA)
        if (std::any_of(onB.begin(), onB.end(), [&](const auto& q) { return distance(hit.first, q.first) <= tol; }))
            hits.push_back({hit.first, hit.second});
    return hits;
}

// Two straight pieces meet only when coplanar; then they meet as plan lines in their common plane.
void meetPieces(const StraightPiece& a, const StraightPiece& b, double tol, std::vector<Hit3d>& hits)
{
    if (a.isPoint() || b.isPoint()) {
        const StraightPiece& line = a.isPoint() ? b : a;
        const Point3d p = a.isPoint() ? a.origin : b.origin;
        const double u = line.closestU(p);
        if (distance(line.at(u), p) <= tol)
            hits.push_back({a.isPoint() ? a.origin : a.at(u), a.isPoint() ? a.param(a.uStart) : a.param(u)});
        return;
    }
    const Vector3d w = b.origin - a.origin;
    Vector3d n = cross(a.direction, b.direction);
    if (n.length() <= kParallelPlanes) {
        if (cross(a.direction, w).length() > tol)
            return;
        n = cross(a.direction, std::fabs(a.direction.z) < 0.9 ? Vector3d::zAxis() : Vector3d::xAxis());
    } else if (std::fabs(dot(w, n.normal())) > tol) {
        return;
    }
    const Frame common = Frame::fromNormal(n, a.origin);
    const auto flat = [&](const StraightPiece& p) {
        const Point2d o = common.toPlane(p.origin);
        const Vector2d d = (common.toPlane(p.origin + p.direction) - o).normal();
        return Linear2d{o, d, p.uStart, p.uEnd};
    };
    for (const MeetPoint& m : meetLinearLinear(flat(a), flat(b), tol))
        hits.push_back({a.at(m.uA), a.param(m.uA)});
}

std::vector<Hit3d> straightWithStraight(const SpaceCurve& a, bool extA, const SpaceCurve& b, bool extB, double tol)
{
    using BoxPoint = bg::model::point<double, 3, bg::cs::cartesian>;
    using Box = bg::model::box<BoxPoint>;
    const std::vector<StraightPiece> pa = piecesOf(a, extA), pb = piecesOf(b, extB);
    std::vector<std::pair<Box, int>> boxes;
    std::vector<int> unboundedB;
    Extents3d boundsB;
    const auto boxOf = [&](const Point3d& p, const Point3d& q) {
        return Box(BoxPoint(std::min(p.x, q.x) - tol, std::min(p.y, q.y) - tol, std::min(p.z, q.z) - tol),
                   BoxPoint(std::max(p.x, q.x) + tol, std::max(p.y, q.y) + tol, std::max(p.z, q.z) + tol));
    };
    for (size_t j = 0; j < pb.size(); ++j) {
        if (!std::isfinite(pb[j].uStart) || !std::isfinite(pb[j].uEnd)) {
            unboundedB.push_back(static_cast<int>(j));
            continue;
        }
        boundsB.add(pb[j].at(pb[j].uStart));
        boundsB.add(pb[j].at(pb[j].uEnd));
        boxes.emplace_back(boxOf(pb[j].at(pb[j].uStart), pb[j].at(pb[j].uEnd)), static_cast<int>(j));
    }
    const bgi::rtree<std::pair<Box, int>, bgi::quadratic<16>> tree(boxes.begin(), boxes.end());
    std::vector<Hit3d> hits;
    for (const StraightPiece& piece : pa) {
        for (int j : unboundedB)
            meetPieces(piece, pb[j], tol, hits);
        if (boxes.empty())
            continue;
        // Unbounded pieces are cut to the box of b's bounded pieces before the search.
        double u0 = piece.uStart, u1 = piece.uEnd;
        if (!std::isfinite(u0) || !std::isfinite(u1)) {
            const double reach = boundsB.diagonal() + distance(piece.origin, boundsB.min) + 1.0;
            u0 = std::max(u0, -reach);
            u1 = std::min(u1, reach);
        }
        for (auto it = tree.qbegin(bgi::intersects(boxOf(piece.at(u0), piece.at(u1)))); it != tree.qend(); ++it)
            meetPieces(piece, pb[it->second], tol, hits);
    }
    return hits;
}

} // namespace

namespace {
bool extendsFirst(const SpaceCurve& a, ExtendMode mode)
{
    return (mode == ExtendMode::ExtendThis || mode == ExtendMode::ExtendBoth) && !a.isClosed();
}
bool extendsSecond(const SpaceCurve& b, ExtendMode mode)
{
    return (mode == ExtendMode::ExtendOther || mode == ExtendMode::ExtendBoth) && !b.isClosed();
}
} // namespace

bool meetAtAll(const SpaceCurve& a, const SpaceCurve& b, ExtendMode mode, const Frame* projection)
{
    if (projection == nullptr)
        return !intersectWith(a, b, mode, nullptr).empty();
    return compositesMeet(*preparedPlanIn(a, *projection), extendsFirst(a, mode), *preparedPlanIn(b, *projection),
                          extendsSecond(b, mode));
}

std::vector<Point3d> intersectWith(const SpaceCurve& a, const SpaceCurve& b, ExtendMode mode, const Frame* projection)
{
    const bool extA = extendsFirst(a, mode);
    const bool extB = extendsSecond(b, mode);
    const double tol = spaceTolerance(a, b);
    if (projection)
        return intersectProjected(a, extA, b, extB, *projection, tol);

    const PlanarForm* planarA = a.planar();
    const PlanarForm* planarB = b.planar();
    std::vector<Hit3d> hits;
    if (planarA && planarB) {
        const bool parallel = cross(planarA->plane.normal(), planarB->plane.normal()).length() <= kParallelPlanes;
        if (parallel) {
            if (std::fabs(planarA->plane.signedDistanceTo(planarB->plane.origin())) > tol)
                return {};
            return intersectProjected(a, extA, b, extB, planarA->plane, tol);
        }
        hits = planarWithPlanar(a, extA, b, extB, tol);
    } else if (planarA) {
        hits = planarWithStraight(a, extA, b, extB, tol, true);
    } else if (planarB) {
        hits = planarWithStraight(b, extB, a, extA, tol, false);
    } else {
        hits = straightWithStraight(a, extA, b, extB, tol);
    }
    return orderedUnique(std::move(hits), tol, a.isClosed());
}

} // namespace host
