#pragma once
// A curve seen in another plane: the affine map between two planes' coordinates (orthogonal projection), the
// images of plan primitives under it (an arc seen at a slant is an ellipse, found from conjugate diameters), and a
// space curve's plan form in a given plane, prepared for searches.

#include "host/geometry/SpaceCurve.h"

#include <memory>

namespace host {

// The map of plane coordinates of one plane onto another plane's coordinates, along the second plane's normal.
struct PlanMap {
    Point2d origin;  // image of (0, 0)
    Vector2d ex, ey; // images of the unit axes

    static PlanMap between(const Frame& from, const Frame& to);
    Point2d apply(const Point2d& q) const { return origin + ex * q.x + ey * q.y; }
    Vector2d apply(const Vector2d& v) const { return ex * v.x + ey * v.y; }
    // True when the map moves nothing: the two planes' axes agree and they differ only along the normal.
    bool isIdentity() const
    {
        return origin == Point2d(0.0, 0.0) && ex == Vector2d(1.0, 0.0) && ey == Vector2d(0.0, 1.0);
    }
    // True when the map keeps circles circles (lengths and right angles kept, up to a common scale).
    bool isSimilarity() const;
};

// The image of a plan primitive under the map.
Curve2d mapCurve(const Curve2d& c, const PlanMap& m);

// The curve's plan form seen in plane p (coordinates in p's own axes), with the same composite parameters as the
// curve's own form.
Composite2d projectedPlan(const SpaceCurve& c, const Frame& p);

// The same, prepared: the curve's own prepared plan form when p's axes are the curve's plane's moved along the
// normal (a plan curve seen in the world XY plane), else a projection prepared for this use.
std::shared_ptr<const PreparedComposite> preparedPlanIn(const SpaceCurve& c, const Frame& p);

} // namespace host
