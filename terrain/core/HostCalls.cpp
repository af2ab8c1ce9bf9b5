#include "terrain/core/HostCalls.h"

#include "host/entities/Append.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Polyline3d.h"
#include "host/geometry/SpaceIntersect.h"
#include "host/geometry/Tolerance.h"

namespace terrain::detail {

using host::ErrorStatus;
using host::ObjectPtr;
using host::OpenMode;

// Drawing objects ---------------------------------------------------------------------------------------------

std::optional<EntityId> recordId(const Drawing& drawing, host::ObjectId table, const std::string& name)
{
    ObjectPtr<host::SymbolTable> records;
    host::ObjectId id;
    if (openAs(drawing, table, records) != ErrorStatus::eOk || records->getAt(name, id) != ErrorStatus::eOk)
        return std::nullopt;
    return id;
}

std::optional<EntityId> appendToModelSpace(const Drawing& drawing, std::unique_ptr<host::Entity> entity)
{
    EntityId id;
    if (host::appendToModelSpace(drawing.database(), entity, id) != ErrorStatus::eOk)
        return std::nullopt;
    return id;
}

// Curves ------------------------------------------------------------------------------------------------------

std::optional<Geometry> curveGeometry(const host::Curve& curve)
{
    Geometry geometry;
    if (curve.getSpaceCurve(geometry) != ErrorStatus::eOk)
        return std::nullopt;
    return geometry;
}

std::optional<Geometry> curveGeometry(const Drawing& drawing, EntityId id)
{
    return withCurve(drawing, id, [](const host::Curve& c) { return curveGeometry(c); });
}

std::optional<Geometry> temporaryLine(const Point3& p1, const Point3& p2)
{
    // A line needs two distinct points to have a direction.
    if (host::isEqual(toHost(p1), toHost(p2)))
        return std::nullopt;
    return std::make_shared<const host::SpaceCurve>(host::SpaceCurve::line(toHost(p1), toHost(p2)));
}

std::optional<Geometry> rayThrough(const Point3& base, const Point3& through)
{
    if (host::isEqual(toHost(base), toHost(through)))
        return std::nullopt;
    return temporaryRay(base, toHost(through) - toHost(base));
}

std::optional<Geometry> temporaryRay(const Point3& base, const host::Vector3d& direction)
{
    if (direction.lengthSquared() == 0.0)
        return std::nullopt;
    // A ray entity keeps its direction as a unit vector and its geometry takes that: the same steps here.
    return std::make_shared<const host::SpaceCurve>(host::SpaceCurve::ray(toHost(base), direction.normal()));
}

namespace {
// A query of the host's curve interface, as an optional.
template <class T, class Query>
std::optional<T> ask(Query query)
{
    T value{};
    if (query(value) != ErrorStatus::eOk)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<host::Point3d> startPoint(const host::Curve& curve)
{
    return ask<host::Point3d>([&](host::Point3d& p) { return curve.getStartPoint(p); });
}

std::optional<host::Point3d> endPoint(const host::Curve& curve)
{
    return ask<host::Point3d>([&](host::Point3d& p) { return curve.getEndPoint(p); });
}

std::optional<double> endParam(const host::Curve& curve)
{
    return ask<double>([&](double& param) { return curve.getEndParam(param); });
}

std::optional<double> distanceAtParam(const host::Curve& curve, double param)
{
    return ask<double>([&](double& d) { return curve.getDistAtParam(param, d); });
}

std::optional<double> distanceAtPoint(const host::Curve& curve, const host::Point3d& point)
{
    return ask<double>([&](double& d) { return curve.getDistAtPoint(point, d); });
}

std::optional<host::Point3d> pointAtDistance(const host::Curve& curve, double distance)
{
    return ask<host::Point3d>([&](host::Point3d& p) { return curve.getPointAtDist(distance, p); });
}

std::optional<host::Point3d> closestPoint(const host::Curve& curve, const host::Point3d& point)
{
    return ask<host::Point3d>([&](host::Point3d& p) { return curve.getClosestPointTo(point, p); });
}

std::optional<double> area(const host::Curve& curve)
{
    return ask<double>([&](double& a) { return curve.getArea(a); });
}

// Meetings ----------------------------------------------------------------------------------------------------

std::vector<Point3> meet(const host::SpaceCurve& a, const host::SpaceCurve& b, int mode, Seen seen)
{
    const host::ExtendMode extend =
        mode >= 1 && mode <= 3 ? static_cast<host::ExtendMode>(mode) : host::ExtendMode::None;
    const host::Frame worldXY;
    std::vector<Point3> points;
    for (const host::Point3d& p : host::intersectWith(a, b, extend, seen == Seen::InPlan ? &worldXY : nullptr))
        points.push_back(fromHost(p));
    return points;
}

std::optional<std::vector<Point3>> meet(const std::optional<Geometry>& a, const std::optional<Geometry>& b, int mode,
                                        Seen seen)
{
    if (!a || !b)
        return std::nullopt;
    return meet(**a, **b, mode, seen);
}

// Plan probes -------------------------------------------------------------------------------------------------

std::optional<PreparedPlan> preparedPlan(const Drawing& drawing, EntityId id,
                                         const std::vector<host::Vector2d>& probeDirections)
{
    return withCurve(drawing, id, [&](const host::Curve& c) -> std::optional<PreparedPlan> {
        PreparedPlan plan;
        if (c.getPreparedPlan(probeDirections, plan) != ErrorStatus::eOk)
            return std::nullopt;
        return plan;
    });
}

// Polylines ---------------------------------------------------------------------------------------------------

PolylineKind polylineKind(const Drawing& drawing, EntityId id)
{
    if (isKind<host::Polyline3d>(drawing, id))
        return PolylineKind::ThreeD;
    if (isKind<host::Polyline2d>(drawing, id))
        return PolylineKind::TwoD;
    if (isKind<host::LightweightPolyline>(drawing, id))
        return PolylineKind::Lightweight;
    return PolylineKind::Other;
}

namespace {

// Visits each vertex object of a 2D or 3D polyline that can be opened, in order, open for `mode`, with its index
// among all the vertices (opened or not) and their count. False when the polyline cannot be opened.
template <class Polyline, class Vertex, class Visit>
bool forEachVertex(const Drawing& drawing, EntityId id, OpenMode mode, Visit visit)
{
    std::vector<host::ObjectId> ids;
    {
        ObjectPtr<Polyline> polyline;
        if (openAs(drawing, id, polyline) != ErrorStatus::eOk)
            return false;
        ids = polyline->vertexIds();
    }
    const int count = static_cast<int>(ids.size());
    for (int index = 0; index < count; ++index) {
        ObjectPtr<Vertex> vertex;
        if (openAs(drawing, ids[index], vertex, mode) == ErrorStatus::eOk)
            visit(index, count, *vertex);
    }
    return true;
}

// A polyline of a kind with vertex objects is written vertex by vertex, but only while it may be opened for write
// itself: a polyline held open by someone keeps its vertices.
template <class Polyline>
ErrorStatus checkWritable(const Drawing& drawing, EntityId id)
{
    ObjectPtr<Polyline> polyline;
    return openAs(drawing, id, polyline, OpenMode::Write);
}

} // namespace

std::optional<std::vector<PolylineVertex>> readPolyline(const Drawing& drawing, EntityId id)
{
    std::vector<PolylineVertex> vertices;
    switch (polylineKind(drawing, id)) {
    case PolylineKind::ThreeD:
        if (!forEachVertex<host::Polyline3d, host::Vertex3d>(
                drawing, id, OpenMode::Read,
                [&](int, int, const host::Vertex3d& v) { vertices.push_back({fromHost(v.position())}); }))
            return std::nullopt;
        return vertices;
    case PolylineKind::TwoD: {
        host::Frame plane;
        double elevation = 0.0;
        {
            ObjectPtr<host::Polyline2d> polyline;
            if (openAs(drawing, id, polyline) != ErrorStatus::eOk)
                return std::nullopt;
            plane = host::Frame::fromNormal(polyline->normal());
            elevation = polyline->elevation();
        }
        if (!forEachVertex<host::Polyline2d, host::Vertex2d>(
                drawing, id, OpenMode::Read, [&](int, int, const host::Vertex2d& v) {
                    vertices.push_back(
                        {fromHost(plane.fromPlane(v.position(), elevation)), v.bulge(), v.startWidth(), v.endWidth()});
                }))
            return std::nullopt;
        return vertices;
    }
    case PolylineKind::Lightweight: {
        ObjectPtr<host::LightweightPolyline> polyline;
        if (openAs(drawing, id, polyline) != ErrorStatus::eOk)
            return std::nullopt;
        for (int i = 0; i < polyline->numVerts(); ++i) {
            PolylineVertex v;
            host::Point3d p;
            polyline->getPointAt(i, p);
            polyline->getBulgeAt(i, v.bulge);
            polyline->getWidthsAt(i, v.startWidth, v.endWidth);
            v.position = fromHost(p);
            vertices.push_back(v);
        }
        return vertices;
    }
    case PolylineKind::Other:
        break;
    }
    return std::nullopt;
}

ErrorStatus editVertices(const Drawing& drawing, EntityId id, host::FunctionRef<void(VertexEdit&)> change)
{
    switch (polylineKind(drawing, id)) {
    case PolylineKind::Lightweight: {
        ObjectPtr<host::LightweightPolyline> polyline;
        if (const ErrorStatus status = openAs(drawing, id, polyline, OpenMode::Write); status != ErrorStatus::eOk)
            return status;
        const int count = polyline->numVerts();
        for (int i = 0; i < count; ++i) {
            const host::LwVertex& v = polyline->vertices()[static_cast<std::size_t>(i)];
            VertexEdit edit{i, count, Point3(v.point.x, v.point.y), v.bulge, v.startWidth, v.endWidth};
            change(edit);
            if (edit.position.x != v.point.x || edit.position.y != v.point.y)
                polyline->setPointAt(i, {edit.position.x, edit.position.y});
            if (edit.bulge != v.bulge)
                polyline->setBulgeAt(i, edit.bulge);
            if (edit.startWidth != v.startWidth || edit.endWidth != v.endWidth)
                polyline->setWidthsAt(i, edit.startWidth, edit.endWidth);
        }
        return ErrorStatus::eOk;
    }
    case PolylineKind::TwoD:
        if (const ErrorStatus status = checkWritable<host::Polyline2d>(drawing, id); status != ErrorStatus::eOk)
            return status;
        forEachVertex<host::Polyline2d, host::Vertex2d>(
            drawing, id, OpenMode::Write, [&](int index, int count, host::Vertex2d& v) {
                VertexEdit edit{index,     count,          Point3(v.position().x, v.position().y),
                                v.bulge(), v.startWidth(), v.endWidth()};
                change(edit);
                if (edit.position.x != v.position().x || edit.position.y != v.position().y)
                    v.setPosition({edit.position.x, edit.position.y});
                if (edit.bulge != v.bulge())
                    v.setBulge(edit.bulge);
                if (edit.startWidth != v.startWidth() || edit.endWidth != v.endWidth())
                    v.setWidths(edit.startWidth, edit.endWidth);
            });
        return ErrorStatus::eOk;
    case PolylineKind::ThreeD:
        if (const ErrorStatus status = checkWritable<host::Polyline3d>(drawing, id); status != ErrorStatus::eOk)
            return status;
        forEachVertex<host::Polyline3d, host::Vertex3d>(drawing, id, OpenMode::Write,
                                                        [&](int index, int count, host::Vertex3d& v) {
                                                            VertexEdit edit{index, count, fromHost(v.position())};
                                                            change(edit);
                                                            if (toHost(edit.position) != v.position())
                                                                v.setPosition(toHost(edit.position));
                                                        });
        return ErrorStatus::eOk;
    case PolylineKind::Other:
        break;
    }
    return ErrorStatus::eWrongObjectType;
}

ErrorStatus setDefaultWidths(const Drawing& drawing, EntityId id, double width)
{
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
        const double bulge = i < polyline.bulges.size() ? polyline.bulges[i] : 0.0;
        const auto [startWidth, endWidth] =
            i < polyline.widths.size() ? polyline.widths[i] : std::make_pair(polyline.width, polyline.width);
        made->addVertexAt(static_cast<int>(i), polyline.vertices[i], bulge, startWidth, endWidth);
    }
    made->setClosed(polyline.closed);
    made->setElevation(polyline.elevation);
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
    return appendToModelSpace(drawing, newPolyline(drawing, polyline));
}

std::optional<EntityId> appendPoint(const Drawing& drawing, const Point3& position, short colorIndex)
{
    auto point = std::make_unique<host::PointEntity>(toHost(position));
    point->setColorIndex(colorIndex);
    return appendToModelSpace(drawing, std::move(point));
}

} // namespace terrain::detail
