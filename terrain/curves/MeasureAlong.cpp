#include "terrain/curves/MeasureAlong.h"

#include "host/geometry/SpacedPoints.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsPolylines.h"
#include "terrain/core/Results.h"
#include "terrain/curves/CurveConstants.h"
#include "terrain/curves/PlanSegmentGeometry.h"

namespace terrain {

using detail::planOf;
using detail::segmentsOf;

namespace {

int divide(const PointArray& vertices, const DoubleArray& bulges, double spacing, bool reversed, PointArray& points)
{
    points.setCount(0);
    const std::optional<std::vector<host::Curve2d>> segments = segmentsOf(vertices, bulges);
    const std::optional<std::vector<host::Point2d>> found =
        segments ? host::pointsAtSpacing(*segments, spacing, reversed, kMaximumDividePoints) : std::nullopt;
    if (!found)
        return 0;
    // Sized once: appending a million points one by one would copy the array again and again.
    points.setCount(static_cast<int>(found->size()));
    if (points.count() != static_cast<int>(found->size()))
        return 0;
    for (size_t i = 0; i < found->size(); ++i)
        points[static_cast<int>(i)] = Point3((*found)[i].x, (*found)[i].y, 0.0);
    return 1;
}

bool onSegment(const host::Curve2d& segment, const host::Point2d& p)
{
    return host::distanceTo(segment, p) <= host::globalTolerance().pointTolerance(host::coordinateMagnitude(p));
}

// The location code of a point on the polyline's segments (the closing one of a closed polyline last).
std::optional<int> locationOn(const detail::Drawing& drawing, EntityId polyline, const host::Point2d& p)
{
    const detail::PolylineKind kind = detail::polylineKind(drawing, polyline);
    if (kind != detail::PolylineKind::Lightweight && kind != detail::PolylineKind::TwoD)
        return std::nullopt;
    const std::optional<std::vector<detail::PolylineVertex>> read = detail::readPolyline(drawing, polyline);
    const std::optional<bool> closed =
        detail::withCurve(drawing, polyline, [](const host::Curve& c) { return std::optional<bool>(c.isClosed()); });
    if (!read || !closed)
        return std::nullopt;
    const std::vector<detail::PolylineVertex>& v = *read;
    const size_t segments = v.size() < 2 ? 0 : (*closed ? v.size() : v.size() - 1);
    for (size_t i = 0; i < segments; ++i) {
        const detail::PolylineVertex& a = v[i];
        const std::optional<host::Curve2d> s =
            detail::bulgeSegment(a.position, v[(i + 1) % v.size()].position, a.bulge);
        if (!s || !onSegment(*s, p))
            continue;
        const int index = static_cast<int>(i);
        if (host::isEqual(host::startPoint(*s), p))
            return -index;
        if (host::isEqual(host::endPoint(*s), p))
            return -(index + 1);
        return index + 1;
    }
    return std::nullopt;
}

} // namespace

int divideAlong(const PointArray& vertices, const DoubleArray& bulges, double spacing, PointArray& points)
{
    return divide(vertices, bulges, spacing, false, points);
}

int divideAlongReversed(const PointArray& vertices, const DoubleArray& bulges, double spacing, PointArray& points)
{
    return divide(vertices, bulges, spacing, true, points);
}

int curveLength(EntityId curve, double& length)
{
    length = 0.0;
    return detail::deliver(detail::withCurve(detail::Drawing(), curve,
                                             [](const host::Curve& c) -> std::optional<double> {
                                                 const std::optional<double> end = detail::endParam(c);
                                                 return end ? detail::distanceAtParam(c, *end) : std::nullopt;
                                             }),
                           length);
}

int locateOnPolyline(EntityId polyline, const Point3& point, int& location)
{
    return detail::deliver(locationOn(detail::Drawing(), polyline, planOf(point)), location);
}

int segmentIndexAt(EntityId polyline, const Point3& point, int& index)
{
    const detail::Drawing drawing;
    PointArray vertices;
    DoubleArray bulges;
    const detail::PolylineKind kind = detail::polylineKind(drawing, polyline);
    if (kind == detail::PolylineKind::Lightweight || kind == detail::PolylineKind::TwoD)
        if (const std::optional<std::vector<detail::PolylineVertex>> read = detail::readPolyline(drawing, polyline))
            for (const detail::PolylineVertex& v : *read) {
                vertices.append(v.position);
                bulges.append(v.bulge);
            }
    return segmentIndexAtList(vertices, bulges, point, index);
}

int segmentIndexAtList(const PointArray& vertices, const DoubleArray& bulges, const Point3& point, int& index)
{
    const int n = vertices.count();
    index = n > 0 ? n - 1 : 0;
    for (int i = 0; i + 1 < n; ++i)
        if (pointOnSegment(point, vertices[i], vertices[i + 1], i < bulges.count() ? bulges[i] : 0.0)) {
            index = i;
            break;
        }
    return detail::succeeded(n > 0);
}

int pointOnSegment(const Point3& point, const Point3& a, const Point3& c, double bulge)
{
    const std::optional<host::Curve2d> segment = detail::bulgeSegment(a, c, bulge);
    return detail::succeeded(segment && host::distanceTo(*segment, planOf(point)) < kOnSegmentTolerance);
}

} // namespace terrain
