/*
 * Reads and edits the vertices of the three polyline kinds through one shape, PolylineVertex in
 * world coordinates, dispatching on polylineKind. Lightweight polylines hold their vertices
 * inline; 2D and 3D polylines hold vertex objects, which openWithVertices opens together with the
 * polyline. The planar kinds convert between their plane's 2D points and world points through
 * Plane. An edit reads the vertices and runs the caller's change on a VertexEdit for each. Planar
 * results are checked with bulgeArcsInRange, then only what differs from the read is written. New
 * lightweight polylines and points are built and appended here too.
 */
#include "terrain/core/HostCallsPolylines.h"

#include "host/entities/LightweightPolyline.h"
#include "host/entities/PlanarPath.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Polyline3d.h"
#include "host/geometry/Frame.h"
#include "terrain/core/HostCalls.h"

namespace terrain::detail {

using host::ErrorStatus;
using host::ObjectPtr;
using host::OpenMode;

PolylineKind polylineKind(const Drawing& drawing, EntityId id)
{
    // The commonest kind first: each test that fails costs a walk of the class tree.
    static constexpr PolylineKind kinds[] = {PolylineKind::Lightweight, PolylineKind::TwoD, PolylineKind::ThreeD};
    // whichKindOf answers the position of the matching type in its list, or a negative number for
    // none; kinds follows the same order.
    const int which = drawing.database().whichKindOf<host::LightweightPolyline, host::Polyline2d, host::Polyline3d>(id);
    return which < 0 ? PolylineKind::Other : kinds[which];
}

namespace {

// A polyline of a kind with vertex objects, open with all of them.
template <class Polyline, class Vertex>
struct OpenPolyline {
    ObjectPtr<Polyline> polyline;
    // One opened pointer per vertex id, in the order the polyline lists them.
    std::vector<ObjectPtr<Vertex>> vertices;
};

// Opens the polyline and then every vertex object; the first refusal closes what was opened and is the answer.
template <class Polyline, class Vertex>
ErrorStatus openWithVertices(const Drawing& drawing, EntityId id, OpenMode mode, OpenPolyline<Polyline, Vertex>& open)
{
    if (const ErrorStatus status = openAs(drawing, id, open.polyline, mode); status != ErrorStatus::eOk)
        return status;
    const std::vector<host::ObjectId> ids = open.polyline->vertexIds();
    open.vertices.resize(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (const ErrorStatus status = openAs(drawing, ids[i], open.vertices[i], mode); status != ErrorStatus::eOk) {
            // Resetting the whole struct releases the polyline and every vertex opened so far, so
            // a refusal leaves nothing open.
            open = {};
            return status;
        }
    return ErrorStatus::eOk;
}

// The plane of a planar polyline: its normal's frame, its elevation.
struct Plane {
    host::Frame frame;
    double elevation = 0.0;

    // A 2D point in the plane is placed at the elevation in world space; fromWorld projects a
    // world point onto the plane's 2D coordinates, and its height is not kept.
    Point3 toWorld(const host::Point2d& q) const { return fromHost(frame.fromPlane(q, elevation)); }
    host::Point2d fromWorld(const Point3& p) const { return frame.toPlane(toHost(p)); }
};
template <class Polyline>
Plane planeOf(const Polyline& polyline)
{
    return {host::Frame::fromNormal(polyline.normal()), polyline.elevation()};
}

// The last vertex of an open polyline starts no segment.
void dropOpenEndBulge(std::vector<PolylineVertex>& vertices, bool closed)
{
    // An open polyline's last vertex can still store a bulge; zeroing it in the read stops callers
    // from seeing a segment past the end. Example: an open polyline with bulges 0.5, 0, 0.3 reads
    // as 0.5, 0, 0.
    if (!closed && !vertices.empty())
        vertices.back().bulge = 0.0;
}

std::optional<std::vector<PolylineVertex>> readLightweight(const Drawing& drawing, EntityId id)
{
    ObjectPtr<host::LightweightPolyline> polyline;
    if (openAs(drawing, id, polyline) != ErrorStatus::eOk)
        return std::nullopt;
    const Plane plane = planeOf(*polyline);
    std::vector<PolylineVertex> vertices;
    vertices.reserve(polyline->vertices().size());
    for (const host::LwVertex& v : polyline->vertices())
        vertices.push_back({plane.toWorld(v.point), v.bulge, v.startWidth, v.endWidth});
    dropOpenEndBulge(vertices, polyline->isClosed());
    return vertices;
}

std::optional<std::vector<PolylineVertex>> read2d(const Drawing& drawing, EntityId id)
{
    OpenPolyline<host::Polyline2d, host::Vertex2d> open;
    // Every vertex object is opened for read, and all are released when open goes out of scope at
    // the return.
    if (openWithVertices(drawing, id, OpenMode::Read, open) != ErrorStatus::eOk)
        return std::nullopt;
    const Plane plane = planeOf(*open.polyline);
    std::vector<PolylineVertex> vertices;
    vertices.reserve(open.vertices.size());
    for (const ObjectPtr<host::Vertex2d>& v : open.vertices)
        vertices.push_back({plane.toWorld(v->position()), v->bulge(), v->startWidth(), v->endWidth()});
    dropOpenEndBulge(vertices, open.polyline->isClosed());
    return vertices;
}

std::optional<std::vector<PolylineVertex>> read3d(const Drawing& drawing, EntityId id)
{
    OpenPolyline<host::Polyline3d, host::Vertex3d> open;
    if (openWithVertices(drawing, id, OpenMode::Read, open) != ErrorStatus::eOk)
        return std::nullopt;
    std::vector<PolylineVertex> vertices;
    vertices.reserve(open.vertices.size());
    for (const ObjectPtr<host::Vertex3d>& v : open.vertices)
        vertices.push_back({fromHost(v->position())});
    return vertices;
}

// The edits of every vertex as read, after `change` ran on each.
std::vector<VertexEdit> editsOf(const std::vector<PolylineVertex>& read, host::FunctionRef<void(VertexEdit&)> change)
{
    // Each edit carries its index and the vertex count, so change can tell the first and last
    // vertex apart. The edits are only gathered here; nothing is written to the polyline.
    const int count = static_cast<int>(read.size());
    std::vector<VertexEdit> edits;
    edits.reserve(read.size());
    for (int i = 0; i < count; ++i) {
        const PolylineVertex& v = read[static_cast<std::size_t>(i)];
        VertexEdit edit{i, count, v.position, v.bulge, v.startWidth, v.endWidth};
        change(edit);
        edits.push_back(edit);
    }
    return edits;
}

// Whether the planar path after the edits draws every segment within the working range.
bool editedPathInRange(const std::vector<VertexEdit>& edits, const Plane& plane, bool closed)
{
    std::vector<host::BulgeVertex> path;
    path.reserve(edits.size());
    for (const VertexEdit& e : edits)
        path.push_back({plane.fromWorld(e.position), e.bulge});
    return host::bulgeArcsInRange(path, closed);
}

ErrorStatus editLightweight(const Drawing& drawing, EntityId id, host::FunctionRef<void(VertexEdit&)> change)
{
    // The read opens and closes the polyline itself, so it runs before the write opening below.
    const std::optional<std::vector<PolylineVertex>> read = readLightweight(drawing, id);
    ObjectPtr<host::LightweightPolyline> polyline;
    if (const ErrorStatus status = openAs(drawing, id, polyline, OpenMode::Write); status != ErrorStatus::eOk)
        return status;
    // Tested after the write opening, so an entity that cannot be opened answers with that
    // opening's status rather than eWrongObjectType.
    if (!read)
        return ErrorStatus::eWrongObjectType;
    const Plane plane = planeOf(*polyline);
    const std::vector<VertexEdit> edits = editsOf(*read, change);
    // Checked before any write, so an edit out of range leaves the polyline as it was.
    if (!editedPathInRange(edits, plane, polyline->isClosed()))
        return ErrorStatus::eGeometryOutOfRange;
    for (const VertexEdit& e : edits) {
        const PolylineVertex& was = (*read)[static_cast<std::size_t>(e.index)];
        // The stored bulge can differ from the read one on an open polyline's last vertex, where
        // the read gave 0.
        const double storedBulge = polyline->vertices()[static_cast<std::size_t>(e.index)].bulge;
        if (e.position != was.position)
            polyline->setPointAt(e.index, plane.fromWorld(e.position));
        // A bulge is written only when the caller changed it and it is not already stored.
        // Example: an open end stored as 0.4 and read as 0: leaving it at 0 writes nothing, and
        // setting 0.4 writes nothing either.
        if (e.bulge != was.bulge && e.bulge != storedBulge)
            polyline->setBulgeAt(e.index, e.bulge);
        // Both widths are written together when either one changed.
        if (e.startWidth != was.startWidth || e.endWidth != was.endWidth)
            polyline->setWidthsAt(e.index, e.startWidth, e.endWidth);
    }
    return ErrorStatus::eOk;
}

ErrorStatus edit2d(const Drawing& drawing, EntityId id, host::FunctionRef<void(VertexEdit&)> change)
{
    OpenPolyline<host::Polyline2d, host::Vertex2d> open;
    // Here the vertex objects are opened for write up front and the read is built from them, so no
    // separate read opening is needed.
    if (const ErrorStatus status = openWithVertices(drawing, id, OpenMode::Write, open); status != ErrorStatus::eOk)
        return status;
    const Plane plane = planeOf(*open.polyline);
    std::vector<PolylineVertex> read;
    read.reserve(open.vertices.size());
    for (const ObjectPtr<host::Vertex2d>& v : open.vertices)
        read.push_back({plane.toWorld(v->position()), v->bulge(), v->startWidth(), v->endWidth()});
    dropOpenEndBulge(read, open.polyline->isClosed());
    const std::vector<VertexEdit> edits = editsOf(read, change);
    // The same range check as the lightweight kind; when it fails, no vertex is written.
    if (!editedPathInRange(edits, plane, open.polyline->isClosed()))
        return ErrorStatus::eGeometryOutOfRange;
    for (const VertexEdit& e : edits) {
        const PolylineVertex& was = read[static_cast<std::size_t>(e.index)];
        host::Vertex2d& v = *open.vertices[static_cast<std::size_t>(e.index)];
        if (e.position != was.position)
            v.setPosition(plane.fromWorld(e.position));
        // v.bulge() is the stored bulge, which the read may have zeroed at an open end; the test
        // matches the lightweight kind's.
        if (e.bulge != was.bulge && e.bulge != v.bulge())
            v.setBulge(e.bulge);
        if (e.startWidth != was.startWidth || e.endWidth != was.endWidth)
            v.setWidths(e.startWidth, e.endWidth);
    }
    return ErrorStatus::eOk;
}

ErrorStatus edit3d(const Drawing& drawing, EntityId id, host::FunctionRef<void(VertexEdit&)> change)
{
    OpenPolyline<host::Polyline3d, host::Vertex3d> open;
    if (const ErrorStatus status = openWithVertices(drawing, id, OpenMode::Write, open); status != ErrorStatus::eOk)
        return status;
    std::vector<PolylineVertex> read;
    read.reserve(open.vertices.size());
    for (const ObjectPtr<host::Vertex3d>& v : open.vertices)
        read.push_back({fromHost(v->position())});
    // 3D polylines have no bulges, so there is no range check and only changed positions are
    // written; bulge and width edits are ignored.
    for (const VertexEdit& e : editsOf(read, change))
        if (e.position != read[static_cast<std::size_t>(e.index)].position)
            open.vertices[static_cast<std::size_t>(e.index)]->setPosition(toHost(e.position));
    return ErrorStatus::eOk;
}

} // namespace

std::optional<std::vector<PolylineVertex>> readPolyline(const Drawing& drawing, EntityId id)
{
    // Each polyline kind reads through its own reader; Other gives nothing.
    switch (polylineKind(drawing, id)) {
    case PolylineKind::ThreeD:
        return read3d(drawing, id);
    case PolylineKind::TwoD:
        return read2d(drawing, id);
    case PolylineKind::Lightweight:
        return readLightweight(drawing, id);
    case PolylineKind::Other:
        break;
    }
    return std::nullopt;
}

ErrorStatus editVertices(const Drawing& drawing, EntityId id, host::FunctionRef<void(VertexEdit&)> change)
{
    switch (polylineKind(drawing, id)) {
    case PolylineKind::Lightweight:
        return editLightweight(drawing, id, change);
    case PolylineKind::TwoD:
        return edit2d(drawing, id, change);
    case PolylineKind::ThreeD:
        return edit3d(drawing, id, change);
    case PolylineKind::Other:
        break;
    }
    // An entity of no polyline kind answers eWrongObjectType, and no edit is made.
    return ErrorStatus::eWrongObjectType;
}

ErrorStatus setDefaultWidths(const Drawing& drawing, EntityId id, double width)
{
    // Only a 2D polyline opens here; any other kind answers with the refusal from the opening.
    ObjectPtr<host::Polyline2d> polyline;
    if (const ErrorStatus status = openAs(drawing, id, polyline, OpenMode::Write); status != ErrorStatus::eOk)
        return status;
    polyline->setDefaultWidths(width, width);
    return ErrorStatus::eOk;
}

std::unique_ptr<host::Entity> newPolyline(const Drawing& drawing, const NewPolyline& polyline)
{
    auto made = std::make_unique<host::LightweightPolyline>();
    for (std::size_t i = 0; i < polyline.vertices.size(); ++i) {
        // Shorter bulge and width lists are padded: a missing bulge is 0, and missing widths are
        // polyline.width. Example: three vertices with bulges {0.5}, no widths and width 2 give
        // bulges 0.5, 0, 0 and widths 2 to 2 on each.
        const double bulge = i < polyline.bulges.size() ? polyline.bulges[i] : 0.0;
        const auto [startWidth, endWidth] =
            i < polyline.widths.size() ? polyline.widths[i] : std::make_pair(polyline.width, polyline.width);
        // Any refused vertex drops the whole polyline; the unique_ptr frees it on the return.
        if (made->addVertexAt(static_cast<int>(i), polyline.vertices[i], bulge, startWidth, endWidth) !=
            ErrorStatus::eOk)
            return nullptr;
    }
    // Closed last: until then the last vertex's bulge is no closing segment's.
    if (made->setClosed(polyline.closed) != ErrorStatus::eOk ||
        made->setElevation(polyline.elevation) != ErrorStatus::eOk)
        return nullptr;
    // Colour, layer and linetype are set only when given. A layer or linetype name the drawing
    // lacks is skipped without failing, and that property is left unset.
    if (polyline.colorIndex)
        made->setColorIndex(*polyline.colorIndex);
    if (polyline.layer)
        if (const std::optional<EntityId> layer = recordId(drawing, drawing.database().layerTableId(), *polyline.layer))
            made->setLayer(*layer);
    if (polyline.linetype)
        if (const std::optional<EntityId> linetype =
                recordId(drawing, drawing.database().linetypeTableId(), *polyline.linetype))
            made->setLinetype(*linetype);
    return made;
}

std::optional<EntityId> appendPolyline(const Drawing& drawing, const NewPolyline& polyline)
{
    std::unique_ptr<host::Entity> made = newPolyline(drawing, polyline);
    // A polyline that could not be built appends nothing.
    if (!made)
        return std::nullopt;
    return appendToModelSpace(drawing, std::move(made));
}

std::optional<EntityId> appendPoint(const Drawing& drawing, const Point3& position, short colorIndex)
{
    auto point = std::make_unique<host::PointEntity>(toHost(position));
    // The colour is set while the point is still in memory, before the append.
    point->setColorIndex(colorIndex);
    return appendToModelSpace(drawing, std::move(point));
}

} // namespace terrain::detail
