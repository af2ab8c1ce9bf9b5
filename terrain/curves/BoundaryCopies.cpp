#include "host/geometry/CompositePart.h"
#include "terrain/core/InsideTest.h"
#include "terrain/core/Results.h"
#include "terrain/curves/BoundaryTrim.h"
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

// The kept runs as new entities; a source kept whole is copied whole. A line cut into pieces at both of its ends
// draws its last piece from its end point back.
std::vector<EntityId> copyKept(const Drawing& drawing, const Trim& trim, bool joinAcrossStart)
{
    const std::vector<Run> runs = detail::runsOf(trim.source, *trim.boundary, joinAcrossStart);
    std::vector<EntityId> made;
    if (detail::keptWhole(trim.source, runs)) {
        if (const std::optional<EntityId> copy = detail::appendCopy(drawing, trim.source.id))
            made.push_back(*copy);
        return made;
    }
    std::vector<Run> kept;
    for (const Run& run : runs)
        if (run.kept)
            kept.push_back(run);
    const double end = trim.source.plan->composite().endParam();
    const bool lastFromEnd = trim.source.kind == EntityKind::Line && kept.size() >= 2 &&
                             kept.front().from.param == 0.0 && kept.back().to.param == end;
    for (size_t k = 0; k < kept.size(); ++k)
        if (const std::optional<EntityId> id =
                detail::appendPiece(drawing, trim.source, kept[k], lastFromEnd && k + 1 == kept.size()))
            made.push_back(*id);
    return made;
}

int copyInto(EntityId id, EntityId boundary, std::initializer_list<EntityKind> kinds, IdArray& made)
{
    made.setCount(0);
    const Drawing drawing;
    const std::optional<Trim> trim = readTrim(drawing, id, boundary, kinds);
    if (!trim)
        return 0;
    for (EntityId piece : copyKept(drawing, *trim, false))
        made.append(piece);
    return 1;
}

} // namespace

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
        const std::vector<EntityId> pieces = copyKept(drawing, *trim, true);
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
    const auto& arc = std::get<host::Arc2d>(trim->source.plan->composite().segments().front());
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

} // namespace terrain
