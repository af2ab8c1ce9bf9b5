#pragma once
// Axis-aligned boxes in the plan and in space, grown point by point. One convention for both: a box is empty
// until its first point (its minimum then lies above its maximum); adding an empty box changes nothing.

#include "host/geometry/Vectors.h"

#include <algorithm>
#include <cmath>

namespace host {

struct Extents2d {
    Point2d min{kInfinity, kInfinity};
    Point2d max{-kInfinity, -kInfinity};

    bool isEmpty() const { return min.x > max.x; }
    void add(const Point2d& p)
    {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void add(const Extents2d& e)
    {
        if (!e.isEmpty()) {
            add(e.min);
            add(e.max);
        }
    }
    // Grown by margin on every side (empty stays empty).
    Extents2d grown(double margin) const
    {
        return isEmpty() ? *this : Extents2d{min - Vector2d(margin, margin), max + Vector2d(margin, margin)};
    }
    bool overlaps(const Extents2d& e, double margin = 0.0) const
    {
        return !(e.min.x > max.x + margin || e.max.x < min.x - margin || e.min.y > max.y + margin ||
                 e.max.y < min.y - margin);
    }
    // The largest absolute coordinate of the corners (0 when empty): the size of the numbers involved.
    double magnitude() const
    {
        return isEmpty() ? 0.0 : std::max({std::fabs(min.x), std::fabs(min.y), std::fabs(max.x), std::fabs(max.y)});
    }
};

struct Extents3d {
    Point3d min{kInfinity, kInfinity, kInfinity};
    Point3d max{-kInfinity, -kInfinity, -kInfinity};

    bool isEmpty() const { return min.x > max.x; }
    void add(const Point3d& p)
    {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void add(const Extents3d& e)
    {
        if (!e.isEmpty()) {
            add(e.min);
            add(e.max);
        }
    }
    // The largest absolute coordinate of the corners (0 when empty).
    double magnitude() const
    {
        return isEmpty() ? 0.0
                         : std::max({std::fabs(min.x), std::fabs(min.y), std::fabs(min.z), std::fabs(max.x),
                                     std::fabs(max.y), std::fabs(max.z)});
    }
    // The length of the diagonal (0 when empty).
    double diagonal() const { return isEmpty() ? 0.0 : (max - min).length(); }
};

} // namespace host
