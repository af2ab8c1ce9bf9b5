#include "host/geometry/Conic.h"

#include <array>
#include <cmath>

namespace host {

namespace {

std::array<double, 2> coordinates(const Vector2d& v) { return {v.x, v.y}; }
std::array<double, 3> coordinates(const Vector3d& v) { return {v.x, v.y, v.z}; }

template <class Box, class Point, class Vector>
void addConicExtents(Box& box, const ConicPiece<Point, Vector>& conic)
{
    box.add(conic.pointAt(0.0));
    box.add(conic.pointAt(conic.sweep));
    const auto xs = coordinates(conic.x), ys = coordinates(conic.y);
    for (size_t axis = 0; axis < xs.size(); ++axis) {
        const double extreme = std::atan2(ys[axis], xs[axis]);
        for (double u : {normalizeAngle(extreme), normalizeAngle(extreme + kPi)})
            if (u <= conic.sweep)
                box.add(conic.pointAt(u));
    }
}

} // namespace

ConicPiece2d conicOf(const Arc2d& a)
{
    const double s = a.startAngle;
    return {a.centre, Vector2d(std::cos(s), std::sin(s)) * a.radius,
            Vector2d(-std::sin(s), std::cos(s)) * (a.radius * a.sense()), a.uEnd()};
}

ConicPiece2d conicOf(const Ellipse2d& e)
{
    const double s = e.startParam;
    const Vector2d mi = e.minor();
    return {e.centre, e.major * std::cos(s) + mi * std::sin(s), (e.major * -std::sin(s) + mi * std::cos(s)) * e.sense(),
            e.uEnd()};
}

std::optional<ConicPiece2d> conicOf(const Curve2d& c)
{
    if (const auto* a = std::get_if<Arc2d>(&c))
        return conicOf(*a);
    if (const auto* e = std::get_if<Ellipse2d>(&c))
        return conicOf(*e);
    return std::nullopt;
}

Curve2d principalForm(const ConicPiece2d& k, bool circular)
{
    const double sense = cross(k.x, k.y) < 0.0 ? -1.0 : 1.0;
    if (circular)
        return Arc2d{k.centre, k.x.length(), k.x.angle(), sense * k.sweep};
    // Rotate the conjugate pair by phi until the two diameters are perpendicular.
    const double phi = 0.5 * std::atan2(2.0 * dot(k.x, k.y), k.x.lengthSquared() - k.y.lengthSquared());
    const Vector2d p = k.x * std::cos(phi) + k.y * std::sin(phi);
    const Vector2d q = k.x * -std::sin(phi) + k.y * std::cos(phi);
    const double ratio = p.lengthSquared() > 0.0 ? cross(p, q) / p.lengthSquared() : 0.0;
    return Ellipse2d{k.centre, p, ratio, -phi, k.sweep};
}

void addExtents(Extents2d& box, const ConicPiece2d& conic) { addConicExtents(box, conic); }
void addExtents(Extents3d& box, const ConicPiece3d& conic) { addConicExtents(box, conic); }

} // namespace host
