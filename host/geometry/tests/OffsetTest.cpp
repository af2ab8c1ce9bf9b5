#include "GeometryCases.h"

#include "host/geometry/Offset2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using testing::kPlacements;
using testing::make;

std::vector<Point2d> moved(const std::vector<Point2d>& points, Vector2d by)
{
    std::vector<Point2d> out;
    for (const Point2d& p : points)
        out.push_back(p + by);
    return out;
}

Composite2d chainOf(const OffsetPolyline& o)
{
    Composite2d c;
    EXPECT_EQ(Composite2d::fromVertices(o.vertices, o.bulges, false, c), CompositeBuild::Ok);
    return c;
}

// Points of the offset at n steps of each of its segments.
std::vector<Point2d> samples(const Composite2d& c, int n)
{
    std::vector<Point2d> out;
    for (int i = 0; i < c.segmentCount(); ++i)
        for (int k = 0; k <= n; ++k)
            out.push_back(c.pointAtParam(i + double(k) / n));
    return out;
}

struct OffsetCase {
    const char* name;
    std::vector<Point2d> vertices;
    std::vector<double> bulges;
    Point2d side;
    double d;
    std::vector<Point2d> expected; // empty: no offset
    std::vector<double> expectedBulges;
};

TEST(Offset, CasesTable)
{
    const double r = 5.0;
    const OffsetCase cases[] = {
        {"straight, to the left", {{0, 0}, {10, 0}}, {}, {5, 3}, 1, {{0, 1}, {10, 1}}, {0, 0}},
        {"straight, to the right", {{0, 0}, {10, 0}}, {}, {5, -3}, 1, {{0, -1}, {10, -1}}, {0, 0}},
        {"L outside", {{0, 0}, {10, 0}, {10, 10}}, {}, {5, -1}, 1, {{0, -1}, {11, -1}, {11, 10}}, {0, 0, 0}},
        {"L inside", {{0, 0}, {10, 0}, {10, 10}}, {}, {5, 1}, 1, {{0, 1}, {9, 1}, {9, 10}}, {0, 0, 0}},
        {"half circle outwards", {{0, 0}, {10, 0}}, {1.0}, {5, -6}, 1, {{-1, 0}, {11, 0}}, {1.0, 0}},
        {"half circle inwards", {{0, 0}, {10, 0}}, {1.0}, {5, -4}, 1, {{1, 0}, {9, 0}}, {1.0, 0}},
        // A bulge above 1: the arc sweeps more than half a turn and keeps its sweep.
        {"bulge 2 outwards", {{0, 0}, {10, 0}}, {2.0}, {5, -20}, 1, {}, {2.0, 0}},
        // Collinear neighbours of a collapsed arc: the line runs on, no vertex where the arc was.
        {"collapsing arc between collinear lines",
         {{0, 0}, {10, 0}, {12, 0}, {22, 0}},
         {0, 1.0, 0},
         {5, 2},
         2,
         {{0, 2}, {10, 2}, {22, 2}},
         {0, 0, 0}},
        {"side point on the segment", {{0, 0}, {10, 0}}, {}, {5, 0}, 1, {}, {}},
        {"side point on the arc's circle", {{0, 0}, {10, 0}}, {1.0}, {5, -r}, 1, {}, {}},
        // The arc's radius would go through zero: it is dropped and its neighbours are joined.
        {"collapsing arc",
         {{0, 0}, {10, 0}, {12, 0}, {20, 5}},
         {0, 1.0, 0},
         {5, 2},
         2,
         {{0, 2},
          {12 - 10 / std::sqrt(89.0) + (2 - 16 / std::sqrt(89.0)) * 1.6, 2},
          {20 - 10 / std::sqrt(89.0), 5 + 16 / std::sqrt(89.0)}},
         {0, 0, 0}},
    };
    for (const auto& place : kPlacements)
        for (const OffsetCase& c : cases) {
            const std::optional<OffsetPolyline> o =
                offsetPolyline(moved(c.vertices, place.offset), c.bulges, c.side + place.offset, c.d);
            if (c.expected.empty() && c.expectedBulges.empty()) {
                EXPECT_FALSE(o) << place.name << ": " << c.name;
                continue;
            }
            ASSERT_TRUE(o) << place.name << ": " << c.name;
            EXPECT_EQ(o->bulges.size(), o->vertices.size());
            if (!c.expected.empty()) {
                ASSERT_EQ(o->vertices.size(), c.expected.size()) << place.name << ": " << c.name;
                for (size_t i = 0; i < c.expected.size(); ++i)
                    EXPECT_LE(distance(o->vertices[i], c.expected[i] + place.offset), 1e-9)
                        << place.name << ": " << c.name << " vertex " << i;
            }
            ASSERT_EQ(o->bulges.size(), c.expectedBulges.size()) << place.name << ": " << c.name;
            for (size_t i = 0; i < c.expectedBulges.size(); ++i)
                EXPECT_NEAR(o->bulges[i], c.expectedBulges[i], 1e-9) << place.name << ": " << c.name;
        }
}

// A short segment whose offset runs backwards is dropped, and its neighbours are joined to each other: no joint of
// the dropped one stays behind as a vertex closer to the source than the distance.
TEST(Offset, DroppedSegmentLeavesNoStaleJoint)
{
    for (const auto& place : kPlacements) {
        const std::vector<Point2d> source = moved({{0, 0}, {10, 0}, {10.2, 0.2}, {10.2, 10}}, place.offset);
        const std::optional<OffsetPolyline> o = offsetPolyline(source, {}, Point2d(5, 0.5) + place.offset, 1.0);
        ASSERT_TRUE(o);
        ASSERT_EQ(o->vertices.size(), 3u) << place.name;
        EXPECT_LE(distance(o->vertices[1], Point2d(9.2, 1) + place.offset), 1e-9) << place.name;
    }
}

// A line and an arc whose offsets miss each other are bridged by a straight segment; the arc is drawn from its own
// start with its own sweep, never from the line's end.
TEST(Offset, NeighboursThatDoNotMeetAreBridged)
{
    for (const auto& place : kPlacements) {
        // A line along x, then a short arc of radius 1.5 turning sharply left, its centre just above the line: on the
        // left, the line's offset passes the arc's shrunk circle by.
        const double b = (6 - std::sqrt(35.36)) / 0.8;
        const Point2d c = Point2d(10 - std::sqrt(1.5 * 1.5 - 0.2 * 0.2), 0.2) + place.offset;
        const std::vector<Point2d> source = moved({{0, 0}, {10, 0}, {10, 0.4}}, place.offset);
        const std::optional<OffsetPolyline> o = offsetPolyline(source, {0, b}, Point2d(5, 1) + place.offset, 1.0);
        ASSERT_TRUE(o);
        const std::vector<Point2d> expected{Point2d(0, 1) + place.offset, Point2d(10, 1) + place.offset,
                                            c + (source[1] - c).normal() * 0.5, c + (source[2] - c).normal() * 0.5};
        ASSERT_EQ(o->vertices.size(), expected.size()) << place.name;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_LE(distance(o->vertices[i], expected[i]), 1e-9) << place.name << " vertex " << i;
        EXPECT_EQ(o->bulges[1], 0.0) << "the bridge";
        EXPECT_NEAR(o->bulges[2], b, 1e-9) << "the arc keeps its sweep";
    }
}

// Road-like chains (straight pieces and arcs of any bulge up to 3, sharp and smooth corners): no offset point comes
// nearer the source than the distance, and the points whose nearest source point lies inside a segment are at it.
TEST(Offset, EveryOffsetPointIsAtTheDistance)
{
    struct Road {
        std::vector<Point2d> vertices;
        std::vector<double> bulges;
        Point2d side;
        double d;
    };
    const Road roads[] = {
        {{{0, 0}, {20, 0}, {35, 10}, {50, 10}, {60, -5}}, {0, 0.3, -0.4, 0}, {10, 2}, 2},
        {{{0, 0}, {20, 0}, {35, 10}, {50, 10}, {60, -5}}, {0, 0.3, -0.4, 0}, {10, -2}, 2},
        {{{0, 0}, {30, 0}, {30, 20}, {10, 30}}, {1.5, -0.2, 0.6}, {15, -30}, 1},
        {{{0, 0}, {30, 0}, {30, 20}, {10, 30}}, {1.5, -0.2, 0.6}, {15, -10}, 3},
        {{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 0}}, {0, 0, 0, 0}, {5, 1}, 2.5},
    };
    for (const auto& place : kPlacements)
        for (size_t r = 0; r < std::size(roads); ++r) {
            const Road& road = roads[r];
            const std::vector<Point2d> v = moved(road.vertices, place.offset);
            const Composite2d source = make(road.vertices, road.bulges, false, place.offset);
            const std::optional<OffsetPolyline> o = offsetPolyline(v, road.bulges, road.side + place.offset, road.d);
            ASSERT_TRUE(o) << place.name << " road " << r;
            for (const Point2d& q : samples(chainOf(*o), 16)) {
                const Point2d foot = source.closestPoint(q);
                const double dist = distance(foot, q);
                EXPECT_GE(dist, road.d - 1e-8) << place.name << " road " << r;
                bool atVertex = false;
                for (const Point2d& vertex : v)
                    atVertex = atVertex || distance(vertex, foot) < 1e-6;
                if (!atVertex) {
                    EXPECT_NEAR(dist, road.d, 1e-8) << place.name << " road " << r;
                }
            }
        }
}

// An offset of an offset by d2 is the offset by d1 + d2: the carriers are the same lines and circles.
TEST(Offset, OffsetOfOffsetIsOffsetBySum)
{
    const std::vector<Point2d> road{{0, 0}, {20, 0}, {35, 10}, {50, 10}, {60, -5}, {70, -5}};
    const std::vector<double> bulges{0, 0.3, -0.4, 0, 1.2};
    for (const auto& place : kPlacements) {
        const Point2d side = Point2d(10, -0.01) + place.offset;
        const std::optional<OffsetPolyline> once = offsetPolyline(moved(road, place.offset), bulges, side, 1.5);
        ASSERT_TRUE(once);
        // The second side point just right of the first offset's first segment.
        const Point2d side2 = midpoint(once->vertices[0], once->vertices[1]) + Vector2d(0, -0.01);
        const std::optional<OffsetPolyline> twice = offsetPolyline(once->vertices, once->bulges, side2, 2.0);
        const std::optional<OffsetPolyline> sum = offsetPolyline(moved(road, place.offset), bulges, side, 3.5);
        ASSERT_TRUE(twice && sum);
        ASSERT_EQ(twice->vertices.size(), sum->vertices.size()) << place.name;
        for (size_t i = 0; i < sum->vertices.size(); ++i) {
            EXPECT_LE(distance(twice->vertices[i], sum->vertices[i]), 1e-8) << place.name << " vertex " << i;
            EXPECT_NEAR(twice->bulges[i], sum->bulges[i], 1e-10) << place.name << " vertex " << i;
        }
    }
}

// An arc cut back beyond its length by joints that passed each other runs the other way, and is seen as reversed.
TEST(Offset, ArcCutBackBeyondItsLengthIsReversed)
{
    const Arc2d arc{{0, 0}, 1.0, -kPi / 6, kPi / 3}; // counter-clockwise from -30 to +30 degrees
    const auto at = [](double angle) { return Point2d() + Vector2d::fromAngle(angle); };
    const Curve2d trimmed = trimSegment(arc, at(kPi / 9), at(-kPi / 9));
    const auto& t = std::get<Arc2d>(trimmed);
    EXPECT_NEAR(t.sweep, -2 * kPi / 9, 1e-12) << "not the long way round the circle";
    EXPECT_FALSE(keepsDirection(trimmed, arc));
    EXPECT_TRUE(keepsDirection(trimSegment(arc, at(-kPi / 9), std::nullopt), arc));
}

// At survey coordinates a shortened offset's direction differs from its source's by rounding far above the
// tolerance of equal directions; it still runs the same way.
TEST(Offset, ShortenedOffsetKeepsItsDirectionAtSurveyCoordinates)
{
    const Point2d a(3.5e6 + 0.123, 5e5 + 0.456), c = a + Vector2d(1.0, 0.3);
    const Curve2d source = Linear2d::segment(a, c);
    const Curve2d offset = *offsetSegment(source, 1, 0.7);
    const Curve2d kept = trimSegment(offset, pointAt(offset, 0.1), std::nullopt);
    const Vector2d along = (endPoint(kept) - startPoint(kept)).normal();
    EXPECT_GT((along - (c - a).normal()).length(), kDefaultEqualVector) << "equal directions would drop it";
    EXPECT_TRUE(keepsDirection(kept, source));
    EXPECT_FALSE(keepsDirection(Linear2d::segment(endPoint(offset), startPoint(offset)), source));
    EXPECT_FALSE(keepsDirection(Linear2d::segment(a, a), source)) << "vanished";
}

TEST(Offset, RefusesBadInput)
{
    const std::vector<Point2d> v{{0, 0}, {10, 0}};
    EXPECT_FALSE(offsetPolyline(v, {}, {5, 1}, 0.0));
    EXPECT_FALSE(offsetPolyline(v, {}, {5, 1}, -1.0));
    EXPECT_FALSE(offsetPolyline(v, {}, {5, 1}, std::nan("")));
    EXPECT_FALSE(offsetPolyline(v, {std::nan("")}, {5, 1}, 1.0));
    EXPECT_FALSE(offsetPolyline({{0, 0}}, {}, {5, 1}, 1.0));
    // A repeated vertex has no offset of its own; its neighbours are joined.
    const std::optional<OffsetPolyline> o = offsetPolyline({{0, 0}, {10, 0}, {10, 0}, {10, 10}}, {}, {5, -1}, 1.0);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->vertices.size(), 3u);
}

} // namespace
} // namespace host
