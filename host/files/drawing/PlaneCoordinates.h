#pragma once
// Points of planar entities (circles, arcs, texts) stand in their plane's coordinates in the file (the
// arbitrary-axis rule) and in world coordinates in the host. The world plane is left alone, so that coordinates
// there stay exact.

#include "host/geometry/Frame.h"

namespace host::dxf {

inline Point3d planeToWorld(const Point3d& p, const Vector3d& normal)
{
    return normal == Vector3d::zAxis() ? p : Frame::fromNormal(normal).toWorld(p);
}

inline Point3d worldToPlane(const Point3d& p, const Vector3d& normal)
{
    return normal == Vector3d::zAxis() ? p : Frame::fromNormal(normal).fromWorld(p);
}

} // namespace host::dxf
