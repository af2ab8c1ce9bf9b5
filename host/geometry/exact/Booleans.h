#pragma once
// Region booleans with exact arithmetic behind a plain-double interface: unite, intersect and subtract
// shapes bounded by straight edges and circular arcs. Inputs are checked and cleaned first (a refusal
// names the operand, face, loop and vertex); results come back as clean loops with bulges.

#include "host/geometry/exact/ShapeCheck.h"

#include <memory>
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

// A shape in the exact kernel's own form, opaque to callers. Chained booleans on it neither rebuild their
// operands from doubles nor round what lies between: a region keeps one while it is unchanged. Immutable,
// so copies share it; like the rest of the kernel it is used from one thread.
class ExactShape;
using ExactShapePtr = std::shared_ptr<const ExactShape>;

struct ExactResult {
    Fault fault;
    ExactShapePtr shape; // null when refused
};

// Checks and cleans the shape (as checkShape does), then builds its exact form.
ExactResult exactShapeOf(const Shape& shape);
// The same for a shape that checkShape has already accepted as it stands (its loops cleaned and oriented).
ExactResult exactShapeOfChecked(const Shape& checked);
ExactResult combineExact(const ExactShape& first, const ExactShape& second, BooleanOperation operation);
// Null entries are refused (fault.operand is the index in the list).
ExactResult uniteExact(const std::vector<ExactShapePtr>& shapes);
// The exact shape rounded to doubles once, as combineShapes gives its results.
ShapeResult roundedShape(const ExactShape& shape);
bool isEmpty(const ExactShape& shape);

} // namespace host::exact
