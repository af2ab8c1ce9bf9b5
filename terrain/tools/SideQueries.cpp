#include "terrain/tools/SideQueries.h"

#include "host/entities/Line.h"
#include "host/geometry/Tolerance.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsPolylines.h"
#include "terrain/core/Results.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace terrain {

namespace {

using Side = std::pair<Point3, Point3>;

std::optional<Point3> foot(const Point3& point, const Point3& start, const Point3& end)
{
    const host::Point2d a(start.x, start.y);
    const host::Vector2d along = host::Point2d(end.x, end.y) - a;
    if (host::isEqual(a, a + along))
        return std::nullopt;
    const double t = dot(host::Point2d(point.x, point.y) - a, along) / along.lengthSquared();
    const host::Point2d f = a + along * t;
    return Point3(f.x, f.y, 0.0);
}

std::optional<std::vector<Side>> candidateSides(const detail::Drawing& drawing, EntityId id)
{
    host::ObjectPtr<host::Line> line;
    if (detail::openAs(drawing, id, line) == host::ErrorStatus::eOk)
        return std::vector<Side>{{fromHost(line->startPoint()), fromHost(line->endPoint())}};
    const auto vertices = detail::readPolyline(drawing, id);
    if (!vertices || vertices->size() < 2)
        return std::nullopt;
    const std::size_t m = vertices->size();
    std::vector<Side> sides;
    for (std::size_t i = 0; i + 1 < m; ++i)
        sides.emplace_back((*vertices)[i].position, (*vertices)[i + 1].position);
    const bool closed = detail::withCurve(drawing, id, [](const host::Curve& c) {
                            return std::optional<bool>(c.isClosed());
                        }).value_or(false);
    if (m > 2 && closed)
        sides.emplace_back((*vertices)[m - 1].position, (*vertices)[0].position);
    return sides;
}

} // namespace

int nearestSide(EntityId id, const Point3& point, Point3& start, Point3& end)
{
    const std::optional<std::vector<Side>> sides = candidateSides(detail::Drawing(), id);
    if (!sides)
        return 0;
    std::optional<Side> nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const Side& side : *sides) {
        const std::optional<Point3> f = foot(point, side.first, side.second);
        if (!f)
            continue;
        const double d = host::distance(host::Point2d(point.x, point.y), host::Point2d(f->x, f->y));
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = side;
        }
    }
    if (!nearest)
        return 0;
    start = nearest->first;
    end = nearest->second;
    return 1;
}

int footOnLine(const Point3& point, const Point3& start, const Point3& end, Point3& result)
{
    return detail::deliver(foot(point, start, end), result);
}

} // namespace terrain
