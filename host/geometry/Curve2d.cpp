#include "host/geometry/Curve2d.h"

#include "host/geometry/Conic.h"
#include "host/geometry/Overloaded.h"
#include "host/geometry/RootFinding.h"

#include <boost/math/quadrature/gauss.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace host {

namespace {
// Elliptical arc length: Gauss-Legendre on pieces of at most this many radians; with 8 nodes the
// error is far below the point tolerance for any ratio above 1e-3.
constexpr double kEllipsePieceAngle = kPi / 16.0;
// Samples per full turn that seed the Newton search for the nearest point of an ellipse.
constexpr int kEllipseSeedSamples = 64;
constexpr int kNewtonSteps = 40;

double clampTo(double u, double hi) { return std::clamp(u, 0.0, hi); }

// Nearer of the two ends for a point whose projection falls in the gap of an arc.
double nearerEnd(const Curve2d& c, const Point2d& p, double hi)
{
    return distance(pointAt(c, 0.0), p) <= distance(pointAt(c, hi), p) ? 0.0 : hi;
}

double ellipseSpeed(const Ellipse2d& e, double u) { return e.derivativeAt(u).length(); }

// The length from parameter a to b >= a: Gauss-Legendre with 8 nodes on pieces of at most kEllipsePieceAngle.
double ellipseLengthBetween(const Ellipse2d& e, double a, double b)
{
    if (!(b > a)) // NaN too: it would become a count of pieces
        return 0.0;
    const int pieces = std::max(1, static_cast<int>(std::ceil((b - a) / kEllipsePieceAngle)));
    const double h = (b - a) / pieces;
    const auto speed = [&](double t) { return ellipseSpeed(e, t); };
    double total = 0.0;
    for (int k = 0; k < pieces; ++k)
        total += boost::math::quadrature::gauss<double, 8>::integrate(speed, a + k * h, a + (k + 1) * h);
    return total;
}

double ellipseLength(const Ellipse2d& e, double u) { return ellipseLengthBetween(e, 0.0, u); }

double ellipseClosestParam(const Ellipse2d& e, const Point2d& p, double hi, bool wrap)
{
    // Seed on samples, then Newton on d/du |P(u) - p|^2 = 0.
    const int samples = std::max(8, static_cast<int>(std::ceil(kEllipseSeedSamples * hi / kTwoPi)));
    double best = 0.0, bestDist = kInfinity;
    for (int i = 0; i <= samples; ++i) {
        const double u = hi * i / samples;
        const double d = distance(e.pointAt(u), p);
        if (d < bestDist) {
            bestDist = d;
            best = u;
        }
    }
    double u = best;
    for (int i = 0; i < kNewtonSteps; ++i) {
        const Vector2d r = e.pointAt(u) - p;
        const Vector2d d1 = e.derivativeAt(u);
        const Vector2d d2 = (e.centre - e.pointAt(u)); // second derivative of the ellipse
        const double g = dot(r, d1);
        const double gp = dot(d1, d1) + dot(r, d2);
        if (gp <= 0.0)
            break;
        double next = u - g / gp;
        next = wrap ? normalizeAngle(next) : clampTo(next, hi);
        if (std::fabs(next - u) < kParameterResolution)
            break;
        u = next;
    }
    if (distance(e.pointAt(u), p) > bestDist)
        u = best;
    return u;
}

} // namespace

Linear2d Linear2d::segment(const Point2d& start, const Point2d& end)
{
    const Vector2d d = end - start;
    const double len = d.length();
    if (len == 0.0 || !std::isfinite(len))
        return {start, Vector2d{}, 0.0, 0.0};
    return {start, d / len, 0.0, len};
}

Linear2d Linear2d::ray(const Point2d& base, const Vector2d& direction)
{
    return {base, direction.normal(), 0.0, kInfinity};
}

Linear2d Linear2d::line(const Point2d& through, const Vector2d& direction)
{
    return {through, direction.normal(), -kInfinity, kInfinity};
}

Linear2d Linear2d::extended() const
{
    if (isPoint())
        return *this;
    return {origin, direction, -kInfinity, kInfinity};
}

Arc2d Arc2d::fromAngles(const Point2d& centre, double radius, double startAngle, double endAngle)
{
    double sweep = normalizeAngle(endAngle - startAngle);
    if (sweep == 0.0)
        sweep = kTwoPi;
    return {centre, radius, normalizeAngle(startAngle), sweep};
}

bool Arc2d::isFullCircle() const { return std::fabs(sweep) >= kTwoPi - kFullTurnSlack; }
double Arc2d::uEnd() const { return isFullCircle() ? kTwoPi : std::fabs(sweep); }

bool Ellipse2d::isFull() const { return std::fabs(sweep) >= kTwoPi - kFullTurnSlack; }
double Ellipse2d::uEnd() const { return isFull() ? kTwoPi : std::fabs(sweep); }

Point2d Ellipse2d::pointAt(double u) const
{
    const double t = paramAt(u);
    return centre + major * std::cos(t) + minor() * std::sin(t);
}

Vector2d Ellipse2d::derivativeAt(double u) const
{
    const double t = paramAt(u);
    return (major * -std::sin(t) + minor() * std::cos(t)) * sense();
}

Point2d Ellipse2d::toUnit(const Point2d& p) const
{
    const Vector2d v = p - centre;
    const Vector2d mi = minor();
    return {dot(v, major) / major.lengthSquared(), dot(v, mi) / mi.lengthSquared()};
}

bool Ellipse2d::isDegenerate() const { return major.lengthSquared() == 0.0 || ratio == 0.0 || !std::isfinite(ratio); }

double uEnd(const Curve2d& c)
{
    return std::visit(Overloaded{[](const Linear2d& l) { return l.uEnd; }, [](const Arc2d& a) { return a.uEnd(); },
                                 [](const Ellipse2d& e) { return e.uEnd(); }},
                      c);
}

Point2d pointAt(const Curve2d& c, double u)
{
    return std::visit([u](const auto& k) { return k.pointAt(u); }, c);
}

Point2d startPoint(const Curve2d& c)
{
    if (const auto* l = std::get_if<Linear2d>(&c))
        return l->pointAt(l->uStart);
    return pointAt(c, 0.0);
}

Point2d endPoint(const Curve2d& c) { return pointAt(c, uEnd(c)); }

Vector2d tangentAt(const Curve2d& c, double u)
{
    return std::visit(
        Overloaded{[](const Linear2d& l) { return l.direction; },
                   [u](const Arc2d& a) { return Vector2d::fromAngle(a.angleAt(u)).perpendicular() * a.sense(); },
                   [u](const Ellipse2d& e) { return e.derivativeAt(u).normal(); }},
        c);
}

double lengthTo(const Curve2d& c, double u)
{
    return std::visit(Overloaded{[u](const Linear2d& l) { return std::clamp(u, l.uStart, l.uEnd) - l.uStart; },
                                 [u](const Arc2d& a) { return a.radius * clampTo(u, a.uEnd()); },
                                 [u](const Ellipse2d& e) { return ellipseLength(e, clampTo(u, e.uEnd())); }},
                      c);
}

double length(const Curve2d& c) { return lengthTo(c, uEnd(c)); }

bool paramAtLength(const Curve2d& c, double dist, double& u)
{
    const double total = length(c);
    if (!(dist >= 0.0) || dist > total)
        return false;
    if (const auto* l = std::get_if<Linear2d>(&c)) {
        u = l->uStart + dist;
        return true;
    }
    if (const auto* a = std::get_if<Arc2d>(&c)) {
        u = a->radius > 0.0 ? dist / a->radius : 0.0;
        return true;
    }
    // Ellipse: the length grows monotonically with u, so a bracketing root finder always converges.
    u = findRoot([&](double t) { return lengthTo(c, t) - dist; }, 0.0, uEnd(c));
    return true;
}

LengthWalk::LengthWalk(const Curve2d& c) : curve_(c), total_(length(c)) {}

bool LengthWalk::paramAt(double distance, double& u)
{
    const auto* e = std::get_if<Ellipse2d>(&curve_);
    if (e == nullptr)
        return paramAtLength(curve_, distance, u);
    if (!(distance >= 0.0) || distance > total_)
        return false;
    if (distance < lastLength_)
        lastParam_ = lastLength_ = 0.0;
    const double from = lastParam_, end = e->uEnd();
    const auto f = [&](double t) { return lastLength_ + ellipseLengthBetween(*e, from, t) - distance; };
    // A bracket grown from the last station: first by the length still to go over the speed there (a few times
    // over), doubled until it holds the station. At most a few dozen doublings from the smallest step to the end.
    const double speed = ellipseSpeed(*e, from);
    double step = std::max(speed > 0.0 ? 1.5 * (distance - lastLength_) / speed : 0.0, (end - from) * 1e-6);
    double hi = std::min(end, from + step);
    while (hi < end && f(hi) < 0.0) {
        step *= 2.0;
        hi = std::min(end, from + step);
    }
    u = findRoot(f, from, hi);
    lastParam_ = u;
    lastLength_ = distance;
    return true;
}

double closestParam(const Curve2d& c, const Point2d& p, bool extend)
{
    return std::visit(Overloaded{[&](const Linear2d& l) {
                                     if (l.isPoint())
                                         return l.uStart;
                                     const double u = dot(p - l.origin, l.direction);
                                     return extend ? u : std::clamp(u, l.uStart, l.uEnd);
                                 },
                                 [&](const Arc2d& a) {
                                     if (p == a.centre)
                                         return 0.0;
                                     const double u = travelledAngle(a.startAngle, a.sense(), (p - a.centre).angle());
                                     if (extend || u <= a.uEnd())
                                         return u;
                                     return nearerEnd(c, p, a.uEnd());
                                 },
                                 [&](const Ellipse2d& e) {
                                     if (extend || e.isFull())
                                         return ellipseClosestParam(e.extended(), p, kTwoPi, true);
                                     return ellipseClosestParam(e, p, e.uEnd(), false);
                                 }},
                      c);
}

double distanceTo(const Curve2d& c, const Point2d& p, bool extend)
{
    const Curve2d& onto = c;
    const double u = closestParam(onto, p, extend);
    if (extend)
        return distance(pointAt(extended(c), u), p);
    return distance(pointAt(c, u), p);
}

Curve2d extended(const Curve2d& c)
{
    return std::visit([](const auto& k) -> Curve2d { return k.extended(); }, c);
}

Extents2d extents(const Curve2d& c)
{
    Extents2d box;
    if (const std::optional<ConicPiece2d> conic = conicOf(c)) {
        addExtents(box, *conic);
    } else {
        box.add(startPoint(c));
        box.add(endPoint(c));
    }
    return box;
}

std::optional<std::pair<double, double>> clippedRange(const Linear2d& l, const Extents2d& box)
{
    double u0 = l.uStart, u1 = l.uEnd;
    const double o[2] = {l.origin.x, l.origin.y};
    const double d[2] = {l.direction.x, l.direction.y};
    const double lo[2] = {box.min.x, box.min.y};
    const double hi[2] = {box.max.x, box.max.y};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0.0) {
            if (o[k] < lo[k] || o[k] > hi[k])
                return std::nullopt;
            continue;
        }
        double a = (lo[k] - o[k]) / d[k], b = (hi[k] - o[k]) / d[k];
        if (a > b)
            std::swap(a, b);
        u0 = std::max(u0, a);
        u1 = std::min(u1, b);
        if (u0 > u1)
            return std::nullopt;
    }
    return std::make_pair(u0, u1);
}

Point2d turnedToAxis(const Point2d& p, const Vector2d& axis)
{
    return {dot(p.asVector(), axis), cross(axis, p.asVector())};
}

Curve2d turnedToAxis(const Curve2d& c, const Vector2d& axis)
{
    const auto turn = [&](const Vector2d& v) { return Vector2d(dot(v, axis), cross(axis, v)); };
    return std::visit(
        Overloaded{[&](const Linear2d& l) -> Curve2d {
                       return Linear2d{turnedToAxis(l.origin, axis), turn(l.direction), l.uStart, l.uEnd};
                   },
                   [&](const Arc2d& a) -> Curve2d {
                       return Arc2d{turnedToAxis(a.centre, axis), a.radius, a.startAngle - axis.angle(), a.sweep};
                   },
                   [&](const Ellipse2d& e) -> Curve2d {
                       return Ellipse2d{turnedToAxis(e.centre, axis), turn(e.major), e.ratio, e.startParam, e.sweep};
                   }},
        c);
}

double areaWithChord(const Curve2d& c)
{
    if (const auto* a = std::get_if<Arc2d>(&c)) {
        const double theta = a->uEnd();
        return a->sense() * 0.5 * a->radius * a->radius * (theta - std::sin(theta));
    }
    if (const auto* e = std::get_if<Ellipse2d>(&c)) {
        const double theta = e->uEnd();
        const double ab = e->major.lengthSquared() * e->ratio; // signed by the mirror
        return e->sense() * 0.5 * ab * (theta - std::sin(theta));
    }
    return 0.0;
}

double featureSize(const Curve2d& c)
{
    return std::visit(Overloaded{[](const Linear2d& l) { return l.isBounded() ? l.uEnd - l.uStart : 0.0; },
                                 [](const Arc2d& a) { return 2.0 * a.radius; },
                                 [](const Ellipse2d& e) { return 2.0 * e.major.length(); }},
                      c);
}

Point2d anchor(const Curve2d& c)
{
    return std::visit(Overloaded{[](const Linear2d& l) { return l.origin; }, [](const Arc2d& a) { return a.centre; },
                                 [](const Ellipse2d& e) { return e.centre; }},
                      c);
}

Curve2d translated(const Curve2d& c, const Vector2d& v)
{
    return std::visit(Overloaded{[&](Linear2d l) -> Curve2d {
                                     l.origin += v;
                                     return l;
                                 },
                                 [&](Arc2d a) -> Curve2d {
                                     a.centre += v;
                                     return a;
                                 },
                                 [&](Ellipse2d e) -> Curve2d {
                                     e.centre += v;
                                     return e;
                                 }},
                      c);
}

Curve2d reversed(const Curve2d& c)
{
    return std::visit(Overloaded{[](const Linear2d& l) -> Curve2d {
                                     // A segment's parameter starts at 0 at its (new) start.
                                     if (l.isBounded())
                                         return Linear2d{l.pointAt(l.uEnd), -l.direction, 0.0, l.uEnd - l.uStart};
                                     return Linear2d{l.origin, -l.direction, -l.uEnd, -l.uStart};
                                 },
                                 [](const Arc2d& a) -> Curve2d {
                                     return Arc2d{a.centre, a.radius, a.startAngle + a.sweep, -a.sweep};
                                 },
                                 [](const Ellipse2d& e) -> Curve2d {
                                     return Ellipse2d{e.centre, e.major, e.ratio, e.startParam + e.sweep, -e.sweep};
                                 }},
                      c);
}

} // namespace host
