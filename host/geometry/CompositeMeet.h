#pragma once
// Where composites meet each other or a straight probe, through their prepared indexes: about (n + m) log(n + m)
// plus the number of close pairs, not n m.

#include "host/geometry/PreparedComposite.h"

#include <vector>

namespace host {

// A point where two curves meet, with the parameter along each (in each curve's own convention).
struct CurveHit {
    Point2d point;
    double paramA = 0.0;
    double paramB = 0.0;
};

// All points where two composites meet, ordered along a, coincident points once. extendA / extendB extend an
// open composite's end segments (closed ones are never extended).
std::vector<CurveHit> intersectComposites(const PreparedComposite& a, bool extendA, const PreparedComposite& b,
                                          bool extendB);
// Whether two composites meet at all: the search stops at the first point found.
bool compositesMeet(const PreparedComposite& a, bool extendA, const PreparedComposite& b, bool extendB);
// The same for composites met once: both are prepared for the call.
std::vector<CurveHit> intersectComposites(const Composite2d& a, bool extendA, const Composite2d& b, bool extendB);

// Where a straight probe (segment, ray or line) meets a composite (its end segments extended when extend and
// open): ordered along the probe, coincident points once. A ray costs a search along its path, not a scan.
struct ProbeHit {
    Point2d point;
    double uProbe = 0.0;
    double param = 0.0; // on the composite
};
std::vector<ProbeHit> probeComposite(const PreparedComposite& c, bool extend, const Linear2d& probe);

// How many times the composite crosses a ray from one side of its line to the other, ahead of its base: the count
// whose parity tells inside from outside. A vertex on the ray's line counts as lying on its right (half-open), so a
// ray through a vertex where the boundary crosses counts once and one where it only touches counts twice or not at
// all; sides of vertices are decided exactly (Orientation.h).
int rayCrossingCount(const PreparedComposite& c, const Linear2d& ray);

} // namespace host
