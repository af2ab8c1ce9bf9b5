#pragma once
// The shapes a selection tests figures against: a closed polygon (a window, a selection polygon) or an open fence,
// and where a plan figure lies with respect to one.

#include "host/geometry/PreparedComposite.h"

#include <memory>
#include <vector>

namespace host {

enum class ShapeRelation {
    Outside,  // no point of the figure on or in the shape
    Crossing, // the figure meets the shape's boundary (touching counts)
    Inside,   // the figure lies within the polygon without meeting its boundary
};

class SelectionShape {
public:
    // A closed polygon through the points (at least one); a polygon of fewer than three points encloses nothing.
    static SelectionShape polygon(const std::vector<Point2d>& points);
    // An open fence along the points (at least one).
    static SelectionShape fence(const std::vector<Point2d>& points);

    // False when there are no points or one is not finite.
    bool isValid() const { return boundary_ != nullptr; }
    bool isClosed() const;
    Extents2d bounds() const;
    const std::vector<Point2d>& points() const { return points_; }

    ShapeRelation relate(const PreparedComposite& figure) const;
    ShapeRelation relate(const Point2d& point) const;
    // Strictly within a polygon, by the parity of boundary crossings (a fence contains nothing).
    bool contains(const Point2d& point) const;

private:
    SelectionShape(const std::vector<Point2d>& points, bool closed);
    std::vector<Point2d> points_;
    std::shared_ptr<const PreparedComposite> boundary_;
};

} // namespace host
