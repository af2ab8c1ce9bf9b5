#pragma once
// Which side of a directed line a point lies on, decided exactly: the sign the orientation determinant would have
// if computed without rounding on the doubles given. A floating-point filter answers almost every call inline;
// the rest (points on or within rounding of the line) go to CGAL's exact predicate, in one translation unit.

#include "host/geometry/Vectors.h"

#include <cfloat>
#include <cmath>

namespace host {

enum class Side { Right = -1, On = 0, Left = 1 };

// The exact answer, for the cases the filter leaves open.
Side exactOrientation(const Point2d& a, const Point2d& b, const Point2d& c);

// The side of the line from a through b that c lies on (Left: counter-clockwise of a -> b).
inline Side orientation(const Point2d& a, const Point2d& b, const Point2d& c)
{
    // Shewchuk's first-stage bound: beyond it the rounded determinant has the exact one's sign.
    constexpr double kErrorBound = (3.0 + 16.0 * DBL_EPSILON) * DBL_EPSILON;
    const double left = (a.x - c.x) * (b.y - c.y);
    const double right = (a.y - c.y) * (b.x - c.x);
    const double det = left - right;
    const double bound = kErrorBound * (std::fabs(left) + std::fabs(right));
    if (det > bound)
        return Side::Left;
    if (-det > bound)
        return Side::Right;
    return exactOrientation(a, b, c);
}

} // namespace host
