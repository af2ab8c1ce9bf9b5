#include "host/geometry/BandTree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace host {

namespace {
// The bucket grid has one bucket per leaf and is kept only while the leaves span at most this many buckets each
// on average (about 3 for smooth outlines; long spanning segments exceed it, and then the tree alone answers, so
// building and memory stay linear); a bucket meeting more leaves than the second leaves its bands to the tree.
constexpr std::size_t kGridMaxCopiesPerLeaf = 8;
constexpr std::size_t kGridMaxPerBucket = 64;
} // namespace

BandTree::BandTree(const std::vector<std::pair<Extents2d, int>>& boxes)
{
    leaves_.reserve(boxes.size());
    for (const auto& [box, id] : boxes)
        leaves_.push_back({box.min.y, box.max.y, box.min.x, box.max.x, id});
    std::sort(leaves_.begin(), leaves_.end(), [](const Leaf& a, const Leaf& b) { return a.lo + a.hi < b.lo + b.hi; });
    // Level 1 groups the leaves; each further level groups the one below, until a level fits one node.
    std::vector<Range> below;
    below.reserve(leaves_.size());
    for (const Leaf& l : leaves_)
        below.push_back({l.lo, l.hi});
    while (below.size() > kFanout) {
        std::vector<Range> up;
        for (std::size_t i = 0; i < below.size(); i += kFanout) {
            Range r = below[i];
            for (std::size_t k = i + 1; k < std::min(below.size(), i + kFanout); ++k)
                r = {std::min(r.lo, below[k].lo), std::max(r.hi, below[k].hi)};
            up.push_back(r);
        }
        levelStart_.push_back(nodes_.size());
        nodes_.insert(nodes_.end(), up.begin(), up.end());
        below = std::move(up);
    }
    buildGrid();
}

// Monotone in y, so a leaf [lo, hi] is listed in every bucket from bucketOf(lo) to bucketOf(hi).
std::size_t BandTree::bucketOf(double y) const
{
    const double at = (y - gridLo_) * gridScale_;
    if (!(at > 0.0))
        return 0;
    return at >= static_cast<double>(buckets_ - 1) ? buckets_ - 1 : static_cast<std::size_t>(at);
}

// Buckets crowded by many leaves (a cluster of short segments, the flat top of a dense circle) list none and send
// their bands to the tree; the grid is dropped when long segments would copy leaves too often.
void BandTree::buildGrid()
{
    gridLo_ = std::numeric_limits<double>::infinity();
    gridHi_ = -gridLo_;
    for (const Leaf& l : leaves_) {
        gridLo_ = std::min(gridLo_, l.lo);
        gridHi_ = std::max(gridHi_, l.hi);
    }
    buckets_ = leaves_.size();
    if (!(gridHi_ > gridLo_) || !std::isfinite(gridHi_ - gridLo_))
        return;
    gridScale_ = static_cast<double>(buckets_) / (gridHi_ - gridLo_);
    // Filling walks every bucket a leaf spans, crowded ones included: leaves spanning a large share of the height
    // (long segments, or a polyline that wanders along the probe direction) would make that quadratic.
    std::size_t spans = 0;
    for (const Leaf& l : leaves_)
        spans += bucketOf(l.hi) - bucketOf(l.lo) + 1;
    if (spans > kGridMaxCopiesPerLeaf * leaves_.size())
        return;
    std::vector<std::int64_t> change(buckets_ + 1, 0);
    for (const Leaf& l : leaves_) {
        ++change[bucketOf(l.lo)];
        --change[bucketOf(l.hi) + 1];
    }
    bucketStart_.assign(buckets_ + 1, 0);
    bucketFull_.assign(buckets_, 0);
    std::int64_t inBucket = 0;
    for (std::size_t b = 0; b < buckets_; ++b) {
        inBucket += change[b];
        const std::size_t listed = static_cast<std::size_t>(inBucket);
        bucketFull_[b] = listed > kGridMaxPerBucket;
        bucketStart_[b + 1] = bucketStart_[b] + (bucketFull_[b] ? 0 : listed);
    }
    bucketLeaves_.resize(bucketStart_.back());
    std::vector<std::size_t> next(bucketStart_.begin(), bucketStart_.end() - 1);
    for (const Leaf& l : leaves_)
        for (std::size_t b = bucketOf(l.lo), last = bucketOf(l.hi); b <= last; ++b)
            if (!bucketFull_[b])
                bucketLeaves_[next[b]++] = l;
}

std::size_t BandTree::levelSize(std::size_t level) const
{
    return (level < levelStart_.size() ? levelStart_[level] : nodes_.size()) - levelStart_[level - 1];
}

} // namespace host
