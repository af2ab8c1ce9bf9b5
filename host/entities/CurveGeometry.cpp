// Each curve kind's geometry as a SpaceCurve: the one place where entity fields meet the geometry library.
#include "host/entities/Arc.h"
#include "host/entities/Circle.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Polyline3d.h"
#include "host/entities/Ray.h"

#include <utility>

namespace host {

std::optional<SpaceCurve> Line::buildSpaceCurve() const { return SpaceCurve::line(start_, end_); }

// The plan is the two end points with z dropped, joined by one straight span (no bulges, not
// closed); nothing is returned when the builder does not report Ok for that pair.
std::optional<Composite2d> Line::buildPlanDirectly() const
{
    Composite2d plan;
    if (Composite2d::fromVertices({{start_.x, start_.y}, {end_.x, end_.y}}, {}, false, plan) != CompositeBuild::Ok)
        return std::nullopt;
    return plan;
}

std::optional<SpaceCurve> Arc::buildSpaceCurve() const
{
    // The angles go through unchanged, so the arc's parameter is the same angle measured in its
    // own plane.
    return SpaceCurve::arc(center(), normal(), radius(), startAngle_, endAngle_);
}

std::optional<SpaceCurve> Circle::buildSpaceCurve() const { return SpaceCurve::circle(center(), normal(), radius()); }

namespace {
// A lightweight polyline's vertices as the geometry takes them: points and bulges apart.
std::pair<std::vector<Point2d>, std::vector<double>> pointsAndBulges(const std::vector<LwVertex>& vertices)
{
    std::pair<std::vector<Point2d>, std::vector<double>> lists;
    // Both lists are reserved to the vertex count, so the index of a point and the index of its
    // bulge stay paired.
    lists.first.reserve(vertices.size());
    lists.second.reserve(vertices.size());
    for (const LwVertex& v : vertices) {
        lists.first.push_back(v.point);
        lists.second.push_back(v.bulge);
    }
    return lists;
}
} // namespace

std::optional<SpaceCurve> LightweightPolyline::buildSpaceCurve() const
{
    // The binding unpacks the returned pair, so `points` and `bulges` index the same vertices in
    // order.
    const auto [points, bulges] = pointsAndBulges(vertices_);
    // The normal and elevation place the 2D vertices in space; closed_ asks for the span from the
    // last vertex back to the first.
    return SpaceCurve::planarPolyline(normal_, elevation_, points, bulges, closed_);
}

std::optional<Composite2d> LightweightPolyline::buildPlanDirectly() const
{
    // Only a polyline drawn in a plane parallel to the world XY plane, seen from above, has its own coordinates
    // as plan coordinates.
    if (normal_ != Vector3d::zAxis())
        return std::nullopt;
    const auto [points, bulges] = pointsAndBulges(vertices_);
    Composite2d plan;
    // The vertices are used as plan coordinates as they stand, with z (the elevation) left out.
    if (Composite2d::fromVertices(points, bulges, closed_, plan) != CompositeBuild::Ok)
        return std::nullopt;
    return plan;
}

std::optional<SpaceCurve> Polyline2d::buildSpaceCurve() const
{
    // Positions and bulges are gathered in vertex order from vertexValues(), the same pairing
    // pointsAndBulges makes for lightweight vertices.
    std::vector<Point2d> points;
    std::vector<double> bulges;
    for (const Vertex2d& v : vertexValues()) {
        points.push_back(v.position());
        bulges.push_back(v.bulge());
    }
    return SpaceCurve::planarPolyline(normal_, elevation_, points, bulges, closed_);
}

std::optional<SpaceCurve> Polyline3d::buildSpaceCurve() const
{
    // Only positions are passed, so every span of a 3D polyline is straight.
    return SpaceCurve::polyline3d(vertexPositions(), closed_);
}

std::optional<SpaceCurve> Ray::buildSpaceCurve() const { return SpaceCurve::ray(base_, direction_); }

std::optional<SpaceCurve> Xline::buildSpaceCurve() const { return SpaceCurve::infiniteLine(base_, direction_); }

// The direction is mapped as a vector, and its image is checked before base_ is touched, so a
// failing transform changes nothing. Storing the image normalised keeps the parameter a true
// length. For example, a scale of 2 takes direction (1,0,0) to (2,0,0), which is kept as (1,0,0).
ErrorStatus UnboundedLine::applyTransform(const Matrix3d& transform)
{
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    const Vector3d d = transform.transform(direction_);
    if (d.lengthSquared() == 0.0)
        return ErrorStatus::eInvalidInput;
    base_ = transform.transform(base_);
    direction_ = d.normal();
    return ErrorStatus::eOk;
}

} // namespace host
