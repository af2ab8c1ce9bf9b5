#include "host/geometry/SelectionShape.h"

#include "host/geometry/CompositeMeet.h"

namespace host {

SelectionShape::SelectionShape(const std::vector<Point2d>& points, bool closed) : points_(points)
{
    Composite2d boundary;
    if (Composite2d::fromVertices(points, {}, closed, boundary) != CompositeBuild::Ok)
        return;
    const PreparedComposite plain(std::move(boundary));
    boundary_ = std::make_shared<const PreparedComposite>(plain, std::vector<Vector2d>{Vector2d(1.0, 0.0)});
}

SelectionShape SelectionShape::polygon(const std::vector<Point2d>& points) { return SelectionShape(points, true); }

SelectionShape SelectionShape::fence(const std::vector<Point2d>& points) { return SelectionShape(points, false); }

bool SelectionShape::isClosed() const { return boundary_ != nullptr && boundary_->composite().isClosed(); }

Extents2d SelectionShape::bounds() const
{
    Extents2d box;
    for (const Point2d& p : points_)
        box.add(p);
    return box;
}

bool SelectionShape::contains(const Point2d& point) const
{
    if (!isClosed() || points_.size() < 3)
        return false;
    return rayCrossingCount(*boundary_, Linear2d::ray(point, Vector2d(1.0, 0.0))) % 2 == 1;
}

ShapeRelation SelectionShape::relate(const PreparedComposite& figure) const
{
    if (!isValid() || figure.composite().segments().empty())
        return ShapeRelation::Outside;
    if (!intersectComposites(figure, false, *boundary_, false).empty())
        return ShapeRelation::Crossing;
    return contains(figure.composite().startPoint()) ? ShapeRelation::Inside : ShapeRelation::Outside;
}

ShapeRelation SelectionShape::relate(const Point2d& point) const
{
    if (!isValid())
        return ShapeRelation::Outside;
    const std::vector<Curve2d>& segments = boundary_->composite().segments();
    bool onBoundary = false;
    Extents2d probe;
    probe.add(point);
    boundary_->index().query(probe, [&](int i) {
        const Curve2d& segment = segments[static_cast<std::size_t>(i)];
        onBoundary = onBoundary || isEqual(host::pointAt(segment, closestParam(segment, point)), point);
    });
    if (onBoundary)
        return ShapeRelation::Crossing;
    return contains(point) ? ShapeRelation::Inside : ShapeRelation::Outside;
}

} // namespace host
