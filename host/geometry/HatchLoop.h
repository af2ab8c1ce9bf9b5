#pragma once
// The loops of a hatch in its plane's coordinates, in the two forms drawing files know: the polyline form
// (vertices with bulges) and the edge form (lines, circular and elliptical arcs, each running its own way). What
// areas, nesting and pattern lines need of them, and the loops that boundary curves form.

#include "host/geometry/Composite2d.h"
#include "host/geometry/PlaneProjection.h"
#include "host/geometry/exact/Shape.h"

#include <optional>
#include <vector>

namespace host {

// Bits of a loop's type word.
inline constexpr int kLoopDefault = 0;
inline constexpr int kLoopExternal = 1;
inline constexpr int kLoopPolyline = 2;
inline constexpr int kLoopDerived = 4;
inline constexpr int kLoopTextbox = 8;
inline constexpr int kLoopOutermost = 16;

// Edge types as drawing files number them.
inline constexpr int kEdgeLine = 1;
inline constexpr int kEdgeCircularArc = 2;
inline constexpr int kEdgeEllipticalArc = 3;
int edgeType(const Curve2d& edge);
// Whether an arc or elliptical edge runs counter-clockwise (an ellipse's mirrored minor axis counts).
bool isCounterClockwise(const Curve2d& edge);

struct HatchLoop {
    int type = kLoopDefault;
    // Polyline form (type has kLoopPolyline): always closed; bulges missing from a shorter list are 0.
    std::vector<Point2d> vertices;
    std::vector<double> bulges;
    // Edge form: bounded pieces in order, each starting where the one before ends; an arc's or ellipse's sweep
    // is negative when it runs clockwise.
    std::vector<Curve2d> edges;

    bool isPolyline() const { return (type & kLoopPolyline) != 0; }
    double bulgeAt(std::size_t i) const { return i < bulges.size() ? bulges[i] : 0.0; }
};

// Every value finite, every edge bounded, no more bulges than vertices, and something to draw (a vertex of a
// polyline loop, an edge of an edge loop).
bool isWellFormed(const HatchLoop& loop);

// The loop's pieces in order: the polyline form's segments from their bulges, or the edges.
std::vector<Curve2d> loopPieces(const HatchLoop& loop);

// What the exact kernel needs of a loop: a closed chain of bulge vertices for nesting (elliptical edges stood in
// for by chords) and the loop's exact signed area (elliptical edges by their own closed form). Nothing when the
// loop is not well formed or its edges leave a gap.
struct LoopOutline {
    exact::Loop loop;
    double signedArea = 0.0;
};
std::optional<LoopOutline> loopOutline(const HatchLoop& loop);

// Edges of one loop join when they are this close, relative to the loop's size (or within the point tolerance):
// drawing files give arcs by centre and angles, whose ends carry rounding.
inline constexpr double kEdgeJoinTolerance = 1e-9;

Extents2d loopExtents(const HatchLoop& loop);

// The loop's image under a map that keeps circles circles; a mirroring map reverses every arc's sense.
HatchLoop mappedLoop(const HatchLoop& loop, const PlanMap& map);

// The loops that boundary curves form, the curves given by their plan forms in the hatch's plane in any order and
// direction: a lone closed curve of lines and arcs (a closed polyline) keeps the polyline form; a whole circle or
// ellipse is an edge loop of its own; other curves are chained end to end into edge loops. Each loop gets `type`
// (with kLoopPolyline added in the polyline form). Nothing when a curve is unbounded or takes part in no loop.
struct BoundaryLoop {
    HatchLoop loop;
    std::vector<std::size_t> curves; // the curves it was made of, in the order it runs through them
};
std::optional<std::vector<BoundaryLoop>> loopsFromBoundary(const std::vector<Composite2d>& curves, int type);

} // namespace host
