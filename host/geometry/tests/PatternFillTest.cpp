#include "host/geometry/PatternFill.h"

#include "GeometryCases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using testing::kPlacements;

std::vector<Curve2d> square(const Point2d& o, double x0, double y0, double x1, double y1)
{
    const Point2d a = o + Vector2d(x0, y0), b = o + Vector2d(x1, y0), c = o + Vector2d(x1, y1),
                  d = o + Vector2d(x0, y1);
    return {Linear2d::segment(a, b), Linear2d::segment(b, c), Linear2d::segment(c, d), Linear2d::segment(d, a)};
}

double totalLength(const std::vector<PatternPiece>& pieces)
{
    double sum = 0.0;
    for (const PatternPiece& p : pieces)
        sum += distance(p.start, p.end);
    return sum;
}

// Horizontal lines one unit apart, the first half a unit above the origin (so none runs along an edge), their
// dashes starting half a unit along.
PatternLine horizontal(const Point2d& o, std::vector<double> dashes = {})
{
    return {0.0, o + Vector2d(0.5, 0.5), {0, 1}, std::move(dashes)};
}

TEST(PatternFill, LinesFillWhatOddlyManyLoopsSurround)
{
    for (const auto& at : kPlacements) {
        const Point2d o = Point2d() + at.offset;
        struct Case {
            const char* name;
            std::vector<std::vector<Curve2d>> loops;
            std::vector<double> dashes;
            std::size_t pieces;
            double length;
        };
        const Case cases[] = {
            {"square", {square(o, 0, 0, 10, 10)}, {}, 10, 100},
            {"square with a square hole", {square(o, 0, 0, 10, 10), square(o, 3, 3, 7, 7)}, {}, 14, 84},
            {"hole given first, clockwise", {square(o, 7, 3, 3, 7), square(o, 0, 0, 10, 10)}, {}, 14, 84},
            {"island in the hole filled again",
             {square(o, 0, 0, 10, 10), square(o, 2, 2, 8, 8), square(o, 4, 4, 6, 6)},
             {},
             18, // two lines cross all three: three pieces each
             100 - 36 + 4},
            {"dashes of one, gaps of one", {square(o, 0, 0, 10, 10)}, {1, -1}, 50, 50},
            {"dots every two", {square(o, 0, 0, 10, 10)}, {0, -2}, 50, 0},
            {"nothing", {}, {}, 0, 0},
        };
        for (const Case& c : cases) {
            const auto pieces = patternPieces(c.loops, {horizontal(o, c.dashes)}, 100000);
            ASSERT_TRUE(pieces) << at.name << ": " << c.name;
            EXPECT_EQ(pieces->size(), c.pieces) << at.name << ": " << c.name;
            EXPECT_NEAR(totalLength(*pieces), c.length, 1e-6) << at.name << ": " << c.name;
        }
    }
}

// Lines through the loop's vertices (a diamond with its corners on the lines): each line counts a vertex it passes
// once and a vertex it touches twice, so no piece reaches outside.
TEST(PatternFill, LinesThroughVerticesStayInside)
{
    for (const auto& at : kPlacements) {
        const Point2d o = Point2d() + at.offset;
        const auto p = [&](double x, double y) { return o + Vector2d(x, y); };
        const std::vector<Curve2d> diamond{Linear2d::segment(p(0, -4), p(4, 0)), Linear2d::segment(p(4, 0), p(0, 4)),
                                           Linear2d::segment(p(0, 4), p(-4, 0)),
                                           Arc2d{p(-2, -2), std::sqrt(8.0), 3 * kPi / 4, kPi}};
        const auto pieces = patternPieces({diamond}, {{0.0, o, {0.3, 1}, {}}}, 100000);
        ASSERT_TRUE(pieces);
        EXPECT_EQ(pieces->size(), 8u) << at.name << ": lines y = -4 .. 3; y = 4 only touches the top corner";
        for (const PatternPiece& piece : *pieces) {
            const Point2d mid = midpoint(piece.start, piece.end);
            const double x = mid.x - o.x, y = mid.y - o.y;
            // The lower left quarter is the half disc, the rest the diamond.
            if (x < 0 && y < 0)
                EXPECT_LE(distance(mid, p(-2, -2)), std::sqrt(8.0)) << at.name;
            else
                EXPECT_LE(std::fabs(x) + std::fabs(y), 4.0 + 1e-9) << at.name;
        }
    }
}

// Every piece ends on the circle, whatever the family's angle.
TEST(PatternFill, PiecesEndOnArcs)
{
    for (const auto& at : kPlacements) {
        const Point2d centre = Point2d(3, -2) + at.offset;
        // Circles starting anywhere, run either way: their highest and lowest points fall anywhere along them.
        for (const double start : {0.0, 2.5, 4.0})
            for (const double sweep : {kTwoPi, -kTwoPi})
                for (const double degrees : {0.0, 30.0, 45.0, 90.0, 137.0, 200.0}) {
                    const PatternLine family{degrees * kPi / 180, Point2d() + at.offset, {0.25, 0.7}, {}};
                    const auto pieces = patternPieces({{Arc2d{centre, 5, start, sweep}}}, {family}, 100000);
                    ASSERT_TRUE(pieces);
                    EXPECT_GE(pieces->size(), 13u) << at.name << " " << degrees;
                    for (const PatternPiece& piece : *pieces)
                        for (const Point2d& end : {piece.start, piece.end})
                            EXPECT_NEAR(distance(end, centre), 5.0, 1e-8)
                                << at.name << " " << degrees << " from " << start << " by " << sweep;
                }
    }
}

TEST(PatternFill, TooDenseIsRefused)
{
    const std::vector<std::vector<Curve2d>> big{square({}, 0, 0, 1000, 1000)};
    EXPECT_FALSE(patternPieces(big, {{0.0, {}, {0, 1e-6}, {}}}, 1000000)) << "1e9 lines";
    EXPECT_FALSE(patternPieces(big, {{0.0, {}, {0, 10}, {1e-6, -1e-6}}}, 1000000)) << "1e8 dashes";
    EXPECT_FALSE(patternPieces(big, {{0.0, {}, {0, 1e-300}, {}}}, 1000000)) << "more lines than counted";
    EXPECT_TRUE(patternPieces(big, {{0.0, {}, {0, 10}, {}}}, 1000000));
}

TEST(PatternFill, PlacedFamiliesScaleTurnAndMove)
{
    const PatternLine line{0.0, {1, 0}, {0.5, 2}, {3, -1}};
    const PatternLine placed = placedPatternLine(line, 2.0, kPi / 2, {10, 20});
    EXPECT_NEAR(placed.angle, kPi / 2, 1e-15);
    EXPECT_NEAR(placed.base.x, 10, 1e-12);
    EXPECT_NEAR(placed.base.y, 22, 1e-12);
    EXPECT_EQ(placed.offset, Vector2d(1, 4));
    EXPECT_EQ(placed.dashes, (std::vector<double>{6, -2}));
}

} // namespace
} // namespace host
