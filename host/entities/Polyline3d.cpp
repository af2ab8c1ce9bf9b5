#include "host/entities/Polyline3d.h"

namespace host {

std::vector<Point3d> Polyline3d::vertexPositions() const
{
    std::vector<Point3d> positions;
    forEachVertex([&](const Vertex3d& v) { positions.push_back(v.position()); });
    return positions;
}

ErrorStatus Polyline3d::computeGeomExtents(Extents3d& extents) const
{
    extents = Extents3d();
    for (const Point3d& p : vertexPositions())
        extents.add(p);
    return extents.isEmpty() ? ErrorStatus::eInvalidExtents : ErrorStatus::eOk;
}

ErrorStatus Polyline3d::applyTransform(const Matrix3d& transform)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (transform.isSingular())
        return ErrorStatus::eInvalidInput;
    // The vertices' setters would refuse an image beyond the range one by one: the whole image is checked first.
    for (const Point3d& p : vertexPositions())
        if (!inWorkingRange(transform.transform(p)))
            return ErrorStatus::eGeometryOutOfRange;
    return updateVertices([&](Vertex3d& v) { v.setPosition(transform.transform(v.position())); });
}

} // namespace host
