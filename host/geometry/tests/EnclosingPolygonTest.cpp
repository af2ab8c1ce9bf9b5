/*
 * Checks enclosingPolygon on closed composites with bulges, in both senses and at each placement.
 * For each case it checks the number of corners. It also checks that points stepped just inward
 * from the boundary fall inside the polygon, which insidePolygon judges by summing the turning
 * angles round the point.
 */
#include "host/geometry/EnclosingPolygon.h"

#include "GeometryCases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using testing::kPlacements;
using testing::make;

// Winding of a polygon round a point: inside (or on) when it turns once.
bool insidePolygon(const std::vector<Point2d>& polygon, const Point2d& p)
{
    // Outside, the angles sum to about 0; inside, to about ±2π. A threshold of π separates the two
    // even with rounding.
    double turn = 0.0;
    for (size_t k = 0; k < polygon.size(); ++k)
        turn += (polygon[k] - p).signedAngleTo(polygon[(k + 1) % polygon.size()] - p);
    return std::fabs(turn) > kPi;
}

TEST(EnclosingPolygon, HoldsTheWholeRegion)
{
    struct Case {
        const char* name;
        std::vector<Point2d> vertices;
        std::vector<double> bulges;
        size_t corners;
    };
    // Straight sides give their own corners. An outward bulge adds corners round its arc (0.5 adds
    // 2, and -2 on the clockwise square adds 3), while an inward one keeps its chord.
    const Case cases[] = {
        {"straight", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 4},
        {"an arc bulging out", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 0.5, 0}, 6},
        {"an arc bulging in keeps its chord", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {-0.5, 0, 0, 0}, 4},
        {"clockwise, bulging out", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {0, 0, 0, -2.0}, 4 + 3},
        {"a disc of two half circles", {{0, 0}, {10, 0}}, {1.0, 1.0}, 2 + 4},
    };
    for (const auto& place : kPlacements)
        for (const Case& c : cases) {
            const Composite2d boundary = make(c.vertices, c.bulges, true, place.offset);
            const std::vector<Point2d> polygon = enclosingPolygon(boundary);
            EXPECT_EQ(polygon.size(), c.corners) << c.name;
            // Points of the boundary and just inside its region lie within the polygon.
            for (int i = 0; i < boundary.segmentCount(); ++i)
                for (int k = 1; k < 16; ++k) {
                    // Parameter i + k/16 lies inside segment i; k from 1 to 15 skips the vertices
                    // themselves.
                    const double param = i + k / 16.0;
                    const Point2d p = boundary.pointAtParam(param);
                    // The step's sign follows the boundary's signed area, so the 1e-6 offset leans
                    // to the region for either sense.
                    const Vector2d inwards =
                        boundary.tangentAtParam(param).perpendicular() * (boundary.signedArea() > 0 ? 1e-6 : -1e-6);
                    EXPECT_TRUE(insidePolygon(polygon, p + inwards)) << place.name << ": " << c.name;
                }
        }
}

} // namespace
} // namespace host
