#pragma once
// The geometry of a curve entity in space, with the entity's own parameter and its curve queries. A curve takes
// one of two forms: planar curves (arcs, circles, ellipses, 2D and lightweight polylines) keep a plan form in
// their own plane, prepared for searches; straight curves (lines, rays, infinite lines, 3D polylines) keep a
// chain of 3D vertices. Immutable once made. Intersections: SpaceIntersect.h; projections: PlaneProjection.h.

#include "host/geometry/Extents.h"
#include "host/geometry/Frame.h"
#include "host/geometry/PreparedComposite.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace host {

// A planar curve: its plan form in its own plane's coordinates (composite parameters).
struct PlanarForm {
    Frame plane;
    std::shared_ptr<const PreparedComposite> plan;

    const Composite2d& composite() const { return plan->composite(); }
    Point3d lift(const Point2d& q) const { return plane.fromPlane(q); }
};

// A straight piece in space: origin + u * direction (unit, or zero for a point), u in [uStart, uEnd]; the owning
// curve's own parameter is paramBase + paramPerU * u.
struct StraightPiece {
    Point3d origin;
    Vector3d direction;
    double uStart = 0.0;
    double uEnd = 0.0;
    double paramBase = 0.0;
    double paramPerU = 1.0;

    Point3d at(double u) const { return origin + direction * u; }
    double param(double u) const { return paramBase + paramPerU * u; }
    bool isPoint() const { return direction.lengthSquared() == 0.0; }
    // The parameter of the piece's point nearest q.
    double closestU(const Point3d& q) const;
};

// A straight curve: a chain of 3D vertices (a closed chain repeats its first vertex at the end); a ray or an
// infinite line keeps its base and base + unit direction. Composite parameter: vertex index plus fraction.
struct ChainForm {
    enum class Unbounded { No, End, Both };
    std::vector<Point3d> vertices;
    bool closed = false;
    Unbounded unbounded = Unbounded::No;

    int segmentCount() const;
    // The point at a composite parameter; the first and last segments run on beyond the ends.
    Point3d pointAt(double compositeParam) const;
    // The straight pieces, with own parameters by paramScale per segment; extend runs an open chain's end pieces
    // (a ray's start) to infinity.
    std::vector<StraightPiece> pieces(bool extend, double paramScale) const;
};

class SpaceCurve {
public:
    // Entity conventions: a line's parameter is the length from its start; a ray's and an infinite
    // line's the length from the base point; arcs and circles go by angle from the x axis of their plane
    // (arbitrary-axis rule), ellipses by their ellipse parameter, polylines by vertex index plus fraction.
    static SpaceCurve line(const Point3d& start, const Point3d& end);
    static SpaceCurve ray(const Point3d& base, const Vector3d& direction);
    static SpaceCurve infiniteLine(const Point3d& base, const Vector3d& direction);
    static SpaceCurve arc(const Point3d& centre, const Vector3d& normal, double radius, double startAngle,
                          double endAngle);
    static SpaceCurve circle(const Point3d& centre, const Vector3d& normal, double radius);
    // majorAxis is the vector from centre to the end of the major axis; ratio = minor / major length.
    static SpaceCurve ellipse(const Point3d& centre, const Vector3d& normal, const Vector3d& majorAxis, double ratio,
                              double startParam, double endParam);
    // Vertices in the plane's coordinates (object coordinates of a normal and elevation).
    static std::optional<SpaceCurve> planarPolyline(const Vector3d& normal, double elevation,
                                                    const std::vector<Point2d>& vertices,
                                                    const std::vector<double>& bulges, bool closed);
    static std::optional<SpaceCurve> polyline3d(const std::vector<Point3d>& vertices, bool closed);

    // The form: exactly one of these is there.
    const PlanarForm* planar() const { return std::get_if<PlanarForm>(&form_); }
    const ChainForm* chain() const { return std::get_if<ChainForm>(&form_); }
    bool isClosed() const;
    bool isBounded() const;

    // The entity's own parameter of a composite parameter, and back.
    double ownParam(double compositeParam) const { return paramOffset_ + paramScale_ * compositeParam; }
    double compositeParam(double own) const;
    double paramScale() const { return paramScale_; }

    double startParam() const;
    double endParam() const;
    Point3d startPoint() const;
    Point3d endPoint() const;
    // Parameters outside [startParam, endParam] are clamped (bounded curves).
    Point3d pointAtParam(double param) const;
    double distanceAtParam(double param) const;
    // False when the distance lies outside [0, length].
    bool paramAtDistance(double distance, double& param) const;
    // The points at distances step, 2 step, ... while `length` is longer than the distance, found in one walk along
    // the curve (not a search from the start for each); a distance beyond the curve's own length has no point.
    void visitStations(double step, double length, FunctionRef<void(const Point3d&)> visit) const;
    double length() const;
    // The parameter of a point on the curve (its nearest point when off the curve).
    double paramAtPoint(const Point3d& p) const;
    Point3d closestPoint(const Point3d& p, bool extend = false) const;
    // Area of the closed curve, or of the figure closed by the chord from end to start; never negative.
    double area() const;
    // Seen from the tip of the plane's normal (straight curves: from +z).
    bool isClockwise() const;
    const Extents3d& extents() const { return extents_; }

private:
    SpaceCurve(PlanarForm planar, double paramOffset, double paramScale);
    SpaceCurve(ChainForm chain, double paramScale);

    std::variant<PlanarForm, ChainForm> form_;
    double paramOffset_ = 0.0;
    double paramScale_ = 1.0;
    Extents3d extents_;
};

} // namespace host
