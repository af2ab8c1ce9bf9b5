#include "host/geometry/exact/LoopArea.h"

#include "ExactCases.h"

#include "host/geometry/exact/EdgeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host::exact {
namespace {

using namespace testing;

// Area of the circular segment a bulge cuts off a chord c, in long double: the radius from the sagitta s
// (r = (c^2/4 + s^2) / 2s), the included angle 4 atan b.
long double segmentReference(long double c, long double bulge)
{
    const long double s = c * bulge / 2.0L;
    const long double r = (c * c / 4.0L + s * s) / (2.0L * s);
    const long double t = 4.0L * std::atan(bulge);
    return r * r / 2.0L * (t - std::sin(t));
}

TEST(LoopArea, ClosedForms)
{
    const double lensAngle = 2 * kPi / 3, lensHalfChord = 3.0;
    const double lensRadius = lensHalfChord / std::sin(lensAngle / 2);
    const double majorRadius = 2.0 / std::sqrt(2.0); // a 270 degree arc on a chord of 2
    struct Case {
        const char* name;
        Loop loop;
        double area;
    };
    for (const auto& at : kPlacements) {
        const Case cases[] = {
            {"circle", testing::circle(3, 4, 10, at), kPi * 100},
            {"clockwise circle", loopOf({{13, 4, -1}, {-7, 4, -1}}, at), -kPi * 100},
            {"half disc from a bulge of 1", loopOf({{-5, 0, 1}, {5, 0, 0}}, at), kPi * 25 / 2},
            {"lens of two arcs", loopOf({{0, -3, std::tan(lensAngle / 4)}, {0, 3, std::tan(lensAngle / 4)}}, at),
             lensRadius * lensRadius * (lensAngle - std::sin(lensAngle))},
            {"270 degree arc, bulge above 1", loopOf({{0, 0, std::tan(3 * kPi / 8)}, {2, 0, 0}}, at),
             majorRadius * majorRadius / 2 * (3 * kPi / 2 + 1)},
            {"rectangle with an outward half circle", loopOf({{0, 0, 0}, {4, 0, 0}, {4, 2, 1}, {0, 2, 0}}, at),
             8 + 2 * kPi},
            {"rectangle with an inward half circle", loopOf({{0, 0, 0}, {4, 0, 0}, {4, 2, -1}, {0, 2, 0}}, at),
             8 - 2 * kPi},
            // Sagitta 5e-7 on a chord of 1000: the segment is 2/3 chord x sagitta to within 1e-17.
            {"nearly flat arc", loopOf({{0, 0, 0}, {1000, 0, 0}, {1000, 1, 1e-9}, {0, 1, 0}}, at),
             1000 + 2.0 / 3.0 * 1000 * (1000 * 1e-9 / 2)},
        };
        for (const Case& c : cases)
            EXPECT_NEAR(signedArea(c.loop), c.area, kAreaAccuracy * std::fabs(c.area)) << at.name << ": " << c.name;
    }
}

TEST(LoopArea, CircularSegmentsAcrossBulges)
{
    // t - sin t cancels in the reference too: about 14 good digits left at a bulge of 1e-3.
    for (const double bulge : {1e-3, 0.05, 0.12, 0.13, 0.3, 1.0, 3.0, 1e3, 1e6}) {
        for (const double sign : {1.0, -1.0}) {
            const double expected = static_cast<double>(segmentReference(7.0L, sign * static_cast<long double>(bulge)));
            EXPECT_NEAR(circularSegmentArea(49.0, sign * bulge), expected, 1e-13 * std::fabs(expected)) << bulge;
        }
    }
    // Smaller bulges: the parabola (2/3 chord x sagitta) is exact to within (4 b)^2 relative there.
    for (const double bulge : {1e-7, 1e-12, 1e-300}) {
        const double parabola = 2.0 / 3.0 * 7.0 * (7.0 * bulge / 2.0);
        EXPECT_NEAR(circularSegmentArea(49.0, bulge), parabola, 1e-12 * parabola) << bulge;
    }
    EXPECT_EQ(circularSegmentArea(49.0, 0.0), 0.0);
}

TEST(LoopArea, ReversingNegatesAndRestores)
{
    for (const auto& at : kPlacements) {
        const Loop loop = loopOf({{0, 0, 0.3}, {4, 0, -2.0}, {4, 2, 1}, {0, 2, 0}}, at);
        const Loop back = reversedLoop(loop);
        EXPECT_NEAR(signedArea(back), -signedArea(loop), kAreaAccuracy * std::fabs(signedArea(loop))) << at.name;
        EXPECT_NEAR(perimeter(back), perimeter(loop), 1e-12 * perimeter(loop)) << at.name;
        const Loop again = reversedLoop(back);
        ASSERT_EQ(again.vertices.size(), loop.vertices.size());
        for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
            EXPECT_EQ(again.vertices[i].x, loop.vertices[i].x);
            EXPECT_EQ(again.vertices[i].bulge, loop.vertices[i].bulge);
        }
    }
}

TEST(LoopArea, PerimeterOfCircleAndSquare)
{
    for (const auto& at : kPlacements) {
        EXPECT_NEAR(perimeter(testing::circle(0, 0, 2, at)), 4 * kPi, 1e-12) << at.name;
        EXPECT_NEAR(perimeter(testing::rectangle(0, 0, 3, 1, at)), 8.0, 1e-9) << at.name;
    }
}

TEST(LoopArea, FaceAndShapeAreasSubtractHolesOnce)
{
    for (const auto& at : kPlacements) {
        // Holes count by magnitude whatever sense they were given in.
        const Face face{testing::rectangle(0, 0, 10, 10, at),
                        {testing::circle(3, 3, 1, at), reversedLoop(testing::circle(7, 7, 1, at))}};
        EXPECT_NEAR(faceArea(face), 100 - 2 * kPi, kAreaAccuracy * 100) << at.name;
        const Shape shape{{face, Face{testing::rectangle(20, 0, 21, 1, at), {}}}};
        EXPECT_NEAR(shapeArea(shape), 101 - 2 * kPi, kAreaAccuracy * 100) << at.name;
    }
}

} // namespace
} // namespace host::exact
