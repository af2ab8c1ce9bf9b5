#pragma once
// The closed loops that a list of plan curves forms, as a CAD host's region command finds them: every
// closed curve is a loop of its own; open curves (lines, arcs, open polylines) given in any order and
// direction are chained where their ends meet. Curves that take part in no loop are reported with why.

#include "host/geometry/exact/ExactStatus.h"
#include "host/geometry/exact/Shape.h"

#include <cstddef>
#include <vector>

namespace host::exact {

// A plan curve as a chain of bulge vertices: a segment or an arc has two vertices (the first carries the
// arc's bulge), a polyline any number. A closed curve joins its last vertex to the first with the last
// vertex's bulge; an open one ignores the last bulge.
struct PlanCurve {
    std::vector<LoopVertex> vertices;
    bool closed = false;

    static PlanCurve segment(double x0, double y0, double x1, double y1);
    static PlanCurve arc(double x0, double y0, double x1, double y1, double bulge);
    // A CAD arc: counter-clockwise from the start angle to the end angle (radians) about its centre.
    static PlanCurve arcByCentre(double cx, double cy, double radius, double startAngle, double endAngle);
    static PlanCurve circle(double cx, double cy, double radius);
    static PlanCurve polyline(std::vector<LoopVertex> vertices, bool closed);
};

struct CurveLoop {
    Loop loop;                       // cleaned, counter-clockwise
    std::vector<std::size_t> curves; // the curves that form it, in the order the loop runs through them
};

struct LeftoverCurve {
    std::size_t curve = 0;
    ExactStatus reason = ExactStatus::Open; // Open, Branched, or the refusal of the loop it would have formed
};

struct CurveLoops {
    std::vector<CurveLoop> loops;         // ordered by the lowest curve index each one uses
    std::vector<LeftoverCurve> leftovers; // in ascending curve order
};

// Ends join within the point tolerance at the curves' coordinates.
CurveLoops loopsFromCurves(const std::vector<PlanCurve>& curves);
// Ends join within `joinTolerance` (never less than the point tolerance): for drawings with small gaps.
CurveLoops loopsFromCurves(const std::vector<PlanCurve>& curves, double joinTolerance);

} // namespace host::exact
