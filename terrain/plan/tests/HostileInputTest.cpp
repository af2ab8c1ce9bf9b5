// The plan services fed what a drawing or a caller can hand them at worst: figures without area, points on their
// boundaries, self-intersecting outlines, values that are not finite or whose arithmetic overflows, curves made in
// memory with values the host refuses. Each family a table of cases.
#include "host/entities/Ellipse.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Text.h"
#include "terrain/plan/CurveMeasures.h"
#include "terrain/plan/InsideTests.h"
#include "terrain/plan/PlanConstructions.h"
#include "terrain/plan/PlanIntersections.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>
#include <functional>

namespace terrain {
namespace {

using testing::Drawing;

bool isFinitePoint(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

TEST(InteriorPoints, CandidatesOnTheBoundaryAreNoAnswer)
{
    // found: whether the figure has a point inside; when it has, the one given must lie inside and off the boundary.
    struct Case {
        const char* name;
        std::vector<host::Point2d> vertices;
        std::vector<double> bulges;
        bool found;
    };
    const Case cases[] = {
        {"a doubled first vertex", {{0, 0}, {0, 0}, {4, 0}, {4, 4}, {0, 4}}, {}, true},
        {"a doubled first vertex of a kite", {{5, 2}, {5, 2}, {3, 0}, {1, 3}, {3, 4}}, {}, true},
        {"three collinear vertices", {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}, {}, true},
        {"three collinear vertices of a pentagon", {{5, 2}, {4, 1}, {3, 0}, {1, 3}, {3, 4}}, {}, true},
        {"a repeated closing vertex", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, {}, true},
        {"a repeated closing vertex of a concave parcel", {{1, 3}, {5, 6}, {6, 0}, {3, 3}, {1, 3}}, {}, true},
        {"the chord across the closing edge of a concave parcel", {{1, 3}, {5, 6}, {6, 0}, {3, 3}}, {}, true},
        {"the chord across the closing edge of another", {{0, 1}, {4, 6}, {3, 1}, {2, 0}, {3, 2}}, {}, true},
        {"all vertices equal", {{2, 2}, {2, 2}, {2, 2}, {2, 2}}, {}, false},
        {"collinear vertices", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 5}}, {}, false},
        {"a figure running back and forth over one line", {{0, 0}, {5, 5}, {1, 1}, {4, 4}, {2, 2}}, {}, false},
        {"collinear vertices joined by arcs", {{0, 0}, {2, 0}, {4, 0}, {6, 0}}, {1, 1, 1, 1}, true},
        {"equal vertices with bulges", {{2, 2}, {2, 2}, {2, 2}, {2, 2}}, {1, 1, 1, 1}, false},
        {"a collinear triangle", {{0, 0}, {1, 0}, {3, 0}}, {}, false},
        {"a triangle whose bulge takes the halfway point outside", {{0, 0}, {4, 0}, {0, 4}}, {0, 0, -0.8}, false},
        {"collinear vertices closed by one arc (every chord along the boundary)",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}, {8, 0}},
         {0, 0, 0, 0, 0, 0.6},
         true},
    };
    // Each figure turned by quarter turns: a ray from a point on an edge counts that edge or not by the edge's side.
    for (const host::Vector2d offset : {host::Vector2d(0, 0), host::Vector2d(3.5e6, 5e5)})
        for (int turns = 0; turns < 4; ++turns)
            for (const Case& c : cases) {
                Drawing d;
                std::vector<host::Point2d> at;
                for (const host::Point2d& v : c.vertices)
                    at.push_back(v.rotatedBy(turns * host::kPi / 2) + offset);
                const EntityId id = d.lw(at, c.bulges, true);
                Point3 p(-1, -1, 5);
                const std::string name = std::string(c.name) + ", turned " + std::to_string(turns) + " quarters";
                ASSERT_EQ(d.closed(interiorPoint(id, p)), c.found ? 1 : 0) << name << " at " << offset.x;
                if (!c.found)
                    continue;
                EXPECT_EQ(p.z, 5.0);
                EXPECT_EQ(d.closed(isInsideClosedCurve(p, id)), 1) << name << " at " << offset.x;
                // In plan: the outline lies at z 0, the point where the caller left it.
                EXPECT_EQ(d.closed(isOnCurve(Point3(p.x, p.y, 0), id)), 0)
                    << name << ": " << p.x - offset.x << ", " << p.y - offset.y;
            }
}

// A figure of many vertices whose chords all lie along its boundary: after the probes of its chords the search turns
// to cross-sections and still finds its inside, on either side of the line.
TEST(InteriorPoints, ManyChordsAlongTheBoundaryEndInACrossSection)
{
    for (const double bulge : {0.4, -0.4}) {
        Drawing d;
        std::vector<host::Point2d> line;
        for (int i = 0; i < 200; ++i)
            line.emplace_back(3.5e6 + 0.01 * i * i, 5e5); // pairwise distinct chord midpoints: far more than are probed
        std::vector<double> bulges(line.size(), 0.0);
        bulges.back() = bulge;
        const EntityId id = d.lw(line, bulges, true);
        Point3 p;
        ASSERT_EQ(d.closed(interiorPoint(id, p)), 1) << bulge;
        EXPECT_EQ(d.closed(isInsideClosedCurve(p, id)), 1) << bulge;
        EXPECT_EQ(d.closed(isOnCurve(p, id)), 0) << bulge;
        // Drawn from the far end back to the first vertex, a positive bulge turns left: its arc stands above the line.
        EXPECT_GT((p.y - 5e5) * bulge, 0.0) << "inside the arc, away from the line";
    }
}

TEST(InteriorPoints, AnOutlineThatCannotFormACurveGivesNone)
{
    Drawing d;
    // Standing upright, an outline has no area in plan; given a bulge on its own that its arc cannot hold, none at all.
    const EntityId upright = d.poly2d({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {}, true);
    {
        host::ObjectPtr<host::Polyline2d> polyline;
        ASSERT_EQ(d.db.openObject(polyline, upright, host::OpenMode::Write), host::ErrorStatus::eOk);
        ASSERT_EQ(polyline->setNormal({1, 0, 0}), host::ErrorStatus::eOk);
    }
    Point3 p;
    EXPECT_EQ(d.closed(interiorPoint(upright, p)), 0);
    const EntityId broken = d.poly2d({{0, 0}, {1e10, 0}, {1e10, 1e10}, {0, 1e10}}, {}, true);
    {
        host::ObjectPtr<host::Polyline2d> polyline;
        ASSERT_EQ(d.db.openObject(polyline, broken, host::OpenMode::Read), host::ErrorStatus::eOk);
        host::ObjectPtr<host::Vertex2d> vertex;
        ASSERT_EQ(d.db.openObject(vertex, polyline->vertexIds()[1], host::OpenMode::Write), host::ErrorStatus::eOk);
        ASSERT_EQ(vertex->setBulge(1e45), host::ErrorStatus::eOk);
    }
    EXPECT_EQ(d.closed(interiorPoint(broken, p)), 0);
    EXPECT_EQ(d.closed(outsidePointOnRay(broken, p)), 0);
}

TEST(OutsidePoints, NeverOnAnotherSideOfTheFigure)
{
    // Self-intersecting outlines: a step beyond one crossing can land on another side, which parity calls outside.
    struct Case {
        const char* name;
        std::vector<host::Point2d> vertices;
    };
    const Case cases[] = {
        {"a band above the square, its lower side half a unit beyond the square's top",
         {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 5}, {5, 5}, {5, 4.5}, {-1, 4.5}, {-1, -1}}},
        {"a small square", {{0, 0}, {0.1, 0}, {0.1, 0.1}, {0, 0.1}}},
    };
    for (const host::Vector2d offset : {host::Vector2d(0, 0), host::Vector2d(3.5e6, 5e5)})
        for (const Case& c : cases) {
            Drawing d;
            std::vector<host::Point2d> at;
            for (const host::Point2d& v : c.vertices)
                at.push_back(v + offset);
            const EntityId id = d.lw(at, {}, true);
            Point3 q;
            ASSERT_EQ(d.closed(outsidePointOnRay(id, q)), 1) << c.name;
            EXPECT_EQ(d.closed(isInsideClosedCurve(q, id)), 0) << c.name;
            EXPECT_EQ(d.closed(isOnCurve(q, id)), 0) << c.name << ": " << q.x - offset.x << ", " << q.y - offset.y;
        }
}

TEST(FiniteResults, NoServiceSucceedsWithAValueThatIsNotFinite)
{
    Drawing d;
    const EntityId line = d.line({0, 0, 0}, {10, 0, 0});
    const EntityId square = d.lw({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {}, true);
    const double inf = HUGE_VAL;
    const Point3 nan(NAN, 0, 0), far(1e300, -1e300, 0);
    // Each call answers its result; `finite` tells whether every value it wrote is finite.
    struct Case {
        const char* name;
        std::function<int(bool& finite)> call;
    };
    const auto finitePoints = [](const PointArray& a) {
        for (int i = 0; i < a.count(); ++i)
            if (!isFinitePoint(a[i]))
                return false;
        return true;
    };
    const Case cases[] = {
        {"pointsExtents of a point at infinity",
         [&](bool& finite) {
             PointArray pts;
             pts.append(Point3(1, 1, 0));
             pts.append(Point3(inf, 2, 0));
             Point3 lo, hi;
             const int r = pointsExtents(pts, lo, hi);
             finite = isFinitePoint(lo) && isFinitePoint(hi) && (r == 1 || (lo == Point3() && hi == Point3()));
             return r;
         }},
        {"closestPointOnCurve of a point that is not a number",
         [&](bool& finite) {
             Point3 out;
             const int r = closestPointOnCurve(line, nan, out);
             finite = isFinitePoint(out);
             return r;
         }},
        {"closestPointOnCurve of a point beyond the range",
         [&](bool& finite) {
             Point3 out;
             const int r = closestPointOnCurve(line, far, out);
             finite = isFinitePoint(out);
             return r;
         }},
        {"isInsideClosedCurve of a point that is not a number",
         [&](bool& finite) {
             finite = true;
             return isInsideClosedCurve(nan, square);
         }},
        {"isOnCurve of a point that is not a number",
         [&](bool& finite) {
             finite = true;
             return isOnCurve(nan, line);
         }},
        {"linesMeet far beyond the range",
         [&](bool& finite) {
             Point3 out;
             const int r = linesMeet(Point3(0, 0, 0), far, Point3(1, 0, 0), Point3(1, 1e300, 0), out);
             finite = isFinitePoint(out);
             return r;
         }},
        {"lineEntityPoints from a point that is not a number",
         [&](bool& finite) {
             PointArray pts;
             const int r = lineEntityPoints(nan, Point3(2, 2, 0), square, 3, pts);
             finite = finitePoints(pts);
             return r;
         }},
        {"closestPointOnLine of a point at infinity",
         [&](bool& finite) {
             Point3 out;
             const int r = closestPointOnLine(Point3(0, 0, 0), Point3(1, 1, 0), Point3(inf, 0, 0), out);
             finite = isFinitePoint(out);
             return r;
         }},
        {"tangentCircleCenter of points far beyond the range",
         [&](bool& finite) {
             Point3 a(1e300, 0, 0), b(0, 1e300, 0), p(0, 0, 0), centre;
             const int r = tangentCircleCenter(a, b, p, centre);
             finite = isFinitePoint(centre);
             return r;
         }},
        {"circumcenter of points far beyond the range",
         [&](bool& finite) {
             const Point3 c = circumcenter(Point3(-1e300, 0, 0), Point3(1e300, 0, 0), Point3(0, 1e-300, 0));
             finite = isFinitePoint(c);
             return 1;
         }},
    };
    for (const Case& c : cases) {
        bool finite = false;
        const int result = c.call(finite);
        EXPECT_EQ(d.db.openObjectCount(), 0) << c.name;
        EXPECT_TRUE(finite) << c.name << " (result " << result << ")";
    }
}

TEST(CurvesMadeInMemory, ValuesTheHostRefusesGiveNoResult)
{
    // Services that take an open curve can be handed one that never passed the host's door.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<host::Curve>()> make;
    };
    const Case cases[] = {
        {"an arc with a start angle that is not a number",
         [] { return std::make_unique<host::Arc>(host::Point3d(0, 0, 0), host::Vector3d::zAxis(), 1.0, NAN, 1.0); }},
        {"a circle with a centre that is not a number",
         [] { return std::make_unique<host::Circle>(host::Point3d(NAN, 0, 0), host::Vector3d::zAxis(), 1.0); }},
        {"a circle whose radius squared overflows",
         [] { return std::make_unique<host::Circle>(host::Point3d(0, 0, 0), host::Vector3d::zAxis(), 1e200); }},
        {"an ellipse with an axis that is not a number",
         [] {
             return std::make_unique<host::Ellipse>(host::Point3d(0, 0, 0), host::Vector3d::zAxis(),
                                                    host::Vector3d(NAN, 1, 0), 0.5);
         }},
    };
    for (const Case& c : cases) {
        Drawing d;
        const EntityId square = d.lw({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, {}, true);
        const std::unique_ptr<host::Curve> curve = c.make();
        const host::Line probe({-5, 0.5, 0}, {5, 0.5, 0});
        Point3 p;
        PointArray pts;
        EXPECT_EQ(openEntitiesMeetExtended(*curve, probe, p), 0) << c.name;
        EXPECT_EQ(openEntitiesMeetExtended(probe, *curve, p), 0) << c.name;
        EXPECT_EQ(lineMeetsOpenEntityPoint(Point3(-5, 0.5, 0), Point3(5, 0.5, 0), *curve, p), 0) << c.name;
        EXPECT_EQ(openEntityPointsTyped(*curve, square, 3, pts), 0) << c.name;
        EXPECT_EQ(pts.count(), 0) << c.name;
        // Appending one is refused; it stays with its maker.
        std::unique_ptr<host::Entity> entity = c.make();
        host::ObjectId id;
        EXPECT_NE(host::appendToModelSpace(d.db, entity, id), host::ErrorStatus::eOk) << c.name;
        EXPECT_NE(entity, nullptr) << c.name;
        EXPECT_EQ(d.db.openObjectCount(), 0);
    }
    const host::Arc arc({0, 0, 0}, host::Vector3d::zAxis(), 1.0, NAN, 1.0);
    PointArray pts;
    DoubleArray bulges;
    double bulge = 7.0;
    EXPECT_EQ(arcBulgeOfOpen(arc, pts, bulges), 0);
    EXPECT_EQ(pts.count(), 0);
    EXPECT_EQ(arcBulgeValue(&arc, bulge), 0);
    EXPECT_EQ(bulge, 0.0);
}

TEST(LineEntityPoints, OneWheneverTheEntityOpened)
{
    struct Case {
        const char* name;
        Point3 p1, p2;
        std::function<EntityId(Drawing&)> entity;
        int result;
        int points;
    };
    const auto square = [](Drawing& d) { return d.lw({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {}, true); };
    const Case cases[] = {
        {"a line through the square", Point3(-1, 2, 0), Point3(5, 2, 0), square, 1, 2},
        {"a line beside it", Point3(-1, 9, 0), Point3(5, 9, 0), square, 1, 0},
        {"two equal points", Point3(1, 1, 0), Point3(1, 1, 0), square, 1, 0},
        {"a text, which is no curve", Point3(-1, 2, 0), Point3(5, 2, 0),
         [](Drawing& d) { return d.add(std::make_unique<host::Text>(host::Point3d(0, 2, 0), "A")); }, 1, 0},
        {"the null id", Point3(-1, 2, 0), Point3(5, 2, 0), [](Drawing&) { return EntityId(); }, 0, 0},
        {"an erased square", Point3(-1, 2, 0), Point3(5, 2, 0),
         [&](Drawing& d) {
             const EntityId id = square(d);
             EXPECT_EQ(d.db.erase(id), host::ErrorStatus::eOk);
             return id;
         },
         0, 0},
    };
    for (const Case& c : cases) {
        Drawing d;
        PointArray pts;
        pts.append(Point3(9, 9, 9));
        EXPECT_EQ(d.closed(lineEntityPoints(c.p1, c.p2, c.entity(d), 0, pts)), c.result) << c.name;
        EXPECT_EQ(pts.count(), c.points) << c.name;
    }
}

} // namespace
} // namespace terrain
