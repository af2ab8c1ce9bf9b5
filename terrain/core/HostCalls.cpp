#include "terrain/core/HostCalls.h"

#include "host/entities/Append.h"
#include "host/geometry/SpaceIntersect.h"
#include "host/geometry/Tolerance.h"
#include "host/geometry/WorkingRange.h"

namespace terrain::detail {

using host::ErrorStatus;
using host::ObjectPtr;
using host::OpenMode;

// Drawing objects ---------------------------------------------------------------------------------------------

bool opensAsEntity(const Drawing& drawing, EntityId id)
{
    ObjectPtr<host::Entity> entity;
    return openAs(drawing, id, entity) == ErrorStatus::eOk;
}

std::optional<EntityId> recordId(const Drawing& drawing, host::ObjectId table, const std::string& name)
{
    ObjectPtr<host::SymbolTable> records;
    host::ObjectId id;
    if (openAs(drawing, table, records) != ErrorStatus::eOk || records->getAt(name, id) != ErrorStatus::eOk)
        return std::nullopt;
    return id;
}

ErrorStatus eraseEntity(const Drawing& drawing, EntityId id) { return drawing.database().erase(id); }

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
    // A line needs two distinct points to have a direction, and like an entity's, they lie in the working range.
    if (!host::inWorkingRange(toHost(p1)) || !host::inWorkingRange(toHost(p2)) || host::isEqual(toHost(p1), toHost(p2)))
        return std::nullopt;
    return std::make_shared<const host::SpaceCurve>(host::SpaceCurve::line(toHost(p1), toHost(p2)));
}

std::optional<Geometry> rayThrough(const Point3& base, const Point3& through)
{
    if (!host::inWorkingRange(toHost(through)) || host::isEqual(toHost(base), toHost(through)))
        return std::nullopt;
    return temporaryRay(base, toHost(through) - toHost(base));
}

std::optional<Geometry> temporaryRay(const Point3& base, const host::Vector3d& direction)
{
    if (!host::inWorkingRange(toHost(base)) || !host::inWorkingRange(direction) || direction.lengthSquared() == 0.0)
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

namespace {
host::ExtendMode extendMode(int mode)
{
    return mode >= 1 && mode <= 3 ? static_cast<host::ExtendMode>(mode) : host::ExtendMode::None;
}
const host::Frame* projectionFor(Seen seen)
{
    static const host::Frame worldXY;
    return seen == Seen::InPlan ? &worldXY : nullptr;
}
} // namespace

std::vector<Point3> meet(const host::SpaceCurve& a, const host::SpaceCurve& b, int mode, Seen seen)
{
    const std::vector<host::Point3d> found = host::intersectWith(a, b, extendMode(mode), projectionFor(seen));
    std::vector<Point3> points;
    points.reserve(found.size());
    for (const host::Point3d& p : found)
        points.push_back(fromHost(p));
    return points;
}

bool meetAtAll(const std::optional<Geometry>& a, const std::optional<Geometry>& b, int mode, Seen seen)
{
    return a && b && host::meetAtAll(**a, **b, extendMode(mode), projectionFor(seen));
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

std::optional<host::Composite2d> planOf(const Drawing& drawing, EntityId id)
{
    return withCurve(drawing, id, [](const host::Curve& c) -> std::optional<host::Composite2d> {
        host::Composite2d plan;
        if (c.getPlan(plan) != ErrorStatus::eOk)
            return std::nullopt;
        return plan;
    });
}

} // namespace terrain::detail
