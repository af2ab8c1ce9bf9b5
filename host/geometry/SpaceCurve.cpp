#include "host/geometry/SpaceCurve.h"

#include "host/geometry/Conic.h"
#include "host/geometry/Overloaded.h"
#include "host/geometry/Tolerance.h"
#include "host/geometry/WorkingRange.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace host {

namespace {

PlanarForm planarForm(const Frame& plane, Composite2d plan)
{
    return {plane, std::make_shared<const PreparedComposite>(std::move(plan))};
}

// Twice the vector area of the closed chain (Newell), about its first vertex.
Vector3d newellArea(const std::vector<Point3d>& v)
{
    Vector3d sum;
    for (size_t i = 1; i + 1 < v.size(); ++i)
        sum += cross(v[i] - v[0], v[i + 1] - v[0]);
    return sum;
}

Extents3d extentsOf(const PlanarForm& f)
{
    // Straight segments by their ends, conic ones exactly, lifted into space.
    Extents3d box;
    const auto lift = [&](const Vector2d& v) { return f.plane.toWorld(Vector3d(v)); };
    for (const Curve2d& s : f.composite().segments()) {
        if (const std::optional<ConicPiece2d> k = conicOf(s)) {
            addExtents(box, ConicPiece3d{f.lift(k->centre), lift(k->x), lift(k->y), k->sweep});
        } else {
            box.add(f.lift(startPoint(s)));
            box.add(f.lift(endPoint(s)));
        }
    }
    return box;
}

Extents3d extentsOf(const ChainForm& c)
{
    Extents3d box;
    for (const Point3d& v : c.vertices)
        box.add(v);
    return box;
}

} // namespace

double StraightPiece::closestU(const Point3d& q) const
{
    if (isPoint())
        return uStart;
    return std::clamp(dot(q - origin, direction), uStart, uEnd);
}

int ChainForm::segmentCount() const { return std::max(1, static_cast<int>(vertices.size()) - 1); }

Point3d ChainForm::pointAt(double cp) const
{
    if (vertices.size() == 1)
        return vertices.front();
    const int i = segmentAt(cp, segmentCount());
    return vertices[i] + (vertices[i + 1] - vertices[i]) * (cp - i);
}

std::vector<StraightPiece> ChainForm::pieces(bool extend, double paramScale) const
{
    std::vector<StraightPiece> out;
    const std::vector<Point3d>& v = vertices;
    if (unbounded != Unbounded::No) {
        const bool fromMinusInfinity = unbounded == Unbounded::Both || extend;
        out.push_back({v[0], (v[1] - v[0]).normal(), fromMinusInfinity ? -kInfinity : 0.0, kInfinity, 0.0, 1.0});
        return out;
    }
    if (v.size() == 1) {
        out.push_back({v[0], Vector3d(), 0.0, 0.0, 0.0, 0.0});
        return out;
    }
    const int n = static_cast<int>(v.size()) - 1;
    for (int i = 0; i < n; ++i) {
        const Vector3d d = v[i + 1] - v[i];
        const double len = d.length();
        StraightPiece p{v[i], d.normal(), 0.0, len, paramScale * i, len > 0.0 ? paramScale / len : 0.0};
        if (extend && !closed && len > 0.0) {
            if (i == 0)
                p.uStart = -kInfinity;
            if (i == n - 1)
                p.uEnd = kInfinity;
        }
        out.push_back(p);
    }
    return out;
}

SpaceCurve::SpaceCurve(PlanarForm planar, double paramOffset, double paramScale)
    : form_(std::move(planar)), paramOffset_(paramOffset), paramScale_(paramScale)
{
    extents_ = extentsOf(std::get<PlanarForm>(form_));
}

SpaceCurve::SpaceCurve(ChainForm chain, double paramScale) : form_(std::move(chain)), paramScale_(paramScale)
{
    extents_ = extentsOf(std::get<ChainForm>(form_));
}

SpaceCurve SpaceCurve::line(const Point3d& start, const Point3d& end)
{
    return SpaceCurve(ChainForm{{start, end}}, distance(start, end));
}

SpaceCurve SpaceCurve::ray(const Point3d& base, const Vector3d& direction)
{
    return SpaceCurve(ChainForm{{base, base + direction.normal()}, false, ChainForm::Unbounded::End}, 1.0);
}

SpaceCurve SpaceCurve::infiniteLine(const Point3d& base, const Vector3d& direction)
{
    return SpaceCurve(ChainForm{{base, base + direction.normal()}, false, ChainForm::Unbounded::Both}, 1.0);
}

SpaceCurve SpaceCurve::arc(const Point3d& centre, const Vector3d& normal, double radius, double startAngle,
                           double endAngle)
{
    const Arc2d a = Arc2d::fromAngles({0, 0}, radius, startAngle, endAngle);
    return SpaceCurve(planarForm(Frame::fromNormal(normal, centre), Composite2d::fromCurve(a)), a.startAngle, a.sweep);
}

SpaceCurve SpaceCurve::circle(const Point3d& centre, const Vector3d& normal, double radius)
{
    return SpaceCurve(
        planarForm(Frame::fromNormal(normal, centre), Composite2d::fromCurve(Arc2d::circle({0, 0}, radius))), 0.0,
        kTwoPi);
}

SpaceCurve SpaceCurve::ellipse(const Point3d& centre, const Vector3d& normal, const Vector3d& majorAxis, double ratio,
                               double startParam, double endParam)
{
    const Frame plane = Frame::fromNormal(normal, centre);
    // A whole ellipse whose parameters start off zero comes back from the turn a rounding away from it.
    double sweep = normalizeAngle(endParam - startParam);
    if (sweep <= kFullTurnSlack || kTwoPi - sweep <= kFullTurnSlack)
        sweep = kTwoPi;
    const Point2d major = plane.toPlane(centre + majorAxis);
    const Ellipse2d e{{0, 0}, major.asVector(), ratio, startParam, sweep};
    return SpaceCurve(planarForm(plane, Composite2d::fromCurve(e)), startParam, sweep);
}

std::optional<SpaceCurve> SpaceCurve::planarPolyline(const Vector3d& normal, double elevation,
                                                     const std::vector<Point2d>& vertices,
                                                     const std::vector<double>& bulges, bool closed)
{
    const Vector3d n = normal.normal().lengthSquared() > 0.0 ? normal.normal() : Vector3d::zAxis();
    Composite2d plan;
    if (Composite2d::fromVertices(vertices, bulges, closed, plan) != CompositeBuild::Ok)
        return std::nullopt;
    return SpaceCurve(planarForm(Frame::fromNormal(n, Point3d() + n * elevation), std::move(plan)), 0.0, 1.0);
}

std::optional<SpaceCurve> SpaceCurve::polyline3d(const std::vector<Point3d>& vertices, bool closed)
{
    if (vertices.empty() ||
        !std::all_of(vertices.begin(), vertices.end(), [](const Point3d& v) { return inWorkingRange(v); }))
        return std::nullopt;
    ChainForm chain{vertices, closed && vertices.size() > 1};
    if (chain.closed)
        chain.vertices.push_back(vertices.front());
    return SpaceCurve(std::move(chain), 1.0);
}

bool SpaceCurve::isClosed() const
{
    return std::visit(Overloaded{[](const PlanarForm& f) { return f.composite().isClosed(); },
                                 [](const ChainForm& c) { return c.closed; }},
                      form_);
}

bool SpaceCurve::isBounded() const
{
    const ChainForm* c = chain();
    return c == nullptr || c->unbounded == ChainForm::Unbounded::No;
}

double SpaceCurve::compositeParam(double own) const
{
    return paramScale_ != 0.0 ? (own - paramOffset_) / paramScale_ : 0.0;
}

double SpaceCurve::startParam() const
{
    const ChainForm* c = chain();
    return c && c->unbounded == ChainForm::Unbounded::Both ? -kInfinity : ownParam(0.0);
}

double SpaceCurve::endParam() const
{
    if (!isBounded())
        return kInfinity;
    return std::visit(
        Overloaded{[&](const PlanarForm& f) { return ownParam(f.composite().endParam()); },
                   [&](const ChainForm& c) { return ownParam(c.vertices.size() > 1 ? c.segmentCount() : 0.0); }},
        form_);
}

Point3d SpaceCurve::pointAtParam(double param) const
{
    return std::visit(
        Overloaded{[&](const PlanarForm& f) { return f.lift(f.composite().pointAtParam(compositeParam(param))); },
                   [&](const ChainForm& c) {
                       if (c.unbounded != ChainForm::Unbounded::No) {
                           const double t = c.unbounded == ChainForm::Unbounded::End ? std::max(param, 0.0) : param;
                           return c.vertices[0] + (c.vertices[1] - c.vertices[0]) * t;
                       }
                       const double end = c.vertices.size() > 1 ? double(c.segmentCount()) : 0.0;
                       return c.pointAt(std::clamp(compositeParam(param), 0.0, end));
                   }},
        form_);
}

Point3d SpaceCurve::startPoint() const
{
    const ChainForm* c = chain();
    return c && c->unbounded == ChainForm::Unbounded::Both ? c->vertices[0] : pointAtParam(startParam());
}

Point3d SpaceCurve::endPoint() const { return isBounded() ? pointAtParam(endParam()) : chain()->vertices[1]; }

double SpaceCurve::distanceAtParam(double param) const
{
    return std::visit(
        Overloaded{[&](const PlanarForm& f) { return f.composite().lengthAtParam(compositeParam(param)); },
                   [&](const ChainForm& c) {
                       if (c.unbounded != ChainForm::Unbounded::No)
                           return param;
                       const double end = c.vertices.size() > 1 ? double(c.segmentCount()) : 0.0;
                       const double cp = std::clamp(compositeParam(param), 0.0, end);
                       double total = 0.0;
                       for (int i = 0; i + 1 < static_cast<int>(c.vertices.size()); ++i) {
                           const double len = distance(c.vertices[i], c.vertices[i + 1]);
                           if (cp <= i + 1)
                               return total + len * (cp - i);
                           total += len;
                       }
                       return total;
                   }},
        form_);
}

double SpaceCurve::length() const { return isBounded() ? distanceAtParam(endParam()) : kInfinity; }

bool SpaceCurve::paramAtDistance(double dist, double& param) const
{
    if (!(dist >= 0.0))
        return false;
    if (const PlanarForm* f = planar()) {
        double cp = 0.0;
        if (!f->composite().paramAtLength(dist, cp))
            return false;
        param = ownParam(cp);
        return true;
    }
    const ChainForm& c = *chain();
    if (c.unbounded != ChainForm::Unbounded::No) {
        param = dist;
        return true;
    }
    double before = 0.0;
    for (int i = 0; i + 1 < static_cast<int>(c.vertices.size()); ++i) {
        const double len = distance(c.vertices[i], c.vertices[i + 1]);
        if (dist <= before + len) {
            param = ownParam(i + (len > 0.0 ? (dist - before) / len : 0.0));
            return true;
        }
        before += len;
    }
    if (c.vertices.size() == 1 && dist == 0.0) {
        param = 0.0;
        return true;
    }
    return false;
}

void SpaceCurve::visitStations(double step, double length, FunctionRef<void(const Point3d&)> visit) const
{
    if (!(step > 0.0))
        return;
    // Segment i runs from `before` to `before` + its length; the stations only move on.
    const auto walk = [&](int count, const auto& lengthOf, const auto& pointIn) {
        int i = 0;
        double before = 0.0;
        double len = count > 0 ? lengthOf(0) : 0.0;
        for (long long k = 1; length > step * static_cast<double>(k); ++k) {
            const double s = step * static_cast<double>(k);
            while (i < count && s > before + len) {
                before += len;
                if (++i < count)
                    len = lengthOf(i);
            }
            if (i == count)
                return;
            pointIn(i, std::min(s - before, len));
        }
    };
    if (const PlanarForm* f = planar()) {
        const std::vector<Curve2d>& segments = f->composite().segments();
        // The stations of one segment follow each other: each is found from the one before.
        std::optional<LengthWalk> along;
        int walking = -1;
        walk(
            static_cast<int>(segments.size()), [&](int i) { return host::length(segments[static_cast<size_t>(i)]); },
            [&](int i, double distance) {
                if (i != walking) {
                    along.emplace(segments[static_cast<size_t>(i)]);
                    walking = i;
                }
                double u = 0.0;
                if (along->paramAt(distance, u))
                    visit(f->lift(pointAt(segments[static_cast<size_t>(i)], u)));
            });
        return;
    }
    const ChainForm& c = *chain();
    if (c.unbounded != ChainForm::Unbounded::No) {
        walk(
            1, [](int) { return kInfinity; },
            [&](int, double along) { visit(c.vertices[0] + (c.vertices[1] - c.vertices[0]) * along); });
        return;
    }
    const std::vector<Point3d>& v = c.vertices;
    walk(
        static_cast<int>(v.size()) - 1,
        [&](int i) { return distance(v[static_cast<size_t>(i)], v[static_cast<size_t>(i) + 1]); },
        [&](int i, double along) {
            const Point3d& a = v[static_cast<size_t>(i)];
            const Point3d& b = v[static_cast<size_t>(i) + 1];
            const double len = distance(a, b);
            visit(len > 0.0 ? a + (b - a) * (along / len) : a);
        });
}

double SpaceCurve::paramAtPoint(const Point3d& p) const
{
    if (const PlanarForm* f = planar())
        return ownParam(f->composite().closestParam(f->plane.toPlane(p)));
    double best = 0.0, bestDist = kInfinity;
    for (const StraightPiece& piece : chain()->pieces(false, paramScale_)) {
        const double u = piece.closestU(p);
        const double d = distance(piece.at(u), p);
        if (d < bestDist) {
            bestDist = d;
            best = piece.param(u);
        }
    }
    return best;
}

Point3d SpaceCurve::closestPoint(const Point3d& p, bool extend) const
{
    if (const PlanarForm* f = planar())
        return f->lift(f->composite().closestPoint(f->plane.toPlane(p), extend && !isClosed()));
    const ChainForm& c = *chain();
    Point3d best = c.vertices.front();
    double bestDist = kInfinity;
    for (const StraightPiece& piece : c.pieces(extend, paramScale_)) {
        const Point3d q = piece.at(piece.closestU(p));
        if (distance(q, p) < bestDist) {
            bestDist = distance(q, p);
            best = q;
        }
    }
    return best;
}

double SpaceCurve::area() const
{
    return std::visit(Overloaded{[](const PlanarForm& f) { return std::fabs(f.composite().signedArea()); },
                                 [](const ChainForm& c) {
                                     return c.unbounded != ChainForm::Unbounded::No
                                                ? 0.0
                                                : 0.5 * newellArea(c.vertices).length();
                                 }},
                      form_);
}

bool SpaceCurve::isClockwise() const
{
    return std::visit(Overloaded{[](const PlanarForm& f) { return f.composite().isClockwise(); },
                                 [](const ChainForm& c) {
                                     return c.unbounded == ChainForm::Unbounded::No && newellArea(c.vertices).z < 0.0;
                                 }},
                      form_);
}

} // namespace host
