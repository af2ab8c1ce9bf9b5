#include "host/geometry/exact/EdgeGeometry.h"

#include <algorithm>

namespace host::exact {

namespace {

// (t - sin t) / t^3 by its series, for |t| below kSeriesSweep where the direct difference cancels.
double sweepExcessSeries(double t)
{
    const double t2 = t * t;
    double term = 1.0 / 6.0, sum = 0.0;
    for (int k = 1; k < 12; ++k) {
        sum += term;
        term *= -t2 / ((2.0 * k + 2.0) * (2.0 * k + 3.0));
    }
    return sum;
}
// Below this sweep t - sin t loses more than a few digits; the series converges fast up to it.
constexpr double kSeriesSweep = 0.5;

} // namespace

double normalizedAngle(double angle)
{
    double a = std::fmod(angle, kTwoPi);
    if (a < 0.0)
        a += kTwoPi;
    return a >= kTwoPi ? 0.0 : a;
}

Edge makeEdge(Vec2 a, Vec2 b, double bulge)
{
    Edge e;
    e.a = a;
    e.b = b;
    e.bulge = bulge;
    if (bulge == 0.0)
        return e;
    // The centre lies on the chord's perpendicular bisector at L (1/b - b) / 4 to the left; radius
    // L (1/b + b) / 4; included angle 4 atan b. Written with 1/b so that tiny bulges do not overflow.
    const Vec2 chord = b - a;
    const double inv = 1.0 / bulge;
    e.centre = (a + b) * 0.5 + leftNormal(chord) * ((inv - bulge) / 4.0);
    e.radius = length(chord) * std::fabs(inv + bulge) / 4.0;
    e.startAngle = std::atan2(a.y - e.centre.y, a.x - e.centre.x);
    e.sweep = 4.0 * std::atan(bulge);
    return e;
}

void appendLoopEdges(const Loop& loop, const LocalFrame& frame, std::vector<Edge>& edges)
{
    const auto& v = loop.vertices;
    for (size_t i = 0; i < v.size(); ++i) {
        const LoopVertex& p = v[i];
        const LoopVertex& q = v[(i + 1) % v.size()];
        edges.push_back(makeEdge(frame.local(p.x, p.y), frame.local(q.x, q.y), p.bulge));
    }
}

bool withinSweep(const Edge& arc, Vec2 p, double tol)
{
    const double slack = arc.radius > 0.0 ? tol / arc.radius : 0.0;
    const double angle = std::atan2(p.y - arc.centre.y, p.x - arc.centre.x);
    // Angle travelled from the start in the arc's own sense.
    const double travelled = normalizedAngle(arc.sweep > 0.0 ? angle - arc.startAngle : arc.startAngle - angle);
    return travelled <= std::fabs(arc.sweep) + slack || travelled >= kTwoPi - slack;
}

Box2 edgeBox(const Edge& e)
{
    Box2 box{std::min(e.a.x, e.b.x), std::min(e.a.y, e.b.y), std::max(e.a.x, e.b.x), std::max(e.a.y, e.b.y)};
    if (!e.isArc())
        return box;
    // The circle's extreme points that the arc passes widen the box.
    const Vec2 extremes[4] = {{e.centre.x + e.radius, e.centre.y},
                              {e.centre.x, e.centre.y + e.radius},
                              {e.centre.x - e.radius, e.centre.y},
                              {e.centre.x, e.centre.y - e.radius}};
    for (const Vec2& p : extremes) {
        if (!withinSweep(e, p, 0.0))
            continue;
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    return box;
}

Vec2 edgeMidpoint(const Edge& e)
{
    if (!e.isArc())
        return (e.a + e.b) * 0.5;
    const double angle = e.startAngle + e.sweep / 2.0;
    return {e.centre.x + e.radius * std::cos(angle), e.centre.y + e.radius * std::sin(angle)};
}

Vec2 directionAt(const Edge& e, Vec2 p)
{
    if (!e.isArc()) {
        const Vec2 d = e.b - e.a;
        return d * (1.0 / length(d));
    }
    const Vec2 radial = p - e.centre;
    const Vec2 along = e.sweep > 0.0 ? leftNormal(radial) : leftNormal(radial) * -1.0;
    return along * (1.0 / length(along));
}

Vec2 startDirection(const Edge& e) { return directionAt(e, e.a); }
Vec2 endDirection(const Edge& e) { return directionAt(e, e.b); }

double distanceToEdge(const Edge& e, Vec2 p)
{
    if (e.isArc()) {
        if (withinSweep(e, p, 0.0))
            return std::fabs(distance(e.centre, p) - e.radius);
        return std::min(distance(e.a, p), distance(e.b, p));
    }
    const Vec2 d = e.b - e.a;
    const double len2 = dot(d, d);
    const double t = len2 > 0.0 ? std::clamp(dot(p - e.a, d) / len2, 0.0, 1.0) : 0.0;
    return distance(e.a + d * t, p);
}

double bulgeAbout(Vec2 start, Vec2 end, Vec2 centre, int turn)
{
    // The centre lies L (1/b - b) / 4 to the left of the chord's middle (as in makeEdge): with
    // t = 2 offset / L, b solves b^2 + 2 t b - 1 = 0; the root of the arc's sense, without cancellation.
    const Vec2 chord = end - start;
    const double len = length(chord);
    const double offset = cross(chord, centre - (start + end) * 0.5) / len;
    const double t = 2.0 * offset / len, s = turn > 0 ? 1.0 : -1.0;
    const double root = std::sqrt(t * t + 1.0);
    return s * t > 0.0 ? s / (root + s * t) : s * (root - s * t);
}

double circularSegmentArea(double chordSquared, double bulge)
{
    if (bulge == 0.0)
        return 0.0;
    // Area = r^2 / 2 (t - sin t) with t = 4 atan b and r = L (1/b + b) / 4.
    const double t = 4.0 * std::atan(bulge);
    if (std::fabs(t) < kSeriesSweep) {
        // r^2 t^3 = L^2 (1 + b^2)^2 (t / b)^2 t / 16: no 1/b^2 that could overflow.
        const double ratio = t / bulge;
        const double grow = 1.0 + bulge * bulge;
        return chordSquared * grow * grow * ratio * ratio * t * sweepExcessSeries(t) / 32.0;
    }
    const double s = 1.0 / bulge + bulge;
    return chordSquared * s * s * (t - std::sin(t)) / 32.0;
}

} // namespace host::exact
