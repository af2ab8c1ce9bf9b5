/*
 * Keeps an ellipse as a centre, a unit normal, a major axis lying in the plane, a minor-to-major
 * ratio and a start and end parameter. set and setParams validate their input before checking
 * write access, then store it normalised; the constructor goes through them but keeps raw values
 * that are out of range so that checkGeometry can report them later. applyTransform accepts only
 * uniform transforms and recomputes the normal from the mapped axes. buildSpaceCurve hands the
 * stored fields to the geometry library, and the extents are taken from that geometry.
 */
#include "host/entities/Ellipse.h"

#include <cmath>

namespace host {

Ellipse::Ellipse(const Point3d& centre, const Vector3d& normal, const Vector3d& majorAxis, double ratio,
                 double startParam, double endParam)
{
    // When set reports out of range, the raw values are still stored so checkGeometry can report
    // them. Any other failure leaves the members as they were initialised.
    if (set(centre, normal, majorAxis, ratio) == ErrorStatus::eGeometryOutOfRange) {
        centre_ = centre;
        normal_ = normal;
        major_ = majorAxis;
        ratio_ = ratio;
    }
    if (setParams(startParam, endParam) == ErrorStatus::eGeometryOutOfRange) {
        startParam_ = startParam;
        endParam_ = endParam;
    }
}

ErrorStatus Ellipse::set(const Point3d& centre, const Vector3d& normal, const Vector3d& majorAxis, double ratio)
{
    if (const ErrorStatus status = checkInRange(centre, normal, majorAxis, ratio); status != ErrorStatus::eOk)
        return status;
    // The normal is made unit length first, so the projection below removes exactly the part of
    // the axis along it. For example, axis (1,0,1) with normal (0,0,1) keeps (1,0,0).
    const Vector3d n = normal.normal();
    // The part of the major axis in the plane: an axis along the normal has none.
    const Vector3d inPlane = majorAxis - n * dot(majorAxis, n);
    // The negated form also rejects a NaN ratio, which fails every comparison.
    if (n.lengthSquared() == 0.0 || inPlane.length() <= 0.0 || !(ratio > 0.0 && ratio <= 1.0))
        return ErrorStatus::eInvalidInput;
    // Write access is checked only after validation, so bad input reports eInvalidInput even on an
    // object not opened for write.
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    centre_ = centre;
    normal_ = n;
    major_ = inPlane;
    ratio_ = ratio;
    return ErrorStatus::eOk;
}

ErrorStatus Ellipse::setParams(double startParam, double endParam)
{
    if (const ErrorStatus status = checkInRange(startParam, endParam); status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    // A sweep within slack of a full turn, or of zero, counts as the whole ellipse. Start 1 and
    // end 1 give end 1 + 2π, not an empty curve.
    const bool whole = std::fabs(std::fabs(endParam - startParam) - kTwoPi) <= kFullTurnSlack ||
                       std::fabs(endParam - startParam) <= kFullTurnSlack;
    startParam_ = normalizeAngle(startParam);
    endParam_ = whole ? startParam_ + kTwoPi : startParam_ + normalizeAngle(endParam - startParam);
    return ErrorStatus::eOk;
}

ErrorStatus Ellipse::checkGeometry() const
{
    // shaped repeats the rules of set, for values that the constructor stored unchecked.
    const bool shaped = normal_.lengthSquared() > 0.0 && major_.lengthSquared() > 0.0 && ratio_ > 0.0 && ratio_ <= 1.0;
    return firstFailure({checkInRange(centre_, normal_, major_, ratio_, startParam_, endParam_),
                         shaped ? ErrorStatus::eOk : ErrorStatus::eInvalidInput});
}

ErrorStatus Ellipse::computeGeomExtents(Extents3d& extents) const
{
    // The extents come from the built geometry, so a partial ellipse gives the box of its own arc
    // only.
    extents = buildSpaceCurve()->extents();
    return ErrorStatus::eOk;
}

ErrorStatus Ellipse::applyTransform(const Matrix3d& transform)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = checkUniform(transform); status != ErrorStatus::eOk)
        return status;
    const Vector3d major = transform.transform(major_);
    // A mirror turns the sense of travel: the normal follows the image of major x minor, which keeps
    // the parameters meaning the same points.
    const Vector3d minor = transform.transform(minorAxis());
    centre_ = transform.transform(centre_);
    // Mirroring in x takes major (1,0,0) to (-1,0,0) and leaves minor (0,r,0) as it was. Their
    // cross product is (0,0,-r), so the normal becomes (0,0,-1).
    normal_ = cross(major, minor).normal();
    major_ = major;
    return ErrorStatus::eOk;
}

std::optional<SpaceCurve> Ellipse::buildSpaceCurve() const
{
    return SpaceCurve::ellipse(centre_, normal_, major_, ratio_, startParam_, endParam_);
}

} // namespace host
