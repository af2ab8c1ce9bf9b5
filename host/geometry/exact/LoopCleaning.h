#pragma once
// Loops made fit for exact areas and booleans: non-finite and out-of-range values refused, zero-length
// edges and repeated vertices dropped, arcs too flat to tell from their chord straightened, neighbours on
// one line or one circle joined (spikes vanish with them), loops that cross or touch themselves refused.

#include "host/geometry/exact/ExactStatus.h"
#include "host/geometry/exact/Shape.h"

#include <cstddef>
#include <vector>

namespace host::exact {

enum class LoopSense { AsGiven, CounterClockwise, Clockwise };

struct CleanedLoop {
    Fault fault;                          // status and the input vertex where the fault begins
    Loop loop;                            // the cleaned loop, empty when refused
    double area = 0.0;                    // its signed area after orienting
    std::vector<std::size_t> inputVertex; // for each vertex of `loop`, the input vertex it came from
};

// Cleans with the point tolerance at the loop's own coordinates.
CleanedLoop cleanLoop(const Loop& loop, LoopSense sense = LoopSense::AsGiven);
// Cleans with a tolerance shared by a set of loops (that of their largest coordinate), so that every loop
// of a face or hatch is judged alike.
CleanedLoop cleanLoopWithin(const Loop& loop, LoopSense sense, double tol);

// The first stage alone, for checking many loops against each other at once: refusals of values, edges
// dropped and joined; no crossing check, no area check, no orientation.
CleanedLoop tidyLoop(const Loop& loop, double tol);
// Whether a tidied loop that crosses nothing encloses more than the tolerance band along its boundary.
bool enclosesArea(const CleanedLoop& loop, double tol);

// Largest absolute coordinate of the loop's vertices (NaN when one is not finite).
double largestCoordinate(const Loop& loop);

} // namespace host::exact
