#pragma once
// Points at a fixed spacing along a chain of segments, the spacing running on across vertices: the distance
// walked since the last point is carried from one segment to the next. Linear in segments plus points; a point on an
// arc is its start turned about the centre, so spacing along arcs is exact.

#include "host/geometry/Curve2d.h"

#include <optional>
#include <vector>

namespace host {

// Points at spacing, 2 spacing, ... from the first segment's start, or, reversed, from the last segment's end
// backwards (segments bounded straight pieces or arcs). The last point lies at the largest multiple of the spacing
// not beyond the total length (within rounding of it). Nothing when the spacing is not a positive finite length or
// more than maxPoints points would be made.
std::optional<std::vector<Point2d>> pointsAtSpacing(const std::vector<Curve2d>& segments, double spacing, bool reversed,
                                                    double maxPoints);

} // namespace host
