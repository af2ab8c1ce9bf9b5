#include "host/geometry/exact/LoopCleaning.h"

#include "host/geometry/exact/EdgeGeometry.h"
#include "host/geometry/exact/ExactTolerance.h"
#include "host/geometry/exact/LoopArea.h"
#include "host/geometry/exact/LoopCrossing.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace host::exact {

namespace {

struct Node {
    double x = 0.0, y = 0.0; // world coordinates as given
    Vec2 p;                  // local
    double bulge = 0.0;
    std::size_t origin = 0; // input index
};

CleanedLoop refused(ExactStatus status, std::size_t vertex)
{
    CleanedLoop out;
    out.fault.status = status;
    out.fault.vertex = vertex;
    return out;
}

// Joins the edges a -> b -> c into one when they run on one line or one circle; gives the bulge of a -> c.
bool joinable(const Node& a, const Node& b, const Node& c, double tol, double& bulge)
{
    if (a.bulge == 0.0 && b.bulge == 0.0) {
        const Vec2 ac = c.p - a.p;
        const double len = length(ac);
        // A spike straight back to a (len within tol) joins too: the joined edge then has no length.
        if (len <= tol || std::fabs(cross(ac, b.p - a.p)) <= tol * len) {
            bulge = 0.0;
            return true;
        }
        return false;
    }
    if (a.bulge == 0.0 || b.bulge == 0.0)
        return false;
    const Edge e1 = makeEdge(a.p, b.p, a.bulge), e2 = makeEdge(b.p, c.p, b.bulge);
    if (distance(e1.centre, e2.centre) > tol || std::fabs(e1.radius - e2.radius) > tol)
        return false;
    const double sweep = e1.sweep + e2.sweep;
    if (std::fabs(sweep) >= kTwoPi - tol / e1.radius)
        return false; // a whole circle needs two edges
    // Arcs that turn back along their circle leave a joined edge without length (dropped next).
    bulge = distance(a.p, c.p) <= tol ? 0.0 : bulgeAbout(a.p, c.p, e1.centre, sweep > 0.0 ? 1 : -1);
    return true;
}

// Appends n to the chain, dropping what n makes redundant at the chain's end.
void pushNode(std::deque<Node>& chain, Node n, double tol)
{
    for (;;) {
        if (!chain.empty() && distance(chain.back().p, n.p) <= tol) {
            // The edge back -> n has no length: n takes back's place and keeps its own bulge.
            const Node& back = chain.back();
            n.x = back.x;
            n.y = back.y;
            n.p = back.p;
            n.origin = back.origin;
            chain.pop_back();
            continue;
        }
        double bulge = 0.0;
        if (chain.size() >= 2 && joinable(chain[chain.size() - 2], chain.back(), n, tol, bulge)) {
            chain.pop_back();
            chain.back().bulge = bulge;
            continue;
        }
        break;
    }
    chain.push_back(n);
}

// The same where the chain closes on itself, until nothing changes.
void closeChain(std::deque<Node>& chain, double tol)
{
    for (;;) {
        const std::size_t n = chain.size();
        double bulge = 0.0;
        if (n >= 2 && distance(chain.back().p, chain.front().p) <= tol) {
            chain.pop_back();
        } else if (n >= 3 && joinable(chain[n - 2], chain[n - 1], chain[0], tol, bulge)) {
            chain.pop_back();
            chain.back().bulge = bulge;
        } else if (n >= 3 && joinable(chain[n - 1], chain[0], chain[1], tol, bulge)) {
            chain.pop_front();
            chain.back().bulge = bulge;
        } else {
            return;
        }
    }
}

} // namespace

double largestCoordinate(const Loop& loop)
{
    double m = 0.0;
    for (const LoopVertex& v : loop.vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y))
            return std::numeric_limits<double>::quiet_NaN();
        m = std::max({m, std::fabs(v.x), std::fabs(v.y)});
    }
    return m;
}

CleanedLoop cleanLoop(const Loop& loop, LoopSense sense)
{
    const double m = largestCoordinate(loop);
    return cleanLoopWithin(loop, sense, std::isfinite(m) ? pointTolerance(m) : kEqualPoint);
}

CleanedLoop tidyLoop(const Loop& loop, double tol)
{
    const auto& v = loop.vertices;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y) || !std::isfinite(v[i].bulge))
            return refused(ExactStatus::NotFinite, i);
    for (std::size_t i = 0; i < v.size(); ++i)
        if (std::fabs(v[i].x) > kMaxCoordinate || std::fabs(v[i].y) > kMaxCoordinate)
            return refused(ExactStatus::OutOfRange, i);
    if (v.size() < 2)
        return refused(ExactStatus::Degenerate, 0);

    const LocalFrame frame{v[0].x, v[0].y};
    std::deque<Node> chain;
    for (std::size_t i = 0; i < v.size(); ++i)
        pushNode(chain, Node{v[i].x, v[i].y, frame.local(v[i].x, v[i].y), v[i].bulge, i}, tol);
    closeChain(chain, tol);

    // Arcs whose sagitta (half the chord times the bulge) is within the tolerance are their chord; the
    // others must fit in the coordinate range. Straightening can make neighbours joinable: join again.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        Node& a = chain[i];
        const Node& b = chain[(i + 1) % chain.size()];
        if (a.bulge == 0.0)
            continue;
        if (distance(a.p, b.p) / 2.0 * std::fabs(a.bulge) <= tol) {
            a.bulge = 0.0;
            continue;
        }
        const Edge e = makeEdge(a.p, b.p, a.bulge);
        if (std::fabs(frame.ox + e.centre.x) + e.radius > kMaxCoordinate ||
            std::fabs(frame.oy + e.centre.y) + e.radius > kMaxCoordinate)
            return refused(ExactStatus::OutOfRange, a.origin);
    }
    std::deque<Node> joined;
    for (const Node& n : chain)
        pushNode(joined, n, tol);
    closeChain(joined, tol);

    CleanedLoop out;
    if (joined.size() < 2)
        return refused(ExactStatus::Degenerate, 0);
    for (const Node& n : joined) {
        out.loop.vertices.push_back({n.x, n.y, n.bulge});
        out.inputVertex.push_back(n.origin);
    }
    out.area = signedArea(out.loop);
    return out;
}

bool enclosesArea(const CleanedLoop& loop, double tol) { return std::fabs(loop.area) > tol * perimeter(loop.loop); }

CleanedLoop cleanLoopWithin(const Loop& loop, LoopSense sense, double tol)
{
    CleanedLoop out = tidyLoop(loop, tol);
    if (!out.fault.ok())
        return out;
    // Crossing first: a bow tie has no net area, but what is wrong with it is the crossing.
    const Loop& tidy = out.loop;
    const LoopEdges edges({tidy}, LocalFrame{tidy.vertices[0].x, tidy.vertices[0].y}, tol);
    const Crossing crossing = findCrossing(edges, {out.area > 0.0});
    if (crossing.status != ExactStatus::Ok)
        return refused(crossing.status, out.inputVertex[crossing.edge]);
    if (!enclosesArea(out, tol))
        return refused(ExactStatus::Degenerate, out.inputVertex.front());

    const bool flip =
        (sense == LoopSense::CounterClockwise && out.area < 0.0) || (sense == LoopSense::Clockwise && out.area > 0.0);
    if (flip) {
        out.loop = reversedLoop(out.loop);
        out.area = -out.area;
        std::reverse(out.inputVertex.begin(), out.inputVertex.end());
    }
    return out;
}

} // namespace host::exact
