#pragma once
// The boxes of a composite's bounded segments in a packed static R-tree (Boost.Geometry, bulk-loaded), so that
// "which segments come near this piece" costs a logarithmic search, not a scan; a few dozen boxes are kept as a
// plain list instead, which scans faster than a tree is built. Built once; queries do not change it, so one index
// may be searched from several threads.

#include "host/geometry/Curve2d.h"
#include "host/geometry/FunctionRef.h"

#include <memory>
#include <utility>
#include <vector>

namespace host {

// The boxes of the bounded segments in a frame turned so that `axis` points along +x (the world's frame: (1, 0)),
// each given to `box` with its segment's index; the unbounded segments (rays, lines) are gathered apart, and so is
// a segment whose box is not finite (no index may hold one: Boost's R-tree asserts on it). Answers the union of the
// boxes.
Extents2d visitSegmentBoxes(const std::vector<Curve2d>& segments, const Vector2d& axis,
                            FunctionRef<void(const Extents2d&, int)> box, std::vector<int>& unbounded);
// How much index boxes of figures within `bounds` are grown: a small fraction of the coordinates' size, far above
// any meeting tolerance, so that searches need no tolerance of their own.
double indexPadding(const Extents2d& bounds);

class SegmentIndex {
public:
    explicit SegmentIndex(const std::vector<Curve2d>& segments);
    ~SegmentIndex();
    SegmentIndex(const SegmentIndex&) = delete;
    SegmentIndex& operator=(const SegmentIndex&) = delete;

    // The union of the indexed (padded) boxes; empty when nothing was indexed.
    const Extents2d& bounds() const { return bounds_; }
    // Segments whose box overlaps the given box.
    void query(const Extents2d& box, FunctionRef<void(int)> visit) const;
    // Segments whose box a straight piece (segment, ray or line) passes through; rays and lines are clipped to the
    // bounds first, so they are found without scanning every segment.
    void query(const Linear2d& piece, FunctionRef<void(int)> visit) const;
    // Segments not indexed because they are unbounded (rays, lines) or their boxes are not finite.
    const std::vector<int>& unbounded() const { return unbounded_; }

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
    Extents2d bounds_;
    std::vector<int> unbounded_;
};

} // namespace host
