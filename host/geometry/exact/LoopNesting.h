#pragma once
// Which loop lies inside which: for each loop of a set the smallest loop around it, whatever the order
// and the senses in which the loops were given. Loops must not cross each other (touching at points is
// allowed). One packed R-tree of the loops' pieces and one ray per loop: about n log n for n edges.

#include "host/geometry/exact/ExactStatus.h"
#include "host/geometry/exact/LoopCrossing.h"
#include "host/geometry/exact/Shape.h"

#include <vector>

namespace host::exact {

inline constexpr long kNoParent = -1;

// Loops that cross neither themselves nor each other; absAreas[k] is the area of loop k by magnitude.
// parent[k] is the smallest loop that contains loop k, or kNoParent.
std::vector<long> enclosingLoops(const LoopEdges& loops, const std::vector<double>& absAreas);

// Depth of each loop below the outermost ones (0 for a loop inside no other).
std::vector<int> nestingDepths(const std::vector<long>& parent);

struct Nesting {
    Fault fault;                                       // the first loop refused (by cleaning, or crossing another)
    std::vector<Loop> loops;                           // cleaned, in the input's order and senses
    std::vector<double> areas;                         // signed areas of the cleaned loops
    std::vector<std::vector<std::size_t>> inputVertex; // per cleaned loop, as CleanedLoop::inputVertex
    std::vector<long> parent;                          // smallest loop around each, or kNoParent
    std::vector<int> depth;                            // 0 for the outermost
};

// Cleans every loop with one shared tolerance, refuses loops that cross each other, and nests them.
Nesting nestLoops(const std::vector<Loop>& loops);

} // namespace host::exact
