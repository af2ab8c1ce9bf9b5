// Faults found when the polyline services were tried as a user would, each family a table of cases.
#include "host/entities/PointEntity.h"
#include "terrain/curves/PolylineMakers.h"
#include "terrain/curves/PolylineReaders.h"
#include "terrain/curves/PolylineWriters.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>
#include <functional>

namespace terrain {
namespace {

using testing::doubles;
using testing::Drawing;
using testing::values;

// Gives a polyline of a planar kind another plane.
template <class Polyline>
void setPlane(Drawing& d, EntityId id, const host::Vector3d& normal, double elevation)
{
    host::ObjectPtr<Polyline> polyline;
    ASSERT_EQ(d.db.openObject(polyline, id, host::OpenMode::Write), host::ErrorStatus::eOk);
    ASSERT_EQ(polyline->setNormal(normal), host::ErrorStatus::eOk);
    ASSERT_EQ(polyline->setElevation(elevation), host::ErrorStatus::eOk);
}

TEST(PolylineReaders, AnOpenPolylinesLastVertexStartsNoSegment)
{
    // Closed, then opened again: the closing segment's bulge stays stored, but an open polyline has none.
    struct Case {
        const char* name;
        bool twoD;
        bool closed;
        std::vector<double> bulges;
    };
    const Case cases[] = {
        {"lightweight, open", false, false, {0.5, -1.0, 0.0}},
        {"lightweight, closed", false, true, {0.5, -1.0, 0.7}},
        {"2D, open", true, false, {0.5, -1.0, 0.0}},
        {"2D, closed", true, true, {0.5, -1.0, 0.7}},
    };
    for (const Case& c : cases) {
        Drawing d;
        const std::vector<host::Point2d> square{{0, 0}, {2, 0}, {2, 2}};
        const EntityId id = c.twoD ? d.poly2d(square, {0.5, -1.0, 0.7}, true) : d.lw(square, {0.5, -1.0, 0.7}, true);
        if (!c.closed) {
            host::ObjectPtr<host::Curve> polyline;
            ASSERT_EQ(d.db.openObject(polyline, id, host::OpenMode::Write), host::ErrorStatus::eOk);
            if (c.twoD)
                ASSERT_EQ(static_cast<host::Polyline2d&>(*polyline).setClosed(false), host::ErrorStatus::eOk);
            else
                ASSERT_EQ(static_cast<host::LightweightPolyline&>(*polyline).setClosed(false), host::ErrorStatus::eOk);
        }
        PointArray v;
        DoubleArray b;
        EXPECT_EQ(d.closed(polylineVerticesAndBulges(id, v, b)), 1) << c.name;
        EXPECT_EQ(values(b), c.bulges) << c.name;
    }
}

TEST(PolylineVertexObjects, OneThatCannotBeOpenedFailsTheCallAndChangesNothing)
{
    // Each service on a polyline whose vertex 1 is held open for write by someone else.
    struct Case {
        const char* name;
        std::function<int(EntityId)> call;
    };
    PointArray v;
    DoubleArray b, s, e;
    Point3 lo, hi;
    const Case cases[] = {
        {"polylineVertices", [&](EntityId id) { return polylineVertices(id, v); }},
        {"polylineVerticesAndBulges", [&](EntityId id) { return polylineVerticesAndBulges(id, v, b); }},
        {"polylineWidths", [&](EntityId id) { return polylineWidths(id, s, e); }},
        {"polylineWidthLists", [&](EntityId id) { return polylineWidthLists(id, s, e); }},
        {"polylineBoundingBox", [&](EntityId id) { return polylineBoundingBox(id, lo, hi); }},
        {"setPolylineWidths",
         [&](EntityId id) {
             return setPolylineWidths(id, doubles({3, 3, 3}), doubles({3, 3, 3}));
         }},
        {"setWidthsFromList",
         [&](EntityId id) {
             return setWidthsFromList(id, doubles({3, 4, 5}));
         }},
        {"setAllWidths", [&](EntityId id) { return setAllWidths(id, 3.0); }},
        {"setConstantWidth", [&](EntityId id) { return setConstantWidth(id, 3.0); }},
        {"setVertexBulge", [&](EntityId id) { return setVertexBulge(id, 0, 0.5); }},
        {"setVertexPosition", [&](EntityId id) { return setVertexPosition(id, 0, Point3(-1, -1, 0)); }},
    };
    for (const Case& c : cases)
        for (const bool threeD : {false, true}) {
            Drawing d;
            const EntityId id =
                threeD ? d.poly3d({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}) : d.poly2d({{0, 0}, {2, 0}, {2, 2}});
            std::vector<host::ObjectId> vertices;
            {
                host::ObjectPtr<host::Curve> polyline;
                ASSERT_EQ(d.db.openObject(polyline, id, host::OpenMode::Read), host::ErrorStatus::eOk);
                vertices = threeD ? static_cast<host::Polyline3d&>(*polyline).vertexIds()
                                  : static_cast<host::Polyline2d&>(*polyline).vertexIds();
            }
            {
                host::ObjectPtr<host::Entity> held;
                ASSERT_EQ(d.db.openObject(held, vertices[1], host::OpenMode::Write), host::ErrorStatus::eOk);
                EXPECT_EQ(c.call(id), 0) << c.name << (threeD ? " (3D)" : " (2D)");
                EXPECT_EQ(d.db.openObjectCount(), 1) << c.name;
            }
            // Nothing changed: the polyline reads as it was made.
            ASSERT_EQ(d.closed(polylineVertices(id, v)), 1) << c.name;
            ASSERT_EQ(v.count(), 3) << c.name;
            EXPECT_EQ(v[0], Point3(0, 0, 0)) << c.name;
            if (!threeD) {
                EXPECT_EQ(d.closed(polylineWidths(id, s, e)), 1);
                EXPECT_EQ(values(s), (std::vector<double>{0, 0, 0})) << c.name;
                EXPECT_EQ(d.closed(polylineVerticesAndBulges(id, v, b)), 1);
                EXPECT_EQ(values(b), (std::vector<double>{0, 0, 0})) << c.name;
            }
        }
}

TEST(PolylineWriters, APositionReadIsWrittenBackToTheSamePlace)
{
    // Planes other than the world XY plane: positions are read in world coordinates and written the same way.
    struct Case {
        const char* name;
        bool twoD;
        host::Vector3d normal;
        double elevation;
    };
    const Case cases[] = {
        {"lightweight, mirrored (normal -z)", false, {0, 0, -1}, 0.0},
        {"lightweight, tilted, at an elevation", false, {0.3, -0.4, 0.866}, 7.5},
        {"2D standing upright (normal +x)", true, {1, 0, 0}, 2.0},
        {"2D mirrored at survey coordinates", true, {0, 0, -1}, -3.0},
    };
    for (const Case& c : cases) {
        Drawing d;
        const std::vector<host::Point2d> plan{{3.5e6, 5e5}, {3.5e6 + 4, 5e5}, {3.5e6 + 4, 5e5 + 3}};
        const EntityId id = c.twoD ? d.poly2d(plan) : d.lw(plan);
        if (c.twoD)
            setPlane<host::Polyline2d>(d, id, c.normal, c.elevation);
        else
            setPlane<host::LightweightPolyline>(d, id, c.normal, c.elevation);
        PointArray before, after;
        ASSERT_EQ(d.closed(polylineVertices(id, before)), 1) << c.name;
        for (int i = 0; i < before.count(); ++i)
            EXPECT_EQ(d.closed(setVertexPosition(id, i, before[i])), 1) << c.name;
        ASSERT_EQ(d.closed(polylineVertices(id, after)), 1) << c.name;
        for (int i = 0; i < before.count(); ++i) {
            EXPECT_NEAR(after[i].x, before[i].x, 1e-8) << c.name << " vertex " << i;
            EXPECT_NEAR(after[i].y, before[i].y, 1e-8) << c.name << " vertex " << i;
            EXPECT_NEAR(after[i].z, before[i].z, 1e-8) << c.name << " vertex " << i;
        }
        // A new world position in the polyline's plane is where the vertex goes.
        const Point3 target(0.5 * (before[0].x + before[2].x), 0.5 * (before[0].y + before[2].y),
                            0.5 * (before[0].z + before[2].z));
        EXPECT_EQ(d.closed(setVertexPosition(id, 1, target)), 1) << c.name;
        ASSERT_EQ(d.closed(polylineVertices(id, after)), 1);
        EXPECT_NEAR(std::hypot(after[1].x - target.x, after[1].y - target.y), 0.0, 1e-8) << c.name;
        EXPECT_NEAR(after[1].z, target.z, 1e-8) << c.name;
    }
}

TEST(PolylineMakers, VerticesTheHostRefusesMakeNothing)
{
    struct Case {
        const char* name;
        std::function<EntityId(const PointArray&, const Point2Array&)> make;
    };
    const Case cases[] = {
        {"makePolyline", [](const PointArray& p, const Point2Array&) { return makePolyline(p, DoubleArray()); }},
        {"makeClosedPolyline",
         [](const PointArray& p, const Point2Array&) { return makeClosedPolyline(p, DoubleArray()); }},
        {"makePolylineFromPlan",
         [](const PointArray&, const Point2Array& q) { return makePolylineFromPlan(q, DoubleArray()); }},
        {"makeLayerPolyline",
         [](const PointArray&, const Point2Array& q) {
             EntityId id(99);
             return makeLayerPolyline(q, DoubleArray(), 0.0, "0", true, id) == 1 ? id : EntityId();
         }},
        {"makeUniformPolyline",
         [](const PointArray&, const Point2Array& q) {
             EntityId id(99);
             return makeUniformPolyline(q, 0.2, 0.0, "0", false, id) == 1 ? id : EntityId();
         }},
        {"makePointMarker", [](const PointArray& p, const Point2Array&) { return makePointMarker(p[1]); }},
    };
    for (const double bad : {std::nan(""), HUGE_VAL, -1e300}) {
        for (const Case& c : cases) {
            Drawing d;
            PointArray points;
            Point2Array plan;
            for (const Point3& p : {Point3(0, 0), Point3(bad, 1), Point3(2, 0)}) {
                points.append(p);
                plan.append(Point2(p.x, p.y));
            }
            const std::size_t before = d.modelSpace().size();
            EXPECT_EQ(c.make(points, plan), EntityId()) << c.name << " with " << bad;
            EXPECT_EQ(d.modelSpace().size(), before) << c.name << " with " << bad;
            EXPECT_EQ(d.db.openObjectCount(), 0);
        }
    }
    // A bulge the host cannot draw between its vertices (its arc's square would overflow) draws the segment
    // straight, as a bulge that is not finite does; the vertices are all kept.
    Drawing d;
    PointArray points;
    points.append(Point3(0, 0));
    points.append(Point3(1e10, 0));
    points.append(Point3(1e10, 1));
    const EntityId id = makePolyline(points, doubles({1e45, NAN, 0}));
    ASSERT_NE(id, EntityId());
    PointArray v;
    DoubleArray b;
    EXPECT_EQ(d.closed(polylineVerticesAndBulges(id, v, b)), 1);
    EXPECT_EQ(values(b), (std::vector<double>{0, 0, 0}));
}

} // namespace
} // namespace terrain
