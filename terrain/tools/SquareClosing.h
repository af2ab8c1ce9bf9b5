#pragma once
// Closing a figure square: the closing side runs at right angles to the first side.

#include "terrain/core/Values.h"

#include <vector>

namespace terrain::detail {

// Vertices V0 ... Vn-1 (n >= 3, world) with one bulge per vertex. The line p through V0 square to the first side
// either meets the last side as drawn (its end is moved there, straight) or meets the line through Vn-1 parallel
// to the first side (that point is added, straight); when it meets neither the figure stays as it is. Plan.
void closeSquare(std::vector<Point3>& vertices, std::vector<double>& bulges);

} // namespace terrain::detail
