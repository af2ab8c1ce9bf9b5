#include "host/geometry/SpacedPoints.h"

#include "GeometryCases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using testing::kPlacements;
using testing::make;

constexpr double kNoLimit = 1e9;

// Distances along the composite of the points found (each point's own parameter, through its length).
std::vector<double> stations(const Composite2d& c, const std::vector<Point2d>& points)
{
    std::vector<double> out;
    for (const Point2d& p : points)
        out.push_back(c.lengthAtParam(c.closestParam(p)));
    return out;
}

struct SpacingCase {
    const char* name;
    std::vector<Point2d> vertices;
    std::vector<double> bulges;
    double spacing;
    std::vector<double> forwards;  // distances from the start
    std::vector<double> backwards; // distances from the start, in the order made
};

TEST(SpacedPoints, CasesTable)
{
    const double halfCircle = 5 * kPi; // bulge 1 on a chord of 10
    const SpacingCase cases[] = {
        {"straight 10 by 3", {{0, 0}, {10, 0}}, {}, 3, {3, 6, 9}, {7, 4, 1}},
        {"the carry runs on across a vertex", {{0, 0}, {2, 0}, {10, 0}}, {}, 3, {3, 6, 9}, {7, 4, 1}},
        {"a segment shorter than the spacing", {{0, 0}, {1, 0}, {1.5, 0}, {10, 0}}, {}, 4, {4, 8}, {6, 2}},
        {"spacing longer than the polyline", {{0, 0}, {10, 0}}, {}, 11, {}, {}},
        {"exact multiple ends on the last vertex", {{0, 0}, {3, 0}, {9, 0}}, {}, 3, {3, 6, 9}, {6, 3, 0}},
        {"half circle",
         {{0, 0}, {10, 0}},
         {1.0},
         halfCircle / 4,
         {halfCircle / 4, halfCircle / 2, 3 * halfCircle / 4, halfCircle},
         {3 * halfCircle / 4, halfCircle / 2, halfCircle / 4, 0}},
    };
    for (const auto& place : kPlacements)
        for (const SpacingCase& c : cases) {
            std::vector<Point2d> v;
            for (const Point2d& p : c.vertices)
                v.push_back(p + place.offset);
            const Composite2d chain = make(c.vertices, c.bulges, false, place.offset);
            for (bool reversed : {false, true}) {
                const auto points = pointsAtSpacing(chain.segments(), c.spacing, reversed, kNoLimit);
                ASSERT_TRUE(points) << c.name;
                const std::vector<double>& want = reversed ? c.backwards : c.forwards;
                const std::vector<double> got = stations(chain, *points);
                ASSERT_EQ(got.size(), want.size()) << place.name << ": " << c.name << (reversed ? " reversed" : "");
                for (size_t k = 0; k < want.size(); ++k)
                    EXPECT_NEAR(got[k], want[k], 1e-9) << place.name << ": " << c.name << " point " << k;
                for (const Point2d& p : *points)
                    EXPECT_LE(distance(chain.closestPoint(p), p), testing::onCurveSlack(place.offset));
            }
        }
}

// Along arcs of every bulge the points are spaced exactly: each lies on the arc at the spacing times k.
TEST(SpacedPoints, SpacingIsExactAlongArcs)
{
    for (const auto& place : kPlacements)
        for (double bulge : {0.1, -0.7, 1.0, 2.5, -4.0}) {
            const Composite2d chain = make({{0, 0}, {7, 1}, {12, -3}}, {bulge, -bulge}, false, place.offset);
            const double spacing = chain.length() / 37.3;
            const auto points = pointsAtSpacing(chain.segments(), spacing, false, kNoLimit);
            ASSERT_TRUE(points);
            ASSERT_EQ(points->size(), 37u);
            for (size_t k = 0; k < points->size(); ++k) {
                double param = 0.0;
                ASSERT_TRUE(chain.paramAtLength(spacing * (k + 1), param));
                EXPECT_LE(distance((*points)[k], chain.pointAtParam(param)), 1e-9 + 1e-15 * place.offset.length())
                    << place.name << " bulge " << bulge << " point " << k;
            }
        }
}

TEST(SpacedPoints, RefusesSpacingsThatWouldHangOrFlood)
{
    const Composite2d chain = make({{0, 0}, {10, 0}}, {}, false);
    for (double spacing : {0.0, -1.0, std::nan(""), kInfinity})
        EXPECT_FALSE(pointsAtSpacing(chain.segments(), spacing, false, kNoLimit)) << spacing;
    EXPECT_FALSE(pointsAtSpacing(chain.segments(), 1e-3, false, 1000.0));
    EXPECT_TRUE(pointsAtSpacing(chain.segments(), 1e-2, false, 1000.0));
    EXPECT_TRUE(pointsAtSpacing({}, 1.0, false, kNoLimit)->empty());
}

} // namespace
} // namespace host
