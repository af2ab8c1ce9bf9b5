#include "host/entities/CircularCurve.h"

#include "host/geometry/Frame.h"

#include <cmath>

namespace host {

CircularCurve::CircularCurve(const Point3d& centre, const Vector3d& normal, double radius)
    : centre_(centre), radius_(radius > 0.0 || !std::isfinite(radius) ? radius : 1.0),
      normal_(inWorkingRange(normal) ? Frame::fromNormal(normal).normal() : normal)
{}

ConicPiece3d CircularCurve::piece(double startAngle, double sweep) const
{
    const Frame frame = Frame::fromNormal(normal_);
    const Vector3d x = frame.xAxis() * std::cos(startAngle) + frame.yAxis() * std::sin(startAngle);
    const Vector3d y = cross(frame.normal(), x);
    return {centre_, x * radius_, y * radius_, sweep};
}

ErrorStatus CircularCurve::transformCircle(const Matrix3d& transform)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = checkUniform(transform); status != ErrorStatus::eOk)
        return status;
    centre_ = transform.transform(centre_);
    radius_ *= transform.scale();
    normal_ = transform.transform(normal_).normal();
    return ErrorStatus::eOk;
}

} // namespace host
