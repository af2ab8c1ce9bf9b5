#include "terrain/curves/BoundaryCopies.h"

#include "host/entities/BlockReference.h"
#include "host/geometry/CompositePart.h"
#include "host/geometry/EnclosingPolygon.h"
#include "terrain/core/HostCallsSelection.h"
#include "terrain/core/InsideTest.h"
#include "terrain/core/ModuleConstants.h"
#include "terrain/core/Results.h"
#include "terrain/curves/BlockCopies.h"
#include "terrain/curves/BoundaryTrim.h"
#include "terrain/curves/CurveConstants.h"
#include "terrain/curves/TrimSource.h"

#include <algorithm>
#include <cmath>

namespace terrain {

using detail::Drawing;
using detail::EntityKind;
using detail::PreparedPlan;
using detail::Run;
using detail::TrimSource;

namespace {

void deliver(const std::vector<EntityId>& ids, IdArray& made)
{
    for (EntityId id : ids)
        made.append(id);
}

// The source (of one of the kinds asked for) and the boundary, both readable.
struct Trim {
    TrimSource source;
    PreparedPlan boundary;
};
std::optional<Trim> readTrim(const Drawing& drawing, EntityId id, EntityId boundary,
                             std::initializer_list<EntityKind> kinds)
{
    std::optional<PreparedPlan> plan = detail::trimBoundary(drawing, boundary);
    std::optional<TrimSource> source = plan ? detail::trimSource(drawing, id) : std::nullopt;
    if (!source || std::find(kinds.begin(), kinds.end(), source->kind) == kinds.end())
        return std::nullopt;
    return Trim{std::move(*source), std::move(*plan)};
}

int copyInto(EntityId id, EntityId boundary, std::initializer_list<EntityKind> kinds, IdArray& made)
{
    made.setCount(0);
    const Drawing drawing;
    const std::optional<Trim> trim = readTrim(drawing, id, boundary, kinds);
    if (!trim)
        return 0;
    deliver(detail::copyKept(drawing, trim->source, *trim->boundary, false), made);
    return 1;
}

// A polyline's vertex list closed by its first vertex (unless it ends there).
std::vector<host::Point3d> closedList(const std::vector<detail::PolylineVertex>& vertices)
{
    std::vector<host::Point3d> list;
    for (const detail::PolylineVertex& v : vertices)
        list.push_back(toHost(v.position));
    if (!list.empty() && !host::isEqual(list.front(), list.back()))
        list.push_back(list.front());
    return list;
}

// Both lists, closed, have as many vertices, and every vertex of the boundary's is one of the entity's.
bool coincides(const std::vector<host::Point3d>& boundary, const std::vector<host::Point3d>& entity)
{
    if (boundary.size() != entity.size())
        return false;
    return std::all_of(boundary.begin(), boundary.end(), [&](const host::Point3d& p) {
        return std::any_of(entity.begin(), entity.end(), [&](const host::Point3d& q) { return host::isEqual(p, q); });
    });
}

} // namespace

int copyInsideBoundary(EntityId boundary, IdArray& made)
{
    made.setCount(0);
    const Drawing drawing;
    const std::optional<std::vector<Point3>> polygon = detail::selectionPolygon(drawing, boundary);
    if (!polygon)
        return 0;
    std::vector<Point3> user;
    for (const Point3& p : *polygon)
        user.push_back(drawing.toUser(p));
    const std::optional<std::vector<EntityId>> copies =
        detail::copySelectedInside(drawing, boundary, detail::selectPolygon(kFirstPolygonMode, user).ids);
    if (copies)
        deliver(*copies, made);
    return detail::succeeded(copies.has_value());
}

int copyBlockInside(EntityId reference, EntityId boundary, IdArray& made)
{
    made.setCount(0);
    const Drawing drawing;
    const std::optional<PreparedPlan> plan = detail::trimBoundary(drawing, boundary);
    const std::optional<std::vector<EntityId>> copies =
        plan ? detail::copyBlockKept(drawing, reference, **plan) : std::nullopt;
    if (copies)
        deliver(*copies, made);
    return detail::succeeded(copies.has_value());
}

int copyLineInside(EntityId line, EntityId boundary, IdArray& made)
{
    return copyInto(line, boundary, {EntityKind::Line}, made);
}

int copyPolylineInside(EntityId polyline, EntityId boundary, IdArray& made)
{
    return copyInto(polyline, boundary, {EntityKind::Polyline, EntityKind::Polyline3d}, made);
}

int copyArcInside(EntityId arc, EntityId boundary, IdArray& made)
{
    return copyInto(arc, boundary, {EntityKind::Arc}, made);
}

int copyCircleInside(EntityId circle, EntityId boundary, EntityId& made)
{
    made = EntityId();
    const Drawing drawing;
    const std::optional<Trim> trim = readTrim(drawing, circle, boundary, {EntityKind::Circle});
    if (!trim)
        return 0;
    std::vector<Run> kept;
    for (const Run& run : detail::runsOf(trim->source, *trim->boundary, true))
        if (run.kept)
            kept.push_back(run);
    if (kept.size() == 1) {
        const std::vector<EntityId> pieces = detail::copyKept(drawing, trim->source, *trim->boundary, true);
        made = pieces.empty() ? EntityId() : pieces.front();
    }
    return 1;
}

int copyIfClear(EntityId entity, EntityId boundary, EntityId& made)
{
    made = EntityId();
    const Drawing drawing;
    const std::optional<std::vector<Point3>> meetings = detail::meet(
        detail::curveGeometry(drawing, entity), detail::curveGeometry(drawing, boundary), 0, detail::Seen::InPlan);
    if (meetings && !meetings->empty())
        return 1;
    const std::optional<EntityId> copy = detail::appendCopy(drawing, entity);
    made = copy.value_or(EntityId());
    return detail::succeeded(copy.has_value());
}

int partialArcBulge(const Point3& start, const Point3& end, EntityId source, double, double& bulge)
{
    const Drawing drawing;
    const std::optional<PreparedPlan> plan = detail::preparedPlan(drawing, source, {});
    if (!plan)
        return 0;
    const host::Composite2d& c = (*plan)->composite();
    const double from = c.closestParam({start.x, start.y}), to = c.closestParam({end.x, end.y});
    const int i = host::segmentAt(0.5 * (from + to), c.segmentCount());
    const auto fraction = [i](double param) { return std::clamp(param - i, 0.0, 1.0); };
    bulge = host::partialBulge(c, i, fraction(from), fraction(to));
    return 1;
}

int circleArcInsideBulge(const Point3& p1, const Point3& p2, EntityId circle, EntityId boundary, double& bulge)
{
    bulge = 0.0;
    const Drawing drawing;
    const std::optional<Trim> trim = readTrim(drawing, circle, boundary, {EntityKind::Circle});
    if (!trim)
        return 0;
    const auto& arc = std::get<host::Arc2d>(trim->source.plan.segments().front());
    const double a1 = (host::Point2d(p1.x, p1.y) - arc.centre).angle();
    const double a2 = (host::Point2d(p2.x, p2.y) - arc.centre).angle();
    const double sweep = host::travelledAngle(a1, 1.0, a2);
    if (sweep == 0.0)
        return 1;
    // The counter-clockwise arc from p1 to p2 when its middle is inside, else the other one.
    const host::Point2d middle = arc.centre + host::Vector2d::fromAngle(a1 + sweep / 2, arc.radius);
    bulge = std::tan((detail::isInside(*trim->boundary, middle) ? sweep : sweep - host::kTwoPi) / 4.0);
    return 1;
}

namespace detail {

std::optional<std::vector<Point3>> selectionPolygon(const Drawing& drawing, EntityId boundary)
{
    const std::optional<PreparedPlan> plan = trimBoundary(drawing, boundary);
    if (!plan)
        return std::nullopt;
    std::vector<Point3> polygon;
    for (const host::Point2d& p : host::enclosingPolygon((*plan)->composite()))
        polygon.emplace_back(p.x, p.y, 0.0);
    return polygon;
}

std::optional<std::vector<EntityId>> copySelectedInside(const Drawing& drawing, EntityId boundary,
                                                        const std::vector<EntityId>& selected)
{
    const std::optional<PreparedPlan> plan = trimBoundary(drawing, boundary);
    const std::optional<std::vector<PolylineVertex>> outline = readPolyline(drawing, boundary);
    if (!plan || !outline)
        return std::nullopt;
    const std::vector<host::Point3d> boundaryList = closedList(*outline);
    std::vector<EntityId> made;
    StatusProgress progress(kTrimProgressLabel, static_cast<int>(selected.size()));
    for (size_t i = 0; i < selected.size(); ++i) {
        progress.set(static_cast<int>(i));
        const EntityId id = selected[i];
        const EntityKind kind = entityKind(drawing, id);
        if (kind == EntityKind::Polyline || kind == EntityKind::Polyline3d) {
            const std::optional<std::vector<PolylineVertex>> vertices = readPolyline(drawing, id);
            if (id == boundary || (vertices && coincides(boundaryList, closedList(*vertices))))
                continue;
        }
        if (isKind<host::BlockReference>(drawing, id)) {
            if (const std::optional<std::vector<EntityId>> kept = copyBlockKept(drawing, id, **plan))
                made.insert(made.end(), kept->begin(), kept->end());
            continue;
        }
        // Kinds without trimming, and curves that cannot be cut in plan, are copied whole.
        const std::optional<TrimSource> source = trimSource(drawing, id);
        if (!source) {
            if (const std::optional<EntityId> copy = appendCopy(drawing, id))
                made.push_back(*copy);
            continue;
        }
        for (EntityId piece : copyKept(drawing, *source, **plan, kind == EntityKind::Circle))
            made.push_back(piece);
    }
    return made;
}

} // namespace detail

} // namespace terrain
