/*
 * Unit tests for the plan-geometry services: intersections of entities, lines and segments, inside
 * tests, interior and outside points, bulges, tangent circles, circumcentres, curve measuring and
 * extents. Most tests build entities in a fresh testing::Drawing and pass each service's result
 * through its closed wrapper. Several tests repeat their checks at survey-sized offsets such as
 * 3.5e6, 5e5 to exercise precision. The last test turns the application's user coordinate system
 * and restores the world system at its end, because that setting lives on the shared application
 * object.
 */
#include "host/entities/PointEntity.h"
#include "host/geometry/Bulge.h"
#include "terrain/curves/PolylineReaders.h"
#include "terrain/plan/CurveMeasures.h"
#include "terrain/plan/InsideTests.h"
#include "terrain/plan/PlanConstructions.h"
#include "terrain/plan/PlanIntersections.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>
#include <random>

namespace terrain {
namespace {

using testing::Drawing;

// Compares each of x, y and z separately against eps, so z must match too, unlike the plan-only
// hypot checks used further down.
bool near(const Point3& a, const Point3& b, double eps = 1e-9)
{
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

TEST(PlanIntersections, EntityServices)
{
    Drawing d;
    const EntityId diagonal = d.line({0, 0, 0}, {4, 4, 0});
    // In plan this line runs along y = 4 - x and crosses the diagonal at (2,2), but it lies 10
    // units higher, so only plan tests see a meeting.
    const EntityId high = d.line({0, 4, 10}, {4, 0, 10}); // crosses in plan, 10 above
    const EntityId shortLine = d.line({10, 0, 0}, {11, 0, 0});
    const EntityId square = d.lw({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {}, true);
    const EntityId circle = d.circle({0, 0, 0}, 1.0);
    Point3 p;
    PointArray pts;

    // The plan crossing gives 1, while the spatial test on the next line gives 0 because the lines
    // never meet in 3D.
    EXPECT_EQ(d.closed(entitiesCross(diagonal, high)), 1);
    EXPECT_EQ(d.closed(entitiesMeetSpatial(diagonal, high)), 0);
    // Both lines lie at z = 0; extended, y = x and y = 0 meet at the origin, which is already on
    // the diagonal.
    EXPECT_EQ(d.closed(entitiesMeetSpatialExtended(diagonal, shortLine)), 1);
    EXPECT_EQ(d.closed(entitiesMeetPointTyped(high, diagonal, 0, p)), 1);
    // The point takes z = 10 from high, which is passed first here.
    EXPECT_TRUE(near(p, Point3(2, 2, 10))); // on the first operand
    EXPECT_EQ(d.closed(entitiesMeetTyped(shortLine, diagonal, 0)), 0);
    // Mode 1 counts the first operand as extended: shortLine's line y = 0 reaches the diagonal at
    // (0,0), while mode 0 keeps it to x in [10, 11].
    EXPECT_EQ(d.closed(entitiesMeetTyped(shortLine, diagonal, 1)), 1);
    EXPECT_EQ(d.closed(entitiesMeetTyped(shortLine, diagonal, 7)), 0); // unknown modes mean 0
    EXPECT_EQ(d.closed(lineEntitiesMeet(shortLine, high, p)), 1);
    // Extended, y = 0 meets high's line y = 4 - x at x = 4, and z = 0 comes from shortLine, the
    // first operand.
    EXPECT_TRUE(near(p, Point3(4, 0, 0)));
    EXPECT_EQ(d.closed(lineEntitiesMeet(shortLine, square, p)), 0); // the second is no line

    EXPECT_EQ(d.closed(entityPointsTyped(diagonal, square, 0, pts)), 1);
    // The diagonal meets the square only at two corners; each corner joins two edges, yet each
    // point appears just once.
    ASSERT_EQ(pts.count(), 2); // corners (0,0) and (4,4), each once
    EXPECT_TRUE(near(pts[0], Point3(0, 0, 0)));
    EXPECT_TRUE(near(pts[1], Point3(4, 4, 0)));
    // The unit circle at the origin is far from shortLine, so nothing is found and the array comes
    // back emptied.
    EXPECT_EQ(d.closed(entityPointsTyped(shortLine, circle, 0, pts)), 0);
    EXPECT_EQ(pts.count(), 0);
    // The segment y = 2 with x from -5 to -4 stops short of the square in mode 0; mode 1 on the
    // next call extends it to reach x = 0 and x = 4.
    EXPECT_EQ(d.closed(lineEntityPoints(Point3(-5, 2, 0), Point3(-4, 2, 0), square, 0, pts)), 1);
    EXPECT_EQ(pts.count(), 0); // opened, no points, still 1
    EXPECT_EQ(d.closed(lineEntityPoints(Point3(-5, 2, 0), Point3(-4, 2, 0), square, 1, pts)), 1);
    EXPECT_EQ(pts.count(), 2);
    // Two equal points make no line, which meets nothing; the entity opened, so 1.
    EXPECT_EQ(d.closed(lineEntityPoints(Point3(1, 1, 0), Point3(1, 1, 0), square, 1, pts)), 1);
    EXPECT_EQ(pts.count(), 0);
    // A default EntityId fails to open, so the answer is 0.
    EXPECT_EQ(d.closed(entitiesCross(diagonal, EntityId())), 0);

    // The segment from x = -1 to 1 at y = 2 reaches the square's left edge at (0,2).
    EXPECT_EQ(d.closed(lineTouchesEntity(Point3(-1, 2, 0), Point3(1, 2, 0), square)), 1);
    // The vertical line x = 20 meets shortLine only after shortLine is extended along y = 0.
    EXPECT_EQ(d.closed(lineMeetsExtendedEntity(Point3(20, -1, 0), Point3(20, 1, 0), shortLine)), 1);
    EXPECT_EQ(d.closed(lineMeetsEntityPoint(Point3(-3, 2, 0), Point3(-2, 2, 0), square, p)), 1);
    // Of the extended line's two crossings, x = 0 and x = 4, the test expects the one at x = 0.
    EXPECT_TRUE(near(p, Point3(0, 2, 0)));
    {
        host::ObjectPtr<host::Curve> open;
        ASSERT_EQ(d.db.openObject(open, square, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(lineMeetsOpenEntityPoint(Point3(2, -3, 0), Point3(2, -2, 0), *open, p), 1);
        // The vertical line x = 2, extended from y in [-3, -2], first reaches the square's bottom
        // edge at (2,0).
        EXPECT_TRUE(near(p, Point3(2, 0, 0)));
        EXPECT_EQ(openEntityPointsTyped(*open, diagonal, 0, pts), 1);
        host::ObjectPtr<host::Curve> other;
        ASSERT_EQ(d.db.openObject(other, shortLine, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(openEntitiesMeetExtended(*other, *open, p), 1);
    }
    // The count is zero only if no service, and neither ObjectPtr above, left an object open.
    EXPECT_EQ(d.db.openObjectCount(), 0);
}

TEST(PlanIntersections, PointsLieOnBothPolylinesAtSurveyCoordinates)
{
    // The same random walks run at the origin and at survey magnitudes, where rounding in large
    // coordinates can move computed points off the curves.
    for (const host::Vector2d offset : {host::Vector2d(0, 0), host::Vector2d(3.5e6, 5e5)}) {
        Drawing d;
        // A fixed seed keeps the walks, and so any failure, reproducible.
        std::mt19937 rng(404);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        // Builds an open polyline of n vertices, starting within 30 of the offset and stepping up
        // to 8 in x and y. Every third vertex gets a bulge in [-0.8, 0.8], and the polyline sits
        // at elevation 4.
        const auto walk = [&](int n) {
            std::vector<host::Point2d> v{host::Point2d(30 * u(rng), 30 * u(rng)) + offset};
            std::vector<double> b;
            for (int i = 1; i < n; ++i)
                v.push_back(v.back() + host::Vector2d(8 * u(rng), 8 * u(rng)));
            for (int i = 0; i < n; ++i)
                b.push_back(i % 3 == 0 ? 0.8 * u(rng) : 0.0);
            return d.lw(v, b, false, 4.0);
        };
        int seen = 0;
        for (int round = 0; round < 20; ++round) {
            const EntityId a = walk(40), b = walk(40);
            PointArray pts;
            d.closed(entityPointsTyped(a, b, 0, pts));
            for (int k = 0; k < pts.count(); ++k) {
                ++seen;
                Point3 onA, onB;
                // Each reported point is projected back onto both polylines; a plan distance above
                // 1e-6 means the intersection drifted off a curve.
                d.closed(closestPointOnCurve(a, pts[k], onA));
                d.closed(closestPointOnCurve(b, pts[k], onB));
                EXPECT_LE(std::hypot(onA.x - pts[k].x, onA.y - pts[k].y), 1e-6) << round;
                EXPECT_LE(std::hypot(onB.x - pts[k].x, onB.y - pts[k].y), 1e-6) << round;
                EXPECT_NEAR(pts[k].z, 4.0, 1e-9); // on the first operand, at its elevation
            }
        }
        // Guards against a vacuous pass: the 20 rounds together must produce more than 20
        // intersections.
        EXPECT_GT(seen, 20);
    }
}

TEST(PlanIntersections, RaysAndExtremes)
{
    Drawing d;
    const EntityId square = d.lw({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {}, true);
    Point3 p, q;
    // The ray from (-2,1) runs along (1, 0.3), enters the square and leaves it, giving two hits,
    // so the answer is 0.
    EXPECT_EQ(d.closed(rayHitsOnce(Point3(-2, 1, 0), Point3(-1, 1.3, 0), square, p)), 0); // in and out
    EXPECT_EQ(d.closed(rayHitsOnce(Point3(2, 1, 0), Point3(3, 1.3, 0), square, p)), 1);   // from inside
    // From (2,1) along (1, 0.3), the ray reaches x = 4 at y = 1 + 2 × 0.3 = 1.6.
    EXPECT_TRUE(near(p, Point3(4, 1.6, 0)));
    // The line through (1,1) and (2,1.5) is y = 0.5 + 0.5x; it meets x = 0 at y = 0.5 and x = 4 at
    // y = 2.5, giving the smallest and largest x.
    EXPECT_EQ(d.closed(extremeHitsAlongX(Point3(1, 1, 0), Point3(2, 1.5, 0), square, p, q)), 1);
    EXPECT_TRUE(near(p, Point3(0, 0.5, 0)));
    EXPECT_TRUE(near(q, Point3(4, 2.5, 0)));
    EXPECT_EQ(d.closed(extremeHitsAlongY(Point3(1, 1, 0), Point3(2, 1.5, 0), square, p, q)), 1);
    EXPECT_TRUE(near(p, Point3(0, 0.5, 0)));
    // A line touching a circle once gives no pair.
    const EntityId circle = d.circle({0, 0, 0}, 1.0);
    // y = 1 touches the unit circle only at (0,1), so there is no pair of extremes.
    EXPECT_EQ(d.closed(extremeHitsAlongX(Point3(-3, 1, 0), Point3(3, 1, 0), circle, p, q)), 0);
}

TEST(PlanIntersections, PointServices)
{
    Point3 p;
    // The lines y = 0 and x = 5, both at z = 0, meet at (5,0,0).
    EXPECT_EQ(linesMeet(Point3(0, 0, 0), Point3(1, 0, 0), Point3(5, 1, 0), Point3(5, 2, 0), p), 1);
    EXPECT_TRUE(near(p, Point3(5, 0, 0)));
    // Raising the second line to z = 1 makes the lines skew in 3D, so the answer is 0.
    EXPECT_EQ(linesMeet(Point3(0, 0, 0), Point3(1, 0, 0), Point3(5, 1, 1), Point3(5, 2, 1), p), 0); // skew
    EXPECT_EQ(linesMeet(Point3(0, 0, 0), Point3(0, 0, 0), Point3(5, 1, 0), Point3(5, 2, 0), p), 0); // no line
    // The segment lies at z = 3 and the line at z = 0, yet the answer is 1, so this test works in
    // plan.
    EXPECT_EQ(lineCrossesSegment(Point3(0, 0, 0), Point3(1, 0, 0), Point3(5, -1, 3), Point3(5, 1, 3)), 1);
    EXPECT_EQ(lineCrossesSegment(Point3(0, 0, 0), Point3(1, 0, 0), Point3(5, 1, 0), Point3(5, 2, 0)), 0);
    // The point takes z = 0 from the line, not 3 from the segment.
    EXPECT_EQ(lineCrossesSegmentPoint(Point3(0, 0, 0), Point3(1, 0, 0), Point3(5, -1, 3), Point3(5, 1, 3), p), 1);
    EXPECT_TRUE(near(p, Point3(5, 0, 0)));
    // Unlike the line versions above, the segment (0,0)–(1,0) is not extended and never reaches x
    // = 5.
    EXPECT_EQ(segmentsCross(Point3(0, 0, 0), Point3(1, 0, 0), Point3(5, -1, 0), Point3(5, 1, 0)), 0);
    EXPECT_EQ(segmentsCrossPoint(Point3(0, 0, 0), Point3(2, 2, 0), Point3(0, 2, 0), Point3(2, 0, 0), p), 1);
    EXPECT_TRUE(near(p, Point3(1, 1, 0)));
    // Projecting (2,0) onto y = x gives ((2+0)/2, (2+0)/2) = (1,1).
    EXPECT_EQ(closestPointOnLine(Point3(0, 0, 0), Point3(1, 1, 0), Point3(2, 0, 0), p), 1);
    EXPECT_TRUE(near(p, Point3(1, 1, 0)));
    // Two equal points define no line, so the answer is 0.
    EXPECT_EQ(closestPointOnLine(Point3(1, 1, 0), Point3(1, 1, 0), Point3(2, 0, 0), p), 0);
    // A very short line extended far: the meeting point lies some 2e21 of its lengths beyond its end.
    EXPECT_EQ(lineCrossesSegmentPoint(Point3(0, 0, 0), Point3(5e-10, 0, 0), Point3(1e12, -1, 0), Point3(1e12, 1, 0), p),
              1);
    // Tolerances scaled to 1e12: one unit in x and 1e-6 in y.
    EXPECT_NEAR(p.x, 1e12, 1.0);
    EXPECT_NEAR(p.y, 0.0, 1e-6);
}

// Winding number of a closed polygon around a point (independent of the ray method).
int windingNumber(const std::vector<host::Point2d>& poly, const host::Point2d& p)
{
    int wn = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const host::Point2d& a = poly[i];
        const host::Point2d& b = poly[(i + 1) % poly.size()];
        // side > 0 when p lies to the left of the directed edge a→b.
        const double side = host::cross(b - a, p - a);
        // The half-open test a.y <= p.y < b.y counts a vertex lying exactly at p.y for only one of
        // its two edges; upward edges with p on the left add 1, and downward edges with p on the
        // right subtract 1.
        if (a.y <= p.y && b.y > p.y && side > 0)
            ++wn;
        else if (a.y > p.y && b.y <= p.y && side < 0)
            --wn;
    }
    return wn;
}

TEST(InsideTests, AgreeWithWindingNumbersOnRandomPolygons)
{
    for (const host::Vector2d offset : {host::Vector2d(0, 0), host::Vector2d(3.5e6, 5e5)}) {
        // The seed is reset for each offset, so both passes build the same shapes, only shifted.
        std::mt19937 rng(2026);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        for (int shape = 0; shape < 12; ++shape) {
            Drawing d;
            // A star-shaped polygon (simple by construction); every other shape gets gentle bulges.
            const int n = 5 + shape * 3;
            std::vector<host::Point2d> v;
            std::vector<double> bulges;
            for (int i = 0; i < n; ++i) {
                // Each angle is jittered by less than a third of its step, so the angles keep
                // increasing; with radii in [10, 20] the polygon is star-shaped about the offset
                // and cannot cross itself.
                const double a = host::kTwoPi * (i + 0.3 * u(rng)) / n;
                const double r = 20.0 * (0.5 + 0.5 * u(rng));
                v.push_back(host::Point2d(r * std::cos(a), r * std::sin(a)) + offset);
                // Odd shapes get bulges in [-0.075, 0.075]; even shapes stay straight.
                bulges.push_back(shape % 2 ? 0.15 * (u(rng) - 0.5) : 0.0);
            }
            // Shapes 0, 3, 6 and 9 sit at elevation 12.5, while the test points use z = 7, so the
            // inside test must ignore height.
            const EntityId id = d.lw(v, bulges, true, shape % 3 == 0 ? 12.5 : 0.0);
            // The reference: arcs flattened finely; points near the boundary are left out.
            host::Composite2d c;
            ASSERT_EQ(host::Composite2d::fromVertices(v, bulges, true, c), host::CompositeBuild::Ok);
            std::vector<host::Point2d> flat;
            for (int s = 0; s < c.segmentCount(); ++s)
                for (int k = 0; k < 64; ++k)
                    flat.push_back(c.pointAtParam(s + k / 64.0));
            int tested = 0;
            for (int k = 0; k < 150; ++k) {
                const host::Point2d p = host::Point2d(u(rng) * 50 - 25, u(rng) * 50 - 25) + offset;
                // Points within 0.05 of the true boundary are skipped, because the chords can
                // differ from the arcs there.
                if (host::distance(c.closestPoint(p), p) < 0.05)
                    continue;
                const int expected = windingNumber(flat, p) != 0 ? 1 : 0;
                EXPECT_EQ(d.closed(isInsideClosedCurve(Point3(p.x, p.y, 7.0), id)), expected)
                    << "shape " << shape << " point " << p.x - offset.x << ", " << p.y - offset.y;
                ++tested;
            }
            // At least 100 of the 150 random points must survive the boundary filter.
            EXPECT_GT(tested, 100);
        }
    }
}

TEST(InsideTests, InteriorAndOutsidePoints)
{
    Drawing d;
    Point3 p(0, 0, 42);
    const EntityId triangle = d.lw({{0, 0}, {4, 0}, {0, 4}}, {}, true);
    EXPECT_EQ(d.closed(interiorPoint(triangle, p)), 1);
    // Edge 0–1 has its middle at (2,0) and vertex 2 is (0,4); halfway between them is (1,2), and z
    // = 42 comes from p.
    EXPECT_TRUE(near(p, Point3(1, 2, 42))); // halfway between vertex 2 and the middle of edge 0-1; z kept
    const EntityId quad = d.poly2d({{0, 0}, {4, 0}, {5, 3}, {1, 4}}, {}, true);
    EXPECT_EQ(d.closed(interiorPoint(quad, p)), 1);
    // Vertices (0,0) and (5,3) give the midpoint (2.5,1.5).
    EXPECT_TRUE(near(p, Point3(2.5, 1.5, 42))); // the first tried pair: vertices 0 and 2
    // An L shape, where the first chord's midpoint lies outside.
    const EntityId ell = d.lw({{0, 0}, {6, 0}, {6, 1}, {1, 1}, {1, 6}, {0, 6}}, {}, true);
    EXPECT_EQ(d.closed(interiorPoint(ell, p)), 1);
    // For the L shape only insideness is checked, not a particular point.
    EXPECT_EQ(d.closed(isInsideClosedCurve(p, ell)), 1);
    // A two-vertex open polyline has no interior, so the answer is 0, as it is for the circle
    // below.
    EXPECT_EQ(d.closed(interiorPoint(d.lw({{0, 0}, {1, 0}}), p)), 0);
    EXPECT_EQ(d.closed(interiorPoint(d.circle({0, 0, 0}, 1), p)), 0);

    // A small figure: the outside point still lands outside.
    const EntityId tiny = d.lw({{0, 0}, {0.1, 0}, {0.1, 0.1}, {0, 0.1}}, {}, true);
    Point3 out(0, 0, 0);
    EXPECT_EQ(d.closed(outsidePointOnRay(tiny, out)), 1);
    EXPECT_EQ(d.closed(isInsideClosedCurve(out, tiny)), 0);
    // The point sits at the square's middle x, 0.05, and 0.5 above its top edge at y = 0.1; that
    // distance exceeds the figure's own 0.1 size.
    EXPECT_NEAR(out.x, 0.05, 1e-12);
    EXPECT_NEAR(out.y, 0.1 + 0.5, 1e-12);
    EXPECT_EQ(d.closed(outsidePointOnRay(quad, out)), 1);
    EXPECT_EQ(d.closed(isInsideClosedCurve(out, quad)), 0);

    const EntityId line = d.line({0, 0, 0}, {10, 0, 0});
    // An offset of 1e-5 still counts as on the line, while 1e-2 does not.
    EXPECT_EQ(d.closed(isOnCurve(Point3(5, 0.00001, 0), line)), 1);
    EXPECT_EQ(d.closed(isOnCurve(Point3(5, 0.01, 0), line)), 0);
    // (11,0) lies on the line's extension only, so the answer is 0.
    EXPECT_EQ(d.closed(isOnCurve(Point3(11, 0, 0), line)), 0); // not extended
}

TEST(PlanConstructions, BulgesTangentCirclesCircumcentre)
{
    Drawing d;
    PointArray pts;
    DoubleArray b;
    struct Case {
        const char* name;
        EntityId arc;
        double bulge;
    };
    // Bulge is tan(included angle / 4): a half circle gives tan(π/4) = 1, the reversed normal
    // flips it to -1, and a quarter gives tan(π/8).
    const Case cases[] = {
        {"half circle counter-clockwise", d.arc({0, 0, 0}, 1, 0, host::kPi), 1.0},
        {"half circle seen from below (clockwise in plan)", d.arc({0, 0, 0}, 1, 0, host::kPi, -host::Vector3d::zAxis()),
         -1.0},
        {"quarter", d.arc({0, 0, 5}, 2, 0, host::kPi / 2), std::tan(host::kPi / 8)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.closed(arcBulge(c.arc, pts, b)), 1) << c.name;
        ASSERT_EQ(pts.count(), 2);
        ASSERT_EQ(b.count(), 1);
        EXPECT_NEAR(b[0], c.bulge, 1e-12) << c.name;
        // The bulge draws the same arc between the same points.
        const host::BulgeSegment s = host::segmentFromBulge({pts[0].x, pts[0].y}, {pts[1].x, pts[1].y}, b[0]);
        EXPECT_EQ(s.kind, host::BulgeSegmentCase::Arc);
    }
    // A line is not an arc, so the answer is 0.
    EXPECT_EQ(d.closed(arcBulge(d.line({0, 0, 0}, {1, 0, 0}), pts, b)), 0);
    double value = 5.0;
    EXPECT_EQ(arcBulgeValue(nullptr, value), 0);
    // On failure the value is reset to 0, not left at 5.
    EXPECT_EQ(value, 0.0);
    // The arc here exists only in memory and is passed directly, without a drawing.
    const host::Arc open({0, 0, 0}, host::Vector3d::zAxis(), 1, 0, host::kPi);
    EXPECT_EQ(arcBulgeValue(&open, value), 1);
    EXPECT_NEAR(value, 1.0, 1e-12);

    // Tangents along the axes meeting at the origin, touching at (5,0) and (0,5).
    double r = 0, off = 0;
    Point3 centre;
    Point3 tA(5, 0, 0), tB(0, 5, 0), tP(0, 0, 0);
    EXPECT_EQ(tangentCircleRadius(tA, tB, tP, r), 1);
    EXPECT_NEAR(r, 5.0, 1e-12);
    EXPECT_EQ(tangentCircleOffset(tA, tB, tP, off), 1);
    // The corner (0,0) lies 5√2 from the centre (5,5); subtracting the radius 5 gives 5√2 − 5, the
    // gap from the corner to the arc.
    EXPECT_NEAR(off, 5.0 * std::sqrt(2.0) - 5.0, 1e-12);
    EXPECT_EQ(tangentCircleCenter(tA, tB, tP, centre), 1);
    EXPECT_TRUE(near(centre, Point3(5, 5, 0)));
    Point3 straightB(-5, 0, 0);
    // A and straightB lie on opposite sides of P on one line, so no corner exists and no circle
    // fits.
    EXPECT_EQ(tangentCircleCenter(tA, straightB, tP, centre), 0); // straight on

    // The centre is (1,1) in plan, and its z comes back as 0, not the points' 3.
    EXPECT_TRUE(near(circumcenter(Point3(0, 0, 3), Point3(2, 0, 3), Point3(0, 2, 3)), Point3(1, 1, 0)));
    // Collinear points have no circumcentre; the result is the origin.
    EXPECT_TRUE(near(circumcenter(Point3(0, 0, 0), Point3(1, 1, 0), Point3(2, 2, 0)), Point3(0, 0, 0)));
    EXPECT_TRUE(near(circumcenter(Point3(3.5e6, 5e5, 0), Point3(3.5e6 + 2, 5e5, 0), Point3(3.5e6, 5e5 + 2, 0)),
                     Point3(3.5e6 + 1, 5e5 + 1, 0), 1e-6));
}

TEST(CurveMeasures, MeasuresAndExtents)
{
    Drawing d;
    const EntityId line = d.line({0, 0, 0}, {10, 0, 0});
    PointArray pts;
    // A length-10 line with step 3 gives stations at 3, 6 and 9; neither the start nor the end is
    // included.
    EXPECT_EQ(d.closed(measureCurve(line, 3.0, pts)), 1);
    ASSERT_EQ(pts.count(), 3);
    EXPECT_TRUE(near(pts[0], Point3(3, 0, 0)) && near(pts[1], Point3(6, 0, 0)) && near(pts[2], Point3(9, 0, 0)));
    EXPECT_EQ(d.closed(measureCurve(line, 0.0, pts)), 0);
    EXPECT_EQ(d.closed(measureCurve(line, -1.0, pts)), 0);
    EXPECT_EQ(d.closed(measureCurve(line, NAN, pts)), 0);
    // A step of 20 is longer than the 10-unit line, so there are no stations and the answer is 0.
    EXPECT_EQ(d.closed(measureCurve(line, 20.0, pts)), 0);
    // More points than an array counts: refused, nothing given.
    EXPECT_EQ(d.closed(measureCurve(d.line({0, 0, 0}, {1e4, 0, 0}), 1e-6, pts)), 0);
    EXPECT_EQ(pts.count(), 0);
    // A 120 km alignment staked every metre: every station, no cap.
    EXPECT_EQ(d.closed(measureCurve(d.line({3.5e6, 5e5, 0}, {3.5e6 + 1.2e5, 5e5, 0}), 1.0, pts)), 1);
    // 1.2e5 / 1 = 120000 steps; leaving out the end leaves 119999 stations, the last one at
    // 119999.
    ASSERT_EQ(pts.count(), 119999);
    EXPECT_TRUE(near(pts[119998], Point3(3.5e6 + 119999, 5e5, 0), 1e-6));
    // A 2D polyline (which keeps no geometry of its own) is measured like the same lightweight one.
    PointArray fromLw, from2d;
    const std::vector<host::Point2d> path{{0, 0}, {4, 0}, {4, 3}};
    // The bulge 0.5 on vertex 1 makes the second segment an arc, so both polyline kinds must agree
    // along a curved stretch too.
    EXPECT_EQ(d.closed(measureCurve(d.lw(path, {0.0, 0.5}), 0.75, fromLw)), 1);
    EXPECT_EQ(d.closed(measureCurve(d.poly2d(path, {0.0, 0.5}), 0.75, from2d)), 1);
    ASSERT_EQ(fromLw.count(), from2d.count());
    for (int k = 0; k < fromLw.count(); ++k)
        EXPECT_TRUE(near(fromLw[k], from2d[k])) << k;
    // A closed curve's end point is its start: the length comes from the end parameter.
    const EntityId circle = d.circle({0, 0, 0}, 1.0);
    // The circumference 2π with step π/2 gives stations at π/2, π and 3π/2, with 2π excluded.
    EXPECT_EQ(d.closed(measureCurve(circle, host::kPi / 2, pts)), 1);
    EXPECT_EQ(pts.count(), 3);

    Point3 s, e, m;
    EXPECT_EQ(d.closed(curveEnds(line, s, e)), 1);
    EXPECT_TRUE(near(e, Point3(10, 0, 0)));
    EXPECT_EQ(d.closed(curveMidpoint(d.lw({{0, 0}, {2, 0}, {2, 8}}), m)), 1);
    // The total length is 2 + 8 = 10; halfway, 5 along, lies 3 up the second segment at (2,3).
    EXPECT_TRUE(near(m, Point3(2, 3, 0)));
    EXPECT_EQ(d.closed(closestPointOnCurve(line, Point3(12, 3, 0), m)), 1);
    // The projection of (12,3) falls past the line's end, so it is clamped to (10,0).
    EXPECT_TRUE(near(m, Point3(10, 0, 0)));
    double area = 9.0;
    EXPECT_EQ(d.closed(entityArea(circle, area)), 1);
    EXPECT_NEAR(area, host::kPi, 1e-12);
    EXPECT_EQ(d.closed(entityArea(EntityId(), area)), 0);
    // On failure the area is reset to 0, not left at 9.
    EXPECT_EQ(area, 0.0);

    Point3 lo(1, 1, 1), hi(1, 1, 1);
    EXPECT_EQ(pointsExtents(PointArray(), lo, hi), 0);
    // Empty input gives 0 and resets lo to the origin.
    EXPECT_EQ(lo, Point3());
    pts.setCount(0);
    pts.append(Point3(3, -1, 5));
    pts.append(Point3(-2, 4, 1));
    EXPECT_EQ(pointsExtents(pts, lo, hi), 1);
    // The extents are flattened to z = 0 even though the points have z of 5 and 1.
    EXPECT_EQ(lo, Point3(-2, -1, 0));
    EXPECT_EQ(hi, Point3(3, 4, 0));
}

TEST(PlanServices, DegenerateInputFailsCleanly)
{
    Drawing d;
    const EntityId line = d.line({0, 0, 0}, {4, 4, 0});
    // A 2D polyline whose vertex was given a bulge on its own (a vertex does not see its neighbours) whose arc
    // would leave the host's working range cannot form a curve: every service answers 0.
    const EntityId broken = d.poly2d({{0, 0}, {1e10, 0}, {1e10, 1e10}}, {}, true);
    {
        host::ObjectPtr<host::Polyline2d> polyline;
        ASSERT_EQ(d.db.openObject(polyline, broken, host::OpenMode::Read), host::ErrorStatus::eOk);
        host::ObjectPtr<host::Vertex2d> vertex;
        ASSERT_EQ(d.db.openObject(vertex, polyline->vertexIds()[1], host::OpenMode::Write), host::ErrorStatus::eOk);
        ASSERT_EQ(vertex->setBulge(1e45), host::ErrorStatus::eOk);
    }
    PointArray pts;
    Point3 p;
    double value = 0;
    EXPECT_EQ(d.closed(entityPointsTyped(line, broken, 0, pts)), 0);
    EXPECT_EQ(d.closed(isInsideClosedCurve(Point3(3, 1, 0), broken)), 0);
    EXPECT_EQ(d.closed(curveMidpoint(broken, p)), 0);
    EXPECT_EQ(d.closed(entityArea(broken, value)), 0);
    EXPECT_EQ(d.closed(measureCurve(broken, 1.0, pts)), 0);
    // A one-vertex polyline is a point: met where it lies, nowhere else.
    const EntityId dot = d.lw({{2, 2}});
    // The line y = x passes through the single vertex (2,2).
    EXPECT_EQ(d.closed(entitiesCross(line, dot)), 1);
    EXPECT_EQ(d.closed(entitiesCross(d.line({0, 1, 0}, {1, 1, 0}), dot)), 0);
    // An entity someone holds open for write cannot be read: 0, and nothing else is left open.
    {
        host::ObjectPtr<host::Line> held;
        ASSERT_EQ(d.db.openObject(held, line, host::OpenMode::Write), host::ErrorStatus::eOk);
        // These calls are not wrapped in closed, and the count of 1 shows that only the held line
        // is still open.
        EXPECT_EQ(entitiesCross(line, dot), 0);
        EXPECT_EQ(curveEnds(line, p, p), 0);
        EXPECT_EQ(d.db.openObjectCount(), 1);
    }
    // A point entity is not a curve, so the answer is 0.
    EXPECT_EQ(d.closed(entitiesCross(line, d.add(std::make_unique<host::PointEntity>(host::Point3d(1, 1, 0))))), 0);
}

TEST(UserCoordinates, ExtentsExtremesAndTangentCirclesFollowTheUcs)
{
    Drawing d;
    // A user system turned a quarter: user x runs along world y, user y along world -x.
    ASSERT_EQ(host::application().coordinates().setUcs({10, 0, 0}, {0, 1, 0}, {-1, 0, 0}), host::ErrorStatus::eOk);
    const EntityId tri = d.lw({{0, 0}, {4, 0}, {0, 2}}, {}, true);
    Point3 lo, hi;
    // The world vertices (0,0), (4,0), (0,2) become user (0,10), (0,6), (2,10), giving a box from
    // (0,6) to (2,10); mapped back to world, these corners are (4,0) and (0,2).
    EXPECT_EQ(d.closed(polylineBoundingBox(tri, lo, hi)), 1);
    // Corners of the user-aligned box, given back in world coordinates.
    EXPECT_TRUE(near(lo, Point3(4, 0, 0))) << lo.x << "," << lo.y;
    EXPECT_TRUE(near(hi, Point3(0, 2, 0))) << hi.x << "," << hi.y;
    PointArray pts;
    pts.append(Point3(0, 0, 0));
    pts.append(Point3(4, 2, 0));
    // The user points (0,10) and (2,6) give a low corner of user (0,6), which is world (4,0).
    EXPECT_EQ(pointsExtents(pts, lo, hi), 1);
    EXPECT_TRUE(near(lo, Point3(4, 0, 0)));

    const EntityId square = d.lw({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {}, true);
    Point3 first, second;
    EXPECT_EQ(d.closed(extremeHitsAlongX(Point3(1, 1, 0), Point3(2, 1.5, 0), square, first, second)), 1);
    EXPECT_TRUE(near(first, Point3(0, 0.5, 0))); // smallest user x = smallest world y
    EXPECT_TRUE(near(second, Point3(4, 2.5, 0)));
    EXPECT_EQ(d.closed(extremeHitsAlongY(Point3(1, 1, 0), Point3(2, 1.5, 0), square, first, second)), 1);
    // User y = 10 − x, so the smallest user y, 7.5, belongs to the largest world x, giving
    // (4,2.5).
    EXPECT_TRUE(near(first, Point3(4, 2.5, 0))); // smallest user y = largest world x

    Point3 centre;
    Point3 a(5, 0, 0), b(0, 5, 0), p(0, 0, 0);
    EXPECT_EQ(tangentCircleCenter(a, b, p, centre), 1);
    EXPECT_TRUE(near(centre, Point3(5, 5, 0), 1e-9)); // the same circle, whatever the user system
    // The caller's points now hold their user-system values (user x along world y, user y along world -x).
    EXPECT_TRUE(near(a, Point3(0, 5, 0), 1e-12)) << a.x << "," << a.y;
    EXPECT_TRUE(near(b, Point3(5, 10, 0), 1e-12)) << b.x << "," << b.y;
    EXPECT_TRUE(near(p, Point3(0, 10, 0), 1e-12)) << p.x << "," << p.y;
    // Restores the world system so tests that follow on the shared application see no rotation.
    host::application().coordinates().setWorldUcs();
}

} // namespace
} // namespace terrain
