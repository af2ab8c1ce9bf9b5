/*
 * Implements the polyline whose vertices are 2D objects with bulges and widths. Each vertex is
 * read through forEachVertex and flattened into a bulge path of plane points and bulges. The
 * closing check, the geometry check, the extents and the transform all work from that path.
 * Extents and transform place the path in world space with the polyline's normal and elevation.
 * applyTransform checks the whole transformed image before any vertex is written, and it changes
 * elevation, normal and default widths only after updateVertices succeeds.
 */
#include "host/entities/Polyline2d.h"

#include "host/entities/PlanarPath.h"
#include "host/geometry/Frame.h"

namespace host {

std::vector<Vertex2d> Polyline2d::vertexValues() const
{
    std::vector<Vertex2d> values;
    forEachVertex([&](const Vertex2d& v) { values.push_back(v); });
    return values;
}

std::vector<BulgeVertex> Polyline2d::bulgePath() const
{
    std::vector<BulgeVertex> path;
    forEachVertex([&](const Vertex2d& v) { path.push_back({v.position(), v.bulge()}); });
    return path;
}

ErrorStatus Polyline2d::setClosed(bool closed)
{
    // Closing adds a segment from the last vertex back to the first, so the current path is
    // checked as if it were closed before the flag changes; opening needs no check.
    const std::vector<BulgeVertex> path = bulgePath();
    if (closed && !bulgeArcsInRange(path, true))
        return ErrorStatus::eGeometryOutOfRange;
    return VertexPolyline::setClosed(closed);
}

ErrorStatus Polyline2d::setDefaultWidths(double startWidth, double endWidth)
{
    // Widths are validated before write access, so an invalid pair reports its own status even on
    // a polyline that cannot be written.
    if (const ErrorStatus status = widthsStatus(startWidth, endWidth); status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    defaultStartWidth_ = startWidth;
    defaultEndWidth_ = endWidth;
    return ErrorStatus::eOk;
}

Point3d Polyline2d::vertexToWorld(const Vertex2d& vertex) const
{
    return Frame::fromNormal(normal_).fromPlane(vertex.position(), elevation_);
}

ErrorStatus Polyline2d::checkGeometry() const
{
    // The bulge arcs are checked only after every single value has passed.
    if (const ErrorStatus status = firstFailure({checkInRange(elevation_), normalStatus(normal_),
                                                 widthsStatus(defaultStartWidth_, defaultEndWidth_), checkVertices()});
        status != ErrorStatus::eOk)
        return status;
    std::vector<BulgeVertex> path = bulgePath();
    return bulgeArcsInRange(path, closed_) ? ErrorStatus::eOk : ErrorStatus::eGeometryOutOfRange;
}

ErrorStatus Polyline2d::computeGeomExtents(Extents3d& extents) const
{
    std::vector<BulgeVertex> path = bulgePath();
    extents = Extents3d();
    // An empty path leaves the extents reset to empty and reports eInvalidExtents.
    if (path.empty())
        return ErrorStatus::eInvalidExtents;
    addBulgePathExtents(extents, path, closed_, normal_, elevation_);
    return ErrorStatus::eOk;
}

ErrorStatus Polyline2d::applyTransform(const Matrix3d& transform)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    std::vector<BulgeVertex> path = bulgePath();
    double elevation = elevation_;
    Vector3d normal = normal_;
    if (!transformPlanar(transform, path, elevation, normal))
        return ErrorStatus::eInvalidInput;
    // The vertices' setters would refuse an image beyond the range one by one: the whole image is checked first.
    const double scale = transform.scale();
    // Widths are multiplied by the transform's scale, so the scale itself and each scaled width
    // must stay in range, alongside the new elevation, points and arcs.
    bool inRange = inWorkingRange(elevation) && inWorkingRange(scale) && bulgeArcsInRange(path, closed_);
    for (const BulgeVertex& v : path)
        inRange = inRange && inWorkingRange(v.point);
    forEachVertex([&](const Vertex2d& v) {
        inRange = inRange && inWorkingRange(v.startWidth() * scale) && inWorkingRange(v.endWidth() * scale);
    });
    if (!inRange)
        return ErrorStatus::eGeometryOutOfRange;
    // next walks path in step with updateVertices, which relies on it visiting vertices in the
    // same order forEachVertex did when bulgePath was built.
    std::size_t next = 0;
    const ErrorStatus status = updateVertices([&](Vertex2d& v) {
        const BulgeVertex& image = path[next++];
        v.setPosition(image.point);
        v.setBulge(image.bulge);
        v.setWidths(v.startWidth() * scale, v.endWidth() * scale);
    });
    if (status != ErrorStatus::eOk)
        return status;
    // The plane values and default widths change only once the vertices were updated, so a failed
    // update leaves them as they were.
    elevation_ = elevation;
    normal_ = normal;
    defaultStartWidth_ *= scale;
    defaultEndWidth_ *= scale;
    return ErrorStatus::eOk;
}

} // namespace host
