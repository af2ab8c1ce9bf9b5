#pragma once
// Hatch pattern lines: families of parallel dashed lines, clipped to the filled part of a set of loops of lines,
// arcs and elliptical arcs. What a hatch draws and what exploding it gives.

#include "host/geometry/Curve2d.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace host {

// One family of a pattern: lines at `angle` (radians) through `base`, each next line displaced by `offset`
// (x along the line, y across it), drawn with `dashes` (a positive length a dash, a negative one a gap, 0 a dot;
// none: a continuous line). A pattern of several families draws them all.
struct PatternLine {
    double angle = 0.0;
    Point2d base;
    Vector2d offset;
    std::vector<double> dashes;
};

// The family as drawn with a pattern scale and angle, about an origin: lengths scaled, the family turned about
// the origin by `angle`, then moved by the origin.
PatternLine placedPatternLine(const PatternLine& line, double scale, double angle, const Point2d& origin);

struct PatternPiece {
    Point2d start;
    Point2d end; // the start again for a dot
};

// The pieces of the families' lines inside the filled part of the loops: a point is filled when it lies inside an
// odd number of the loops (callers pass the loops their island style draws). Nothing when the lines, dashes and
// gaps walked would exceed `maxSteps`: a pattern too dense for its area.
std::optional<std::vector<PatternPiece>> patternPieces(const std::vector<std::vector<Curve2d>>& loops,
                                                       const std::vector<PatternLine>& lines, std::size_t maxSteps);

} // namespace host
