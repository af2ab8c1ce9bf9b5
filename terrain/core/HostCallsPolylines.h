#pragma once
// The facade's polyline calls: polylines of the host's three kinds read and written as plain vertex lists, and
// new lightweight polylines and point markers appended to model space. A polyline's vertex objects (2D, 3D kinds)
// are opened all together or not at all, so a vertex held open by someone else makes the call fail with nothing
// read or changed.

#include "host/core/Status.h"
#include "host/entities/Entity.h"
#include "host/geometry/FunctionRef.h"
#include "terrain/core/Drawing.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace terrain::detail {

enum class PolylineKind { Other, Lightweight, TwoD, ThreeD };
PolylineKind polylineKind(const Drawing& drawing, EntityId id);

// A vertex as stored: its position in world coordinates (planar kinds: their plane coordinates placed at the
// elevation along the normal), the bulge and the widths of the segment it starts (3D: 0). The last vertex of an
// open polyline starts no segment: its bulge reads 0, whatever is stored.
struct PolylineVertex {
    Point3 position;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
};
// The vertices of a polyline of any of the three kinds, in order. Nothing when it is no polyline, or it or one of
// its vertex objects cannot be opened.
std::optional<std::vector<PolylineVertex>> readPolyline(const Drawing& drawing, EntityId id);

// A vertex as a writer sees it: its index, the number of vertices, and its values as the readers give them (the
// position in world coordinates), which the writer may change. A planar kind takes a new position by its plane
// coordinates: the point seen along the polyline's normal, at the polyline's elevation.
struct VertexEdit {
    int index = 0;
    int count = 0;
    Point3 position;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
};
// Opens the polyline and all its vertex objects for write, runs `change` on each vertex and hands what changed to
// the host, whose setters refuse what they refuse (that value stays). Changes that would make a segment's arc leave
// the working range are refused together (eGeometryOutOfRange, nothing changed). eOk when everything opened.
host::ErrorStatus editVertices(const Drawing& drawing, EntityId id, host::FunctionRef<void(VertexEdit&)> change);
// The default segment widths of a 2D polyline. eOk when it opened for write (a width the host refuses leaves the
// defaults as they were).
host::ErrorStatus setDefaultWidths(const Drawing& drawing, EntityId id, double width);

// A new lightweight polyline: plan vertices with their bulges, one width for every segment, and the properties to
// give it (a name the drawing does not have leaves that property as it is).
struct NewPolyline {
    std::vector<host::Point2d> vertices;
    std::vector<double> bulges;
    double width = 0.0;
    // Start and end widths per vertex; when empty every vertex has `width`.
    std::vector<std::pair<double, double>> widths;
    double elevation = 0.0;
    bool closed = false;
    std::optional<std::string> layer;
    std::optional<std::string> linetype;
    std::optional<short> colorIndex;
};
// The polyline made in memory, not appended; nothing when the host refuses a vertex (one outside the working range),
// a width or the elevation.
std::unique_ptr<host::Entity> newPolyline(const Drawing& drawing, const NewPolyline& polyline);
// Nothing, and nothing appended, when the polyline cannot be made or the host refuses the append.
std::optional<EntityId> appendPolyline(const Drawing& drawing, const NewPolyline& polyline);
std::optional<EntityId> appendPoint(const Drawing& drawing, const Point3& position, short colorIndex);

} // namespace terrain::detail
