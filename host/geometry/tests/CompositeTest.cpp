#include "GeometryCases.h"

#include "host/geometry/Composite2d.h"
#include "host/geometry/CompositeMeet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using testing::kPlacements;
using testing::make;

TEST(Composite, MeasuresOfASquareWithHalfCircles)
{
    // Unit-2 square, counter-clockwise, with the top edge bulging outward as a half circle.
    for (const auto& place : kPlacements) {
        const Composite2d c = make({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, 0, 1, 0}, true, place.offset);
        EXPECT_EQ(c.segmentCount(), 4);
        EXPECT_NEAR(c.signedArea(), 4.0 + kPi / 2, 1e-6);
        EXPECT_FALSE(c.isClockwise());
        EXPECT_NEAR(c.length(), 6.0 + kPi, 1e-9);
        EXPECT_NEAR(c.lengthAtParam(2.5), 4.0 + kPi / 2, 1e-9);
        double param = 0.0;
        ASSERT_TRUE(c.paramAtLength(4.0 + kPi / 2, param));
        EXPECT_NEAR(param, 2.5, 1e-9);
        EXPECT_LE(distance(c.pointAtParam(2.5), Point2d(1, 3) + place.offset), 1e-8);
        const Extents2d box = c.extents();
        EXPECT_NEAR(box.max.y - place.offset.y, 3.0, 1e-8);
        EXPECT_NEAR(c.closestParam(Point2d(1, 10) + place.offset), 2.5, 1e-9);
        // Reversed order: clockwise, same area magnitude.
        const Composite2d r = make({{0, 2}, {2, 2}, {2, 0}, {0, 0}}, {-1, 0, 0, 0}, true, place.offset);
        EXPECT_TRUE(r.isClockwise());
        EXPECT_NEAR(r.signedArea(), -(4.0 + kPi / 2), 1e-6);
        EXPECT_FALSE(c.paramAtLength(100.0, param));
    }
}

TEST(Composite, DegenerateInput)
{
    Composite2d c;
    EXPECT_EQ(Composite2d::fromVertices({}, {}, false, c), CompositeBuild::NoVertices);
    EXPECT_EQ(Composite2d::fromVertices({{0, 0}, {1, 0}}, {NAN}, false, c), CompositeBuild::InvalidBulge);
    // One vertex: a point, usable but without length.
    ASSERT_EQ(Composite2d::fromVertices({{3, 4}}, {}, false, c), CompositeBuild::Ok);
    EXPECT_EQ(c.length(), 0.0);
    EXPECT_EQ(c.pointAtParam(0.5), Point2d(3, 4));
    // Repeated vertices keep their index: the parameter of vertex 2 is still 2.
    ASSERT_EQ(Composite2d::fromVertices({{0, 0}, {1, 0}, {1, 0}, {1, 1}}, {}, false, c), CompositeBuild::Ok);
    EXPECT_EQ(c.pointAtParam(2.5), Point2d(1, 0.5));
    const Composite2d line = make({{-1, 0.5}, {5, 0.5}}, {}, false);
    EXPECT_EQ(intersectComposites(c, false, line, false).size(), 1u);
}

// Locating a parameter never converts a number beyond the int range, or NaN, to an int.
TEST(Composite, SegmentOfAParameterIsAlwaysASegment)
{
    struct Case {
        double param;
        int count;
        int expected;
    };
    const Case cases[] = {{2.5, 4, 2}, {4.0, 4, 3},      {-3.0, 4, 0}, {2e21, 4, 3}, {-2e21, 4, 0},
                          {NAN, 4, 0}, {INFINITY, 4, 3}, {0.7, 1, 0},  {5.0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(segmentAt(c.param, c.count), c.expected) << c.param << " of " << c.count;
    const Composite2d line = make({{0, 0}, {1, 0}}, {}, false);
    EXPECT_EQ(line.pointAtParam(NAN), Point2d(0, 0));
}

} // namespace
} // namespace host
