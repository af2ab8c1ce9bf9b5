// The one translation unit with CGAL's exact predicates (built with -frounding-math, which CGAL's interval
// filters need).
#include "host/geometry/Orientation.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

namespace host {

Side exactOrientation(const Point2d& a, const Point2d& b, const Point2d& c)
{
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    using P = Kernel::Point_2;
    switch (CGAL::orientation(P(a.x, a.y), P(b.x, b.y), P(c.x, c.y))) {
    case CGAL::LEFT_TURN:
        return Side::Left;
    case CGAL::RIGHT_TURN:
        return Side::Right;
    default:
        return Side::On;
    }
}

} // namespace host
