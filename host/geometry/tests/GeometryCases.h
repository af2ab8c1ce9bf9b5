#pragma once
// Seeded generators of plan curves for property tests, near the origin or moved to survey coordinates.

#include "host/geometry/Composite2d.h"
#include "host/geometry/Curve2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace host::testing {

// Where a batch of generated cases lives: near the origin or at typical survey coordinates.
struct Placement {
    const char* name;
    Vector2d offset;
};
inline constexpr Placement kPlacements[] = {{"origin", {0.0, 0.0}}, {"survey", {3.5e6, 5e5}}};

class CurveGenerator {
public:
    CurveGenerator(unsigned seed, Vector2d offset) : rng_(seed), offset_(offset) {}

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    Point2d point() { return Point2d(uniform(-50, 50), uniform(-50, 50)) + offset_; }
    Vector2d direction() { return Vector2d::fromAngle(uniform(0, kTwoPi)); }

    Curve2d segment() { return Linear2d::segment(point(), point()); }
    Curve2d ray() { return Linear2d::ray(point(), direction()); }
    Curve2d line() { return Linear2d::line(point(), direction()); }
    Curve2d arc()
    {
        const double sweep = uniform(0.2, 1.9 * kPi) * (uniform(0, 1) < 0.5 ? -1.0 : 1.0);
        return Arc2d{point(), uniform(5, 60), uniform(0, kTwoPi), sweep};
    }
    Curve2d circle() { return Arc2d::circle(point(), uniform(5, 60)); }
    Curve2d ellipse()
    {
        const double sweep = uniform(0, 1) < 0.3 ? kTwoPi : uniform(0.3, 1.9 * kPi);
        return Ellipse2d{point(), direction() * uniform(10, 60), uniform(0.2, 1.0), uniform(0, kTwoPi), sweep};
    }
    Curve2d any()
    {
        switch (std::uniform_int_distribution<int>(0, 5)(rng_)) {
        case 0:
            return segment();
        case 1:
            return ray();
        case 2:
            return line();
        case 3:
            return arc();
        case 4:
            return circle();
        default:
            return ellipse();
        }
    }

private:
    std::mt19937 rng_;
    Vector2d offset_;
};

// A point in space within eps of where it should be.
inline void expectPoint(const Point3d& got, const Point3d& want, double eps, const char* what)
{
    EXPECT_LE(distance(got, want), eps) << what << ": got (" << got.x << ", " << got.y << ", " << got.z << ")";
}

// Allowed distance of a computed point from a curve: rounding at the curve's location plus figure size.
inline double onCurveSlack(const Vector2d& offset) { return 1e-9 + 1e-13 * offset.length(); }

// Independent of the code under test: a closed composite walked in fine steps (arcs as many short chords), and the
// winding number of that ring round a point.
inline std::vector<Point2d> ringOf(const Composite2d& boundary)
{
    constexpr int kSteps = 64;
    std::vector<Point2d> ring;
    for (int i = 0; i < boundary.segmentCount(); ++i)
        for (int k = 0; k < kSteps; ++k)
            ring.push_back(boundary.pointAtParam(i + double(k) / kSteps));
    return ring;
}
inline long windingNumber(const std::vector<Point2d>& ring, const Point2d& p)
{
    double turn = 0.0;
    for (size_t k = 0; k < ring.size(); ++k)
        turn += (ring[k] - p).signedAngleTo(ring[(k + 1) % ring.size()] - p);
    return std::lround(turn / kTwoPi);
}

// A composite of vertices and bulges moved by offset (the build is expected to succeed).
inline Composite2d make(const std::vector<Point2d>& v, const std::vector<double>& b, bool closed, Vector2d offset = {})
{
    std::vector<Point2d> moved;
    for (const Point2d& p : v)
        moved.push_back(p + offset);
    Composite2d c;
    EXPECT_EQ(Composite2d::fromVertices(moved, b, closed, c), CompositeBuild::Ok);
    return c;
}

// A random walk of n vertices with some arcs.
inline Composite2d randomWalk(CurveGenerator& gen, int n, bool closed, double arcShare)
{
    std::vector<Point2d> v{gen.point()};
    std::vector<double> b;
    for (int i = 1; i < n; ++i)
        v.push_back(v.back() + gen.direction() * gen.uniform(1, 10));
    for (int i = 0; i < n; ++i)
        b.push_back(gen.uniform(0, 1) < arcShare ? gen.uniform(-1.5, 1.5) : 0.0);
    Composite2d c;
    EXPECT_EQ(Composite2d::fromVertices(v, b, closed, c), CompositeBuild::Ok);
    return c;
}

} // namespace host::testing
