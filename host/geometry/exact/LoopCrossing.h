#pragma once
// Whether loops cross themselves or each other. The edges of a set of loops go into one packed R-tree of
// their boxes, built once and shared with the nesting rays, so a check costs about n log n.

#include "host/geometry/exact/BoxIndex.h"
#include "host/geometry/exact/EdgeGeometry.h"
#include "host/geometry/exact/ExactStatus.h"

#include <cstddef>
#include <vector>

namespace host::exact {

// The edges of loops in one frame, numbered loop after loop, with their boxes (grown by the tolerance)
// indexed.
class LoopEdges {
public:
    LoopEdges(const std::vector<Loop>& loops, const LocalFrame& frame, double tol);

    std::size_t loopCount() const { return start_.size() - 1; }
    std::size_t edgeCount() const { return edges_.size(); }
    std::size_t loopSize(std::size_t k) const { return start_[k + 1] - start_[k]; }
    const Edge& edge(std::size_t g) const { return edges_[g]; }
    const Edge& edgeOf(std::size_t k, std::size_t i) const { return edges_[start_[k] + i]; }
    std::size_t loopOf(std::size_t g) const { return loopOf_[g]; }
    std::size_t indexInLoop(std::size_t g) const { return g - start_[loopOf_[g]]; }
    double tolerance() const { return tol_; }
    // The largest x of any edge.
    double right() const { return right_; }
    // Edges whose grown box meets `box`.
    void near(const Box2& box, std::vector<std::size_t>& found) const { index_.query(box, found); }

private:
    std::vector<Edge> edges_;
    std::vector<std::size_t> start_; // first edge of each loop, then the edge count
    std::vector<std::size_t> loopOf_;
    double tol_;
    double right_;
    BoxIndex index_;
};

struct Crossing {
    ExactStatus status = ExactStatus::Ok; // SelfCrossing, LoopsCross, or Ok
    std::size_t loop = 0;
    std::size_t edge = 0;
};

// A loop must not cross, overlap or touch itself anywhere but at the vertex two neighbouring edges
// share. Two loops may touch at single points; crossing, or sharing a stretch of boundary, is refused.
// counterClockwise[k] is the sense of loop k.
Crossing findCrossing(const LoopEdges& loops, const std::vector<bool>& counterClockwise);

} // namespace host::exact
