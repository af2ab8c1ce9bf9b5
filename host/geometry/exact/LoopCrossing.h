#pragma once
// Whether a loop crosses itself, and whether loops of one face or hatch cross each other. Candidate
// pairs come from a packed R-tree of the edges' boxes, so a check costs about n log n.

#include "host/geometry/exact/EdgeGeometry.h"

#include <cstddef>
#include <vector>

namespace host::exact {

inline constexpr std::size_t kNoCrossing = static_cast<std::size_t>(-1);

// The first edge of a loop that crosses, overlaps or touches another of its edges anywhere but at the
// vertex they share; kNoCrossing when the loop is simple.
std::size_t findSelfCrossing(const std::vector<Edge>& edges, double tol);

// Simple loops in one frame, each with its sense (area sign). Touching at single points is allowed;
// crossing, or sharing a stretch of boundary, is not.
struct LoopsCrossing {
    std::size_t loop = kNoCrossing; // kNoCrossing when no two loops cross
    std::size_t edge = 0;
};
LoopsCrossing findLoopsCrossing(const std::vector<std::vector<Edge>>& loops, const std::vector<bool>& counterClockwise,
                                double tol);

} // namespace host::exact
