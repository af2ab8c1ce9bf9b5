#include "host/geometry/InsideGrid.h"

#include "host/geometry/SegmentIndex.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
// About this many cells per segment, within these limits: fine enough that a piece a few segments long away from
// the curve lies in free cells, coarse enough to be built in the time of the band indexes.
constexpr double kCellsPerSegment = 16.0;
constexpr double kFewestCells = 64.0;
constexpr double kMostCells = 65536.0;
} // namespace

InsideGrid::InsideGrid(const std::vector<Curve2d>& segments, FunctionRef<bool(const Point2d&)> inside)
{
    std::vector<int> unbounded;
    std::vector<Extents2d> boxes;
    boxes.reserve(segments.size());
    const Extents2d all = visitSegmentBoxes(
        segments, Vector2d(1.0, 0.0), [&](const Extents2d& box, int) { boxes.push_back(box); }, unbounded);
    if (!unbounded.empty() || all.isEmpty())
        return;
    const double pad = indexPadding(all);
    bounds_ = all.grown(pad);
    const int side = static_cast<int>(std::ceil(
        std::sqrt(std::clamp(kCellsPerSegment * static_cast<double>(segments.size()), kFewestCells, kMostCells))));
    cellWidth_ = (bounds_.max.x - bounds_.min.x) / side;
    cellHeight_ = (bounds_.max.y - bounds_.min.y) / side;
    if (!(cellWidth_ > 0.0) || !(cellHeight_ > 0.0) || !std::isfinite(cellWidth_) || !std::isfinite(cellHeight_))
        return;
    columns_ = rows_ = side;
    cells_.assign(static_cast<size_t>(columns_) * rows_, Cell::Outside);
    for (const Extents2d& box : boxes) {
        const Extents2d padded = box.grown(pad);
        int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
        if (span(padded.min.x, padded.max.x, bounds_.min.x, cellWidth_, columns_, c0, c1) &&
            span(padded.min.y, padded.max.y, bounds_.min.y, cellHeight_, rows_, r0, r1))
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    at(c, r) = Cell::Near;
    }
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            if (at(c, r) == Cell::Near)
                continue;
            if (c > 0 && at(c - 1, r) != Cell::Near) {
                at(c, r) = at(c - 1, r);
                continue;
            }
            const Point2d centre(bounds_.min.x + (c + 0.5) * cellWidth_, bounds_.min.y + (r + 0.5) * cellHeight_);
            at(c, r) = inside(centre) ? Cell::Inside : Cell::Outside;
        }
}

bool InsideGrid::span(double lo, double hi, double origin, double cell, int count, int& first, int& last) const
{
    // Clamped as doubles before the conversion: a coordinate far beyond the grid must not overflow an int.
    const double a = std::floor((lo - origin) / cell), b = std::floor((hi - origin) / cell);
    if (!(a <= b) || b < 0.0 || a > count - 1)
        return false;
    first = static_cast<int>(std::max(a, 0.0));
    last = static_cast<int>(std::min(b, static_cast<double>(count - 1)));
    return true;
}

std::optional<bool> InsideGrid::sideOf(const Extents2d& box) const
{
    if (cells_.empty() || box.isEmpty() || !isFinite(box.min) || !isFinite(box.max))
        return std::nullopt;
    if (!box.overlaps(bounds_))
        return false;
    int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    if (!span(box.min.x, box.max.x, bounds_.min.x, cellWidth_, columns_, c0, c1) ||
        !span(box.min.y, box.max.y, bounds_.min.y, cellHeight_, rows_, r0, r1))
        return std::nullopt; // only by rounding at the grid's edge
    const bool beyond = box.min.x < bounds_.min.x || box.max.x > bounds_.max.x || box.min.y < bounds_.min.y ||
                        box.max.y > bounds_.max.y;
    const Cell side = beyond ? Cell::Outside : at(c0, r0);
    if (side == Cell::Near)
        return std::nullopt;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (at(c, r) != side)
                return std::nullopt;
    return side == Cell::Inside;
}

} // namespace host
