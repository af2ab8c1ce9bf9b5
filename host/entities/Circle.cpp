#include "host/entities/Circle.h"

namespace host {

ErrorStatus Circle::computeGeomExtents(Extents3d& extents) const
{
    extents = Extents3d();
    addExtents(extents, piece(0.0, kTwoPi));
    return ErrorStatus::eOk;
}

} // namespace host
