#include "host/entities/PointEntity.h"

namespace host {

ErrorStatus PointEntity::computeGeomExtents(Extents3d& extents) const
{
    extents = Extents3d();
    extents.add(position_);
    return ErrorStatus::eOk;
}

ErrorStatus PointEntity::applyTransform(const Matrix3d& transform)
{
    return assign(position_, transform.transform(position_));
}

} // namespace host
