#include "terrain/curves/PolylineOffset.h"

#include "terrain/curves/PolylineReaders.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::doubles;
using testing::Drawing;
using testing::kPlaces;
using testing::points;
using testing::values;

Point3 moved(const Point3& p, const Point3& by) { return {p.x + by.x, p.y + by.y, p.z}; }

void expectNear(const PointArray& got, const PointArray& want, const char* what)
{
    ASSERT_EQ(got.count(), want.count()) << what;
    for (int i = 0; i < got.count(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " vertex " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " vertex " << i;
        EXPECT_EQ(got[i].z, 0.0) << what;
    }
}

TEST(PolylineOffset, PolylinesOfBothPlanarKinds)
{
    for (const Point3& o : kPlaces) {
        Drawing d;
        const std::vector<host::Point2d> l{{o.x, o.y}, {o.x + 10, o.y}, {o.x + 10, o.y + 10}};
        for (EntityId source : {d.lw(l), d.poly2d(l)}) {
            EntityId made;
            ASSERT_EQ(d.closed(offsetPolyline(source, moved({5, -1}, o), 1.0, made)), 1);
            PointArray v;
            DoubleArray b;
            ASSERT_EQ(polylineVerticesAndBulges(made, v, b), 1);
            expectNear(v, points({{0, -1}, {11, -1}, {11, 10}}, o), "L outside");
            EXPECT_EQ(values(b), (std::vector<double>{0, 0, 0}));
        }
    }
}

TEST(PolylineOffset, NothingIsMadeFromWhatCannotBeOffset)
{
    Drawing d;
    const EntityId line = d.lw({{0, 0}, {10, 0}});
    const struct {
        const char* name;
        EntityId source;
        Point3 side;
        double distance;
    } cases[] = {
        {"a circle", d.circle({0, 0, 0}, 3), {5, 1}, 1},
        {"a 3D polyline", d.poly3d({{0, 0, 0}, {10, 0, 0}}), {5, 1}, 1},
        {"a single vertex", d.lw({{0, 0}}), {5, 1}, 1},
        {"the side point on the segment", line, {5, 0}, 1},
        {"no distance", line, {5, 1}, 0},
        {"a distance that is not finite", line, {5, 1}, NAN},
        {"the null id", EntityId(), {5, 1}, 1},
    };
    for (const auto& c : cases) {
        EntityId made(99);
        EXPECT_EQ(d.closed(offsetPolyline(c.source, c.side, c.distance, made)), 0) << c.name;
    }
}

// The steps on plain lists: the cases the text names, and a short segment that runs backwards.
TEST(PolylineOffset, VertexListsTable)
{
    struct Case {
        const char* name;
        PointArray v;
        DoubleArray b;
        Point3 side;
        double d;
        int result;
        PointArray w;
        std::vector<double> c;
    };
    const double s89 = std::sqrt(89.0);
    const Case cases[] = {
        {"two vertices to the left",
         points({{0, 0}, {10, 0}}),
         doubles({0, 0}),
         {5, 3},
         1,
         1,
         points({{0, 1}, {10, 1}}),
         {0, 0}},
        {"L outside",
         points({{0, 0}, {10, 0}, {10, 10}}),
         doubles({0, 0, 0}),
         {5, -1},
         1,
         1,
         points({{0, -1}, {11, -1}, {11, 10}}),
         {0, 0, 0}},
        {"collapsing arc joins its neighbours",
         points({{0, 0}, {10, 0}, {12, 0}, {20, 5}}),
         doubles({0, 1, 0, 0}),
         {5, 2},
         2,
         1,
         points({{0, 2}, {12 - 10 / s89 + (2 - 16 / s89) * 1.6, 2}, {20 - 10 / s89, 5 + 16 / s89}}),
         {0, 0, 0}},
        {"a short segment running backwards",
         points({{0, 0}, {10, 0}, {10.2, 0.2}, {10.2, 10}}),
         DoubleArray(),
         {5, 0.5},
         1,
         1,
         points({{0, 1}, {9.2, 1}, {9.2, 10}}),
         {0, 0, 0}},
        {"side point on the segment", points({{0, 0}, {10, 0}}), DoubleArray(), {5, 0}, 1, 0, PointArray(), {}},
    };
    for (const Point3& o : kPlaces)
        for (const Case& c : cases) {
            PointArray v, w, want;
            for (int i = 0; i < c.v.count(); ++i)
                v.append(moved(c.v[i], o));
            for (int i = 0; i < c.w.count(); ++i)
                want.append(moved(c.w[i], o));
            DoubleArray bulges;
            w.append({1, 2, 3});
            ASSERT_EQ(offsetVertices(v, c.b, moved(c.side, o), c.d, w, bulges), c.result) << c.name;
            expectNear(w, want, c.name);
            EXPECT_EQ(values(bulges), c.c) << c.name;
        }
}

TEST(PolylineOffset, Steps)
{
    const PointArray l = points({{0, 0}, {10, 0}, {10, 10}});
    const DoubleArray b = doubles({0, 0, 0});
    EXPECT_EQ(offsetSide({5, 1}, l, b), 1);
    EXPECT_EQ(offsetSide({5, -1}, l, b), -1);
    EXPECT_EQ(offsetSide({12, 5}, l, b), -1);
    EXPECT_EQ(offsetSide({5, 0}, l, b), 0);
    EXPECT_EQ(offsetSide({5, 0}, PointArray(), b), 0);
    // A half circle bulging below (0, 0) - (10, 0): inside its circle is its left, outside within the sweep its right.
    EXPECT_EQ(offsetSide({5, -2}, points({{0, 0}, {10, 0}}), doubles({1})), 1);
    EXPECT_EQ(offsetSide({5, -9}, points({{0, 0}, {10, 0}}), doubles({1})), -1);

    const std::optional<PlanSegment> nearest = nearestSegment({12, 5}, l, b);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->start, Point3(10, 0, 0));
    EXPECT_FALSE(nearestSegment({0, 0}, PointArray(), b));

    PlanSegmentList list;
    list.push_back(offsetSegment({0, 0}, {10, 0}, 0, -1, 1));
    list.push_back(offsetSegment({10, 0}, {12, 0}, 1.0, 1, 2)); // collapses
    list.push_back(offsetSegment({10, 0}, {10, 10}, 0, -1, 1));
    ASSERT_TRUE(list[0] && list[2]);
    EXPECT_FALSE(list[1]);
    EXPECT_EQ(list[0]->start, Point3(0, -1, 0));
    Point3 p1, p2;
    EXPECT_EQ(segmentJoints(list, 1, p1, p2), 0);
    ASSERT_EQ(segmentJoints(list, 2, p1, p2), 1);
    EXPECT_NEAR(p1.x, 11, 1e-12);
    EXPECT_NEAR(p1.y, -1, 1e-12) << "joined to entry 0 across the empty one";
    Point3 e;
    ASSERT_EQ(lastJoint(list, 1, {10, 10, 0}, e), 1);
    EXPECT_NEAR(e.x, 11, 1e-12);
    EXPECT_NEAR(e.y, 10, 1e-12);
    EXPECT_EQ(lastJoint(PlanSegmentList(3), 1, {10, 10, 0}, e), 0);
    EXPECT_TRUE(nearestCurve({0, -5}, list));
    EXPECT_EQ(nearestCurve({0, -5}, list)->start, Point3(0, -1, 0));
    EXPECT_FALSE(nearestCurve({0, -5}, PlanSegmentList(2)));

    Point3 joint;
    ASSERT_EQ(meetSegments(*list[0], *list[2], joint), 1);
    EXPECT_NEAR(joint.x, 11, 1e-12);
    EXPECT_EQ(meetSegments(*list[0], *offsetSegment({0, 5}, {10, 5}, 0, 1, 1), joint), 0) << "parallel";

    PlanSegment arc = *offsetSegment({0, 0}, {10, 0}, 1.0, 1, 1); // radius 4 round (5, 0), below
    EXPECT_TRUE(arc.isArc);
    EXPECT_EQ(arc.radius, 4.0);
    EXPECT_NEAR(segmentBulge(arc), 1.0, 1e-12);
    trimSegment(arc, Point3(5, -4), std::nullopt);
    EXPECT_NEAR(segmentBulge(arc), std::tan(host::kPi / 8), 1e-12);
    EXPECT_EQ(keepsDirection(arc, {0, 0}, {10, 0}, 1.0), 1);
    // Its new ends passed each other: it runs backwards.
    trimSegment(arc, Point3(9, 0), Point3(1, 0));
    EXPECT_EQ(keepsDirection(arc, {0, 0}, {10, 0}, 1.0), 0);
}

} // namespace
} // namespace terrain
