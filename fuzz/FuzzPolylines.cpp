// Fuzz target: the polyline readers, writers and makers on a hostile drawing. Besides the invariants of every call:
// a polyline a maker made passes the host's door, and what a writer left is read back finite.
#include "fuzz/ServiceRun.h"
#include "terrain/curves/PolylineMakers.h"
#include "terrain/curves/PolylineReaders.h"
#include "terrain/curves/PolylineWriters.h"

namespace {

using fuzz::checkCall;
using fuzz::HostileBytes;
using fuzz::HostileDrawing;
using terrain::DoubleArray;
using terrain::EntityId;
using terrain::Point2Array;
using terrain::Point3;
using terrain::PointArray;

constexpr int kMaxListed = 16;

DoubleArray numbers(HostileBytes& in)
{
    DoubleArray values;
    for (int n = in.below(kMaxListed); n > 0; --n)
        values.append(in.number());
    return values;
}

PointArray points(HostileBytes& in)
{
    PointArray values;
    for (int n = in.below(kMaxListed); n > 0; --n) {
        const host::Point3d p = in.point3();
        values.append(Point3(p.x, p.y, p.z));
    }
    return values;
}

Point2Array plan(const PointArray& points)
{
    Point2Array values;
    for (int i = 0; i < points.count(); ++i)
        values.append(terrain::Point2(points[i].x, points[i].y));
    return values;
}

void read(HostileDrawing& d, HostileBytes& in)
{
    const EntityId id = d.anyId(in);
    PointArray v;
    DoubleArray b, s, e;
    Point3 lo, hi;
    switch (in.below(5)) {
    case 0:
        return checkCall(d, "polylineVertices", terrain::polylineVertices(id, v), v);
    case 1:
        return checkCall(d, "polylineVerticesAndBulges", terrain::polylineVerticesAndBulges(id, v, b), v, b);
    case 2:
        return checkCall(d, "polylineWidths", terrain::polylineWidths(id, s, e), s, e);
    case 3:
        return checkCall(d, "polylineWidthLists", terrain::polylineWidthLists(id, s, e), s, e);
    default:
        return checkCall(d, "polylineBoundingBox", terrain::polylineBoundingBox(id, lo, hi), lo, hi);
    }
}

void write(HostileDrawing& d, HostileBytes& in)
{
    const EntityId id = d.anyId(in);
    const int index = in.below(kMaxListed) - 1;
    switch (in.below(6)) {
    case 0: {
        const DoubleArray starts = numbers(in);
        checkCall(d, "setPolylineWidths", terrain::setPolylineWidths(id, starts, numbers(in)));
        break;
    }
    case 1:
        checkCall(d, "setWidthsFromList", terrain::setWidthsFromList(id, numbers(in)));
        break;
    case 2:
        checkCall(d, "setAllWidths", terrain::setAllWidths(id, in.number()));
        break;
    case 3:
        checkCall(d, "setConstantWidth", terrain::setConstantWidth(id, in.number()));
        break;
    case 4:
        checkCall(d, "setVertexBulge", terrain::setVertexBulge(id, index, in.number()));
        break;
    default: {
        const host::Point3d p = in.point3();
        checkCall(d, "setVertexPosition", terrain::setVertexPosition(id, index, Point3(p.x, p.y, p.z)));
        break;
    }
    }
    // What is left reads finite (or not at all).
    PointArray v;
    DoubleArray b;
    checkCall(d, "polylineVerticesAndBulges after a writer", terrain::polylineVerticesAndBulges(id, v, b), v, b);
}

// A maker's new polyline passes the host's door; a null id means nothing was made.
void checkMade(HostileDrawing& d, const char* maker, EntityId made)
{
    checkCall(d, maker, 1);
    if (made.isNull())
        return;
    host::ObjectPtr<host::Entity> entity;
    fuzz::require(d.database().openObject(entity, made, host::OpenMode::Read) == host::ErrorStatus::eOk,
                  "a made entity opens", maker);
    fuzz::require(entity->checkGeometry() == host::ErrorStatus::eOk, "a made entity passes the door", maker);
}

void make(HostileDrawing& d, HostileBytes& in)
{
    const PointArray vertices = points(in);
    const DoubleArray bulges = numbers(in);
    const double width = in.number();
    const bool closed = in.flag();
    const int colour = in.below(300) - 20;
    const std::string layer = in.flag() ? "0" : "none", linetype = in.flag() ? "Continuous" : "ByLayer";
    EntityId id;
    switch (in.below(8)) {
    case 0:
        return checkMade(d, "makePolyline", terrain::makePolyline(vertices, bulges));
    case 1:
        return checkMade(d, "makePolylineFromPlan", terrain::makePolylineFromPlan(plan(vertices), bulges));
    case 2:
        return checkMade(d, "makeClosedPolyline", terrain::makeClosedPolyline(vertices, bulges));
    case 3:
        terrain::makeLayerPolyline(plan(vertices), bulges, width, layer, closed, id);
        return checkMade(d, "makeLayerPolyline", id);
    case 4:
        terrain::makeStyledPolyline(plan(vertices), bulges, colour, width, linetype, layer, id);
        return checkMade(d, "makeStyledPolyline", id);
    case 5:
        terrain::makeStyledPolylineClosed(plan(vertices), bulges, colour, width, linetype, layer, closed, id);
        return checkMade(d, "makeStyledPolylineClosed", id);
    case 6:
        terrain::makeUniformPolyline(plan(vertices), in.number(), width, layer, closed, id);
        return checkMade(d, "makeUniformPolyline", id);
    default: {
        const host::Point3d p = in.point3();
        return checkMade(d, "makePointMarker", terrain::makePointMarker(Point3(p.x, p.y, p.z)));
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::runServices(data, size, [](HostileDrawing& d, HostileBytes& in) {
        switch (in.below(3)) {
        case 0:
            return read(d, in);
        case 1:
            return write(d, in);
        default:
            return make(d, in);
        }
    });
}
