#pragma once
// A packed 1D tree over the y ranges of boxes, for queries that are thin bands of y (straight probes along the x
// axis of the frame the boxes are in): leaves sorted by the middle of their range, grouped by a fanout into
// parents up to a root level, two comparisons per node. All levels live in one array and a leaf carries its x range
// and id beside its y range, so a search touches few cache lines. In front of the tree, a grid of equal y buckets
// lists the leaves meeting each bucket: a band inside one bucket is one scan of a few leaves, without a descent.
// Built once; queries do not change it.

#include "host/geometry/Extents.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace host {

class BandTree {
public:
    BandTree() = default;
    // Boxes with their ids.
    explicit BandTree(const std::vector<std::pair<Extents2d, int>>& boxes);

    // The ids of the boxes meeting [x0, x1] x [y0, y1], each given to visit(int); inline, as searches run by the
    // hundred thousand.
    template <class Visit>
    void query(double x0, double x1, double y0, double y1, const Visit& visit) const;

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
    template <class Visit>
    void visitLeaves(const Leaf* first, const Leaf* end, double x0, double x1, double y0, double y1,
                     const Visit& visit) const;
    // Children per node: 8 measured best here (4 and 16 within noise, 2 clearly slower).
    static constexpr std::size_t kFanout = 8;
    // Room for the search stack: fanout per level for 64 levels (more than 4^32 boxes).
    static constexpr std::size_t kStackSize = kFanout * 64;

    std::vector<Leaf> leaves_;
    std::vector<Range> nodes_;            // every level above the leaves, the lowest first
    std::vector<std::size_t> levelStart_; // where level k (from 1) begins in nodes_, at [k - 1]
    double gridLo_ = 0.0, gridHi_ = 0.0, gridScale_ = 0.0;
    std::size_t buckets_ = 0;
    std::vector<char> bucketFull_;         // 1: left to the tree
    std::vector<std::size_t> bucketStart_; // bucket b's leaves are bucketLeaves_[bucketStart_[b], bucketStart_[b + 1])
    std::vector<Leaf> bucketLeaves_;
};

template <class Visit>
void BandTree::visitLeaves(const Leaf* first, const Leaf* end, double x0, double x1, double y0, double y1,
                           const Visit& visit) const
{
    for (const Leaf* l = first; l != end; ++l)
        if (l->hi >= y0 && l->lo <= y1 && l->xhi >= x0 && l->xlo <= x1)
            visit(l->id);
}

template <class Visit>
void BandTree::query(double x0, double x1, double y0, double y1, const Visit& visit) const
{
    if (leaves_.empty())
        return;
    if (!bucketStart_.empty() && y0 >= gridLo_ && y1 <= gridHi_) {
        if (const std::size_t b = bucketOf(y0); b == bucketOf(y1) && !bucketFull_[b]) {
            visitLeaves(bucketLeaves_.data() + bucketStart_[b], bucketLeaves_.data() + bucketStart_[b + 1], x0, x1, y0,
                        y1, visit);
            return;
        }
    }
    // Levels are numbered from 1 (just above the leaves); the top one has at most kFanout nodes.
    const std::size_t levels = levelStart_.size();
    if (levels == 0) {
        visitLeaves(leaves_.data(), leaves_.data() + leaves_.size(), x0, x1, y0, y1, visit);
        return;
    }
    // Depth-first with a fixed stack: at most (fanout - 1) waiting siblings per level plus the top level.
    struct Pending {
        std::uint32_t level, index; // left uninitialised on purpose: the stack is not cleared per query
    };
    std::array<Pending, kStackSize> stack;
    std::size_t depth = 0;
    const auto stackChildren = [&](std::size_t level, std::size_t first, std::size_t end) {
        const Range* base = nodes_.data() + levelStart_[level - 1];
        for (std::size_t k = end; k-- > first;)
            if (base[k].hi >= y0 && base[k].lo <= y1) // children are tested before they are stacked
                stack[depth++] = {static_cast<std::uint32_t>(level), static_cast<std::uint32_t>(k)};
    };
    stackChildren(levels, 0, levelSize(levels));
    while (depth > 0) {
        const auto [level, i] = stack[--depth];
        const std::size_t first = static_cast<std::size_t>(i) * kFanout;
        if (level == 1) {
            const std::size_t end = std::min(leaves_.size(), first + kFanout);
            visitLeaves(leaves_.data() + first, leaves_.data() + end, x0, x1, y0, y1, visit);
        } else {
            stackChildren(level - 1, first, std::min(levelSize(level - 1), first + kFanout));
        }
    }
}

} // namespace host
