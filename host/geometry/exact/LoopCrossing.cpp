#include "host/geometry/exact/LoopCrossing.h"

#include "host/geometry/exact/BoxIndex.h"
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

Passage passageAt(const std::vector<Edge>& loop, std::size_t i, Vec2 p, double tol)
{
    const std::size_t n = loop.size();
    const Edge& e = loop[i];
    if (distance(p, e.a) <= tol)
        return {startDirection(e), endDirection(loop[(i + n - 1) % n]) * -1.0};
    if (distance(p, e.b) <= tol)
        return {startDirection(loop[(i + 1) % n]), endDirection(e) * -1.0};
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

} // namespace

std::size_t findSelfCrossing(const std::vector<Edge>& edges, double tol)
{
    const std::size_t n = edges.size();
    const BoxIndex index(paddedBoxes(edges, tol));
    std::vector<std::size_t> near;
    for (std::size_t i = 0; i < n; ++i) {
        index.query(grown(edgeBox(edges[i]), tol), near);
        for (std::size_t j : near) {
            if (j <= i)
                continue;
            const bool next = j == i + 1, wraps = i == 0 && j == n - 1;
            if (next || wraps) {
                // A two-edge loop has each pair as neighbours at both ends; one look covers both.
                const Neighbours pair = next ? Neighbours{edges[i], edges[j], n == 2} : Neighbours{edges[j], edges[i], false};
                if (neighboursMeetElsewhere(pair, tol))
                    return i;
                continue;
            }
            const EdgeMeet m = meetEdges(edges[i], edges[j], tol);
            if (m.overlap || m.count > 0)
                return i;
        }
    }
    return kNoCrossing;
}

LoopsCrossing findLoopsCrossing(const std::vector<std::vector<Edge>>& loops, const std::vector<bool>& counterClockwise,
                                double tol)
{
    std::vector<Edge> all;
    std::vector<std::size_t> loopOf, indexInLoop;
    for (std::size_t k = 0; k < loops.size(); ++k)
        for (std::size_t i = 0; i < loops[k].size(); ++i) {
            all.push_back(loops[k][i]);
            loopOf.push_back(k);
            indexInLoop.push_back(i);
        }
    const BoxIndex index(paddedBoxes(all, tol));
    std::vector<std::size_t> near;
    for (std::size_t g = 0; g < all.size(); ++g) {
        const std::size_t ka = loopOf[g], ia = indexInLoop[g];
        index.query(grown(edgeBox(all[g]), tol), near);
        for (std::size_t h : near) {
            const std::size_t kb = loopOf[h], ib = indexInLoop[h];
            if (kb <= ka)
                continue;
            const EdgeMeet m = meetEdges(all[g], all[h], tol);
            if (m.overlap)
                return {ka, ia};
            const double eps = directionSlack(all[g], all[h], tol);
            for (const Vec2& p : m) {
                const Passage a = passageAt(loops[ka], ia, p, tol);
                const Passage b = passageAt(loops[kb], ib, p, tol);
                const Side s1 = sideOf(b.out, a, counterClockwise[ka], eps);
                const Side s2 = sideOf(b.back, a, counterClockwise[ka], eps);
                if ((s1 == Side::Inside && s2 == Side::Outside) || (s1 == Side::Outside && s2 == Side::Inside))
                    return {ka, ia};
            }
        }
    }
    return {};
}

} // namespace host::exact
