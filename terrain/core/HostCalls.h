#pragma once
// The module's facade to the host: every host call the services make, by role. A service makes a Drawing, makes
// one or a few of these calls and converts their answer at its exported edge (Results.h). Objects opened here are
// closed again before the call returns; geometry taken from an entity is an immutable value that outlives the
// opening, so a service computes with no object open.

#include "host/database/Database.h"
#include "host/entities/Curve.h"
#include "host/entities/Entity.h"
#include "host/geometry/FunctionRef.h"
#include "host/geometry/PreparedComposite.h"
#include "host/geometry/SpaceCurve.h"
#include "terrain/core/Drawing.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace terrain::detail {

// Drawing objects ---------------------------------------------------------------------------------------------

template <class T>
host::ErrorStatus openAs(const Drawing& drawing, EntityId id, host::ObjectPtr<T>& object,
                         host::OpenMode mode = host::OpenMode::Read)
{
    return drawing.database().openObject(object, id, mode);
}

template <class T>
bool isKind(const Drawing& drawing, EntityId id)
{
    return drawing.database().template isKindOf<T>(id);
}

// Whether the object opens for read as an entity of any kind.
bool opensAsEntity(const Drawing& drawing, EntityId id);

// The record of that name (ignoring case) in one of the drawing's symbol tables.
std::optional<EntityId> recordId(const Drawing& drawing, host::ObjectId table, const std::string& name);

// Appends a new entity to model space: its id, or nothing (and the entity is dropped) when the host refuses.
std::optional<EntityId> appendToModelSpace(const Drawing& drawing, std::unique_ptr<host::Entity> entity);
// Erases a drawing object (opened for write and closed).
host::ErrorStatus eraseEntity(const Drawing& drawing, EntityId id);

// Curves ------------------------------------------------------------------------------------------------------

// Curve geometry: what the host's curve entities answer their queries and intersections from.
using Geometry = std::shared_ptr<const host::SpaceCurve>;

// The geometry of a curve entity: opened for read, its geometry taken, closed. Nothing when it cannot be opened as
// a curve or cannot form one.
std::optional<Geometry> curveGeometry(const Drawing& drawing, EntityId id);
std::optional<Geometry> curveGeometry(const host::Curve& curve);
// Temporary geometry made for one computation, without database entities but the same geometry a line or ray
// entity would have: the line segment through two points and the ray from base through a point (nothing when the
// two are one point within the host's global tolerance), the ray from base along a direction (nothing for none).
// Like an entity's, their points and directions lie in the host's working range (nothing otherwise).
std::optional<Geometry> temporaryLine(const Point3& p1, const Point3& p2);
std::optional<Geometry> rayThrough(const Point3& base, const Point3& through);
std::optional<Geometry> temporaryRay(const Point3& base, const host::Vector3d& direction);

// Runs f(curve) with the entity open for read as a curve; f answers an optional, and so does this (nothing when the
// entity cannot be opened as a curve).
template <class F>
auto withCurve(const Drawing& drawing, EntityId id, F f) -> decltype(f(std::declval<const host::Curve&>()))
{
    host::ObjectPtr<host::Curve> curve;
    if (openAs(drawing, id, curve) != host::ErrorStatus::eOk)
        return std::nullopt;
    return f(*curve);
}

// The host's curve queries on an open curve; nothing when the host cannot answer.
std::optional<host::Point3d> startPoint(const host::Curve& curve);
std::optional<host::Point3d> endPoint(const host::Curve& curve);
std::optional<double> endParam(const host::Curve& curve);
std::optional<double> distanceAtParam(const host::Curve& curve, double param);
std::optional<double> distanceAtPoint(const host::Curve& curve, const host::Point3d& point);
std::optional<host::Point3d> pointAtDistance(const host::Curve& curve, double distance);
// Not extended.
std::optional<host::Point3d> closestPoint(const host::Curve& curve, const host::Point3d& point);
std::optional<double> area(const host::Curve& curve);

// Meetings ----------------------------------------------------------------------------------------------------

// Where two curves meet: in plan (both projected onto the world XY plane, the points on the first) or in space.
enum class Seen { InPlan, InSpace };
// Modes 1, 2 and 3 (first, second, both extended) are passed on; every other value means 0 (as drawn).
std::vector<Point3> meet(const host::SpaceCurve& a, const host::SpaceCurve& b, int mode, Seen seen);
// The same when both operands are there; nothing when either is missing.
std::optional<std::vector<Point3>> meet(const std::optional<Geometry>& a, const std::optional<Geometry>& b, int mode,
                                        Seen seen);
// Whether they meet at all, without computing every point (in plan the search stops at the first); false when
// either is missing.
bool meetAtAll(const std::optional<Geometry>& a, const std::optional<Geometry>& b, int mode, Seen seen);

// Plan probes -------------------------------------------------------------------------------------------------

using PreparedPlan = std::shared_ptr<const host::PreparedComposite>;
// A curve entity seen in the world XY plane, prepared for many rays along these directions (kept by the entity
// while it is unchanged, so repeated calls reuse it). Nothing when it cannot be opened as a curve.
std::optional<PreparedPlan> preparedPlan(const Drawing& drawing, EntityId id,
                                         const std::vector<host::Vector2d>& probeDirections);
// A curve entity seen in the world XY plane for one walk along it: nothing indexed, nothing kept.
std::optional<host::Composite2d> planOf(const Drawing& drawing, EntityId id);

} // namespace terrain::detail
