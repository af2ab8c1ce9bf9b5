#pragma once
// A polygon of straight edges that holds the whole region of a closed composite: its vertices, and where an arc
// bulges out of the region, corners of a polygon drawn round the arc (where the tangents of pieces of at most a
// quarter turn meet). An arc bulging into the region keeps its chord, which lies outside the region already.
// Selections by polygon find with it every entity inside or crossing the region.

#include "host/geometry/Composite2d.h"

#include <vector>

namespace host {

std::vector<Point2d> enclosingPolygon(const Composite2d& closed);

} // namespace host
