#pragma once
// Where two loop edges come within a tolerance of each other: the points (at most a few) or a shared
// stretch. Enough to tell whether loops cross or touch; no parameters, no ordering.

#include "host/geometry/exact/EdgeGeometry.h"

#include <array>

namespace host::exact {

struct EdgeMeet {
    bool overlap = false; // the edges share a stretch longer than the tolerance
    int count = 0;
    std::array<Vec2, 6> points{}; // distinct (further apart than the tolerance), each near both edges

    const Vec2* begin() const { return points.data(); }
    const Vec2* end() const { return points.data() + count; }
};

EdgeMeet meetEdges(const Edge& a, const Edge& b, double tol);

} // namespace host::exact
