#include "terrain/curves/PolylineOffset.h"

#include "host/geometry/Offset2d.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsPolylines.h"
#include "terrain/core/Results.h"
#include "terrain/curves/CurveConstants.h"
#include "terrain/curves/PlanSegmentGeometry.h"

#include <cmath>

namespace terrain {

using detail::curveOf;
using detail::planOf;
using detail::planPoint;
using detail::planSegmentOf;
using detail::segmentsOf;

namespace {

std::optional<host::OffsetPolyline> offsetOf(const PointArray& v, const DoubleArray& b, const Point3& side, double d)
{
    std::vector<host::Point2d> vertices;
    std::vector<double> bulges;
    for (int i = 0; i < v.count(); ++i) {
        vertices.push_back(planOf(v[i]));
        bulges.push_back(i < b.count() ? b[i] : 0.0);
    }
    return host::offsetPolyline(vertices, bulges, planOf(side), d);
}

// Entry k's nearest non-empty neighbour in the direction step (-1 before, +1 after).
const std::optional<PlanSegment>* neighbour(const PlanSegmentList& list, int k, int step)
{
    for (int i = k + step; i >= 0 && i < static_cast<int>(list.size()); i += step)
        if (list[static_cast<size_t>(i)])
            return &list[static_cast<size_t>(i)];
    return nullptr;
}

std::optional<PlanSegment> nearestOf(const Point3& point, const std::vector<host::Curve2d>& segments)
{
    const int i = host::nearestSegmentIndex(planOf(point), segments);
    if (i < 0)
        return std::nullopt;
    return planSegmentOf(segments[static_cast<size_t>(i)]);
}

} // namespace

int offsetPolyline(EntityId polyline, const Point3& sidePoint, double distance, EntityId& made)
{
    const detail::Drawing drawing;
    const detail::PolylineKind kind = detail::polylineKind(drawing, polyline);
    if (kind != detail::PolylineKind::Lightweight && kind != detail::PolylineKind::TwoD)
        return 0;
    const std::optional<std::vector<detail::PolylineVertex>> read = detail::readPolyline(drawing, polyline);
    if (!read || read->size() < 2)
        return 0;
    PointArray vertices;
    DoubleArray bulges;
    for (const detail::PolylineVertex& v : *read) {
        vertices.append(v.position);
        bulges.append(v.bulge);
    }
    const std::optional<host::OffsetPolyline> offset = offsetOf(vertices, bulges, sidePoint, distance);
    if (!offset)
        return 0;
    detail::NewPolyline line;
    line.vertices = offset->vertices;
    line.bulges = offset->bulges;
    line.linetype = kDefaultPolylineLinetype;
    return detail::deliver(detail::appendPolyline(drawing, line), made);
}

int offsetVertices(const PointArray& vertices, const DoubleArray& bulges, const Point3& sidePoint, double distance,
                   PointArray& offsetVertices, DoubleArray& offsetBulges)
{
    offsetVertices.setCount(0);
    offsetBulges.setCount(0);
    const std::optional<host::OffsetPolyline> offset = offsetOf(vertices, bulges, sidePoint, distance);
    if (!offset)
        return 0;
    for (size_t i = 0; i < offset->vertices.size(); ++i) {
        offsetVertices.append(planPoint(offset->vertices[i]));
        offsetBulges.append(offset->bulges[i]);
    }
    return 1;
}

int offsetSide(const Point3& sidePoint, const PointArray& vertices, const DoubleArray& bulges)
{
    const std::optional<std::vector<host::Curve2d>> segments = segmentsOf(vertices, bulges);
    const int i = segments ? host::nearestSegmentIndex(planOf(sidePoint), *segments) : -1;
    return i < 0 ? 0 : host::sideOfSegment(planOf(sidePoint), (*segments)[static_cast<size_t>(i)]);
}

std::optional<PlanSegment> nearestSegment(const Point3& point, const PointArray& vertices, const DoubleArray& bulges)
{
    const std::optional<std::vector<host::Curve2d>> segments = segmentsOf(vertices, bulges);
    return segments ? nearestOf(point, *segments) : std::nullopt;
}

std::optional<PlanSegment> nearestCurve(const Point3& point, const PlanSegmentList& segments)
{
    std::optional<PlanSegment> nearest;
    double best = host::kInfinity;
    for (const std::optional<PlanSegment>& s : segments) {
        if (!s)
            continue;
        const double d = host::distanceTo(curveOf(*s), planOf(point));
        if (d < best) {
            best = d;
            nearest = s;
        }
    }
    return nearest;
}

std::optional<PlanSegment> offsetSegment(const Point3& a, const Point3& c, double bulge, int side, double distance)
{
    const std::optional<host::Curve2d> source = detail::bulgeSegment(a, c, bulge);
    if (!source || !std::isfinite(distance))
        return std::nullopt;
    const std::optional<host::Curve2d> offset = host::offsetSegment(*source, side, distance);
    return offset ? std::optional<PlanSegment>(planSegmentOf(*offset)) : std::nullopt;
}

int segmentJoints(const PlanSegmentList& segments, int k, Point3& startJoint, Point3& endJoint)
{
    if (k < 0 || k >= static_cast<int>(segments.size()) || !segments[static_cast<size_t>(k)])
        return 0;
    const host::Curve2d entry = curveOf(*segments[static_cast<size_t>(k)]);
    const std::optional<PlanSegment>* before = neighbour(segments, k, -1);
    const std::optional<PlanSegment>* after = neighbour(segments, k, +1);
    const std::optional<host::Point2d> p1 = before ? host::segmentJoint(curveOf(**before), entry) : std::nullopt;
    const std::optional<host::Point2d> p2 = after ? host::segmentJoint(entry, curveOf(**after)) : std::nullopt;
    startJoint = planPoint(p1.value_or(host::startPoint(entry)));
    endJoint = planPoint(p2.value_or(host::endPoint(entry)));
    return 1;
}

int lastJoint(const PlanSegmentList& segments, double distance, const Point3& lastVertex, Point3& point)
{
    const std::optional<PlanSegment>* last = neighbour(segments, static_cast<int>(segments.size()), -1);
    if (!last)
        return 0;
    const host::Curve2d entry = curveOf(**last);
    const std::optional<host::Point2d> e = host::segmentJoint(host::Arc2d::circle(planOf(lastVertex), distance), entry);
    point = planPoint(e.value_or(host::endPoint(entry)));
    return 1;
}

void trimSegment(PlanSegment& segment, const std::optional<Point3>& start, const std::optional<Point3>& end)
{
    const auto planOfEnd = [](const std::optional<Point3>& p) {
        return p ? std::optional<host::Point2d>(planOf(*p)) : std::nullopt;
    };
    segment = planSegmentOf(host::trimSegment(curveOf(segment), planOfEnd(start), planOfEnd(end)));
}

int keepsDirection(const PlanSegment& offset, const Point3& a, const Point3& c, double bulge)
{
    const std::optional<host::Curve2d> source = detail::bulgeSegment(a, c, bulge);
    return detail::succeeded(source && host::keepsDirection(curveOf(offset), *source));
}

int meetSegments(const PlanSegment& x, const PlanSegment& y, Point3& point)
{
    const std::optional<host::Point2d> joint = host::segmentJoint(curveOf(x), curveOf(y));
    return detail::deliver(joint ? std::optional<Point3>(planPoint(*joint)) : std::nullopt, point);
}

} // namespace terrain
