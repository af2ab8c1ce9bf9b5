#pragma once
// Circular arcs by construction, for drawing tools: the arc through three points, and the arc that leaves a start
// point along a given direction and ends at a given point. Both work relative to their first point, so survey
// coordinates (x ~ 3.5e6) lose nothing, and name every degenerate case.

#include "host/geometry/Curve2d.h"

namespace host {

enum class ThreePointCase {
    Arc,       // a circular arc from p1 through p2 to p3
    Collinear, // p2 lies on the line p1 p3 within the global tolerance: the circle would be that line
    Coincident // two of them are one point within the global tolerance
};

struct ThreePointArc {
    ThreePointCase kind = ThreePointCase::Collinear;
    Arc2d arc;          // starts at p1; sweep positive counter-clockwise, up to a whole turn less
    double bulge = 0.0; // of the arc as a polyline segment from p1 to p3
};

ThreePointArc arcThroughPoints(const Point2d& p1, const Point2d& p2, const Point2d& p3);

enum class TangentArcCase {
    Ahead,     // the end lies on the direction's line ahead of the start: straight
    Behind,    // on the line behind the start: straight, against the direction
    Left,      // an arc turning counter-clockwise
    Right,     // an arc turning clockwise
    ZeroLength // the end is the start within the global tolerance
};

struct TangentArc {
    TangentArcCase kind = TangentArcCase::ZeroLength;
    double bulge = 0.0;    // of the segment from start to end: 0 straight, tan of half the turn otherwise
    Vector2d endDirection; // unit direction of travel at the end (Behind: from start to end; ZeroLength: zero)
};

// The end is on the line when its distance from the line is within the global tolerance at the points' size.
TangentArc tangentArc(const Point2d& start, double direction, const Point2d& end);

} // namespace host
