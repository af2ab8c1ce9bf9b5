#pragma once
// Where two space curves meet: in space, or both projected onto a plane.

#include "host/geometry/SpaceCurve.h"

#include <vector>

namespace host {

// Intersection modes of intersectWith.
enum class ExtendMode { None = 0, ExtendThis = 1, ExtendOther = 2, ExtendBoth = 3 };

// Points where a and b meet, lying on a, ordered by a's parameter, coincident points once. With a projection plane
// both are projected onto it first (they meet "as seen along its normal") and the points are lifted back onto a.
// Without one: coplanar curves meet in their plane; a straight piece pierces a plane curve's plane; two plane
// curves meet on their planes' common line; straight pieces meet when coplanar. Extending makes a straight piece
// infinite, an arc its full circle, an ellipse the full ellipse, and an open polyline's first and last segments
// run on beyond its ends; closed curves are not extended.
std::vector<Point3d> intersectWith(const SpaceCurve& a, const SpaceCurve& b, ExtendMode mode,
                                   const Frame* projection = nullptr);
// Whether intersectWith would find a point: with a projection plane the search stops at the first one.
bool meetAtAll(const SpaceCurve& a, const SpaceCurve& b, ExtendMode mode, const Frame* projection = nullptr);

} // namespace host
