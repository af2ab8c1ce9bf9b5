/*
 * Checks hatch loops in three ways. It compares the signed area of loopOutline with closed forms
 * for arcs, ellipses, polylines with bulges and loops of edges, and checks that gaps or malformed
 * loops give no outline. It checks that loopsFromBoundary assembles composites given in any order
 * and direction into chained loops. It checks that mappedLoop under a mirror flips the sign of the
 * area. Each case runs at both placements.
 */
#include "host/geometry/HatchLoop.h"

#include "GeometryCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace host {
namespace {

using testing::kPlacements;

// Relative accuracy of loop areas in closed form, also at survey coordinates.
constexpr double kAreaAccuracy = 1e-12;

// Gives the area shared by two crossing circles as the sum of two circular segments, with each
// half angle from the law of cosines. For r1 = r2 = d = 1, a1 = a2 = π/3, and the area is 2(π/3 −
// √3/4) ≈ 1.228.
double lensArea(double r1, double r2, double d)
{
    const double a1 = std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1));
    const double a2 = std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2));
    return r1 * r1 * (a1 - std::sin(2 * a1) / 2) + r2 * r2 * (a2 - std::sin(2 * a2) / 2);
}

// Builds a loop of free edges with no vertices or bulges, of type kLoopDefault.
HatchLoop edgeLoop(std::vector<Curve2d> edges) { return {kLoopDefault, {}, {}, std::move(edges)}; }

TEST(HatchLoop, OutlineAreasInClosedForm)
{
    // √3/2 scales the tiny offset in the last case, so the segment's start misses the arc's end
    // (-1,0) only by rounding-sized noise.
    const double r3 = std::sqrt(3.0) / 2;
    for (const auto& at : kPlacements) {
        const Point2d o = Point2d() + at.offset;
        const auto p = [&](double x, double y) { return o + Vector2d(x, y); };
        struct Case {
            const char* name;
            HatchLoop loop;
            double area;
        };
        // The lens arcs each sweep 2π/3: one round (0,0) from -π/3 to π/3, one round (1,0) from
        // 2π/3 to 4π/3. The polyline square has only two bulges for four vertices; its second
        // side, bulge 1, adds a half circle of radius 2 (area 2π).
        const Case cases[] = {
            {"circle as one arc edge", edgeLoop({Arc2d::circle(p(1, 1), 2)}), 4 * kPi},
            {"clockwise circle", edgeLoop({Arc2d{p(1, 1), 2, 0.5, -kTwoPi}}), -4 * kPi},
            {"lens of two arcs",
             edgeLoop({Arc2d{p(0, 0), 1, -kPi / 3, 2 * kPi / 3}, Arc2d{p(1, 0), 1, 2 * kPi / 3, 2 * kPi / 3}}),
             lensArea(1, 1, 1)},
            {"whole ellipse", edgeLoop({Ellipse2d{p(0, 0), {3, 0}, 1.0 / 3.0, 0, kTwoPi}}), 3 * kPi},
            {"ellipse with a mirrored minor axis", edgeLoop({Ellipse2d{p(0, 0), {0, 3}, -1.0 / 3.0, 1, kTwoPi}}),
             -3 * kPi},
            {"half ellipse closed by its axis",
             edgeLoop({Ellipse2d{p(0, 0), {3, 0}, 1.0 / 3.0, 0, kPi}, Linear2d::segment(p(-3, 0), p(3, 0))}),
             1.5 * kPi},
            {"polyline square with a half circle, bulges short",
             {kLoopPolyline, {p(0, 0), p(4, 0), p(4, 4), p(0, 4)}, {0, 1}, {}},
             16 + 2 * kPi},
            {"square of edges, clockwise",
             edgeLoop({Linear2d::segment(p(0, 0), p(0, 2)), Linear2d::segment(p(0, 2), p(2, 2)),
                       Linear2d::segment(p(2, 2), p(2, 0)), Linear2d::segment(p(2, 0), p(0, 0))}),
             -4},
            {"edges joining within rounding of their arc ends",
             edgeLoop({Arc2d{p(0, 0), 1, 0, kPi}, Linear2d::segment(p(-1, r3 * 1e-13), p(1, 0))}), kPi / 2},
        };
        for (const Case& c : cases) {
            const std::optional<LoopOutline> outline = loopOutline(c.loop);
            ASSERT_TRUE(outline) << at.name << ": " << c.name;
            // The tolerance is relative to the expected area, so it holds at survey coordinates
            // too.
            EXPECT_NEAR(outline->signedArea, c.area, kAreaAccuracy * std::fabs(c.area)) << at.name << ": " << c.name;
        }
        // A loop whose edges leave a gap, and loops that are not well formed, have no outline.
        EXPECT_FALSE(loopOutline(edgeLoop({Linear2d::segment(p(0, 0), p(2, 0)), Linear2d::segment(p(2, 0), p(2, 2)),
                                           Linear2d::segment(p(2, 2.001), p(0, 0))})))
            << at.name;
        // The loops refused here are an empty edge list, more bulges than vertices, a NaN vertex
        // and an unbounded ray.
        EXPECT_FALSE(loopOutline(edgeLoop({})));
        EXPECT_FALSE(loopOutline({kLoopPolyline, {p(0, 0), p(1, 0)}, {0, 0, 0}, {}})) << "more bulges than vertices";
        EXPECT_FALSE(loopOutline({kLoopPolyline, {p(0, 0), p(1, NAN), p(1, 1)}, {}, {}}));
        EXPECT_FALSE(loopOutline(edgeLoop({Linear2d::ray(p(0, 0), {1, 0})})));
    }
}

Composite2d piece(const Curve2d& c) { return Composite2d::fromCurve(c); }
Composite2d segment(const Point2d& a, const Point2d& b) { return piece(Linear2d::segment(a, b)); }

// Gives -1 when there is no outline, which can never equal the positive areas expected.
double areaOf(const HatchLoop& loop)
{
    const std::optional<LoopOutline> outline = loopOutline(loop);
    return outline ? std::fabs(outline->signedArea) : -1.0;
}

void expectChained(const HatchLoop& loop, const char* what)
{
    // The modulo joins the last edge back to the first, so the loop must close as well as chain.
    for (std::size_t i = 0; i < loop.edges.size(); ++i)
        EXPECT_LE(distance(endPoint(loop.edges[i]), startPoint(loop.edges[(i + 1) % loop.edges.size()])), 1e-6)
            << what << ": edge " << i << " does not lead to the next";
}

TEST(HatchLoop, LoopsFromBoundaryCurvesInAnyOrderAndDirection)
{
    for (const auto& at : kPlacements) {
        const Point2d o = Point2d() + at.offset;
        const auto p = [&](double x, double y) { return o + Vector2d(x, y); };
        // Two of the four sides are given against the loop's direction.
        std::vector<Composite2d> square{segment(p(0, 0), p(4, 0)), segment(p(4, 4), p(4, 0)), segment(p(4, 4), p(0, 4)),
                                        segment(p(0, 0), p(0, 4))};
        // A fixed seed gives the same six orders on every run.
        std::mt19937 rng(7);
        for (int shuffle = 0; shuffle < 6; ++shuffle) {
            std::shuffle(square.begin(), square.end(), rng);
            const auto loops = loopsFromBoundary(square, kLoopExternal);
            ASSERT_TRUE(loops && loops->size() == 1) << at.name;
            EXPECT_EQ(loops->front().loop.type, kLoopExternal);
            EXPECT_EQ(loops->front().loop.edges.size(), 4u);
            EXPECT_EQ(loops->front().curves.size(), 4u);
            expectChained(loops->front().loop, "square");
            EXPECT_NEAR(areaOf(loops->front().loop), 16, 1e-9) << at.name;
        }

        // A quarter disc: two lines and a clockwise arc, the arc given last.
        const auto quarter = loopsFromBoundary(
            {segment(p(0, 4), p(0, 0)), segment(p(0, 0), p(4, 0)), piece(Arc2d{p(0, 0), 4, kPi / 2, -kPi / 2})},
            kLoopDefault);
        ASSERT_TRUE(quarter && quarter->size() == 1);
        expectChained(quarter->front().loop, "quarter disc");
        EXPECT_NEAR(areaOf(quarter->front().loop), 4 * kPi, 1e-9) << at.name;

        // A closed polyline keeps its form; an island picked with it is a loop of its own; a circle is one edge.
        Composite2d outline, island;
        ASSERT_EQ(Composite2d::fromVertices({p(0, 0), p(10, 0), p(10, 10), p(0, 10)}, {0, 0.5}, true, outline),
                  CompositeBuild::Ok);
        ASSERT_EQ(Composite2d::fromVertices({p(2, 2), p(4, 2), p(4, 4)}, {}, true, island), CompositeBuild::Ok);
        // Three separate closed pieces give three loops in the order given; a polyline stays a
        // polyline with its bulges.
        const auto both = loopsFromBoundary({outline, island, piece(Arc2d::circle(p(7, 7), 1))}, kLoopDefault);
        ASSERT_TRUE(both && both->size() == 3) << at.name;
        const HatchLoop& first = (*both)[0].loop;
        EXPECT_TRUE(first.isPolyline());
        EXPECT_EQ(first.vertices.size(), 4u);
        EXPECT_NEAR(first.bulgeAt(1), 0.5, 1e-15);
        EXPECT_TRUE((*both)[1].loop.isPolyline());
        EXPECT_FALSE((*both)[2].loop.isPolyline());
        EXPECT_EQ((*both)[2].loop.edges.size(), 1u);

        // A half ellipse closed by a line.
        const auto halfEllipse =
            loopsFromBoundary({segment(p(-3, 0), p(3, 0)), piece(Ellipse2d{p(0, 0), {3, 0}, 1.0 / 3.0, 0, kPi})}, 0);
        ASSERT_TRUE(halfEllipse && halfEllipse->size() == 1);
        EXPECT_NEAR(areaOf(halfEllipse->front().loop), 1.5 * kPi, 1e-9) << at.name;

        // Curves that do not all close give nothing.
        EXPECT_FALSE(loopsFromBoundary({segment(p(0, 0), p(4, 0)), segment(p(4, 0), p(4, 4))}, 0));
        EXPECT_FALSE(loopsFromBoundary({island, segment(p(20, 0), p(21, 0))}, 0));
        EXPECT_FALSE(loopsFromBoundary({piece(Linear2d::line(p(0, 0), {1, 0}))}, 0));
    }
}

TEST(HatchLoop, MirroringKeepsTheAreaAndReversesTheSense)
{
    const HatchLoop loop{kLoopPolyline, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {0, 1}, {}};
    const HatchLoop edges = edgeLoop({
        Arc2d{{0, 0}, 1, -kPi / 3, 2 * kPi / 3},
        Arc2d{{1, 0}, 1, 2 * kPi / 3, 2 * kPi / 3},
    });
    // This map sends (-1,0) and (0,1) as its axes, a reflection of x.
    const PlanMap mirror{{10, 0}, {-1, 0}, {0, 1}};
    for (const HatchLoop* l : {&loop, &edges}) {
        const double before = loopOutline(*l)->signedArea;
        const std::optional<LoopOutline> after = loopOutline(mappedLoop(*l, mirror));
        ASSERT_TRUE(after);
        // A reflection keeps the area's size and reverses its sense, so the signed area changes
        // sign.
        EXPECT_NEAR(after->signedArea, -before, 1e-12 * std::fabs(before));
    }
}

} // namespace
} // namespace host
