#include "host/geometry/CompositeMeet.h"

#include "GeometryCases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace host {
namespace {

using testing::CurveGenerator;
using testing::kPlacements;
using testing::make;
using testing::randomWalk;

std::vector<CurveHit> bruteForce(const Composite2d& a, const Composite2d& b)
{
    std::vector<CurveHit> all;
    for (int i = 0; i < a.segmentCount(); ++i)
        for (int j = 0; j < b.segmentCount(); ++j)
            for (const MeetPoint& p : intersect(a.segments()[i], b.segments()[j]))
                all.push_back({p.point, a.paramOfSegment(i, p.uA), b.paramOfSegment(j, p.uB)});
    return all;
}

TEST(CompositeMeet, IndexedIntersectionsMatchBruteForce)
{
    for (const auto& place : kPlacements) {
        CurveGenerator gen(77, place.offset);
        for (int round = 0; round < 40; ++round) {
            const Composite2d a = randomWalk(gen, 60, round % 3 == 0, 0.3);
            const Composite2d b = randomWalk(gen, 45, round % 4 == 0, 0.3);
            const std::vector<CurveHit> fast = intersectComposites(a, false, b, false);
            const std::vector<CurveHit> slow = bruteForce(a, b);
            // Every brute-force point is found, and nothing else.
            for (const CurveHit& s : slow) {
                const bool found = std::any_of(fast.begin(), fast.end(),
                                               [&](const CurveHit& f) { return distance(f.point, s.point) < 1e-6; });
                EXPECT_TRUE(found) << place.name << " round " << round;
            }
            for (const CurveHit& f : fast) {
                EXPECT_LE(distance(a.pointAtParam(f.paramA), f.point), 1e-6) << place.name;
                EXPECT_LE(distance(b.pointAtParam(f.paramB), f.point), 1e-6) << place.name;
            }
            for (size_t k = 1; k < fast.size(); ++k)
                EXPECT_LE(fast[k - 1].paramA, fast[k].paramA);
        }
    }
}

TEST(CompositeMeet, VertexHitsAreReportedOnce)
{
    const Composite2d zigzag = make({{0, 0}, {1, 1}, {2, 0}, {3, 1}}, {}, false);
    const Composite2d through = make({{-1, 1}, {5, 1}}, {}, false); // passes through vertices 1 and 3
    const std::vector<CurveHit> hits = intersectComposites(through, false, zigzag, false);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].point, Point2d(1, 1));
    EXPECT_NEAR(hits[0].paramB, 1.0, 1e-12);
    EXPECT_NEAR(hits[1].paramB, 3.0, 1e-12);
    // A closed square crossed at its start vertex: once, not at both ends of its parameter range.
    const Composite2d square = make({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {}, true);
    const Composite2d diagonal = make({{-1, -1}, {3, 3}}, {}, false);
    EXPECT_EQ(intersectComposites(square, false, diagonal, false).size(), 2u);
}

TEST(CompositeMeet, ExtensionOfOpenEnds)
{
    // An L whose legs end short of a crossing line; extending reaches it, as drawn does not.
    const Composite2d ell = make({{0, 5}, {0, 0}, {5, 0}}, {}, false);
    const Composite2d post = make({{8, -3}, {8, 3}}, {}, false);
    EXPECT_TRUE(intersectComposites(ell, false, post, false).empty());
    const std::vector<CurveHit> ext = intersectComposites(ell, true, post, false);
    ASSERT_EQ(ext.size(), 1u);
    EXPECT_NEAR(ext[0].point.x, 8.0, 1e-12);
    EXPECT_NEAR(ext[0].paramA, 2.0 + 3.0 / 5.0, 1e-12); // beyond the end: above endParam
    // The other operand extended instead.
    const Composite2d shortPost = make({{8, 1}, {8, 3}}, {}, false);
    EXPECT_EQ(intersectComposites(ell, true, shortPost, false).size(), 0u);
    EXPECT_EQ(intersectComposites(ell, true, shortPost, true).size(), 1u);
    // An arc end runs on round its circle: a half circle bulge ending at (2,0) meets x = 1 at y = +1 too.
    const Composite2d cap = make({{0, 0}, {2, 0}}, {1}, false); // lower half circle centre (1,0)
    const Composite2d vertical = make({{1, -5}, {1, 5}}, {}, false);
    EXPECT_EQ(intersectComposites(cap, false, vertical, false).size(), 1u);
    EXPECT_EQ(intersectComposites(cap, true, vertical, false).size(), 2u);
    // Closed curves are never extended.
    const Composite2d square = make({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {}, true);
    const Composite2d far = make({{10, -1}, {10, 1}}, {}, false);
    EXPECT_TRUE(intersectComposites(square, true, far, false).empty());
}

TEST(CompositeMeet, RayAndLineQueriesUseTheIndex)
{
    CurveGenerator gen(3, {0, 0});
    const Composite2d walk = randomWalk(gen, 2000, false, 0.2);
    const PreparedComposite prepared(walk);
    for (int i = 0; i < 50; ++i) {
        const Composite2d ray = Composite2d::fromCurve(Linear2d::ray(gen.point(), gen.direction()));
        std::vector<CurveHit> slow = bruteForce(ray, walk);
        const std::vector<CurveHit> fast = intersectComposites(PreparedComposite(ray), false, prepared, false);
        for (const CurveHit& s : slow) {
            const bool found = std::any_of(fast.begin(), fast.end(),
                                           [&](const CurveHit& f) { return distance(f.point, s.point) < 1e-6; });
            EXPECT_TRUE(found) << i;
        }
        // The index visits only a fraction of the segments for a ray.
        int visited = 0;
        prepared.index().query(std::get<Linear2d>(ray.segments().front()), [&](int) { ++visited; });
        EXPECT_LE(static_cast<size_t>(visited), fast.size() + walk.segments().size() / 4) << i;
    }
}

// Crossing counts of rays through vertices and along edges follow the half-open rule: their parity says inside or
// outside whatever the ray passes through, near the origin and at survey coordinates.
TEST(CompositeMeet, RayCrossingsThroughVerticesKeepTheParity)
{
    struct Case {
        const char* name;
        std::vector<Point2d> vertices;
        std::vector<double> bulges;
        Point2d from;
        Vector2d direction;
        bool inside;
    };
    const std::vector<Point2d> diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const std::vector<Point2d> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const Case cases[] = {
        {"touching the top vertex from outside", diamond, {}, {-3, 1}, {1, 0}, false},
        {"touching the bottom vertex, ray backwards", diamond, {}, {3, -1}, {-1, 0}, false},
        {"through two side vertices from outside", diamond, {}, {-3, 0}, {1, 0}, false},
        {"from inside through a side vertex", diamond, {}, {0.25, 0}, {1, 0}, true},
        {"from inside through the top vertex", diamond, {}, {0, 0.5}, {0, 1}, true},
        {"along the bottom edge from outside", square, {}, {-1, 0}, {1, 0}, false},
        {"along the top edge from outside, backwards", square, {}, {5, 2}, {-1, 0}, false},
        {"from inside through a corner", square, {}, {1, 1}, {1, 1}, true},
        {"touching the lowest point of a bulge from outside", {{0, 0}, {2, 0}}, {1, 1}, {-3, -1}, {1, 0}, false},
        {"through the vertex between two bulges", {{0, 0}, {2, 0}}, {1, 1}, {-3, 0}, {1, 0}, false},
        {"from inside through the vertex between two bulges", {{0, 0}, {2, 0}}, {1, 1}, {1, 0}, {1, 0}, true},
        {"from inside across a bulge", {{0, 0}, {2, 0}}, {1, 1}, {1, 0.5}, {0, -1}, true},
    };
    for (const auto& place : kPlacements)
        for (const Case& c : cases) {
            // Counted in the world frame, and in a band index turned to the ray (the inside tests' way).
            const PreparedComposite shape(make(c.vertices, c.bulges, true, place.offset));
            const PreparedComposite turned(shape, {c.direction});
            for (const PreparedComposite* prepared : {&shape, &turned}) {
                const int count = rayCrossingCount(*prepared, Linear2d::ray(c.from + place.offset, c.direction));
                EXPECT_EQ(count % 2 == 1, c.inside) << c.name << " at " << place.name << ", "
                                                    << (prepared == &shape ? "world" : "turned") << ": " << count;
            }
        }
}

} // namespace
} // namespace host
