#include "host/geometry/exact/EdgeMeet.h"

#include <gtest/gtest.h>

#include <random>

namespace host::exact {
namespace {

constexpr double kTol = 1e-10;

TEST(EdgeMeet, NamedCases)
{
    const Edge unitX = makeEdge({0, 0}, {1, 0}, 0.0);
    const Edge upperHalf = makeEdge({1, 0}, {-1, 0}, 1.0); // counter-clockwise over the top of the unit circle
    const Edge lowerHalf = makeEdge({-1, 0}, {1, 0}, 1.0); // and under the bottom
    struct Case {
        const char* name;
        Edge a, b;
        bool overlap;
        int count;
    };
    const Case cases[] = {
        {"crossing segments", makeEdge({0, -1}, {1, 1}, 0), makeEdge({0, 1}, {1, -1}, 0), false, 1},
        {"end on the other's middle", unitX, makeEdge({0.5, 0}, {0.5, 1}, 0), false, 1},
        {"collinear overlap", unitX, makeEdge({0.5, 0}, {2, 0}, 0), true, 0},
        {"collinear end to end", unitX, makeEdge({1, 0}, {2, 0}, 0), false, 1},
        {"parallel apart", unitX, makeEdge({0, 1e-9}, {1, 1e-9}, 0), false, 0},
        {"parallel within the tolerance", unitX, makeEdge({0, 1e-11}, {1, 1e-11}, 0), true, 0},
        {"line through a circle", makeEdge({-2, 0.5}, {2, 0.5}, 0), upperHalf, false, 2},
        {"line tangent to a circle", makeEdge({-2, 1}, {2, 1}, 0), upperHalf, false, 1},
        {"line missing the arc's half", makeEdge({-2, -0.5}, {2, -0.5}, 0), upperHalf, false, 0},
        {"two circles crossing", upperHalf, makeEdge({2, 0}, {0, 0}, 1.0), false, 1},
        {"same circle, disjoint halves touching at their ends", upperHalf, lowerHalf, false, 2},
        {"same circle, overlapping arcs", upperHalf, makeEdge({0, 1}, {0, -1}, 1.0), true, 0},
        {"concentric", upperHalf, makeEdge({2, 0}, {-2, 0}, 1.0), false, 0},
        {"circles touching from outside", upperHalf, makeEdge({0, 3}, {0, 1}, -1.0), false, 1},
    };
    for (const Case& c : cases) {
        for (const bool swap : {false, true}) {
            const EdgeMeet m = swap ? meetEdges(c.b, c.a, kTol) : meetEdges(c.a, c.b, kTol);
            EXPECT_EQ(m.overlap, c.overlap) << c.name << (swap ? " (swapped)" : "");
            if (!c.overlap) {
                EXPECT_EQ(m.count, c.count) << c.name << (swap ? " (swapped)" : "");
            }
        }
    }
}

// Whatever the pair, every point reported lies on both edges.
TEST(EdgeMeet, PointsLieOnBothEdges)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coord(-3.0, 3.0), bulge(-2.0, 2.0), coin(0.0, 1.0);
    auto edge = [&] {
        return makeEdge({coord(rng), coord(rng)}, {coord(rng), coord(rng)}, coin(rng) < 0.4 ? 0.0 : bulge(rng));
    };
    int points = 0;
    for (int i = 0; i < 5000; ++i) {
        const Edge a = edge(), b = edge();
        const EdgeMeet m = meetEdges(a, b, kTol);
        for (const Vec2& p : m) {
            ++points;
            EXPECT_LE(distanceToEdge(a, p), 1e-9) << "case " << i;
            EXPECT_LE(distanceToEdge(b, p), 1e-9) << "case " << i;
        }
    }
    EXPECT_GT(points, 1000) << "generator too sparse to test anything";
}

} // namespace
} // namespace host::exact
