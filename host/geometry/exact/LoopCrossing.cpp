#include "host/geometry/exact/LoopCrossing.h"

#include "host/geometry/exact/EdgeMeet.h"

#include <algorithm>

namespace host::exact {

namespace {

// Neighbouring edges `first` and `second` share the end of `first`. A loop of two edges shares both
// ends, and the second shared point is then allowed too.
struct Neighbours {
    const Edge& first;
    const Edge& second;
    bool twoEdgeLoop;
};

bool allowedPoint(const Neighbours& n, Vec2 p, double tol)
{
    return distance(p, n.first.b) <= tol || (n.twoEdgeLoop && distance(p, n.first.a) <= tol);
}

bool farEndsTouch(const Neighbours& n, double tol)
{
    if (n.twoEdgeLoop)
        return false; // the far ends are the second shared vertex
    return distanceToEdge(n.second, n.first.a) <= tol || distanceToEdge(n.first, n.second.b) <= tol;
}

// The second point where a straight edge through the shared vertex v meets an arc's circle through v.
bool straightMeetsArcAgain(const Edge& straight, const Edge& arc, Vec2 v, const Neighbours& n, double tol)
{
    const bool startsAtV = distance(straight.a, v) <= distance(straight.b, v);
    const Vec2 far = startsAtV ? straight.b : straight.a;
    const double len = distance(v, far);
    const Vec2 u = (far - v) * (1.0 / len);
    const double t = -2.0 * dot(v - arc.centre, u);
    if (t <= tol || t > len + tol)
        return false;
    const Vec2 w = v + u * t;
    return withinSweep(arc, w, tol) && !allowedPoint(n, w, tol);
}

bool neighboursMeetElsewhere(const Neighbours& n, double tol)
{
    const Edge& e1 = n.first;
    const Edge& e2 = n.second;
    const Vec2 v = e1.b;
    if (farEndsTouch(n, tol))
        return true;
    if (!e1.isArc() && !e2.isArc())
        return false; // two straight edges through v meet again only along a shared stretch: a far end touches
    if (!e1.isArc())
        return straightMeetsArcAgain(e1, e2, v, n, tol);
    if (!e2.isArc())
        return straightMeetsArcAgain(e2, e1, v, n, tol);
    const Vec2 between = e2.centre - e1.centre;
    const double d = length(between);
    if (d <= tol) {
        // One circle: continuing arcs meet again only when together they turn more than once round.
        const bool sameSense = (e1.sweep > 0.0) == (e2.sweep > 0.0);
        const double slack = tol / e1.radius;
        return !sameSense || std::fabs(e1.sweep) + std::fabs(e2.sweep) > kTwoPi + slack;
    }
    // Two circles through v meet again at v's mirror image in the line of centres.
    const Vec2 u = between * (1.0 / d);
    const Vec2 foot = e1.centre + u * dot(v - e1.centre, u);
    const Vec2 w = foot * 2.0 - v;
    return distance(w, v) > tol && withinSweep(e1, w, tol) && withinSweep(e2, w, tol) && !allowedPoint(n, w, tol);
}

std::vector<Box2> paddedBoxes(const std::vector<Edge>& edges, double tol)
{
    std::vector<Box2> boxes;
    boxes.reserve(edges.size());
    for (const Edge& e : edges)
        boxes.push_back(grown(edgeBox(e), tol));
    return boxes;
}

// The directions in which a loop leaves and reaches point p of its edge i.
struct Passage {
    Vec2 out;  // direction of travel away from p
    Vec2 back; // direction back along the loop from p
};

Passage passageAt(const LoopEdges& loops, std::size_t k, std::size_t i, Vec2 p)
{
    const std::size_t n = loops.loopSize(k);
    const Edge& e = loops.edgeOf(k, i);
    const double tol = loops.tolerance();
    if (distance(p, e.a) <= tol)
        return {startDirection(e), endDirection(loops.edgeOf(k, (i + n - 1) % n)) * -1.0};
    if (distance(p, e.b) <= tol)
        return {startDirection(loops.edgeOf(k, (i + 1) % n)), endDirection(e) * -1.0};
    const Vec2 d = directionAt(e, p);
    return {d, d * -1.0};
}

enum class Side { Inside, Outside, Along };

// Where direction d points relative to the sector that a loop encloses at one of its points.
Side sideOf(Vec2 d, const Passage& loop, bool counterClockwise, double eps)
{
    const Vec2 from = counterClockwise ? loop.out : loop.back;
    const Vec2 to = counterClockwise ? loop.back : loop.out;
    const double base = std::atan2(from.y, from.x);
    const double span = normalizedAngle(std::atan2(to.y, to.x) - base);
    const double angle = normalizedAngle(std::atan2(d.y, d.x) - base);
    if (angle > eps && angle < span - eps)
        return Side::Inside;
    if (angle > span + eps && angle < kTwoPi - eps)
        return Side::Outside;
    return Side::Along;
}

// Directions closer than this (radians) count as one, so tangent touches are touches; an arc's direction
// moves by tol / radius when the point does by tol.
double directionSlack(const Edge& a, const Edge& b, double tol)
{
    double slack = 1e-9;
    for (const Edge* e : {&a, &b})
        if (e->isArc())
            slack = std::max(slack, 4.0 * tol / e->radius);
    return slack;
}

// Two edges of one loop (i before j): neighbours may share their vertex only, others nothing at all.
bool selfCrossing(const LoopEdges& loops, std::size_t k, std::size_t i, std::size_t j)
{
    const std::size_t n = loops.loopSize(k);
    const Edge &ei = loops.edgeOf(k, i), &ej = loops.edgeOf(k, j);
    const double tol = loops.tolerance();
    const bool next = j == i + 1, wraps = i == 0 && j == n - 1;
    if (next || wraps) {
        // A two-edge loop has its pair as neighbours at both ends; one look covers both.
        const Neighbours pair = next ? Neighbours{ei, ej, n == 2} : Neighbours{ej, ei, false};
        return neighboursMeetElsewhere(pair, tol);
    }
    const EdgeMeet m = meetEdges(ei, ej, tol);
    return m.overlap || m.count > 0;
}

// Edges g and h of two loops: a shared stretch, or a point where the second loop passes from one side
// of the first to the other.
bool loopsCross(const LoopEdges& loops, std::size_t g, std::size_t h, const std::vector<bool>& counterClockwise)
{
    const double tol = loops.tolerance();
    const EdgeMeet m = meetEdges(loops.edge(g), loops.edge(h), tol);
    if (m.overlap)
        return true;
    const std::size_t ka = loops.loopOf(g), kb = loops.loopOf(h);
    const double eps = directionSlack(loops.edge(g), loops.edge(h), tol);
    for (const Vec2& p : m) {
        const Passage a = passageAt(loops, ka, loops.indexInLoop(g), p);
        const Passage b = passageAt(loops, kb, loops.indexInLoop(h), p);
        const Side s1 = sideOf(b.out, a, counterClockwise[ka], eps);
        const Side s2 = sideOf(b.back, a, counterClockwise[ka], eps);
        if ((s1 == Side::Inside && s2 == Side::Outside) || (s1 == Side::Outside && s2 == Side::Inside))
            return true;
    }
    return false;
}

std::vector<Edge> edgesOf(const std::vector<Loop>& loops, const LocalFrame& frame)
{
    std::size_t total = 0;
    for (const Loop& loop : loops)
        total += loop.vertices.size();
    std::vector<Edge> edges;
    edges.reserve(total);
    for (const Loop& loop : loops)
        appendLoopEdges(loop, frame, edges);
    return edges;
}

} // namespace

LoopEdges::LoopEdges(const std::vector<Loop>& loops, const LocalFrame& frame, double tol)
    : edges_(edgesOf(loops, frame)), tol_(tol), right_(0.0), index_(paddedBoxes(edges_, tol))
{
    start_.push_back(0);
    for (std::size_t k = 0; k < loops.size(); ++k) {
        start_.push_back(start_.back() + loops[k].vertices.size());
        loopOf_.insert(loopOf_.end(), loops[k].vertices.size(), k);
    }
    for (const Edge& e : edges_)
        right_ = std::max(right_, edgeBox(e).x1);
}

Crossing findCrossing(const LoopEdges& loops, const std::vector<bool>& counterClockwise)
{
    std::vector<std::size_t> near;
    for (std::size_t g = 0; g < loops.edgeCount(); ++g) {
        loops.near(grown(edgeBox(loops.edge(g)), loops.tolerance()), near);
        const std::size_t k = loops.loopOf(g);
        for (std::size_t h : near) {
            if (h <= g)
                continue;
            if (loops.loopOf(h) == k) {
                if (selfCrossing(loops, k, loops.indexInLoop(g), loops.indexInLoop(h)))
                    return {ExactStatus::SelfCrossing, k, loops.indexInLoop(g)};
            } else if (loopsCross(loops, g, h, counterClockwise)) {
                return {ExactStatus::LoopsCross, k, loops.indexInLoop(g)};
            }
        }
    }
    return {};
}

} // namespace host::exact
