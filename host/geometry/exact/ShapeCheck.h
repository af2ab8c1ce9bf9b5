#pragma once
// Shapes made fit for the booleans: every loop cleaned, outer loops counter-clockwise and holes clockwise,
// holes inside their outer loop and apart from each other; and faces made from loops nested any way.

#include "host/geometry/exact/ExactStatus.h"
#include "host/geometry/exact/Shape.h"

#include <vector>

namespace host::exact {

struct ShapeResult {
    Fault fault; // Ok, or the first refusal with the face and loop it concerns
    Shape shape; // empty when refused
};

ShapeResult checkShape(const Shape& shape);

// Faces from loops given in any order and sense (a hatch's loops, or the lobes of a boundary): loops at
// even nesting levels become outer loops, those at odd levels holes of the loop directly around them.
ShapeResult facesFromNesting(const std::vector<Loop>& loops);

} // namespace host::exact
