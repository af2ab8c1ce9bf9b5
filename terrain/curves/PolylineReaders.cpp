#include "terrain/curves/PolylineReaders.h"

#include "terrain/core/HostCallsPolylines.h"
#include "terrain/core/Results.h"
#include "terrain/curves/PlanExtents.h"

namespace terrain {

using detail::PolylineKind;

namespace {

// The kinds that carry bulges and widths.
bool isPlanar(PolylineKind kind) { return kind == PolylineKind::Lightweight || kind == PolylineKind::TwoD; }

// The polyline's vertices as the readers see them: what could be read (nothing for kinds the reader does not
// take), and whether the polyline opened.
struct Read {
    std::vector<detail::PolylineVertex> vertices;
    bool opened = false;
};
Read readAs(const detail::Drawing& drawing, EntityId id, bool planarOnly)
{
    if (planarOnly && !isPlanar(detail::polylineKind(drawing, id)))
        return {};
    std::optional<std::vector<detail::PolylineVertex>> vertices = detail::readPolyline(drawing, id);
    if (!vertices)
        return {};
    return {std::move(*vertices), true};
}

int readWidths(const Read& read, DoubleArray& starts, DoubleArray& ends)
{
    starts.setCount(0);
    ends.setCount(0);
    const double n = static_cast<double>(read.vertices.size());
    if (!detail::reserveFor(starts, n) || !detail::reserveFor(ends, n))
        return 0;
    for (const detail::PolylineVertex& v : read.vertices) {
        starts.append(v.startWidth);
        ends.append(v.endWidth);
    }
    return detail::succeeded(read.opened);
}

} // namespace

int polylineVertices(EntityId id, PointArray& vertices)
{
    const detail::Drawing drawing;
    vertices.setCount(0);
    const Read read = readAs(drawing, id, false);
    if (!detail::reserveFor(vertices, static_cast<double>(read.vertices.size())))
        return 0;
    for (const detail::PolylineVertex& v : read.vertices)
        vertices.append(v.position);
    return detail::succeeded(vertices.count() >= 2);
}

int polylineVerticesAndBulges(EntityId id, PointArray& vertices, DoubleArray& bulges)
{
    const detail::Drawing drawing;
    vertices.setCount(0);
    bulges.setCount(0);
    const Read read = readAs(drawing, id, true);
    const double n = static_cast<double>(read.vertices.size());
    if (!detail::reserveFor(vertices, n) || !detail::reserveFor(bulges, n))
        return 0;
    for (const detail::PolylineVertex& v : read.vertices) {
        vertices.append(v.position);
        bulges.append(v.bulge);
    }
    return detail::succeeded(vertices.count() >= 2);
}

int polylineWidths(EntityId id, DoubleArray& startWidths, DoubleArray& endWidths)
{
    const detail::Drawing drawing;
    const Read read = readAs(drawing, id, true);
    const int opened = readWidths(read, startWidths, endWidths);
    if (detail::polylineKind(drawing, id) == PolylineKind::TwoD)
        return detail::succeeded(read.vertices.size() >= 2);
    return opened;
}

int polylineWidthLists(EntityId id, DoubleArray& startWidths, DoubleArray& endWidths)
{
    const detail::Drawing drawing;
    return readWidths(readAs(drawing, id, true), startWidths, endWidths);
}

int polylineBoundingBox(EntityId id, Point3& lower, Point3& upper)
{
    const detail::Drawing drawing;
    PointArray vertices;
    const Read read = readAs(drawing, id, false);
    if (!detail::reserveFor(vertices, static_cast<double>(read.vertices.size())))
        return 0;
    for (const detail::PolylineVertex& v : read.vertices)
        vertices.append(v.position);
    if (vertices.count() < 2)
        return 0;
    return detail::deliver(detail::userPlanExtents(drawing, vertices), lower, upper);
}

} // namespace terrain
