#include "host/geometry/exact/LoopNesting.h"

#include "host/geometry/exact/ExactTolerance.h"
#include "host/geometry/exact/LoopCleaning.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace host::exact {

namespace {

// How often a ray from p along +x crosses a straight edge, ends counted half-open in y so that a ray
// through a vertex counts exactly one of the two edges there.
int rayCrossesStraight(Vec2 a, Vec2 b, Vec2 p)
{
    if ((a.y <= p.y) == (b.y <= p.y))
        return 0;
    return a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y) > p.x ? 1 : 0;
}

// The same for an arc, cut where it passes the top or the bottom of its circle into pieces that run
// monotonically in y. The arc's own ends keep their exact coordinates, so neighbours agree on them.
int rayCrossesArc(const Edge& e, Vec2 p)
{
    const double dir = e.sweep > 0.0 ? 1.0 : -1.0, total = std::fabs(e.sweep);
    double cuts[4] = {0.0, 0.0, 0.0, 0.0};
    int n = 1;
    for (const double extreme : {kPi / 2.0, 3.0 * kPi / 2.0}) {
        const double travelled = normalizedAngle(dir * (extreme - e.startAngle));
        if (travelled > 0.0 && travelled < total)
            cuts[n++] = travelled;
    }
    if (n == 3 && cuts[2] < cuts[1])
        std::swap(cuts[1], cuts[2]);
    cuts[n++] = total;
    auto pointAt = [&](int c) {
        if (c == 0)
            return e.a;
        if (c + 1 == n)
            return e.b;
        const double angle = e.startAngle + dir * cuts[c];
        return Vec2{e.centre.x, e.centre.y + (std::sin(angle) > 0.0 ? e.radius : -e.radius)};
    };
    int count = 0;
    for (int k = 0; k + 1 < n; ++k) {
        const Vec2 from = pointAt(k), to = pointAt(k + 1);
        if ((from.y <= p.y) == (to.y <= p.y))
            continue;
        const double side = std::cos(e.startAngle + dir * (cuts[k] + cuts[k + 1]) / 2.0) > 0.0 ? 1.0 : -1.0;
        const double dy = p.y - e.centre.y;
        if (e.centre.x + side * std::sqrt(std::max(0.0, e.radius * e.radius - dy * dy)) > p.x)
            ++count;
    }
    return count;
}

// A point of the loop's boundary away from its vertices: the middle of its longest edge.
Vec2 probePoint(const LoopEdges& loops, std::size_t k)
{
    std::size_t best = 0;
    double bestLength = -1.0;
    for (std::size_t i = 0; i < loops.loopSize(k); ++i) {
        const Edge& e = loops.edgeOf(k, i);
        const double len = e.isArc() ? e.radius * std::fabs(e.sweep) : distance(e.a, e.b);
        if (len > bestLength) {
            bestLength = len;
            best = i;
        }
    }
    return edgeMidpoint(loops.edgeOf(k, best));
}

Nesting refused(Fault fault, std::size_t loop)
{
    Nesting out;
    out.fault = fault;
    out.fault.loop = loop;
    return out;
}

} // namespace

std::vector<long> enclosingLoops(const LoopEdges& loops, const std::vector<double>& absAreas)
{
    const std::size_t count = loops.loopCount();
    std::vector<long> parent(count, kNoParent);
    std::vector<int> crossings(count, 0);
    std::vector<std::size_t> hits, touched;
    for (std::size_t j = 0; j < count; ++j) {
        if (loops.loopSize(j) == 0)
            continue;
        const Vec2 p = probePoint(loops, j);
        loops.near({p.x, p.y, std::max(loops.right(), p.x), p.y}, hits);
        touched.clear();
        for (std::size_t h : hits) {
            const std::size_t k = loops.loopOf(h);
            const Edge& e = loops.edge(h);
            const int n = k == j ? 0 : (e.isArc() ? rayCrossesArc(e, p) : rayCrossesStraight(e.a, e.b, p));
            if (n == 0)
                continue;
            if (crossings[k] == 0)
                touched.push_back(k);
            crossings[k] += n;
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
    for (const Loop& loop : loops) {
        const double m = largestCoordinate(loop);
        magnitude = std::isfinite(m) ? std::max(magnitude, m) : magnitude;
    }
    const double tol = pointTolerance(magnitude);
    std::vector<CleanedLoop> tidy;
    for (std::size_t k = 0; k < loops.size(); ++k) {
        tidy.push_back(tidyLoop(loops[k], tol));
        if (!tidy.back().fault.ok())
            return refused(tidy.back().fault, k);
        out.loops.push_back(tidy.back().loop);
        out.areas.push_back(tidy.back().area);
    }
    if (loops.empty())
        return out;
    // One index of every edge serves the crossing checks (within and between loops) and the rays.
    const LoopEdges edges(out.loops, LocalFrame{out.loops[0].vertices[0].x, out.loops[0].vertices[0].y}, tol);
    std::vector<bool> counterClockwise;
    std::vector<double> absAreas;
    for (double area : out.areas) {
        counterClockwise.push_back(area > 0.0);
        absAreas.push_back(std::fabs(area));
    }
    const Crossing crossing = findCrossing(edges, counterClockwise);
    if (crossing.status != ExactStatus::Ok)
        return refused({crossing.status, 0, 0, 0, tidy[crossing.loop].inputVertex[crossing.edge]}, crossing.loop);
    for (std::size_t k = 0; k < tidy.size(); ++k)
        if (!enclosesArea(tidy[k], tol))
            return refused({ExactStatus::Degenerate, 0, 0, 0, tidy[k].inputVertex.front()}, k);
    for (CleanedLoop& c : tidy)
        out.inputVertex.push_back(std::move(c.inputVertex));
    out.parent = loops.size() == 1 ? std::vector<long>{kNoParent} : enclosingLoops(edges, absAreas);
    out.depth = nestingDepths(out.parent);
    return out;
}

} // namespace host::exact
