#pragma once
// Region booleans with exact arithmetic behind a plain-double interface: unite, intersect and subtract
// shapes bounded by straight edges and circular arcs. Inputs are checked and cleaned first (a refusal
// names the operand, face, loop and vertex); results come back as clean loops with bulges.

#include "host/geometry/exact/ShapeCheck.h"

#include <vector>

namespace host::exact {

enum class BooleanOperation {
    Unite,
    Intersect,
    Subtract, // the first shape less the second
};

ShapeResult combineShapes(const Shape& first, const Shape& second, BooleanOperation operation);

// The union of any number of shapes at once (fault.operand is the index in the list).
ShapeResult uniteShapes(const std::vector<Shape>& shapes);

} // namespace host::exact
