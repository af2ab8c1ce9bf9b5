#pragma once
// A coarse grid over a closed curve's box that knows, for each cell no segment comes near, whether it lies inside.
// A point or a whole piece within such cells is answered by a lookup instead of rays: most of what a drawing asks
// about a site boundary lies well inside or well outside it.

#include "host/geometry/Curve2d.h"
#include "host/geometry/Extents.h"
#include "host/geometry/FunctionRef.h"

#include <optional>
#include <vector>

namespace host {

class InsideGrid {
public:
    // Cells touched by a segment's box, padded as the segment index pads it, are near; every other cell is free,
    // and each run of free cells along a row is labelled by `inside` at the centre of its first cell (cells of one
    // run are joined by their shared sides, which no segment comes near). With an unbounded segment, a box that is
    // not finite or no segments, no cell is free.
    InsideGrid(const std::vector<Curve2d>& segments, FunctionRef<bool(const Point2d&)> inside);

    // Inside (true) or outside (false) when every cell the box touches is free and they agree (beyond the grid is
    // outside); nothing when the box comes near the curve, or is empty or not finite.
    std::optional<bool> sideOf(const Extents2d& box) const;

private:
    enum class Cell : unsigned char { Outside, Inside, Near };
    // The columns (or rows) from lo to hi along one axis, clamped to the grid; false when [lo, hi] misses it.
    bool span(double lo, double hi, double origin, double cell, int count, int& first, int& last) const;
    Cell& at(int column, int row) { return cells_[static_cast<size_t>(row) * columns_ + column]; }
    Cell at(int column, int row) const { return cells_[static_cast<size_t>(row) * columns_ + column]; }

    Extents2d bounds_;
    int columns_ = 0, rows_ = 0;
    double cellWidth_ = 0.0, cellHeight_ = 0.0;
    std::vector<Cell> cells_; // row after row; empty when the grid answers nothing
};

} // namespace host
