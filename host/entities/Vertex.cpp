#include "host/entities/Vertex.h"

namespace host {

ErrorStatus Vertex2d::setWidths(double startWidth, double endWidth)
{
    if (const ErrorStatus status = widthsStatus(startWidth, endWidth); status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    startWidth_ = startWidth;
    endWidth_ = endWidth;
    return ErrorStatus::eOk;
}

ErrorStatus Vertex3d::computeGeomExtents(Extents3d& extents) const
{
    extents = Extents3d();
    extents.add(position_);
    return ErrorStatus::eOk;
}

} // namespace host
