#pragma once
// Boundary cycles of a boolean's result, as the exact kernel hands them over (chains of x-monotone
// pieces rounded to doubles), turned back into CAD loops: split where a cycle passes one point twice,
// and neighbouring pieces on one line or one circle joined into one edge with its bulge.

#include "host/geometry/exact/Shape.h"

#include <vector>

namespace host::exact {

struct BoundaryPiece {
    double x = 0.0, y = 0.0;   // start; the piece ends where the next piece of its cycle starts
    double cx = 0.0, cy = 0.0; // centre of an arc
    int turn = 0;              // 0 straight, +1 counter-clockwise arc, -1 clockwise arc (at most half a circle)
};

// One cycle as simple loops, in the cycle's sense; slivers without area are dropped.
std::vector<Loop> loopsFromPieces(const std::vector<BoundaryPiece>& cycle);

// The faces of one result polygon: its outer cycle first, then its hole cycles.
std::vector<Face> facesFromCycles(const std::vector<std::vector<BoundaryPiece>>& cycles);

} // namespace host::exact
