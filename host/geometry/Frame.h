#pragma once
// A right-handed orthonormal frame in world coordinates: an origin and three unit axes. It is the one type for
// every coordinate system of the host: a plane (its z axis the normal, x and y its in-plane axes), an entity's
// plane by the arbitrary-axis rule, the user system, the display system.

#include "host/geometry/Matrix3d.h"
#include "host/geometry/Tolerance.h"
#include "host/geometry/Vectors.h"

#include <optional>

namespace host {

class Frame {
public:
    // The world: origin 0 and the world axes; as a plane, the world XY plane.
    Frame() = default;
    // The axes must be orthonormal and right-handed (callers make them so).
    Frame(const Point3d& origin, const Vector3d& xAxis, const Vector3d& yAxis, const Vector3d& zAxis)
        : origin_(origin), xAxis_(xAxis), yAxis_(yAxis), zAxis_(zAxis)
    {}
    // The plane through origin with this normal, its in-plane axes by the arbitrary-axis rule of drawing
    // files: x is world-y x normal when the normal is near the world z axis (|nx|, |ny| < 1/64), else
    // world-z x normal; y = normal x x. A zero or non-finite normal counts as +z.
    static Frame fromNormal(const Vector3d& normal, const Point3d& origin = {});
    static Frame worldXY() { return {}; }

    const Point3d& origin() const { return origin_; }
    const Vector3d& xAxis() const { return xAxis_; }
    const Vector3d& yAxis() const { return yAxis_; }
    const Vector3d& zAxis() const { return zAxis_; }
    // The frame seen as a plane: its normal is the z axis.
    const Vector3d& normal() const { return zAxis_; }

    // Frame coordinates to world and back; vectors without the origin.
    Point3d toWorld(const Point3d& local) const { return origin_ + toWorld(local.asVector()); }
    Vector3d toWorld(const Vector3d& v) const { return xAxis_ * v.x + yAxis_ * v.y + zAxis_ * v.z; }
    Point3d fromWorld(const Point3d& p) const { return Point3d() + fromWorld(p - origin_); }
    Vector3d fromWorld(const Vector3d& v) const { return {dot(v, xAxis_), dot(v, yAxis_), dot(v, zAxis_)}; }
    // Plane coordinates (x, y in the plane) to world, at a height along the normal, and back.
    Point3d fromPlane(const Point2d& q, double height = 0.0) const { return toWorld(Point3d(q, height)); }
    Point2d toPlane(const Point3d& p) const { return fromWorld(p).toPlan(); }
    // Frame coordinates to world as a matrix.
    Matrix3d toWorldMatrix() const { return Matrix3d::coordSysToWorld(origin_, xAxis_, yAxis_, zAxis_); }

    double signedDistanceTo(const Point3d& p) const { return dot(p - origin_, zAxis_); }
    bool isOn(const Point3d& p, const Tolerance& tol = globalTolerance()) const;
    // Orthogonal projection onto the plane.
    Point3d project(const Point3d& p) const { return p - zAxis_ * signedDistanceTo(p); }
    // Projection along a direction; nothing when the direction lies in the plane.
    std::optional<Point3d> project(const Point3d& p, const Vector3d& direction) const;

private:
    Point3d origin_{};
    Vector3d xAxis_{1.0, 0.0, 0.0};
    Vector3d yAxis_{0.0, 1.0, 0.0};
    Vector3d zAxis_{0.0, 0.0, 1.0};
};

} // namespace host
