#pragma once
// The range of the values the host keeps: every coordinate, length, angle, bulge, width and transform entry is
// finite and at most kWorkingRange in size. Inside it the geometry's arithmetic (differences, their squares and
// products of a few of them) cannot overflow, so what is derived from kept values (a bulge's arc, extents, areas,
// meeting points of two kept curves) is finite too.

#include "host/geometry/Matrix3d.h"
#include "host/geometry/Vectors.h"

namespace host {

// Far beyond any drawing (the observable universe spans some 1e30 mm), and its sixth power is still a double.
inline constexpr double kWorkingRange = 1e50;

// NaN fails both comparisons.
constexpr bool inWorkingRange(double v) { return v >= -kWorkingRange && v <= kWorkingRange; }
constexpr bool inWorkingRange(const Vector2d& v) { return inWorkingRange(v.x) && inWorkingRange(v.y); }
constexpr bool inWorkingRange(const Point2d& p) { return inWorkingRange(p.x) && inWorkingRange(p.y); }
constexpr bool inWorkingRange(const Vector3d& v)
{
    return inWorkingRange(v.x) && inWorkingRange(v.y) && inWorkingRange(v.z);
}
constexpr bool inWorkingRange(const Point3d& p)
{
    return inWorkingRange(p.x) && inWorkingRange(p.y) && inWorkingRange(p.z);
}
inline bool inWorkingRange(const Matrix3d& m)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (!inWorkingRange(m(row, column)))
                return false;
    return true;
}

} // namespace host
