#include "host/geometry/HatchLoop.h"

#include "host/geometry/Bulge.h"
#include "host/geometry/Conic.h"
#include "host/geometry/ExactPlanCurves.h"
#include "host/geometry/Overloaded.h"
#include "host/geometry/Tolerance.h"
#include "host/geometry/exact/CurveLoops.h"
#include "host/geometry/exact/LoopArea.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

bool isFiniteEdge(const Curve2d& edge)
{
    return std::visit(Overloaded{[](const Linear2d& l) {
                                     return l.isBounded() && isFinite(l.origin) && isFinite(l.direction) &&
                                            std::isfinite(l.uStart) && std::isfinite(l.uEnd);
                                 },
                                 [](const Arc2d& a) {
                                     return isFinite(a.centre) && std::isfinite(a.radius) && a.radius > 0.0 &&
                                            std::isfinite(a.startAngle) && std::isfinite(a.sweep) && a.sweep != 0.0;
                                 },
                                 [](const Ellipse2d& e) {
                                     return isFinite(e.centre) && isFinite(e.major) && std::isfinite(e.ratio) &&
                                            !e.isDegenerate() && std::isfinite(e.startParam) &&
                                            std::isfinite(e.sweep) && e.sweep != 0.0;
                                 }},
                      edge);
}

bool edgesJoin(const std::vector<Curve2d>& edges)
{
    Extents2d box;
    for (const Curve2d& e : edges)
        box.add(extents(e));
    const double size = (box.max - box.min).length();
    const double slack = std::max(kEdgeJoinTolerance * size, globalTolerance().pointTolerance(box.magnitude()));
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (distance(endPoint(edges[i]), startPoint(edges[(i + 1) % edges.size()])) > slack)
            return false;
    return true;
}

// The edges of one curve run forwards or backwards.
void appendRun(const Composite2d& curve, bool forwards, std::vector<Curve2d>& edges)
{
    const auto& pieces = curve.segments();
    if (forwards)
        edges.insert(edges.end(), pieces.begin(), pieces.end());
    else
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
            edges.push_back(reversed(*it));
}

// The curves of one chained loop, each turned to run on from where the one before ended.
std::vector<Curve2d> chainedEdges(const std::vector<Composite2d>& curves, const std::vector<std::size_t>& order)
{
    std::vector<Curve2d> edges;
    const Composite2d& first = curves[order.front()];
    bool forwards = true;
    if (order.size() > 1) {
        // The first curve runs forwards when its end meets the second curve.
        const Composite2d& second = curves[order[1]];
        const Point2d end = first.endPoint();
        const double toSecond = std::min(distance(end, second.startPoint()), distance(end, second.endPoint()));
        const Point2d start = first.startPoint();
        forwards = toSecond <= std::min(distance(start, second.startPoint()), distance(start, second.endPoint()));
    }
    appendRun(first, forwards, edges);
    for (std::size_t k = 1; k < order.size(); ++k) {
        const Composite2d& next = curves[order[k]];
        const Point2d at = endPoint(edges.back());
        appendRun(next, distance(next.startPoint(), at) <= distance(next.endPoint(), at), edges);
    }
    return edges;
}

bool hasEllipse(const Composite2d& curve)
{
    return std::any_of(curve.segments().begin(), curve.segments().end(),
                       [](const Curve2d& c) { return std::holds_alternative<Ellipse2d>(c); });
}

HatchLoop polylineLoop(const Composite2d& curve, int type)
{
    HatchLoop loop;
    loop.type = type | kLoopPolyline;
    for (int i = 0; i < curve.segmentCount(); ++i) {
        loop.vertices.push_back(curve.segmentStart(i));
        const Curve2d& s = curve.segments()[static_cast<std::size_t>(i)];
        const Arc2d* arc = std::get_if<Arc2d>(&s);
        loop.bulges.push_back(arc != nullptr ? bulgeOfArc(*arc) : 0.0);
    }
    return loop;
}

} // namespace

int edgeType(const Curve2d& edge)
{
    return std::visit(Overloaded{[](const Linear2d&) { return kEdgeLine; },
                                 [](const Arc2d&) { return kEdgeCircularArc; },
                                 [](const Ellipse2d&) { return kEdgeEllipticalArc; }},
                      edge);
}

bool isCounterClockwise(const Curve2d& edge)
{
    return std::visit(Overloaded{[](const Linear2d&) { return true; }, [](const Arc2d& a) { return a.sweep > 0.0; },
                                 [](const Ellipse2d& e) { return (e.sweep > 0.0) == (e.ratio > 0.0); }},
                      edge);
}

bool isWellFormed(const HatchLoop& loop)
{
    if (loop.isPolyline())
        return loop.vertices.size() >= 2 && loop.bulges.size() <= loop.vertices.size() &&
               std::all_of(loop.vertices.begin(), loop.vertices.end(), [](const Point2d& p) { return isFinite(p); }) &&
               std::all_of(loop.bulges.begin(), loop.bulges.end(), [](double b) { return std::isfinite(b); });
    return !loop.edges.empty() && std::all_of(loop.edges.begin(), loop.edges.end(), isFiniteEdge);
}

std::vector<Curve2d> loopPieces(const HatchLoop& loop)
{
    if (!loop.isPolyline())
        return loop.edges;
    std::vector<double> bulges;
    for (std::size_t i = 0; i < loop.vertices.size(); ++i)
        bulges.push_back(loop.bulgeAt(i));
    Composite2d composite;
    if (Composite2d::fromVertices(loop.vertices, bulges, true, composite) != CompositeBuild::Ok)
        return {};
    return composite.segments();
}

std::optional<LoopOutline> loopOutline(const HatchLoop& loop)
{
    if (!isWellFormed(loop))
        return std::nullopt;
    LoopOutline out;
    if (loop.isPolyline()) {
        for (std::size_t i = 0; i < loop.vertices.size(); ++i)
            out.loop.vertices.push_back({loop.vertices[i].x, loop.vertices[i].y, loop.bulgeAt(i)});
        out.signedArea = exact::signedArea(out.loop);
        return out;
    }
    if (!edgesJoin(loop.edges))
        return std::nullopt;
    const std::optional<exact::PlanCurve> chain =
        exactCurveOf(Composite2d::fromSegments(loop.edges, true), EllipticPieces::Chords);
    if (!chain)
        return std::nullopt;
    out.loop.vertices = chain->vertices;
    // Each edge's chord about the loop's start plus what lies between the edge and its chord, both from the edge's
    // own values: an arc given by centre, radius and angles keeps its exact area however its end points round
    // (at survey coordinates a circle's start point is not representable), and an ellipse its own.
    const Point2d origin = startPoint(loop.edges.front());
    double twice = 0.0;
    for (const Curve2d& edge : loop.edges) {
        twice += cross(startPoint(edge) - origin, endPoint(edge) - origin);
        out.signedArea += areaWithChord(edge);
    }
    out.signedArea += 0.5 * twice;
    return out;
}

Extents2d loopExtents(const HatchLoop& loop)
{
    Extents2d box;
    for (const Curve2d& piece : loopPieces(loop))
        box.add(extents(piece));
    return box;
}

HatchLoop mappedLoop(const HatchLoop& loop, const PlanMap& map)
{
    HatchLoop out;
    out.type = loop.type;
    const double sense = cross(map.ex, map.ey) < 0.0 ? -1.0 : 1.0;
    for (const Point2d& p : loop.vertices)
        out.vertices.push_back(map.apply(p));
    for (double b : loop.bulges)
        out.bulges.push_back(sense * b);
    for (const Curve2d& edge : loop.edges)
        out.edges.push_back(mapCurve(edge, map));
    return out;
}

std::optional<std::vector<BoundaryLoop>> loopsFromBoundary(const std::vector<Composite2d>& curves, int type)
{
    std::vector<exact::PlanCurve> chains;
    for (const Composite2d& c : curves) {
        std::optional<exact::PlanCurve> chain = exactCurveOf(c, EllipticPieces::Chords);
        if (!chain)
            return std::nullopt;
        chains.push_back(std::move(*chain));
    }
    const exact::CurveLoops found = exact::loopsFromCurves(chains);
    if (!found.leftovers.empty())
        return std::nullopt;
    std::vector<BoundaryLoop> loops;
    for (const exact::CurveLoop& l : found.loops) {
        const Composite2d& first = curves[l.curves.front()];
        BoundaryLoop made{{}, l.curves};
        if (l.curves.size() == 1 && first.isClosed() && first.segmentCount() >= 2 && !hasEllipse(first)) {
            made.loop = polylineLoop(first, type);
        } else {
            made.loop.type = type;
            made.loop.edges = chainedEdges(curves, l.curves);
        }
        loops.push_back(std::move(made));
    }
    return loops;
}

} // namespace host
