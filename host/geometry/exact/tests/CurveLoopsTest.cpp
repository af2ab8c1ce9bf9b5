#include "host/geometry/exact/CurveLoops.h"

#include "ExactCases.h"

#include "host/geometry/exact/EdgeGeometry.h"
#include "host/geometry/exact/LoopArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace host::exact {
namespace {

using namespace testing;

// The curve run the other way, for feeding pieces in either direction.
PlanCurve reversed(const PlanCurve& c)
{
    PlanCurve out = c;
    const std::size_t m = c.vertices.size();
    for (std::size_t k = 0; k < m; ++k) {
        out.vertices[k] = c.vertices[m - 1 - k];
        out.vertices[k].bulge = k + 1 < m ? -c.vertices[m - 2 - k].bulge : 0.0;
    }
    return out;
}

PlanCurve segment(double x0, double y0, double x1, double y1, const Placement& at)
{
    return PlanCurve::segment(x0 + at.x, y0 + at.y, x1 + at.x, y1 + at.y);
}

std::vector<PlanCurve> unitSquareSides(const Placement& at)
{
    return {segment(0, 0, 1, 0, at), segment(1, 0, 1, 1, at), segment(1, 1, 0, 1, at), segment(0, 1, 0, 0, at)};
}

TEST(CurveLoops, SquareInEveryOrderAndDirection)
{
    for (const auto& at : kPlacements) {
        const std::vector<PlanCurve> sides = unitSquareSides(at);
        std::vector<std::size_t> order{0, 1, 2, 3};
        do {
            for (int flips = 0; flips < 16; ++flips) {
                std::vector<PlanCurve> curves;
                for (std::size_t k : order)
                    curves.push_back((flips >> k) & 1 ? reversed(sides[k]) : sides[k]);
                const CurveLoops r = loopsFromCurves(curves);
                ASSERT_EQ(r.loops.size(), 1u) << at.name << " flips " << flips;
                EXPECT_TRUE(r.leftovers.empty());
                EXPECT_NEAR(signedArea(r.loops[0].loop), 1.0, 1e-9)
                    << at.name << ": counter-clockwise whatever the input";
                std::vector<std::size_t> used = r.loops[0].curves;
                std::sort(used.begin(), used.end());
                EXPECT_EQ(used, (std::vector<std::size_t>{0, 1, 2, 3}));
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(CurveLoops, MixedCurvesLoopsAndLeftovers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& at : kPlacements) {
        const std::vector<PlanCurve> sides = unitSquareSides(at);
        std::vector<PlanCurve> curves{
            segment(10, 10, 12, 10, at),           // 0: stray
            PlanCurve::circle(at.x + 20, at.y, 2), // 1: loop by itself
            sides[2],
            reversed(sides[0]),
            sides[3],
            sides[1],                                                             // 2-5: the square
            PlanCurve::arcByCentre(at.x + 30, at.y, 1, 0, kPi),                   // 6: upper half circle
            segment(29, 0, 31, 0, at),                                            // 7: its diameter
            PlanCurve::polyline({{at.x + nan, at.y, 0}, {at.x, at.y, 0}}, false), // 8: not finite
            PlanCurve::polyline({{at.x + 50, at.y, 0}}, false),                   // 9: a lone vertex
        };
        const CurveLoops r = loopsFromCurves(curves);
        ASSERT_EQ(r.loops.size(), 3u) << at.name;
        EXPECT_EQ(r.loops[0].curves, (std::vector<std::size_t>{1}));
        EXPECT_NEAR(signedArea(r.loops[0].loop), 4 * kPi, kAreaAccuracy * 4 * kPi);
        EXPECT_EQ(r.loops[1].curves.front(), 2u) << "the walk starts at the lowest curve";
        EXPECT_NEAR(signedArea(r.loops[1].loop), 1.0, 1e-9);
        EXPECT_NEAR(signedArea(r.loops[2].loop), kPi / 2, 1e-9);
        ASSERT_EQ(r.leftovers.size(), 3u);
        EXPECT_EQ(r.leftovers[0].curve, 0u);
        EXPECT_EQ(r.leftovers[0].reason, ExactStatus::Open);
        EXPECT_EQ(r.leftovers[1].curve, 8u);
        EXPECT_EQ(r.leftovers[1].reason, ExactStatus::NotFinite);
        EXPECT_EQ(r.leftovers[2].curve, 9u);
        EXPECT_EQ(r.leftovers[2].reason, ExactStatus::Degenerate);
    }
}

// Figures that form one loop (with its area), or none (every curve left over, with the reason).
TEST(CurveLoops, OneFigureEach)
{
    struct Case {
        const char* name;
        std::vector<PlanCurve> curves;
        ExactStatus outcome; // Ok: one loop of `area`
        double area;
    };
    using S = ExactStatus;
    for (const auto& at : kPlacements) {
        auto v = [&at](double x, double y, double b) { return LoopVertex{x + at.x, y + at.y, b}; };
        std::vector<PlanCurve> branched = unitSquareSides(at);
        branched.push_back(segment(0, 0, 1, 1, at));
        std::vector<PlanCurve> open = unitSquareSides(at);
        open.pop_back();
        const Case cases[] = {
            {"closed polyline with an outward half circle",
             {PlanCurve::polyline({v(0, 0, 0), v(4, 0, 0), v(4, 2, 1), v(0, 2, 0)}, true)},
             S::Ok,
             8 + 2 * kPi},
            {"open polyline whose ends meet",
             {PlanCurve::polyline({v(0, 0, 0), v(2, 0, 0), v(2, 2, 0), v(0, 0, 0)}, false)},
             S::Ok,
             2},
            {"line, clockwise arc, line and line",
             {segment(0, 0, 4, 0, at), PlanCurve::arc(at.x + 4, at.y + 4, at.x + 4, at.y, -1), segment(4, 4, 0, 4, at),
              segment(0, 4, 0, 0, at)},
             S::Ok,
             16 + 2 * kPi},
            {"open polyline closed by a reversed arc",
             {PlanCurve::polyline({v(0, 0, 0), v(3, 0, 0), v(3, 3, 0)}, false),
              reversed(PlanCurve::arc(at.x + 3, at.y + 3, at.x, at.y, 0.5))},
             S::Ok,
             4.5 + circularSegmentArea(18.0, 0.5)},
            {"two half circles",
             {PlanCurve::arc(at.x + 1, at.y, at.x - 1, at.y, 1), PlanCurve::arc(at.x + 1, at.y, at.x - 1, at.y, -1)},
             S::Ok,
             kPi},
            {"square with a diagonal", branched, S::Branched, 0},
            {"three sides of a square", open, S::Open, 0},
            {"bow tie of four segments",
             {segment(0, 0, 1, 1, at), segment(1, 1, 1, 0, at), segment(1, 0, 0, 1, at), segment(0, 1, 0, 0, at)},
             S::SelfCrossing,
             0},
            {"segment there and back", {segment(0, 0, 1, 0, at), segment(1, 0, 0, 0, at)}, S::Degenerate, 0},
        };
        for (const Case& c : cases) {
            const CurveLoops r = loopsFromCurves(c.curves);
            if (c.outcome == S::Ok) {
                ASSERT_EQ(r.loops.size(), 1u) << at.name << ": " << c.name;
                EXPECT_TRUE(r.leftovers.empty()) << at.name << ": " << c.name;
                EXPECT_NEAR(signedArea(r.loops[0].loop), c.area, 1e-9 * c.area) << at.name << ": " << c.name;
                continue;
            }
            EXPECT_TRUE(r.loops.empty()) << at.name << ": " << c.name;
            ASSERT_EQ(r.leftovers.size(), c.curves.size()) << at.name << ": " << c.name;
            for (std::size_t k = 0; k < r.leftovers.size(); ++k) {
                EXPECT_EQ(r.leftovers[k].curve, k) << c.name;
                EXPECT_EQ(r.leftovers[k].reason, c.outcome)
                    << at.name << ": " << c.name << ": " << describe(r.leftovers[k].reason);
            }
        }
    }
}

TEST(CurveLoops, GapsCloseOnlyWithinTheJoinTolerance)
{
    for (const auto& at : kPlacements) {
        std::vector<PlanCurve> sides = unitSquareSides(at);
        sides[1].vertices[0].x += 1e-6; // a gap of 1e-6 at (1, 0)
        EXPECT_TRUE(loopsFromCurves(sides).loops.empty()) << at.name;
        EXPECT_EQ(loopsFromCurves(sides).leftovers.size(), 4u) << at.name;
        const CurveLoops joined = loopsFromCurves(sides, 1e-5);
        ASSERT_EQ(joined.loops.size(), 1u) << at.name;
        EXPECT_NEAR(signedArea(joined.loops[0].loop), 1.0, 1e-5) << at.name;
    }
}

} // namespace
} // namespace host::exact
