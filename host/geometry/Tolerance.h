#pragma once
// Equality of points and vectors within a tolerance. One global tolerance serves every
// comparison the system describes as "within the host's global tolerance".

#include "host/geometry/Vectors.h"

namespace host {

// The default absolute distances below which two points, or two unit directions, are the same.
inline constexpr double kDefaultEqualPoint = 1e-10;  // far below any drawing unit, above rounding near the origin
inline constexpr double kDefaultEqualVector = 1e-12; // angle of ~1e-12 rad between unit directions
// Coordinates carry a rounding error proportional to their size: at x ~ 3.5e6 one unit in the last
// place is ~4.7e-10, already above kDefaultEqualPoint. Points are therefore also equal within this
// many units in the last place of their largest coordinate, so survey drawings compare like local ones.
inline constexpr double kCoordinateUlps = 64.0;

// The fixed tolerances of the geometry, each with its reason. Each is named here once; none is written as a
// bare number where it is used.
// Meeting points are equal within this fraction of the figures' size as well (rounding grows with size).
inline constexpr double kRelativeSizeTolerance = 1e-12;
// Points in space meet within this fraction of the figures' size too: plane and projection arithmetic rounds
// more than plan arithmetic.
inline constexpr double kSpaceRelativeTolerance = 1e-11;
// An arc or ellipse whose sweep is this close to a whole turn is whole (angles carry rounding).
inline constexpr double kFullTurnSlack = 1e-12;
// Below this |sin| between two unit directions, plan lines are parallel.
inline constexpr double kParallelSine = 1e-14;
// Planes (and space lines) whose unit directions differ by less than this, as a sine, are parallel.
inline constexpr double kParallelPlanes = 1e-10;
// A direction whose cosine with a plane's normal is below this lies in the plane: projecting along it fails.
inline constexpr double kParallelCosine = 1e-12;
// A map between planes that keeps lengths and right angles within this relative error keeps circles circles.
inline constexpr double kSimilarityTolerance = 1e-14;
// A determinant of a matrix's 3x3 part this small relative to the cube of its largest entry: the axes are
// dependent and the transformation cannot be undone.
inline constexpr double kSingularRelativeDeterminant = 1e-14;
// Below this |bulge| the sagitta of a chord of length L is under L * 2.5e-13: the segment is drawn straight.
inline constexpr double kStraightBulge = 1e-12;
// Root finders and minimisers stop when their bracket is this narrow (radians or drawing units near the
// figure): far below the point tolerance, near the resolution of doubles.
inline constexpr double kParameterResolution = 1e-15;
// Two hits on one curve whose composite parameters differ by more than this are never one point found twice
// (the two segments at a vertex give it the same parameter up to rounding).
inline constexpr double kSameParamWindow = 1e-6;
// Space parameters this close (relative) are one point found twice.
inline constexpr double kSameSpaceParam = 1e-9;
// Index boxes are grown by this fraction of the coordinates' size (plus the same absolute amount), so that
// queries need no tolerance of their own: far above any meeting tolerance, and it only filters.
inline constexpr double kIndexBoxPadding = 1e-10;

struct Tolerance {
    double equalPoint = kDefaultEqualPoint;
    double equalVector = kDefaultEqualVector;

    // The distance within which points near `magnitude` (largest absolute coordinate) are equal.
    double pointTolerance(double magnitude) const;
};

const Tolerance& globalTolerance();
// Replaces the global tolerance and gives back the previous one. Negative or non-finite
// members are refused (the previous tolerance stays and is returned).
Tolerance setGlobalTolerance(const Tolerance& tol);

double coordinateMagnitude(const Point3d& p);
double coordinateMagnitude(const Point2d& p);

bool isEqual(const Point3d& a, const Point3d& b, const Tolerance& tol = globalTolerance());
bool isEqual(const Point2d& a, const Point2d& b, const Tolerance& tol = globalTolerance());
bool isEqual(const Vector3d& a, const Vector3d& b, const Tolerance& tol = globalTolerance());
bool isEqual(const Vector2d& a, const Vector2d& b, const Tolerance& tol = globalTolerance());
// A length or scalar coordinate compared with the point tolerance at the size of the values.
bool isEqualLength(double a, double b, const Tolerance& tol = globalTolerance());
bool isZeroLength(const Vector3d& v, const Tolerance& tol = globalTolerance());
bool isZeroLength(const Vector2d& v, const Tolerance& tol = globalTolerance());
// Directions compared after normalising; zero vectors are parallel to nothing.
bool isParallel(const Vector3d& a, const Vector3d& b, const Tolerance& tol = globalTolerance());
bool isParallel(const Vector2d& a, const Vector2d& b, const Tolerance& tol = globalTolerance());
bool isCodirectional(const Vector3d& a, const Vector3d& b, const Tolerance& tol = globalTolerance());
bool isPerpendicular(const Vector3d& a, const Vector3d& b, const Tolerance& tol = globalTolerance());

} // namespace host
