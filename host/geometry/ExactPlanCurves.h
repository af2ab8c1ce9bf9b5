#pragma once
// Host plan curves handed to the exact-area kernel: a composite's straight pieces and circular arcs go in
// exactly (arcs by their bulge); elliptical pieces, which the kernel does not know, are refused or stood in
// for by chords that keep within a small fraction of the ellipse's size.

#include "host/geometry/Composite2d.h"
#include "host/geometry/exact/CurveLoops.h"

#include <optional>
#include <vector>

namespace host {

// Chords stray from an elliptical arc by at most this fraction of its major radius: far below what a drawing
// shows, and a few hundred chords a whole turn.
inline constexpr double kEllipseChordTolerance = 1e-5;

enum class EllipticPieces { Refuse, Chords };

// The composite as a chain of bulge vertices; a closed composite stays closed (a whole circle becomes two half
// circles). Nothing for an unbounded or empty composite, or one with elliptical pieces when they are refused.
std::optional<exact::PlanCurve> exactCurveOf(const Composite2d& curve, EllipticPieces ellipses);

// Points on the elliptical arc from its start to its end (both included), at most kEllipseChordTolerance of
// its major radius from the arc between neighbours.
std::vector<Point2d> ellipseChordPoints(const Ellipse2d& ellipse);

} // namespace host
