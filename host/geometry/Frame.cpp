#include "host/geometry/Frame.h"

#include <cmath>

namespace host {

namespace {
// Threshold of the arbitrary-axis rule of drawing files: 1/64.
constexpr double kArbitraryAxisLimit = 1.0 / 64.0;
} // namespace

Frame Frame::fromNormal(const Vector3d& normal, const Point3d& origin)
{
    Vector3d n = normal.normal();
    if (n.lengthSquared() == 0.0 || !isFinite(n))
        n = Vector3d::zAxis();
    const Vector3d x = (std::fabs(n.x) < kArbitraryAxisLimit && std::fabs(n.y) < kArbitraryAxisLimit)
                           ? cross(Vector3d::yAxis(), n)
                           : cross(Vector3d::zAxis(), n);
    const Vector3d ux = x.normal();
    return Frame(origin, ux, cross(n, ux), n);
}

bool Frame::isOn(const Point3d& p, const Tolerance& tol) const { return isEqual(p, project(p), tol); }

std::optional<Point3d> Frame::project(const Point3d& p, const Vector3d& direction) const
{
    const Vector3d d = direction.normal();
    const double cosine = dot(d, zAxis_);
    if (std::fabs(cosine) <= kParallelCosine)
        return std::nullopt;
    return p - d * (signedDistanceTo(p) / cosine);
}

} // namespace host
