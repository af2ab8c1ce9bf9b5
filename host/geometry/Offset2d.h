#pragma once
// Parallel offsets of polyline segments and of whole polylines. A straight segment is shifted sideways, an arc
// becomes concentric with its radius shrunk on its inner side and grown on its outer; neighbouring offsets are
// joined where their carriers meet, and an offset that collapses or runs backwards once cut back to its joints is
// dropped. Sides: +1 left of the direction of travel, -1 right, 0 undecided.

#include "host/geometry/Curve2d.h"

#include <optional>
#include <vector>

namespace host {

// The offset of a polyline segment (a bounded straight piece or an arc) by d to one side; nothing when the segment
// has no length or an arc's radius reaches zero (it collapses to its centre).
std::optional<Curve2d> offsetSegment(const Curve2d& segment, int side, double d);

// Where offset x is joined to the offset y that follows it: straight carriers at their crossing (none when
// parallel); circles at their meeting point nearer x's end, or, x being a full circle, nearer y's end; a circle x and
// a line y the same; a line x and a circle y nearer y's start, or, y being a full circle, nearer x's start.
std::optional<Point2d> segmentJoint(const Curve2d& x, const Curve2d& y);

// The segment from a new start and/or to a new end on its carrier. An arc whose new ends have passed each other (it
// was cut back beyond its length) runs the other way between them, so that keepsDirection sees the reversal.
Curve2d trimSegment(const Curve2d& segment, const std::optional<Point2d>& start, const std::optional<Point2d>& end);

// Whether an offset segment runs the same way as its source: straight ones when their directions agree and the
// offset has not vanished, arcs when they turn the same way.
bool keepsDirection(const Curve2d& offset, const Curve2d& source);

// The nearest of the segments to p (the first on ties); -1 when there are none.
int nearestSegmentIndex(const Point2d& p, const std::vector<Curve2d>& segments);
// The side of p seen from one segment: a straight one by the exact orientation of p, an arc by whether p lies
// within its circle, or beyond it within or outside its sweep.
int sideOfSegment(const Point2d& p, const Curve2d& segment);

struct OffsetPolyline {
    std::vector<Point2d> vertices;
    std::vector<double> bulges; // one per vertex, the last 0
};

// The offset of an open polyline by d > 0 to the side of sidePoint seen from its nearest segment. Computed in a frame
// anchored at the first vertex, so survey coordinates lose nothing. Nothing when the side is undecided, d is not a
// positive finite length, or every offset segment was dropped.
std::optional<OffsetPolyline> offsetPolyline(const std::vector<Point2d>& vertices, const std::vector<double>& bulges,
                                             const Point2d& sidePoint, double d);

} // namespace host
