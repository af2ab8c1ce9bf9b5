/*
 * Carries out a lightweight polyline's edits, checks, extents, transform and explode. Every edit
 * first checks its index and values, then asks checkWrite, then changes vertices_. After that,
 * segmentsInRange checks only the segments that start at or end on the changed vertex. If an arc
 * would leave the working range, the old state is restored, so a refused edit leaves the polyline
 * as it was. Extents, transform and explode copy the vertices into a BulgeVertex path and pass it
 * to shared planar-path helpers with the closed flag, normal and elevation.
 */
#include "host/entities/LightweightPolyline.h"

#include "host/entities/PlanarPath.h"
#include "host/entities/PolylineExplode.h"
#include "host/geometry/Bulge.h"
#include "host/geometry/Frame.h"

namespace host {

ErrorStatus LightweightPolyline::addVertexAt(int index, const Point2d& point, double bulge, double startWidth,
                                             double endWidth)
{
    // index == numVerts is allowed and appends after the last vertex.
    if (index < 0 || index > numVerts())
        return ErrorStatus::eInvalidInput;
    // Value checks come before checkWrite, so bad values are reported even on an entity that
    // cannot be written.
    if (const ErrorStatus status = firstFailure({checkInRange(point, bulge), widthsStatus(startWidth, endWidth)});
        status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    vertices_.insert(vertices_.begin() + index, LwVertex{point, bulge, startWidth, endWidth});
    // Two segments change: the one from index - 1 now ends at the new point, and the new one
    // starts there. On a closed polyline, inserting at 0 gives -1, which wraps to the last
    // segment; with 4 vertices after the insert, that is segment 3 → 0.
    if (!segmentsInRange({index - 1, index})) {
        // Removing the inserted vertex restores the exact previous list.
        vertices_.erase(vertices_.begin() + index);
        return ErrorStatus::eGeometryOutOfRange;
    }
    return ErrorStatus::eOk;
}

ErrorStatus LightweightPolyline::removeVertexAt(int index)
{
    if (!validIndex(index))
        return ErrorStatus::eInvalidInput;
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    // Copied before erasing so that a refused removal can put it back at the same index.
    const LwVertex removed = vertices_[static_cast<std::size_t>(index)];
    vertices_.erase(vertices_.begin() + index);
    // The segment before now runs to the next vertex.
    if (!segmentsInRange({index - 1})) {
        vertices_.insert(vertices_.begin() + index, removed);
        return ErrorStatus::eGeometryOutOfRange;
    }
    return ErrorStatus::eOk;
}

ErrorStatus LightweightPolyline::setClosed(bool closed)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    const bool before = closed_;
    closed_ = closed;
    // Closing adds the segment from the last vertex to the first, which -1 names. When the
    // polyline is opened, -1 is not wrapped, so nothing is checked and the change always passes.
    if (!segmentsInRange({-1})) {
        closed_ = before;
        return ErrorStatus::eGeometryOutOfRange;
    }
    return ErrorStatus::eOk;
}

bool LightweightPolyline::segmentsInRange(std::initializer_list<int> starts) const
{
    const int n = numVerts();
    for (int i : starts) {
        // A negative start on an open polyline stays negative and is skipped below.
        if (i < 0 && closed_)
            i += n;
        // One vertex has no segments, and the last vertex starts one only when closed. With n = 3
        // open, starts 0 and 1 count; when closed, 2 counts too and runs to vertex 0 through (i +
        // 1) % n.
        const bool isSegment = n > 1 && i >= 0 && (i < n - 1 || (closed_ && i == n - 1));
        if (!isSegment)
            continue;
        const LwVertex& v = vertices_[static_cast<std::size_t>(i)];
        // Invalid is the case where the bulge's arc falls outside the working range.
        if (bulgeSegmentCase(v.point, vertices_[static_cast<std::size_t>((i + 1) % n)].point, v.bulge) ==
            BulgeSegmentCase::Invalid)
            return false;
    }
    return true;
}

ErrorStatus LightweightPolyline::checkGeometry() const
{
    // The plane's values are checked before any vertex. Each vertex's values are checked before
    // its segment, and the first failure is returned.
    if (const ErrorStatus status = firstFailure({checkInRange(elevation_), normalStatus(normal_)});
        status != ErrorStatus::eOk)
        return status;
    for (int i = 0; i < numVerts(); ++i) {
        const LwVertex& v = vertices_[static_cast<std::size_t>(i)];
        if (const ErrorStatus status =
                firstFailure({checkInRange(v.point, v.bulge), widthsStatus(v.startWidth, v.endWidth)});
            status != ErrorStatus::eOk)
            return status;
        if (!segmentsInRange({i}))
            return ErrorStatus::eGeometryOutOfRange;
    }
    return ErrorStatus::eOk;
}

ErrorStatus LightweightPolyline::getPointAt(int index, Point2d& point) const
{
    if (!validIndex(index))
        return ErrorStatus::eInvalidInput;
    point = vertices_[static_cast<std::size_t>(index)].point;
    return ErrorStatus::eOk;
}

ErrorStatus LightweightPolyline::getPointAt(int index, Point3d& point) const
{
    Point2d plan;
    const ErrorStatus status = getPointAt(index, plan);
    if (status == ErrorStatus::eOk)
        point = Frame::fromNormal(normal_).fromPlane(plan, elevation_);
    return status;
}

ErrorStatus LightweightPolyline::setPointAt(int index, const Point2d& point)
{
    if (const ErrorStatus status = checkInRange(point); status != ErrorStatus::eOk)
        return status;
    // The point's range is checked before changeVertex checks the index, so a bad point with a bad
    // index reports the range status.
    return changeVertex(index, [&](LwVertex& v) { v.point = point; });
}

ErrorStatus LightweightPolyline::getBulgeAt(int index, double& bulge) const
{
    if (!validIndex(index))
        return ErrorStatus::eInvalidInput;
    bulge = vertices_[static_cast<std::size_t>(index)].bulge;
    return ErrorStatus::eOk;
}

ErrorStatus LightweightPolyline::setBulgeAt(int index, double bulge)
{
    if (const ErrorStatus status = checkInRange(bulge); status != ErrorStatus::eOk)
        return status;
    return changeVertex(index, [&](LwVertex& v) { v.bulge = bulge; });
}

ErrorStatus LightweightPolyline::getWidthsAt(int index, double& startWidth, double& endWidth) const
{
    if (!validIndex(index))
        return ErrorStatus::eInvalidInput;
    startWidth = vertices_[static_cast<std::size_t>(index)].startWidth;
    endWidth = vertices_[static_cast<std::size_t>(index)].endWidth;
    return ErrorStatus::eOk;
}

ErrorStatus LightweightPolyline::setWidthsAt(int index, double startWidth, double endWidth)
{
    if (const ErrorStatus status = widthsStatus(startWidth, endWidth); status != ErrorStatus::eOk)
        return status;
    return changeVertex(index, [&](LwVertex& v) {
        v.startWidth = startWidth;
        v.endWidth = endWidth;
    });
}

ErrorStatus LightweightPolyline::getConstantWidth(double& width) const
{
    // An empty polyline reports width 0 with eOk. Otherwise every start and end width must equal
    // the first start width exactly, with no tolerance.
    const double first = vertices_.empty() ? 0.0 : vertices_.front().startWidth;
    for (const LwVertex& v : vertices_)
        if (v.startWidth != first || v.endWidth != first)
            return ErrorStatus::eNotApplicable;
    width = first;
    return ErrorStatus::eOk;
}

ErrorStatus LightweightPolyline::setConstantWidth(double width)
{
    if (const ErrorStatus status = widthStatus(width); status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    // Widths play no part in segmentsInRange, so this edit needs no undo.
    for (LwVertex& v : vertices_)
        v.startWidth = v.endWidth = width;
    return ErrorStatus::eOk;
}

ErrorStatus LightweightPolyline::computeGeomExtents(Extents3d& extents) const
{
    extents = Extents3d();
    // The extents are reset first, so an empty polyline leaves them empty as well as reporting
    // eInvalidExtents.
    if (vertices_.empty())
        return ErrorStatus::eInvalidExtents;
    std::vector<BulgeVertex> path;
    for (const LwVertex& v : vertices_)
        path.push_back({v.point, v.bulge});
    addBulgePathExtents(extents, path, closed_, normal_, elevation_);
    return ErrorStatus::eOk;
}

ErrorStatus LightweightPolyline::applyTransform(const Matrix3d& transform)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    std::vector<BulgeVertex> path;
    for (const LwVertex& v : vertices_)
        path.push_back({v.point, v.bulge});
    if (!transformPlanar(transform, path, elevation_, normal_))
        return ErrorStatus::eInvalidInput;
    const double scale = transform.scale();
    // Vertices are overwritten only after transformPlanar succeeds. Widths scale by the
    // transform's scale factor: a scale of 2 turns a width of 0.5 into 1.
    for (std::size_t i = 0; i < path.size(); ++i) {
        vertices_[i].point = path[i].point;
        vertices_[i].bulge = path[i].bulge;
        vertices_[i].startWidth *= scale;
        vertices_[i].endWidth *= scale;
    }
    return ErrorStatus::eOk;
}

ErrorStatus LightweightPolyline::explode(std::vector<std::unique_ptr<Entity>>& pieces) const
{
    // Any earlier content of pieces is discarded, and takePropertiesFrom then gives each new piece
    // this polyline's properties.
    pieces.clear();
    std::vector<BulgeVertex> path;
    for (const LwVertex& v : vertices_)
        path.push_back({v.point, v.bulge});
    explodeBulgePath(path, closed_, normal_, elevation_, pieces);
    takePropertiesFrom(*this, pieces);
    return ErrorStatus::eOk;
}

} // namespace host
