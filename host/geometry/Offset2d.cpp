#include "host/geometry/Offset2d.h"

#include "host/geometry/Bulge.h"
#include "host/geometry/Intersect2d.h"
#include "host/geometry/Orientation.h"

#include <cmath>

namespace host {

namespace {

double pointTolerance(const Point2d& at) { return globalTolerance().pointTolerance(coordinateMagnitude(at)); }

// Of two meeting points, the one nearer the reference (the first on equal distances).
std::optional<Point2d> jointOf(const Meet& m, const Point2d& reference)
{
    if (m.kind == MeetCase::One)
        return m.points[0].point;
    if (m.kind != MeetCase::Two)
        return std::nullopt;
    const Point2d& a = m.points[0].point;
    const Point2d& b = m.points[1].point;
    return distance(b, reference) < distance(a, reference) ? b : a;
}

bool isFull(const Curve2d& c)
{
    const auto* arc = std::get_if<Arc2d>(&c);
    return arc && arc->isFullCircle();
}

// The carrier a joint is found on: the infinite line of a straight piece, the whole circle of an arc.
Curve2d carrier(const Curve2d& c) { return extended(c); }

} // namespace

std::optional<Curve2d> offsetSegment(const Curve2d& segment, int side, double d)
{
    if (const auto* l = std::get_if<Linear2d>(&segment)) {
        if (l->isPoint() || !l->isBounded())
            return std::nullopt;
        const Vector2d shift = l->direction.perpendicular() * (side * d);
        return Linear2d::segment(l->pointAt(l->uStart) + shift, l->pointAt(l->uEnd) + shift);
    }
    const auto* arc = std::get_if<Arc2d>(&segment);
    if (!arc)
        return std::nullopt;
    // The centre lies on the left of a counter-clockwise arc.
    const double radius = arc->radius - arc->sense() * side * d;
    if (radius <= pointTolerance(arc->centre))
        return std::nullopt;
    return Arc2d{arc->centre, radius, arc->startAngle, arc->sweep};
}

std::optional<Point2d> segmentJoint(const Curve2d& x, const Curve2d& y)
{
    const bool xStraight = std::holds_alternative<Linear2d>(x);
    const bool yStraight = std::holds_alternative<Linear2d>(y);
    const Meet m = intersect(carrier(x), carrier(y), meetTolerance(x, y));
    if (xStraight && yStraight)
        return m.kind == MeetCase::One ? std::optional<Point2d>(m.points[0].point) : std::nullopt;
    if (xStraight)
        return jointOf(m, isFull(y) ? startPoint(x) : startPoint(y));
    return jointOf(m, isFull(x) ? endPoint(y) : endPoint(x));
}

Curve2d trimSegment(const Curve2d& segment, const std::optional<Point2d>& start, const std::optional<Point2d>& end)
{
    const Point2d newStart = start.value_or(startPoint(segment));
    const Point2d newEnd = end.value_or(endPoint(segment));
    const auto* arc = std::get_if<Arc2d>(&segment);
    if (!arc)
        return Linear2d::segment(newStart, newEnd);
    // How far each end moved along the arc's sense (within half a turn of where it was): the sweep that remains
    // may be negative, and then the arc runs the other way from its new start to its new end.
    const double sense = arc->sense();
    const double a1 = (newStart - arc->centre).angle();
    const double a2 = (newEnd - arc->centre).angle();
    const double movedStart = std::remainder(sense * (a1 - arc->startAngle), kTwoPi);
    const double movedEnd = std::remainder(sense * (a2 - arc->angleAt(arc->uEnd())), kTwoPi);
    double remaining = std::fabs(arc->sweep) - movedStart + movedEnd;
    if (remaining >= kTwoPi)
        remaining -= kTwoPi;
    return Arc2d{arc->centre, arc->radius, a1, sense * remaining};
}

bool keepsDirection(const Curve2d& offset, const Curve2d& source)
{
    const auto* arc = std::get_if<Arc2d>(&offset);
    const auto* sourceArc = std::get_if<Arc2d>(&source);
    if (arc || sourceArc)
        return arc && sourceArc && arc->sweep != 0.0 && arc->sense() == sourceArc->sense();
    const Vector2d along = endPoint(offset) - startPoint(offset);
    return along.length() > pointTolerance(startPoint(offset)) &&
           dot(along, endPoint(source) - startPoint(source)) > 0.0;
}

int nearestSegmentIndex(const Point2d& p, const std::vector<Curve2d>& segments)
{
    int nearest = -1;
    double best = kInfinity;
    for (size_t i = 0; i < segments.size(); ++i) {
        const double d = distanceTo(segments[i], p);
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

int sideOfSegment(const Point2d& p, const Curve2d& segment)
{
    if (std::holds_alternative<Linear2d>(segment))
        return static_cast<int>(orientation(startPoint(segment), endPoint(segment), p));
    const auto* arc = std::get_if<Arc2d>(&segment);
    if (!arc)
        return 0;
    const double rho = distance(arc->centre, p);
    if (std::fabs(rho - arc->radius) <= pointTolerance(arc->centre))
        return 0;
    int side = 0;
    if (rho < arc->radius) {
        side = -1;
    } else if (arc->isFullCircle()) {
        side = 1;
    } else {
        // Outside the circle: +1 within the sweep (the outer side of a clockwise arc is its left), -1 beyond it.
        const double within = travelledAngle(arc->startAngle, arc->sense(), (p - arc->centre).angle());
        side = within < std::fabs(arc->sweep) ? 1 : -1;
    }
    return arc->sense() > 0.0 ? -side : side;
}

std::optional<OffsetPolyline> offsetPolyline(const std::vector<Point2d>& vertices, const std::vector<double>& bulges,
                                             const Point2d& sidePoint, double d)
{
    if (vertices.size() < 2 || !(d > 0.0) || !std::isfinite(d))
        return std::nullopt;
    const Vector2d origin = vertices.front() - Point2d();
    const size_t n = vertices.size();
    std::vector<Curve2d> sources;
    for (size_t i = 0; i + 1 < n; ++i) {
        const BulgeSegment s =
            segmentFromBulge(vertices[i] - origin, vertices[i + 1] - origin, i < bulges.size() ? bulges[i] : 0.0);
        if (s.kind == BulgeSegmentCase::Invalid)
            return std::nullopt;
        sources.push_back(s.curve);
    }
    const int nearest = nearestSegmentIndex(sidePoint - origin, sources);
    const int side = nearest < 0 ? 0 : sideOfSegment(sidePoint - origin, sources[static_cast<size_t>(nearest)]);
    if (side == 0)
        return std::nullopt;

    // The kept offsets as a list: dropping one joins its neighbours, and the one before it is judged again with
    // its new joint, so no joint of a dropped offset stays behind.
    const size_t m = sources.size();
    std::vector<std::optional<Curve2d>> offsets(m);
    std::vector<Curve2d> trimmed(m);
    std::vector<Point2d> from(m), to(m);
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<size_t> prev(m, kNone), next(m, kNone);
    size_t first = kNone, last = kNone;
    for (size_t i = 0; i < m; ++i) {
        offsets[i] = offsetSegment(sources[i], side, d);
        if (!offsets[i])
            continue;
        prev[i] = last;
        (last == kNone ? first : next[last]) = i;
        last = i;
    }
    for (size_t i = first; i != kNone;) {
        const Curve2d& offset = *offsets[i];
        const size_t p = prev[i], q = next[i];
        const std::optional<Point2d> p1 = p == kNone ? std::nullopt : segmentJoint(*offsets[p], offset);
        const std::optional<Point2d> p2 = q == kNone ? std::nullopt : segmentJoint(offset, *offsets[q]);
        from[i] = p1.value_or(startPoint(offset));
        to[i] = p2.value_or(endPoint(offset));
        trimmed[i] = trimSegment(offset, from[i], to[i]);
        if (keepsDirection(trimmed[i], sources[i])) {
            i = q;
            continue;
        }
        (p == kNone ? first : next[p]) = q;
        (q == kNone ? last : prev[q]) = p;
        i = p != kNone ? p : q;
    }
    if (first == kNone)
        return std::nullopt;

    // The end: where the circle of radius d round the last vertex meets the last offset kept.
    if (const std::optional<Point2d> e = segmentJoint(Arc2d::circle(vertices.back() - origin, d), trimmed[last])) {
        to[last] = *e;
        trimmed[last] = trimSegment(trimmed[last], std::nullopt, *e);
    }

    OffsetPolyline out;
    const auto add = [&](const Point2d& p, double bulge) {
        out.vertices.push_back(p + origin);
        out.bulges.push_back(bulge);
    };
    Point2d reached;
    for (size_t i = first; i != kNone; i = next[i]) {
        // Neighbours whose carriers do not meet are bridged straight, never drawn from the other's end; an end that
        // already lies on a straight offset's line (collinear neighbours) just runs on along it.
        const auto* line = std::get_if<Linear2d>(&trimmed[i]);
        const double tol = pointTolerance(from[i]);
        const bool runsOn = !out.vertices.empty() && line && distanceTo(line->extended(), reached) <= tol;
        if (out.vertices.empty() || (distance(reached, from[i]) > tol && !runsOn))
            add(from[i], 0.0);
        const auto* arc = std::get_if<Arc2d>(&trimmed[i]);
        out.bulges.back() = arc ? bulgeOfArc(*arc) : 0.0;
        add(to[i], 0.0);
        reached = to[i];
    }
    return out;
}

} // namespace host
