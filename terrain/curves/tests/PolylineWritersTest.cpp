#include "terrain/curves/PolylineWriters.h"

#include "terrain/curves/PolylineReaders.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::doubles;
using testing::Drawing;
using testing::values;

TEST(PolylineWriters, WidthsFromAList)
{
    struct Case {
        const char* name;
        int vertices;
        std::vector<double> widths;
        std::vector<double> starts, ends;
    };
    const Case cases[] = {
        {"two widths on four vertices", 4, {1, 2}, {1, 2, 2, 2}, {2, 0, 0, 0}},
        {"three widths on three vertices", 3, {1, 2, 3}, {1, 2, 3}, {2, 3, 0}},
        {"one width", 3, {4}, {4, 4, 4}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Drawing d;
        std::vector<host::Point2d> pts;
        for (int i = 0; i < c.vertices; ++i)
            pts.push_back({double(i), double(i % 2)});
        for (EntityId id : {d.lw(pts), d.poly2d(pts)}) {
            DoubleArray w;
            for (double x : c.widths)
                w.append(x);
            EXPECT_EQ(d.closed(setWidthsFromList(id, w)), 1) << c.name;
            DoubleArray s, e;
            EXPECT_EQ(d.closed(polylineWidths(id, s, e)), 1);
            EXPECT_EQ(values(s), c.starts) << c.name;
            EXPECT_EQ(values(e), c.ends) << c.name;
        }
    }
}

TEST(PolylineWriters, WritersKeepTheirRules)
{
    Drawing d;
    const EntityId lw = d.lw({{0, 0}, {1, 0}, {2, 0}});
    // Index outside the vertices: nothing changes, still 1.
    EXPECT_EQ(d.closed(setVertexBulge(lw, 5, 0.7)), 1);
    PointArray v;
    DoubleArray b, s, e;
    polylineVerticesAndBulges(lw, v, b);
    EXPECT_EQ(values(b), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(d.closed(setVertexBulge(lw, 1, 0.7)), 1);
    polylineVerticesAndBulges(lw, v, b);
    EXPECT_EQ(values(b), (std::vector<double>{0, 0.7, 0}));
    // A bulge that is not finite is refused.
    EXPECT_EQ(d.closed(setVertexBulge(lw, 1, NAN)), 0);

    // Lightweight: widths set only where both lists have an entry.
    EXPECT_EQ(d.closed(setPolylineWidths(lw, doubles({3, 3, 3}), DoubleArray())), 1);
    polylineWidths(lw, s, e);
    EXPECT_EQ(values(s), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(d.closed(setPolylineWidths(lw, doubles({3, 4}), doubles({5, 6, 7}))), 1);
    polylineWidths(lw, s, e);
    EXPECT_EQ(values(s), (std::vector<double>{3, 4, 0}));
    EXPECT_EQ(values(e), (std::vector<double>{5, 6, 0}));
    // 2D: each width set where its own list has an entry.
    const EntityId p2 = d.poly2d({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(d.closed(setPolylineWidths(p2, doubles({3, 4}), doubles({5}))), 1);
    polylineWidths(p2, s, e);
    EXPECT_EQ(values(s), (std::vector<double>{3, 4, 0}));
    EXPECT_EQ(values(e), (std::vector<double>{5, 0, 0}));

    EXPECT_EQ(d.closed(setAllWidths(p2, 0.25)), 1);
    polylineWidths(p2, s, e);
    EXPECT_EQ(values(e), (std::vector<double>{0.25, 0.25, 0.25}));
    EXPECT_EQ(d.closed(setConstantWidth(lw, 0.5)), 1);
    polylineWidths(lw, s, e);
    EXPECT_EQ(values(s), (std::vector<double>{0.5, 0.5, 0.5}));

    const EntityId p3 = d.poly3d({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(d.closed(setVertexPosition(p3, 1, Point3(7, 8, 9))), 1);
    EXPECT_EQ(d.closed(setVertexPosition(lw, 2, Point3(7, 8, 9))), 1);
    EXPECT_EQ(d.closed(setVertexPosition(p2, 0, Point3(-1, -2, 0))), 1);
    const auto expectMovedVertices = [&] {
        polylineVertices(p3, v);
        EXPECT_EQ(v[1], Point3(7, 8, 9));
        polylineVertices(lw, v);
        EXPECT_EQ(v[2], Point3(7, 8, 0));
        polylineVertices(p2, v);
        EXPECT_EQ(v[0], Point3(-1, -2, 0));
    };
    expectMovedVertices();
    // Positions and widths that are not finite are refused and change nothing.
    EXPECT_EQ(d.closed(setVertexPosition(p3, 1, Point3(7, 8, NAN))), 0);
    EXPECT_EQ(d.closed(setVertexPosition(lw, 2, Point3(INFINITY, 8, 0))), 0);
    EXPECT_EQ(d.closed(setVertexPosition(p2, 0, Point3(-1, NAN, 0))), 0);
    expectMovedVertices();
    EXPECT_EQ(d.closed(setAllWidths(p2, NAN)), 0);
    EXPECT_EQ(d.closed(setConstantWidth(lw, INFINITY)), 0);
    polylineWidths(p2, s, e);
    EXPECT_EQ(values(e), (std::vector<double>{0.25, 0.25, 0.25}));
    polylineWidths(lw, s, e);
    EXPECT_EQ(values(s), (std::vector<double>{0.5, 0.5, 0.5}));

    // A polyline someone else holds open cannot be written: 0, and nothing changes.
    {
        host::ObjectPtr<host::LightweightPolyline> held;
        ASSERT_EQ(d.db.openObject(held, lw, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(setAllWidths(lw, 9.0), 0);
    }
    EXPECT_EQ(d.closed(setAllWidths(d.circle({0, 0, 0}, 1), 1.0)), 0);
}

} // namespace
} // namespace terrain
