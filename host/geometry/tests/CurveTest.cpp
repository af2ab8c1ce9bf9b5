/*
 * Tests plan-curve operations against closed forms, dense sampling and an independent Simpson sum.
 * The operations are bulge segments built from two points, closest points with and without
 * extension to the carrier, and length, signed area and extents. A length walk is also checked,
 * where each station is found from the one before. The random cases come from seeded
 * CurveGenerator streams at each entry of kPlacements, so every run sees the same curves. Position
 * tolerances grow with the distance from the origin through onCurveSlack.
 */
#include "GeometryCases.h"

#include "host/geometry/Bulge.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using testing::CurveGenerator;
using testing::kPlacements;
using testing::onCurveSlack;

TEST(Bulge, ArcAndBulgeRoundTrip)
{
    for (const auto& place : kPlacements) {
        CurveGenerator gen(31, place.offset);
        for (int i = 0; i < 2000; ++i) {
            const Point2d p0 = gen.point(), p1 = gen.point();
            // Bulges from nearly straight to nearly a full turn, both senses.
            const double bulge = std::tan(gen.uniform(-0.49, 0.49) * kPi) * 2.0;
            const BulgeSegment s = segmentFromBulge(p0, p1, bulge);
            // Near-zero bulges may come back as Straight, which has no Arc2d to check; every other
            // result must be an arc.
            if (s.kind == BulgeSegmentCase::Straight)
                continue;
            ASSERT_EQ(s.kind, BulgeSegmentCase::Arc);
            const Arc2d& arc = std::get<Arc2d>(s.curve);
            // The slack grows with the bulge's size: bulge 10 allows eleven times the base slack
            // at that placement, since such arcs nearly close and are large against their chord.
            const double slack = onCurveSlack(place.offset) * (1.0 + std::fabs(bulge));
            EXPECT_LE(distance(startPoint(s.curve), p0), slack) << place.name << " bulge " << bulge;
            EXPECT_LE(distance(endPoint(s.curve), p1), slack) << place.name << " bulge " << bulge;
            // The bulge tolerance grows with its square: for bulge 10 it is 1e-9 * 101, about
            // 1.01e-7.
            EXPECT_NEAR(bulgeOfArc(arc), bulge, 1e-9 * (1.0 + bulge * bulge)) << place.name;
        }
    }
}

// Over the chord (0,0)-(2,0), a bulge of ±1 gives a half circle of radius 1 round (1,0), so its
// middle is at (1,∓1).
TEST(Bulge, HalfCirclesAndDegenerateInput)
{
    struct Case {
        double bulge;
        Point2d expectedMid; // the arc's middle point for the chord (0,0)-(2,0)
    };
    // Positive bulges run counter-clockwise, so from (0,0) to (2,0) they pass below the chord.
    for (const Case& c : {Case{1.0, {1, -1}}, Case{-1.0, {1, 1}}}) {
        const BulgeSegment s = segmentFromBulge({0, 0}, {2, 0}, c.bulge);
        ASSERT_EQ(s.kind, BulgeSegmentCase::Arc);
        const Arc2d& arc = std::get<Arc2d>(s.curve);
        EXPECT_NEAR(arc.radius, 1.0, 1e-15);
        EXPECT_NEAR(std::fabs(arc.sweep), kPi, 1e-15);
        EXPECT_LE(distance(pointAt(s.curve, arc.uEnd() / 2), c.expectedMid), 1e-14);
        // The half disc's area, π/2, carries the sign of the bulge.
        EXPECT_NEAR(areaWithChord(s.curve), c.bulge * kPi / 2, 1e-14);
    }
    EXPECT_EQ(segmentFromBulge({0, 0}, {1, 0}, 0.0).kind, BulgeSegmentCase::Straight);
    // Equal end points give ZeroLength even with a nonzero bulge.
    EXPECT_EQ(segmentFromBulge({1, 1}, {1, 1}, 0.5).kind, BulgeSegmentCase::ZeroLength);
    EXPECT_EQ(segmentFromBulge({0, 0}, {1, 0}, NAN).kind, BulgeSegmentCase::Invalid);
    EXPECT_EQ(segmentFromBulge({0, 0}, {1, 0}, INFINITY).kind, BulgeSegmentCase::Invalid);
    // A full circle has no finite bulge, and bulgeOfArc answers 0 for it.
    EXPECT_EQ(bulgeOfArc(Arc2d::circle({0, 0}, 1)), 0.0);
}

TEST(Curve, ClosestPointIsNoFartherThanAnySample)
{
    constexpr int kSamples = 400;
    for (const auto& place : kPlacements) {
        CurveGenerator gen(47, place.offset);
        for (int i = 0; i < 300; ++i) {
            Curve2d c = gen.any();
            // Rays and lines are cut to the parameters -100..100 so the samples below span a
            // finite range.
            if (const auto* l = std::get_if<Linear2d>(&c); l && !l->isBounded())
                c = Linear2d{l->origin, l->direction, -100.0, 100.0};
            const Point2d p = gen.point();
            const double best = distanceTo(c, p);
            const double hi = uEnd(c);
            // Only linear curves can start at a parameter other than 0.
            const double lo = std::get_if<Linear2d>(&c) ? std::get<Linear2d>(c).uStart : 0.0;
            for (int k = 0; k <= kSamples; ++k) {
                const double u = lo + (hi - lo) * k / kSamples;
                // No sample of 401 may beat the closest point by more than the placement's slack.
                EXPECT_LE(best, distance(pointAt(c, u), p) + onCurveSlack(place.offset)) << place.name << " case " << i;
            }
        }
    }
}

TEST(Curve, ClosestPointExtendedReachesTheCarrier)
{
    // The quarter arc of radius 2 runs from (2,0) to (0,2). From (0,-3) the arc is nearest at its
    // end, √13 away, but the full circle is nearest at (0,-2), 1 away.
    const Curve2d arc = Arc2d::fromAngles({0, 0}, 2, 0, kPi / 2);
    EXPECT_NEAR(distanceTo(arc, {0, -3}), std::hypot(2.0, 3.0), 1e-12); // nearer end (2,0)
    EXPECT_NEAR(distanceTo(arc, {0, -3}, true), 1.0, 1e-12);            // on the full circle
    const Curve2d seg = Linear2d::segment({0, 0}, {1, 0});
    EXPECT_NEAR(distanceTo(seg, {5, 1}, true), 1.0, 1e-12);
    // Extended, the segment's carrier is the whole x axis, so (5,1) projects to parameter 5,
    // beyond the segment's end at 1.
    EXPECT_NEAR(closestParam(seg, {5, 1}, true), 5.0, 1e-12);
    // The ellipse with semi-axes 4 and 2 has its point (0,-2) 1 away from (0,-3) once it is
    // extended to the whole ellipse.
    const Curve2d half = Ellipse2d{{0, 0}, {4, 0}, 0.5, 0.0, kPi};
    EXPECT_NEAR(distanceTo(half, {0, -3}, true), 1.0, 1e-9);
}

TEST(Curve, LengthsAreasAndExtents)
{
    struct Case {
        const char* name;
        Curve2d curve;
        double length;
        double area;
        Extents2d box;
    };
    const double e = 1e-9;
    // Perimeter of the ellipse with semi-axes 2 and 1 (complete elliptic integral): 9.688448220547675.
    const Case cases[] = {
        {"segment", Linear2d::segment({1, 1}, {4, 5}), 5.0, 0.0, {{1, 1}, {4, 5}}},
        {"quarter arc ccw", Arc2d::fromAngles({0, 0}, 2, 0, kPi / 2), kPi, (kPi - 2.0), {{0, 0}, {2, 2}}},
        {"half arc cw", Arc2d{{0, 0}, 1, kPi, -kPi}, kPi, -kPi / 2, {{-1, 0}, {1, 1}}},
        {"circle", Arc2d::circle({1, 1}, 1), kTwoPi, kPi, {{0, 0}, {2, 2}}},
        {"full ellipse", Ellipse2d{{0, 0}, {2, 0}, 0.5, 0.0, kTwoPi}, 9.688448220547675, 2 * kPi, {{-2, -1}, {2, 1}}},
        {"rotated ellipse",
         Ellipse2d{{0, 0}, {0, 2}, 0.5, 0.0, kTwoPi},
         9.688448220547675,
         2 * kPi,
         {{-1, -2}, {1, 2}}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(length(c.curve), c.length, e) << c.name;
        EXPECT_NEAR(areaWithChord(c.curve), c.area, e) << c.name;
        const Extents2d box = extents(c.curve);
        EXPECT_NEAR(box.min.x, c.box.min.x, e) << c.name;
        EXPECT_NEAR(box.min.y, c.box.min.y, e) << c.name;
        EXPECT_NEAR(box.max.x, c.box.max.x, e) << c.name;
        EXPECT_NEAR(box.max.y, c.box.max.y, e) << c.name;
        // Length and parameter at length are inverse to each other.
        for (double f : {0.0, 0.3, 0.77, 1.0}) {
            double u = 0.0;
            // Fractions 0 and 1 reach the exact ends, which paramAtLength must still accept.
            ASSERT_TRUE(paramAtLength(c.curve, f * c.length, u)) << c.name;
            EXPECT_NEAR(lengthTo(c.curve, u), f * c.length, 1e-9) << c.name;
        }
        double u = 0.0;
        // Lengths 1% past the end or negative are refused.
        EXPECT_FALSE(paramAtLength(c.curve, c.length * 1.01, u)) << c.name;
        EXPECT_FALSE(paramAtLength(c.curve, -1.0, u)) << c.name;
    }
}

// The length from the start to u, summed independently of the library's quadrature: Simpson's rule on many steps.
double referenceLength(const Curve2d& c, double u)
{
    // The step count is even, as Simpson's weights 1, 4, 2, …, 4, 1 require.
    constexpr int kSteps = 20000;
    const double h = u / kSteps;
    const auto speed = [&](double t) {
        if (const auto* e = std::get_if<Ellipse2d>(&c))
            return e->derivativeAt(t).length();
        const auto* a = std::get_if<Arc2d>(&c);
        // An arc's speed is its radius per radian of parameter. Any other curve is taken to move
        // at speed 1, its parameter read as length.
        return a != nullptr ? a->radius : 1.0;
    };
    double sum = speed(0.0) + speed(u);
    for (int k = 1; k < kSteps; ++k)
        sum += (k % 2 == 1 ? 4.0 : 2.0) * speed(k * h);
    return sum * h / 3.0;
}

// Stations walked along a curve, each found from the one before, lie at the lengths asked for, as a search from the
// start finds them; a station behind the last one and one beyond the end are answered as paramAtLength answers.
TEST(Curve, LengthWalkFindsEachStationFromTheOneBefore)
{
    const Vector2d survey(3.5e6, 5e5);
    struct Case {
        Curve2d curve;
        double tolerance; // relative to the length: what 8-node Gauss on pieces of pi/16 holds on a flat ellipse
    };
    const Case cases[] = {
        {Ellipse2d{Point2d(0, 0) + survey, {2, 0}, 0.5, 0.0, kTwoPi}, 1e-10},
        {Ellipse2d{Point2d(1, -1) + survey, {0, 30}, 0.2, 1.0, -4.0}, 1e-10}, // clockwise, part of the ellipse
        {Ellipse2d{Point2d(0, 0), {5, 5}, 0.05, 0.5, 5.5}, 1e-7},             // flat: its speed small at its ends
        {Arc2d{Point2d(2, 2) + survey, 3.0, 1.0, -2.5}, 1e-12},
        {Linear2d::segment(Point2d(0, 0) + survey, Point2d(3, 4) + survey), 1e-12},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Curve2d& c = cases[k].curve;
        // The relative tolerance is turned into a length: 1e-10 on a total of about 9.69 allows
        // about 9.7e-10.
        const double total = length(c), tol = cases[k].tolerance * total;
        LengthWalk walk(c);
        // There are 201 stations in increasing order, both ends included, so each walk step starts
        // from the station before.
        for (int s = 0; s <= 200; ++s) {
            const double distance = total * s / 200.0;
            double walked = 0.0, searched = 0.0;
            ASSERT_TRUE(walk.paramAt(distance, walked)) << "curve " << k << " station " << s;
            ASSERT_TRUE(paramAtLength(c, distance, searched));
            EXPECT_NEAR(referenceLength(c, walked), distance, tol) << "curve " << k << " station " << s;
            EXPECT_NEAR(referenceLength(c, searched), distance, tol) << "curve " << k << " station " << s;
        }
        double u = 0.0;
        // After reaching the end, a request for a third of the length goes backwards from the last
        // station and must still match.
        ASSERT_TRUE(walk.paramAt(total / 3, u)) << "behind the last station";
        EXPECT_NEAR(referenceLength(c, u), total / 3, tol) << "curve " << k;
        // Past the end and NaN are refused, as paramAtLength refuses them.
        EXPECT_FALSE(walk.paramAt(total * 1.01, u));
        EXPECT_FALSE(walk.paramAt(std::nan(""), u));
    }
}

} // namespace
} // namespace host
