#pragma once
// The drawing aids that move a point the user gives: the snap grid (SNAPMODE, with SNAPBASE, SNAPANG and
// SNAPUNIT) and ortho (ORTHOMODE: square to SNAPANG from the rubber band's base). All in user coordinates.

#include "host/application/SystemVariables.h"
#include "host/geometry/Vectors.h"

namespace host {

struct DrawingAids {
    bool snap = false;
    bool ortho = false;
    double angle = 0.0;
    Point2d base;
    Vector2d spacing;

    static DrawingAids fromVariables(const SystemVariables& variables);

    // The point snapped to the grid, then held square to the base (snapping first keeps ortho's promise
    // exact when the base is off the grid). A grid axis with a spacing that is not positive does not snap;
    // without a base ortho does nothing; z is kept.
    Point3d apply(const Point3d& point, const Point3d* rubberBase) const;
};

} // namespace host
