#include "host/geometry/exact/EdgeGeometry.h"

#include <gtest/gtest.h>

#include <random>

namespace host::exact {
namespace {

// Bulge to arc (makeEdge) and arc to bulge (bulgeAbout) are one pair: each undoes the other.
TEST(EdgeGeometry, BulgeFromCentreUndoesMakeEdge)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> coord(-50.0, 50.0);
    for (const double magnitude : {1e-6, 0.01, 0.5, 1.0, 3.0, 1e3, 1e6}) {
        for (const double sign : {1.0, -1.0}) {
            for (int i = 0; i < 20; ++i) {
                const Vec2 a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)};
                const Edge e = makeEdge(a, b, sign * magnitude);
                const double back = bulgeAbout(a, b, e.centre, sign > 0 ? 1 : -1);
                EXPECT_NEAR(back, sign * magnitude, 1e-9 * magnitude) << magnitude;
            }
        }
    }
}

// Every point of an arc lies in its box; the box is no bigger than the arc's extremes.
TEST(EdgeGeometry, ArcBoxHoldsTheArc)
{
    std::mt19937 rng(4);
    std::uniform_real_distribution<double> coord(-5.0, 5.0), bulge(-4.0, 4.0);
    for (int i = 0; i < 500; ++i) {
        const Edge e = makeEdge({coord(rng), coord(rng)}, {coord(rng), coord(rng)}, bulge(rng));
        if (!e.isArc())
            continue;
        const Box2 box = edgeBox(e);
        double x0 = e.a.x, x1 = e.a.x, y0 = e.a.y, y1 = e.a.y;
        for (int k = 0; k <= 1000; ++k) {
            const double angle = e.startAngle + e.sweep * k / 1000.0;
            const Vec2 p{e.centre.x + e.radius * std::cos(angle), e.centre.y + e.radius * std::sin(angle)};
            EXPECT_TRUE(p.x >= box.x0 - 1e-9 && p.x <= box.x1 + 1e-9 && p.y >= box.y0 - 1e-9 && p.y <= box.y1 + 1e-9)
                << i;
            EXPECT_TRUE(withinSweep(e, p, 1e-9)) << i;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        // 1000 samples come within r (1 - cos(pi / 1000)) of the true extremes.
        const double slack = e.radius * 1e-5 + 1e-9;
        EXPECT_NEAR(box.x0, x0, slack);
        EXPECT_NEAR(box.x1, x1, slack);
        EXPECT_NEAR(box.y0, y0, slack);
        EXPECT_NEAR(box.y1, y1, slack);
    }
}

TEST(EdgeGeometry, AnglesNormalised)
{
    EXPECT_DOUBLE_EQ(normalizedAngle(-kPi / 2), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(normalizedAngle(5 * kPi), kPi);
    EXPECT_EQ(normalizedAngle(kTwoPi), 0.0);
    EXPECT_EQ(normalizedAngle(0.0), 0.0);
}

} // namespace
} // namespace host::exact
