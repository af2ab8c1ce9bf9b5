#include "terrain/curves/MeasureAlong.h"

#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::doubles;
using testing::Drawing;
using testing::kPlaces;
using testing::points;

TEST(MeasureAlong, DivideTable)
{
    struct Case {
        const char* name;
        PointArray v;
        DoubleArray b;
        double spacing;
        std::vector<double> forwards, backwards; // x of the points made, measured from the first vertex
    };
    const Case cases[] = {
        {"10 by 3", points({{0, 0}, {10, 0}}), DoubleArray(), 3, {3, 6, 9}, {7, 4, 1}},
        {"the carry runs on", points({{0, 0}, {2, 0}, {10, 0}}), DoubleArray(), 3, {3, 6, 9}, {7, 4, 1}},
        {"a segment shorter than the spacing",
         points({{0, 0}, {1, 0}, {1.5, 0}, {10, 0}}),
         doubles({0, 0, 0}),
         4,
         {4, 8},
         {6, 2}},
        {"missing bulges count as 0", points({{0, 0}, {5, 0}, {10, 0}}), doubles({0}), 5, {5, 10}, {5, 0}},
        {"a single vertex", points({{0, 0}}), DoubleArray(), 1, {}, {}},
    };
    for (const Point3& o : kPlaces)
        for (const Case& c : cases) {
            PointArray v;
            for (int i = 0; i < c.v.count(); ++i)
                v.append({c.v[i].x + o.x, c.v[i].y + o.y, 7.0});
            for (bool reversed : {false, true}) {
                PointArray out;
                out.append({1, 1, 1});
                ASSERT_EQ(reversed ? divideAlongReversed(v, c.b, c.spacing, out) : divideAlong(v, c.b, c.spacing, out),
                          1)
                    << c.name;
                const std::vector<double>& want = reversed ? c.backwards : c.forwards;
                ASSERT_EQ(out.count(), static_cast<int>(want.size())) << c.name;
                for (int k = 0; k < out.count(); ++k) {
                    EXPECT_NEAR(out[k].x, want[static_cast<size_t>(k)] + o.x, 1e-9) << c.name;
                    EXPECT_NEAR(out[k].y, o.y, 1e-9) << c.name;
                    EXPECT_EQ(out[k].z, 0.0) << "plan";
                }
            }
        }
}

TEST(MeasureAlong, SpacingIsExactAlongArcs)
{
    for (const Point3& o : kPlaces) {
        // A half circle of radius 5 round (5 + o) bulging below: points every pi / 4 of arc length.
        PointArray out;
        ASSERT_EQ(divideAlong(points({{0, 0}, {10, 0}}, o), doubles({1.0}), 5 * host::kPi / 4, out), 1);
        ASSERT_EQ(out.count(), 4);
        for (int k = 0; k < 4; ++k) {
            const double angle = host::kPi + (k + 1) * host::kPi / 4;
            EXPECT_NEAR(out[k].x, o.x + 5 + 5 * std::cos(angle), 1e-9);
            EXPECT_NEAR(out[k].y, o.y + 5 * std::sin(angle), 1e-9);
        }
    }
}

TEST(MeasureAlong, RefusesSpacingsThatWouldNeverEnd)
{
    const PointArray v = points({{0, 0}, {10, 0}});
    for (double spacing : std::vector<double>{0.0, -2.0, NAN, HUGE_VAL, 1e-9}) {
        PointArray out;
        EXPECT_EQ(divideAlong(v, DoubleArray(), spacing, out), 0) << spacing;
        EXPECT_EQ(out.count(), 0);
    }
    PointArray out;
    EXPECT_EQ(divideAlong(v, doubles({NAN}), 1, out), 0) << "a bulge that is not finite";
}

TEST(MeasureAlong, CurveLengths)
{
    Drawing d;
    const struct {
        const char* name;
        EntityId id;
        int result;
        double length;
    } cases[] = {
        {"line", d.line({0, 0, 0}, {3, 4, 12}), 1, 13},
        {"arc", d.arc({0, 0, 0}, 2, 0, host::kPi / 2), 1, host::kPi},
        {"circle", d.circle({5, 5, 0}, 1), 1, 2 * host::kPi},
        {"closed polyline", d.lw({{0, 0}, {4, 0}, {4, 3}}, {}, true), 1, 12},
        {"3D polyline", d.poly3d({{0, 0, 0}, {0, 0, 5}}), 1, 5},
        {"null id", EntityId(), 0, 0},
    };
    for (const auto& c : cases) {
        double length = -1;
        EXPECT_EQ(d.closed(curveLength(c.id, length)), c.result) << c.name;
        EXPECT_NEAR(length, c.length, 1e-12) << c.name;
    }
}

TEST(MeasureAlong, LocateTable)
{
    struct Case {
        const char* name;
        Point3 point;
        int result;
        int location;
        int index;
    };
    // Vertices (0, 0), (10, 0), (10, 10) with a half circle from there back to (0, 10) bulging up; closed.
    const Case cases[] = {
        {"at vertex 0", {0, 0}, 1, 0, 0},
        {"inside segment 0", {4, 0}, 1, 1, 0},
        {"at vertex 2", {10, 10}, 1, -2, 1},
        {"on the arc", {5, 15}, 1, 3, 2},
        {"on the closing segment", {0, 5}, 1, 4, 3},
        {"on no segment", {5, 5}, 0, 0, 3},
    };
    for (const Point3& o : kPlaces) {
        Drawing d;
        const std::vector<host::Point2d> v{{o.x, o.y}, {o.x + 10, o.y}, {o.x + 10, o.y + 10}, {o.x, o.y + 10}};
        for (EntityId id : {d.lw(v, {0, 0, 1.0, 0}, true), d.poly2d(v, {0, 0, 1.0, 0}, true)})
            for (const Case& c : cases) {
                const Point3 p(c.point.x + o.x, c.point.y + o.y);
                int location = 99, index = 99;
                EXPECT_EQ(d.closed(locateOnPolyline(id, p, location)), c.result) << c.name;
                if (c.result == 1) {
                    EXPECT_EQ(location, c.location) << c.name;
                }
                EXPECT_EQ(d.closed(segmentIndexAt(id, p, index)), 1) << c.name;
                EXPECT_EQ(index, c.index) << c.name << ": the open lists carry no closing segment";
            }
    }
}

TEST(MeasureAlong, LocateRefusesOtherKinds)
{
    Drawing d;
    int location = 7, index = 7;
    EXPECT_EQ(d.closed(locateOnPolyline(d.poly3d({{0, 0, 0}, {1, 0, 0}}), {0.5, 0}, location)), 0);
    EXPECT_EQ(d.closed(locateOnPolyline(d.line({0, 0, 0}, {1, 0, 0}), {0.5, 0}, location)), 0);
    EXPECT_EQ(location, 7);
    EXPECT_EQ(d.closed(segmentIndexAt(d.circle({0, 0, 0}, 1), {1, 0}, index)), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(segmentIndexAtList(PointArray(), DoubleArray(), {0, 0}, index), 0);
}

// On a segment means near it: a point a millimetre off the middle of a kilometre-long segment is not on it, although
// the two distances to its ends add up to its length within far less than that.
TEST(MeasureAlong, PointOnSegmentMeansNearIt)
{
    const struct {
        const char* name;
        Point3 p, a, c;
        double bulge;
        int on;
    } cases[] = {
        {"on a straight segment", {500, 0}, {0, 0}, {1000, 0}, 0, 1},
        {"a millimetre off a kilometre", {500, 1e-3}, {0, 0}, {1000, 0}, 0, 0},
        {"beyond the end", {1001, 0}, {0, 0}, {1000, 0}, 0, 0},
        {"on an arc", {5, -5}, {0, 0}, {10, 0}, 1.0, 1},
        {"on the arc's circle, not the arc", {5, 5}, {0, 0}, {10, 0}, 1.0, 0},
        {"at survey coordinates", {3.5e6 + 500, 5e5}, {3.5e6, 5e5}, {3.5e6 + 1000, 5e5}, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pointOnSegment(c.p, c.a, c.c, c.bulge), c.on) << c.name;
    int index = -1;
    EXPECT_EQ(segmentIndexAtList(points({{0, 0}, {10, 0}, {10, 10}}), DoubleArray(), {10, 4}, index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(segmentIndexAtList(points({{0, 0}, {10, 0}, {10, 10}}), DoubleArray(), {3, 3}, index), 1);
    EXPECT_EQ(index, 2) << "on no segment: n - 1";
}

} // namespace
} // namespace terrain
