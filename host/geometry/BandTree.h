#pragma once
// A packed 1D tree over the y ranges of boxes, for queries that are thin bands of y (straight probes along the x
// axis of the frame the boxes are in): leaves sorted by the middle of their range, grouped by a fanout into
// parents up to a root level, two comparisons per node. All levels live in one array and a leaf carries its x range
// and id beside its y range, so a search touches few cache lines. In front of the tree, a grid of equal y buckets
// lists the leaves meeting each bucket: a band inside one bucket is one scan of a few leaves, without a descent.
// Built once; queries do not change it.

#include "host/geometry/Extents.h"
#include "host/geometry/FunctionRef.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace host {

class BandTree {
public:
    BandTree() = default;
    // Boxes with their ids.
    explicit BandTree(const std::vector<std::pair<Extents2d, int>>& boxes);

    // The ids of the boxes meeting [x0, x1] x [y0, y1].
    void query(double x0, double x1, double y0, double y1, FunctionRef<void(int)> visit) const;

private:
    struct Range {
        double lo, hi;
    };
    struct Leaf {
        double lo, hi, xlo, xhi; // y range first: the band test reads it, the x test only on a match
        int id;
    };
    std::size_t bucketOf(double y) const;
    void buildGrid();
    std::size_t levelSize(std::size_t level) const;
    void visitLeaves(const Leaf* first, const Leaf* end, double x0, double x1, double y0, double y1,
                     FunctionRef<void(int)> visit) const;

    std::vector<Leaf> leaves_;
    std::vector<Range> nodes_;            // every level above the leaves, the lowest first
    std::vector<std::size_t> levelStart_; // where level k (from 1) begins in nodes_, at [k - 1]
    double gridLo_ = 0.0, gridHi_ = 0.0, gridScale_ = 0.0;
    std::size_t buckets_ = 0;
    std::vector<char> bucketFull_;         // 1: left to the tree
    std::vector<std::size_t> bucketStart_; // bucket b's leaves are bucketLeaves_[bucketStart_[b], bucketStart_[b + 1])
    std::vector<Leaf> bucketLeaves_;
};

} // namespace host
