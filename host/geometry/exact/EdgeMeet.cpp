#include "host/geometry/exact/EdgeMeet.h"

#include <algorithm>

namespace host::exact {

namespace {

void addPoint(EdgeMeet& m, Vec2 p, double tol)
{
    for (const Vec2& q : m)
        if (distance(p, q) <= tol)
            return;
    if (m.count < static_cast<int>(m.points.size()))
        m.points[m.count++] = p;
}

// An end of either edge lying on the other: touches, and the ends of crossings at shallow angles.
void addEndsOnOther(EdgeMeet& m, const Edge& a, const Edge& b, double tol)
{
    for (const Vec2& p : {a.a, a.b})
        if (distanceToEdge(b, p) <= tol)
            addPoint(m, p, tol);
    for (const Vec2& p : {b.a, b.b})
        if (distanceToEdge(a, p) <= tol)
            addPoint(m, p, tol);
}

void meetSegments(EdgeMeet& m, const Edge& a, const Edge& b, double tol)
{
    const Vec2 r = a.b - a.a;
    const double len = length(r);
    // Signed distances of b's ends from a's line: no division by a near-zero cross product.
    const double h0 = cross(r, b.a - a.a) / len;
    const double h1 = cross(r, b.b - a.a) / len;
    if (std::fabs(h0) <= tol && std::fabs(h1) <= tol) {
        const double t0 = dot(b.a - a.a, r) / len, t1 = dot(b.b - a.a, r) / len;
        const double shared = std::min(len, std::max(t0, t1)) - std::max(0.0, std::min(t0, t1));
        m.overlap = shared > tol;
        return;
    }
    if ((h0 > 0.0) == (h1 > 0.0) || h0 == 0.0 || h1 == 0.0)
        return; // b does not pass through a's line (ends on it are found as touches)
    const Vec2 p = b.a + (b.b - b.a) * (h0 / (h0 - h1));
    const double t = dot(p - a.a, r) / len;
    if (t >= -tol && t <= len + tol)
        addPoint(m, p, tol);
}

void meetSegmentArc(EdgeMeet& m, const Edge& seg, const Edge& arc, double tol)
{
    const Vec2 r = seg.b - seg.a;
    const double len = length(r);
    const Vec2 w = r * (1.0 / len);
    const Vec2 toCentre = arc.centre - seg.a;
    const double h = cross(w, toCentre);
    if (std::fabs(h) > arc.radius + tol)
        return;
    const Vec2 foot = seg.a + w * dot(toCentre, w);
    Vec2 candidates[2];
    int n = 0;
    if (arc.radius - std::fabs(h) <= tol) {
        candidates[n++] = foot; // tangent within the tolerance
    } else {
        const double half = std::sqrt(arc.radius * arc.radius - h * h);
        candidates[n++] = foot - w * half;
        candidates[n++] = foot + w * half;
    }
    for (int i = 0; i < n; ++i) {
        const double t = dot(candidates[i] - seg.a, w);
        if (t >= -tol && t <= len + tol && withinSweep(arc, candidates[i], tol))
            addPoint(m, candidates[i], tol);
    }
}

// Length, in radians, that two arcs of one circle have in common.
double sharedSpan(const Edge& a, const Edge& b)
{
    // Each arc as a counter-clockwise interval [from, from + span].
    auto from = [](const Edge& e) { return e.sweep > 0.0 ? e.startAngle : e.startAngle + e.sweep; };
    const double la = std::fabs(a.sweep), lb = std::fabs(b.sweep);
    const double shift = normalizedAngle(from(b) - from(a));
    auto clip = [la](double lo, double hi) { return std::max(0.0, std::min(la, hi) - std::max(0.0, lo)); };
    return clip(shift, shift + lb) + clip(shift - kTwoPi, shift - kTwoPi + lb);
}

void meetArcs(EdgeMeet& m, const Edge& a, const Edge& b, double tol)
{
    const Vec2 between = b.centre - a.centre;
    const double d = length(between);
    if (d <= tol) {
        if (std::fabs(a.radius - b.radius) <= tol)
            m.overlap = sharedSpan(a, b) * a.radius > tol;
        return;
    }
    const double r1 = a.radius, r2 = b.radius;
    if (d > r1 + r2 + tol || d < std::fabs(r1 - r2) - tol)
        return;
    const Vec2 u = between * (1.0 / d);
    const double along = std::clamp((d * d + r1 * r1 - r2 * r2) / (2.0 * d), -r1, r1);
    const Vec2 base = a.centre + u * along;
    Vec2 candidates[2];
    int n = 0;
    if (std::fabs(d - (r1 + r2)) <= tol || std::fabs(d - std::fabs(r1 - r2)) <= tol) {
        candidates[n++] = base; // tangent circles within the tolerance
    } else {
        const double half = std::sqrt(std::max(0.0, r1 * r1 - along * along));
        candidates[n++] = base + leftNormal(u) * half;
        candidates[n++] = base - leftNormal(u) * half;
    }
    for (int i = 0; i < n; ++i)
        if (withinSweep(a, candidates[i], tol) && withinSweep(b, candidates[i], tol))
            addPoint(m, candidates[i], tol);
}

} // namespace

EdgeMeet meetEdges(const Edge& a, const Edge& b, double tol)
{
    EdgeMeet m;
    if (!a.isArc() && !b.isArc())
        meetSegments(m, a, b, tol);
    else if (!a.isArc())
        meetSegmentArc(m, a, b, tol);
    else if (!b.isArc())
        meetSegmentArc(m, b, a, tol);
    else
        meetArcs(m, a, b, tol);
    if (!m.overlap)
        addEndsOnOther(m, a, b, tol);
    return m;
}

} // namespace host::exact
