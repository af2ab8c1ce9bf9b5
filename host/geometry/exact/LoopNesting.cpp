#include "host/geometry/exact/LoopNesting.h"

#include "host/geometry/exact/BoxIndex.h"
#include "host/geometry/exact/ExactTolerance.h"
#include "host/geometry/exact/LoopCleaning.h"
#include "host/geometry/exact/LoopCrossing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace host::exact {

namespace {

// A piece of a loop that runs monotonically in y, for counting where a ray along +x crosses it.
// Horizontal pieces never count. Straight pieces hold their ends; arc pieces their circle and half.
struct RayPiece {
    double ylo = 0.0, yhi = 0.0;
    Vec2 a, b;                   // straight: the ends
    Vec2 centre;                 // arc
    double radius = 0.0;         // arc; 0 for straight pieces
    double side = 0.0;           // arc: +1 right half of the circle, -1 left half
    std::size_t loop = 0;

    double xAt(double y) const
    {
        if (radius == 0.0)
            return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        const double dy = y - centre.y;
        return centre.x + side * std::sqrt(std::max(0.0, radius * radius - dy * dy));
    }
    // Half-open in y, so that a ray through a vertex counts exactly one of the two pieces there.
    bool crossedBy(Vec2 p) const { return ylo <= p.y && p.y < yhi && xAt(p.y) > p.x; }
};

void addArcPieces(const Edge& e, std::size_t loop, std::vector<RayPiece>& pieces, std::vector<Box2>& boxes)
{
    // Split where the arc passes the top or the bottom of its circle.
    const double dir = e.sweep > 0.0 ? 1.0 : -1.0, total = std::fabs(e.sweep);
    std::vector<double> cuts{0.0};
    for (const double extreme : {kPi / 2.0, 3.0 * kPi / 2.0}) {
        const double travelled = normalizedAngle(dir * (extreme - e.startAngle));
        if (travelled > 0.0 && travelled < total)
            cuts.push_back(travelled);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(total);
    const Box2 box = edgeBox(e);
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        auto pointAt = [&](std::size_t c) {
            if (c == 0)
                return e.a;
            if (c + 1 == cuts.size())
                return e.b;
            const double angle = e.startAngle + dir * cuts[c];
            return Vec2{e.centre.x, e.centre.y + (std::sin(angle) > 0.0 ? e.radius : -e.radius)};
        };
        const Vec2 p = pointAt(k), q = pointAt(k + 1);
        if (p.y == q.y)
            continue;
        RayPiece piece;
        piece.ylo = std::min(p.y, q.y);
        piece.yhi = std::max(p.y, q.y);
        piece.centre = e.centre;
        piece.radius = e.radius;
        piece.side = std::cos(e.startAngle + dir * (cuts[k] + cuts[k + 1]) / 2.0) > 0.0 ? 1.0 : -1.0;
        piece.loop = loop;
        pieces.push_back(piece);
        boxes.push_back({box.x0, piece.ylo, box.x1, piece.yhi});
    }
}

// A point of the loop's boundary away from its vertices: the middle of its longest edge.
Vec2 probePoint(const std::vector<Edge>& loop)
{
    std::size_t best = 0;
    double bestLength = -1.0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Edge& e = loop[i];
        const double len = e.isArc() ? e.radius * std::fabs(e.sweep) : distance(e.a, e.b);
        if (len > bestLength) {
            bestLength = len;
            best = i;
        }
    }
    return edgeMidpoint(loop[best]);
}

} // namespace

std::vector<long> enclosingLoops(const std::vector<std::vector<Edge>>& loops, const std::vector<double>& absAreas)
{
    std::vector<RayPiece> pieces;
    std::vector<Box2> boxes;
    double right = 0.0;
    for (std::size_t k = 0; k < loops.size(); ++k)
        for (const Edge& e : loops[k]) {
            right = std::max(right, edgeBox(e).x1);
            if (e.isArc()) {
                addArcPieces(e, k, pieces, boxes);
            } else if (e.a.y != e.b.y) {
                RayPiece piece;
                piece.ylo = std::min(e.a.y, e.b.y);
                piece.yhi = std::max(e.a.y, e.b.y);
                piece.a = e.a;
                piece.b = e.b;
                piece.loop = k;
                pieces.push_back(piece);
                boxes.push_back(edgeBox(e));
            }
        }
    const BoxIndex index(boxes);
    std::vector<long> parent(loops.size(), kNoParent);
    std::vector<int> crossings(loops.size(), 0);
    std::vector<std::size_t> hits, touched;
    for (std::size_t j = 0; j < loops.size(); ++j) {
        if (loops[j].empty())
            continue;
        const Vec2 p = probePoint(loops[j]);
        index.query({p.x, p.y, std::max(right, p.x), p.y}, hits);
        touched.clear();
        for (std::size_t h : hits) {
            const RayPiece& piece = pieces[h];
            if (piece.loop == j || !piece.crossedBy(p))
                continue;
            if (crossings[piece.loop]++ == 0)
                touched.push_back(piece.loop);
        }
        for (std::size_t k : touched) {
            if (crossings[k] % 2 == 1 && (parent[j] == kNoParent || absAreas[k] < absAreas[parent[j]]))
                parent[j] = static_cast<long>(k);
            crossings[k] = 0;
        }
    }
    return parent;
}

std::vector<int> nestingDepths(const std::vector<long>& parent)
{
    std::vector<int> depth(parent.size(), -1);
    std::vector<std::size_t> path;
    for (std::size_t k = 0; k < parent.size(); ++k) {
        // Walk up to a loop of known depth, then fill in the way back down.
        std::size_t at = k;
        path.clear();
        while (depth[at] < 0 && parent[at] != kNoParent && path.size() <= parent.size()) {
            path.push_back(at);
            at = static_cast<std::size_t>(parent[at]);
        }
        int d = depth[at] >= 0 ? depth[at] : 0;
        depth[at] = d;
        for (auto it = path.rbegin(); it != path.rend(); ++it)
            depth[*it] = ++d;
    }
    return depth;
}

Nesting nestLoops(const std::vector<Loop>& loops)
{
    Nesting out;
    double magnitude = 0.0;
    for (std::size_t k = 0; k < loops.size(); ++k) {
        const double m = largestCoordinate(loops[k]);
        magnitude = std::isfinite(m) ? std::max(magnitude, m) : magnitude;
    }
    const double tol = pointTolerance(magnitude);
    for (std::size_t k = 0; k < loops.size(); ++k) {
        CleanedLoop c = cleanLoopWithin(loops[k], LoopSense::AsGiven, tol);
        if (!c.fault.ok()) {
            out.fault = c.fault;
            out.fault.loop = k;
            return out;
        }
        out.loops.push_back(std::move(c.loop));
        out.areas.push_back(c.area);
        out.inputVertex.push_back(std::move(c.inputVertex));
    }
    if (out.loops.size() <= 1) {
        out.parent.assign(out.loops.size(), kNoParent);
        out.depth.assign(out.loops.size(), 0);
        return out; // a lone loop needs neither the crossing check nor a ray
    }
    const LocalFrame frame{out.loops[0].vertices[0].x, out.loops[0].vertices[0].y};
    std::vector<std::vector<Edge>> edges;
    std::vector<bool> counterClockwise;
    std::vector<double> absAreas;
    for (std::size_t k = 0; k < out.loops.size(); ++k) {
        edges.push_back(loopEdges(out.loops[k], frame));
        counterClockwise.push_back(out.areas[k] > 0.0);
        absAreas.push_back(std::fabs(out.areas[k]));
    }
    const LoopsCrossing crossing = findLoopsCrossing(edges, counterClockwise, tol);
    if (crossing.loop != kNoCrossing) {
        out.fault.status = ExactStatus::LoopsCross;
        out.fault.loop = crossing.loop;
        out.fault.vertex = out.inputVertex[crossing.loop][crossing.edge];
        return out;
    }
    out.parent = enclosingLoops(edges, absAreas);
    out.depth = nestingDepths(out.parent);
    return out;
}

} // namespace host::exact
