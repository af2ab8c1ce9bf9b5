#pragma once
// The part of a composite between two of its parameters, as a polyline: vertices, a bulge for each (the last 0) and
// the composite parameter of each vertex. An arc keeps its circle: the part of an arc segment has the bulge of its
// own sweep, never that of a chord.

#include "host/geometry/Composite2d.h"

#include <vector>

namespace host {

struct CompositePart {
    std::vector<Point2d> vertices;
    std::vector<double> bulges;
    std::vector<double> params;
};

// From `from` (at fromPoint) to `to` (at toPoint) along the composite; a closed composite is walked through its
// start when to < from. The end points are taken as given (meeting points found once), the vertices between as
// the composite has them.
CompositePart partBetween(const Composite2d& c, double from, const Point2d& fromPoint, double to,
                          const Point2d& toPoint);

// The bulge of the piece of segment i between the fractions f0 < f1 of it (0 for a straight segment).
double partialBulge(const Composite2d& c, int i, double f0, double f1);

} // namespace host
