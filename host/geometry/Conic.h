#pragma once
// A circular or elliptical piece in its conjugate-diameter form: centre + x cos u + y sin u for u in [0, sweep],
// u the angle travelled. Arcs and elliptical arcs share it, in the plan and lifted into space: their extents,
// their images under the affine maps between planes, their principal axes come from this one form.

#include "host/geometry/Curve2d.h"
#include "host/geometry/Extents.h"

#include <optional>

namespace host {

template <class Point, class Vector>
struct ConicPiece {
    Point centre;
    Vector x, y;
    double sweep = kTwoPi; // in (0, 2pi]

    Point pointAt(double u) const { return centre + x * std::cos(u) + y * std::sin(u); }
};
using ConicPiece2d = ConicPiece<Point2d, Vector2d>;
using ConicPiece3d = ConicPiece<Point3d, Vector3d>;

ConicPiece2d conicOf(const Arc2d& arc);
ConicPiece2d conicOf(const Ellipse2d& ellipse);
// The conic piece of an arc or ellipse; nothing for a straight curve.
std::optional<ConicPiece2d> conicOf(const Curve2d& curve);
// The arc or ellipse (principal axes, same u) of a conic piece; `circular` when it is known to be a circle.
Curve2d principalForm(const ConicPiece2d& conic, bool circular);

// Adds the piece's ends and, on each axis, the points where that coordinate is extreme (tan u = y_k / x_k):
// the exact box of the piece.
void addExtents(Extents2d& box, const ConicPiece2d& conic);
void addExtents(Extents3d& box, const ConicPiece3d& conic);

} // namespace host
