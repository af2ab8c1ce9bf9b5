/*
 * Finds a line's extents from its two endpoints and moves it under a transform. The transform is
 * refused when the entity cannot be written or the matrix is singular, and the normal is
 * renormalised after being transformed.
 */
#include "host/entities/Line.h"

namespace host {

ErrorStatus Line::computeGeomExtents(Extents3d& extents) const
{
    extents = Extents3d();
    extents.add(start_);
    extents.add(end_);
    return ErrorStatus::eOk;
}

ErrorStatus Line::applyTransform(const Matrix3d& transform)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (transform.isSingular())
        return ErrorStatus::eInvalidInput;
    start_ = transform.transform(start_);
    end_ = transform.transform(end_);
    normal_ = transform.transform(normal_).normal();
    return ErrorStatus::eOk;
}

} // namespace host
