#include "terrain/curves/PolylineReaders.h"

#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::doubles;
using testing::Drawing;
using testing::values;

TEST(PolylineReaders, ReadersOfTheThreeKinds)
{
    Drawing d;
    const EntityId lw = d.lw({{0, 0}, {2, 0}, {2, 2}}, {0.5, -1.0}, false, 3.0);
    const EntityId p2 = d.poly2d({{0, 0}, {2, 0}, {2, 2}}, {0.5, -1.0});
    const EntityId p3 = d.poly3d({{0, 0, 1}, {2, 0, 2}, {2, 2, 3}});
    const EntityId circle = d.circle({0, 0, 0}, 1.0);

    PointArray v;
    DoubleArray b, s, e;
    EXPECT_EQ(d.closed(polylineVertices(lw, v)), 1);
    ASSERT_EQ(v.count(), 3);
    EXPECT_EQ(v[1], Point3(2, 0, 3)); // the host's 3D point: elevation included
    EXPECT_EQ(d.closed(polylineVertices(p3, v)), 1);
    EXPECT_EQ(v[2], Point3(2, 2, 3));
    EXPECT_EQ(d.closed(polylineVertices(p2, v)), 1);
    EXPECT_EQ(v.count(), 3);

    for (EntityId id : {lw, p2}) {
        EXPECT_EQ(d.closed(polylineVerticesAndBulges(id, v, b)), 1);
        EXPECT_EQ(values(b), (std::vector<double>{0.5, -1.0, 0.0}));
    }
    // Kinds without bulges or not polylines at all: 0 and empty lists.
    EXPECT_EQ(d.closed(polylineVerticesAndBulges(p3, v, b)), 0);
    EXPECT_EQ(d.closed(polylineVerticesAndBulges(circle, v, b)), 0);
    EXPECT_EQ(v.count(), 0);
    EXPECT_EQ(b.count(), 0);
    EXPECT_EQ(d.closed(polylineVertices(circle, v)), 0);
    EXPECT_EQ(d.closed(polylineVertices(EntityId(), v)), 0);

    // One vertex: result 0, but the vertex is in the list.
    const EntityId single = d.lw({{5, 6}});
    EXPECT_EQ(d.closed(polylineVertices(single, v)), 0);
    ASSERT_EQ(v.count(), 1);
    EXPECT_EQ(v[0], Point3(5, 6, 0));
    // Widths: the lightweight form answers 1 whenever it opened, the 2D form with two vertices or more.
    EXPECT_EQ(d.closed(polylineWidths(single, s, e)), 1);
    EXPECT_EQ(d.closed(polylineWidthLists(p2, s, e)), 1);
    EXPECT_EQ(s.count(), 3);
    EXPECT_EQ(d.closed(polylineWidths(p3, s, e)), 0);

    Point3 lo, hi;
    EXPECT_EQ(d.closed(polylineBoundingBox(p3, lo, hi)), 1);
    EXPECT_EQ(lo, Point3(0, 0, 0));
    EXPECT_EQ(hi, Point3(2, 2, 0));
    EXPECT_EQ(d.closed(polylineBoundingBox(single, lo, hi)), 0);
}

} // namespace
} // namespace terrain
