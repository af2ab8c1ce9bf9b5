#pragma once
// The area a hatch covers, exact with arcs: loops nested geometrically (whatever their order, their
// senses, or which one the caller marked outermost), islands subtracted once, and the island style
// deciding which nesting levels are filled.

#include "host/geometry/exact/ExactStatus.h"
#include "host/geometry/exact/Shape.h"

#include <vector>

namespace host::exact {

enum class IslandStyle {
    Normal, // levels alternate: outermost filled, islands not, islands within islands filled, ...
    Outer,  // only the outermost level is filled: outermost loops less the islands directly inside them
    Ignore, // islands ignored: the outermost loops filled whole
};

struct AreaResult {
    Fault fault; // fault.loop is the index in the given list
    double area = 0.0;
};

AreaResult hatchArea(const std::vector<Loop>& loops, IslandStyle style = IslandStyle::Normal);

// How each loop counts in that area, by its nesting and the style: +1 filled, -1 cut out of the loop around
// it, 0 not drawn. For callers whose loops carry more than the kernel sees (an elliptical edge stood in for by
// chords): they nest the stand-ins and weigh their own exact areas.
struct LoopWeights {
    Fault fault;
    std::vector<double> weights; // in the given order; empty when refused
};

LoopWeights hatchLoopWeights(const std::vector<Loop>& loops, IslandStyle style = IslandStyle::Normal);

} // namespace host::exact
