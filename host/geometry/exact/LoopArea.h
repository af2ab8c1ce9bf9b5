#pragma once
// Areas of loops with arcs in closed form (polygon area plus each arc's circular segment), and the
// sense of a loop. No flattening and no exact arithmetic: rounding only, computed about a vertex of the
// loop so that survey coordinates lose nothing.

#include "host/geometry/exact/Shape.h"

namespace host::exact {

// Positive for a counter-clockwise loop. The loop is taken as given: a loop that crosses itself gets the
// sum of its lobes with their senses (clean it first for a meaningful figure).
double signedArea(const Loop& loop);

// Length of the loop's boundary, arcs by their arc length.
double perimeter(const Loop& loop);

// The same loop run the other way round (each edge keeps its arc, its bulge changes sign).
Loop reversedLoop(const Loop& loop);

// Area of a face: outer loop less its holes, each taken by magnitude.
double faceArea(const Face& face);
// Sum of the face areas (the kernel's shapes have faces that never overlap).
double shapeArea(const Shape& shape);

} // namespace host::exact
