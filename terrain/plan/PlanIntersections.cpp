#include "terrain/plan/PlanIntersections.h"

#include "host/entities/Line.h"
#include "host/geometry/WorkingRange.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/Results.h"

namespace terrain {

using detail::curveGeometry;
using detail::Drawing;
using detail::meet;
using detail::Seen;
using detail::temporaryLine;

namespace {

constexpr int kAsDrawn = 0;
constexpr int kExtendFirst = 1;
constexpr int kExtendSecond = 2;
constexpr int kExtendBoth = 3;

// The first meeting point, if the operands were there and met.
std::optional<Point3> firstPoint(const std::optional<std::vector<Point3>>& points)
{
    if (!points || points->empty())
        return std::nullopt;
    return points->front();
}

// All meeting points into the caller's array (emptied first); 1 when there is at least one and they could be held.
int deliverAll(const std::optional<std::vector<Point3>>& points, PointArray& out)
{
    out.setCount(0);
    return detail::succeeded(points && detail::fillArray(out, *points) && out.count() > 0);
}

// The two points with the smallest and largest user coordinate along `axis` (ties keep the earlier point).
std::optional<std::pair<Point3, Point3>>
extremes(const Drawing& drawing, const std::optional<std::vector<Point3>>& points, double Point3::*axis)
{
    if (!points || points->size() < 2)
        return std::nullopt;
    size_t lo = 0, hi = 0;
    const auto userAt = [&](size_t i) { return drawing.toUser((*points)[i]).*axis; };
    for (size_t i = 1; i < points->size(); ++i) {
        if (userAt(i) < userAt(lo))
            lo = i;
        if (userAt(i) > userAt(hi))
            hi = i;
    }
    return std::make_pair((*points)[lo], (*points)[hi]);
}

// Two temporary lines through two points each.
std::optional<std::vector<Point3>> twoLines(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4,
                                            int mode, Seen seen)
{
    return meet(temporaryLine(p1, p2), temporaryLine(p3, p4), mode, seen);
}

bool twoLinesMeet(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4, int mode)
{
    return detail::meetAtAll(temporaryLine(p1, p2), temporaryLine(p3, p4), mode, Seen::InPlan);
}

} // namespace

int entitiesCross(EntityId a, EntityId b) { return entitiesMeetTyped(a, b, kAsDrawn); }

int entitiesMeetTyped(EntityId a, EntityId b, int mode)
{
    const Drawing drawing;
    return detail::succeeded(
        detail::meetAtAll(curveGeometry(drawing, a), curveGeometry(drawing, b), mode, Seen::InPlan));
}

int entitiesMeetPointTyped(EntityId a, EntityId b, int mode, Point3& point)
{
    const Drawing drawing;
    return detail::deliver(firstPoint(meet(curveGeometry(drawing, a), curveGeometry(drawing, b), mode, Seen::InPlan)),
                           point);
}

int lineEntitiesMeet(EntityId a, EntityId b, Point3& point)
{
    const Drawing drawing;
    if (!detail::isKind<host::Line>(drawing, a) || !detail::isKind<host::Line>(drawing, b))
        return 0;
    return entitiesMeetPointTyped(a, b, kExtendBoth, point);
}

int openEntitiesMeetExtended(const host::Curve& a, const host::Curve& b, Point3& point)
{
    return detail::deliver(firstPoint(meet(curveGeometry(a), curveGeometry(b), kExtendBoth, Seen::InPlan)), point);
}

int entitiesMeetSpatial(EntityId a, EntityId b)
{
    const Drawing drawing;
    return detail::succeeded(
        detail::meetAtAll(curveGeometry(drawing, a), curveGeometry(drawing, b), kAsDrawn, Seen::InSpace));
}

int entitiesMeetSpatialExtended(EntityId a, EntityId b)
{
    const Drawing drawing;
    return detail::succeeded(
        detail::meetAtAll(curveGeometry(drawing, a), curveGeometry(drawing, b), kExtendBoth, Seen::InSpace));
}

int entityPointsTyped(EntityId a, EntityId b, int mode, PointArray& points)
{
    const Drawing drawing;
    return deliverAll(meet(curveGeometry(drawing, a), curveGeometry(drawing, b), mode, Seen::InPlan), points);
}

int openEntityPointsTyped(const host::Curve& a, EntityId b, int mode, PointArray& points)
{
    const Drawing drawing;
    return deliverAll(meet(curveGeometry(a), curveGeometry(drawing, b), mode, Seen::InPlan), points);
}

int lineEntityPoints(const Point3& p1, const Point3& p2, EntityId b, int mode, PointArray& points)
{
    const Drawing drawing;
    // 1 whenever the entity opened: a line through one point, or an entity that is no curve, meets nothing.
    deliverAll(meet(temporaryLine(p1, p2), curveGeometry(drawing, b), mode, Seen::InPlan), points);
    return detail::succeeded(detail::opensAsEntity(drawing, b));
}

int linesMeet(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4, Point3& point)
{
    return detail::deliver(firstPoint(twoLines(p1, p2, p3, p4, kExtendBoth, Seen::InSpace)), point);
}

int lineCrossesSegment(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4)
{
    return detail::succeeded(twoLinesMeet(p1, p2, p3, p4, kExtendFirst));
}

int lineCrossesSegmentPoint(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4, Point3& point)
{
    return detail::deliver(firstPoint(twoLines(p1, p2, p3, p4, kExtendFirst, Seen::InPlan)), point);
}

int segmentsCross(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4)
{
    return detail::succeeded(twoLinesMeet(p1, p2, p3, p4, kAsDrawn));
}

int segmentsCrossPoint(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4, Point3& point)
{
    return detail::deliver(firstPoint(twoLines(p1, p2, p3, p4, kAsDrawn, Seen::InPlan)), point);
}

int lineTouchesEntity(const Point3& p1, const Point3& p2, EntityId b)
{
    const Drawing drawing;
    return detail::succeeded(
        detail::meetAtAll(temporaryLine(p1, p2), curveGeometry(drawing, b), kAsDrawn, Seen::InPlan));
}

int lineMeetsExtendedEntity(const Point3& p1, const Point3& p2, EntityId b)
{
    const Drawing drawing;
    return detail::succeeded(
        detail::meetAtAll(temporaryLine(p1, p2), curveGeometry(drawing, b), kExtendSecond, Seen::InPlan));
}

int lineMeetsEntityPoint(const Point3& p1, const Point3& p2, EntityId b, Point3& point)
{
    const Drawing drawing;
    return detail::deliver(
        firstPoint(meet(temporaryLine(p1, p2), curveGeometry(drawing, b), kExtendFirst, Seen::InPlan)), point);
}

int lineMeetsOpenEntityPoint(const Point3& p1, const Point3& p2, const host::Curve& b, Point3& point)
{
    return detail::deliver(firstPoint(meet(temporaryLine(p1, p2), curveGeometry(b), kExtendFirst, Seen::InPlan)),
                           point);
}

int rayHitsOnce(const Point3& p1, const Point3& p2, EntityId b, Point3& point)
{
    const Drawing drawing;
    const std::optional<std::vector<Point3>> points =
        meet(detail::rayThrough(p1, p2), curveGeometry(drawing, b), kAsDrawn, Seen::InPlan);
    if (!points || points->size() != 1)
        return 0;
    return detail::deliver(firstPoint(points), point);
}

int extremeHitsAlongX(const Point3& p1, const Point3& p2, EntityId b, Point3& first, Point3& second)
{
    const Drawing drawing;
    const auto points = meet(temporaryLine(p1, p2), curveGeometry(drawing, b), kExtendBoth, Seen::InPlan);
    return detail::deliver(extremes(drawing, points, &Point3::x), first, second);
}

int extremeHitsAlongY(const Point3& p1, const Point3& p2, EntityId b, Point3& first, Point3& second)
{
    const Drawing drawing;
    const auto points = meet(temporaryLine(p1, p2), curveGeometry(drawing, b), kExtendBoth, Seen::InPlan);
    return detail::deliver(extremes(drawing, points, &Point3::y), first, second);
}

int closestPointOnLine(const Point3& p1, const Point3& p2, const Point3& point, Point3& foot)
{
    const std::optional<detail::Geometry> line = temporaryLine(p1, p2);
    if (!line || !host::inWorkingRange(toHost(point)))
        return 0;
    return detail::deliver(std::optional<Point3>(fromHost((*line)->closestPoint(toHost(point), true))), foot);
}

} // namespace terrain
