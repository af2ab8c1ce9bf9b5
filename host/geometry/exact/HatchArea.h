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

} // namespace host::exact
