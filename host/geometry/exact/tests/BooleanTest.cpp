#include "ExactCases.h"

#include "host/geometry/exact/Booleans.h"
#include "host/geometry/exact/LoopArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace host::exact {
namespace {

using namespace testing;

std::size_t holeCount(const Shape& s)
{
    std::size_t n = 0;
    for (const Face& f : s.faces)
        n += f.holes.size();
    return n;
}

// What every result must be: accepted as input again unchanged in area, holes inside their faces.
void expectReusable(const Shape& result, const char* where)
{
    const ShapeResult again = checkShape(result);
    ASSERT_TRUE(again.fault.ok()) << where << ": " << describe(again.fault.status) << " face " << again.fault.face
                                  << " loop " << again.fault.loop;
    EXPECT_NEAR(shapeArea(again.shape), shapeArea(result), 1e-9 * std::max(1.0, shapeArea(result))) << where;
}

struct BooleanCase {
    const char* name;
    Shape a, b;
    BooleanOperation op;
    double area;
    std::size_t faces;
    std::size_t holes;
};

std::vector<BooleanCase> booleanCases(const testing::Placement& at)
{
    using Op = BooleanOperation;
    const Shape discA = shapeOf(circle(0, 0, 1, at)), discB = shapeOf(circle(1, 0, 1, at));
    const double lens = lensArea(1, 1, 1);
    const Shape square = shapeOf(rectangle(-2, -2, 2, 2, at)), centreDisc = shapeOf(circle(0, 0, 1, at));
    const Shape block = shapeOf(rectangle(0, 0, 4, 4, at)), edgeDisc = shapeOf(circle(4, 2, 1, at));
    const Shape unit = shapeOf(rectangle(0, 0, 1, 1, at)), farDisc = shapeOf(circle(5, 5, 1, at));
    const Shape big = shapeOf(rectangle(0, 0, 10, 10, at)), innerDisc = shapeOf(circle(5, 5, 2, at));
    const Shape corner = shapeOf(rectangle(1, 1, 2, 2, at));
    const Shape touchingDisc = shapeOf(circle(1, 2, 1, at));
    const Shape holed = shapeOf(rectangle(0, 0, 10, 10, at), {reversedLoop(circle(5, 5, 2, at))});
    const Shape strip = shapeOf(rectangle(4, 0, 6, 10, at));
    const double stripOfDisc = 2 * std::sqrt(3.0) + 4 * kPi / 3;
    return {
        {"two discs, unite", discA, discB, Op::Unite, 2 * kPi - lens, 1, 0},
        {"two discs, intersect", discA, discB, Op::Intersect, lens, 1, 0},
        {"two discs, subtract", discA, discB, Op::Subtract, kPi - lens, 1, 0},
        {"square and a disc inside, subtract", square, centreDisc, Op::Subtract, 16 - kPi, 1, 1},
        {"square and a disc inside, intersect", square, centreDisc, Op::Intersect, kPi, 1, 0},
        {"square and a disc inside, unite", square, centreDisc, Op::Unite, 16, 1, 0},
        {"square and a disc on its edge, subtract", block, edgeDisc, Op::Subtract, 16 - kPi / 2, 1, 0},
        {"square and a disc on its edge, intersect", block, edgeDisc, Op::Intersect, kPi / 2, 1, 0},
        {"square and a disc on its edge, unite", block, edgeDisc, Op::Unite, 16 + kPi / 2, 1, 0},
        {"disjoint, unite", unit, farDisc, Op::Unite, 1 + kPi, 2, 0},
        {"disjoint, intersect", unit, farDisc, Op::Intersect, 0, 0, 0},
        {"disjoint, subtract", unit, farDisc, Op::Subtract, 1, 1, 0},
        {"nested, unite", big, innerDisc, Op::Unite, 100, 1, 0},
        {"nested, intersect", big, innerDisc, Op::Intersect, 4 * kPi, 1, 0},
        {"nested, subtract", big, innerDisc, Op::Subtract, 100 - 4 * kPi, 1, 1},
        {"nested, subtract the outer", innerDisc, big, Op::Subtract, 0, 0, 0},
        {"touching at a corner, unite", unit, corner, Op::Unite, 2, 2, 0},
        {"touching at a corner, intersect", unit, corner, Op::Intersect, 0, 0, 0},
        {"touching at a corner, subtract", unit, corner, Op::Subtract, 1, 1, 0},
        {"disc touching the inside of a square, subtract", block, touchingDisc, Op::Subtract, 16 - kPi, 1, 1},
        {"disc touching the inside of a square, unite", block, touchingDisc, Op::Unite, 16, 1, 0},
        {"identical, unite", discA, discA, Op::Unite, kPi, 1, 0},
        {"identical, intersect", discA, discA, Op::Intersect, kPi, 1, 0},
        {"identical, subtract", discA, discA, Op::Subtract, 0, 0, 0},
        {"face with a hole, intersect a strip", holed, strip, Op::Intersect, 20 - stripOfDisc, 2, 0},
        {"face with a hole, unite a strip", holed, strip, Op::Unite, 100 - 4 * kPi + stripOfDisc, 1, 2},
    };
}

TEST(Booleans, ExactAreasOfClosedFormCases)
{
    for (const auto& at : kPlacements) {
        for (const BooleanCase& c : booleanCases(at)) {
            const ShapeResult r = combineShapes(c.a, c.b, c.op);
            ASSERT_TRUE(r.fault.ok()) << at.name << ": " << c.name << ": " << describe(r.fault.status);
            EXPECT_NEAR(shapeArea(r.shape), c.area, booleanAccuracy(at) * std::max(1.0, c.area))
                << at.name << ": " << c.name;
            EXPECT_EQ(r.shape.faces.size(), c.faces) << at.name << ": " << c.name;
            EXPECT_EQ(holeCount(r.shape), c.holes) << at.name << ": " << c.name;
            expectReusable(r.shape, c.name);
        }
    }
}

// Shapes kept in exact form give the same results as the plain-double booleans, also chained without rounding
// in between.
TEST(Booleans, ExactFormsGiveTheSameResults)
{
    for (const auto& at : kPlacements) {
        for (const BooleanCase& c : booleanCases(at)) {
            const ExactResult a = exactShapeOf(c.a), b = exactShapeOf(c.b);
            ASSERT_TRUE(a.fault.ok() && b.fault.ok()) << at.name << ": " << c.name;
            const ExactResult r = combineExact(*a.shape, *b.shape, c.op);
            ASSERT_TRUE(r.fault.ok()) << at.name << ": " << c.name;
            const ShapeResult rounded = roundedShape(*r.shape);
            ASSERT_TRUE(rounded.fault.ok()) << at.name << ": " << c.name;
            EXPECT_NEAR(shapeArea(rounded.shape), c.area, booleanAccuracy(at) * std::max(1.0, c.area))
                << at.name << ": " << c.name;
            EXPECT_EQ(rounded.shape.faces.size(), c.faces) << at.name << ": " << c.name;
            EXPECT_EQ(isEmpty(*r.shape), c.faces == 0) << at.name << ": " << c.name;
        }
        // ((disc 0 u disc 1) - disc 2) n square, never rounded in between, against the closed form.
        const ExactResult d0 = exactShapeOf(shapeOf(circle(0, 0, 1, at))),
                          d1 = exactShapeOf(shapeOf(circle(1, 0, 1, at)));
        const ExactResult d2 = exactShapeOf(shapeOf(circle(2, 0, 1, at)));
        const ExactResult sq = exactShapeOf(shapeOf(rectangle(-1, 0, 3, 1, at)));
        const ExactResult u = combineExact(*d0.shape, *d1.shape, BooleanOperation::Unite);
        const ExactResult s = combineExact(*u.shape, *d2.shape, BooleanOperation::Subtract);
        const ExactResult n = combineExact(*s.shape, *sq.shape, BooleanOperation::Intersect);
        ASSERT_TRUE(n.fault.ok());
        // The union less the third disc loses the lens disc 1 shares with it; the strip keeps the upper half.
        const double expected = (2 * kPi - 2 * lensArea(1, 1, 1)) / 2;
        EXPECT_NEAR(shapeArea(roundedShape(*n.shape).shape), expected, booleanAccuracy(at)) << at.name;
        // The exact form of a list's union matches the one-sweep union of doubles.
        const ExactResult all = uniteExact({d0.shape, d1.shape, d2.shape});
        ASSERT_TRUE(all.fault.ok());
        EXPECT_NEAR(shapeArea(roundedShape(*all.shape).shape),
                    shapeArea(uniteShapes({shapeOf(circle(0, 0, 1, at)), shapeOf(circle(1, 0, 1, at)),
                                           shapeOf(circle(2, 0, 1, at))})
                                  .shape),
                    booleanAccuracy(at));
    }
    const ExactResult refused =
        exactShapeOf(shapeOf(loopOf({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, kPlacements[0])));
    EXPECT_EQ(refused.fault.status, ExactStatus::SelfCrossing);
    EXPECT_EQ(refused.shape, nullptr);
    const ExactResult withNull = uniteExact({exactShapeOf(shapeOf(circle(0, 0, 1, kPlacements[0]))).shape, nullptr});
    EXPECT_FALSE(withNull.fault.ok());
    EXPECT_EQ(withNull.fault.operand, 1u);
    const ExactResult none = uniteExact({});
    ASSERT_TRUE(none.fault.ok());
    EXPECT_TRUE(isEmpty(*none.shape));
}

// The kernel splits arcs into x-monotone pieces; what comes back is one edge per arc of the figure.
TEST(Booleans, ArcsComeBackWhole)
{
    for (const auto& at : kPlacements) {
        const ShapeResult lensUnion =
            combineShapes(shapeOf(circle(0, 0, 1, at)), shapeOf(circle(1, 0, 1, at)), BooleanOperation::Unite);
        ASSERT_EQ(lensUnion.shape.faces.size(), 1u);
        EXPECT_EQ(lensUnion.shape.faces[0].outer.vertices.size(), 2u) << at.name << ": two arcs of 240 degrees";
        for (const LoopVertex& v : lensUnion.shape.faces[0].outer.vertices)
            EXPECT_NEAR(v.bulge, std::tan(4 * kPi / 3 / 4), 1e-9) << at.name;

        const ShapeResult ring = combineShapes(shapeOf(rectangle(-2, -2, 2, 2, at)), shapeOf(circle(0, 0, 1, at)),
                                               BooleanOperation::Subtract);
        ASSERT_EQ(ring.shape.faces.size(), 1u);
        EXPECT_EQ(ring.shape.faces[0].outer.vertices.size(), 4u) << at.name << ": the square keeps four corners";
        ASSERT_EQ(ring.shape.faces[0].holes.size(), 1u);
        EXPECT_EQ(ring.shape.faces[0].holes[0].vertices.size(), 2u)
            << at.name << ": a whole circle as two half circles";
        EXPECT_LT(signedArea(ring.shape.faces[0].holes[0]), 0.0) << at.name << ": holes run clockwise";
        EXPECT_GT(signedArea(ring.shape.faces[0].outer), 0.0) << at.name << ": outer loops run counter-clockwise";
    }
}

TEST(Booleans, RefusedOperandsAreNamed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const testing::Placement& at = kPlacements[0];
    const Shape disc = shapeOf(circle(0, 0, 1, at));
    const Shape bowTie = shapeOf(loopOf({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, at));
    const Shape notANumber = shapeOf(loopOf({{0, 0, 0}, {1, 0, nan}, {1, 1, 0}}, at));
    const Shape holeOutside = shapeOf(rectangle(0, 0, 1, 1, at), {circle(5, 5, 1, at)});
    const Shape holesCross = shapeOf(rectangle(0, 0, 10, 10, at), {circle(4, 5, 2, at), circle(6, 5, 2, at)});
    struct Case {
        const char* name;
        const Shape &a, &b;
        ExactStatus status;
        std::size_t operand, loop, vertex;
    };
    const Case cases[] = {
        {"self-crossing first operand", bowTie, disc, ExactStatus::SelfCrossing, 0, 0, 0},
        {"second operand not finite", disc, notANumber, ExactStatus::NotFinite, 1, 0, 1},
        {"hole outside its outer loop", holeOutside, disc, ExactStatus::HoleOutside, 0, 1, 0},
        {"holes crossing each other", disc, holesCross, ExactStatus::LoopsCross, 1, 1, 0},
    };
    for (const Case& c : cases) {
        const ShapeResult r = combineShapes(c.a, c.b, BooleanOperation::Unite);
        EXPECT_EQ(r.fault.status, c.status) << c.name << ": " << describe(r.fault.status);
        EXPECT_EQ(r.fault.operand, c.operand) << c.name;
        EXPECT_EQ(r.fault.loop, c.loop) << c.name;
        EXPECT_TRUE(r.shape.faces.empty()) << c.name;
    }
}

// Hostile operands: a status, never a crash or a hang; what is accepted is computed exactly.
TEST(Booleans, HostileOperands)
{
    const testing::Placement& at = kPlacements[0];
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Shape square = shapeOf(rectangle(0, 0, 1, 1, at));
    // A bulge of 1e10 on a unit chord: all but a sliver of a circle of radius 2.5e9 below the chord.
    const Shape hugeArc = shapeOf(loopOf({{0, 0, 1e10}, {1, 0, 0}}, at));
    const double hugeArea = signedArea(hugeArc.faces[0].outer);
    struct Case {
        const char* name;
        Shape a;
        BooleanOperation op;
        ExactStatus status;
        double area;
    };
    const Case cases[] = {
        {"bulge of 1e10, unite", hugeArc, BooleanOperation::Unite, ExactStatus::Ok, hugeArea + 1},
        {"bulge of 1e10, intersect", hugeArc, BooleanOperation::Intersect, ExactStatus::Ok, 0},
        {"bulge of 1e10, subtract", hugeArc, BooleanOperation::Subtract, ExactStatus::Ok, hugeArea},
        {"no faces, unite", Shape{}, BooleanOperation::Unite, ExactStatus::Ok, 1},
        {"no faces, subtract", Shape{}, BooleanOperation::Subtract, ExactStatus::Ok, 0},
        {"empty outer loop", shapeOf(Loop{}), BooleanOperation::Unite, ExactStatus::Degenerate, 0},
        {"not a number", shapeOf(loopOf({{0, 0, 0}, {nan, 0, 0}, {1, 1, 0}}, at)), BooleanOperation::Unite,
         ExactStatus::NotFinite, 0},
        {"coordinate of 1e300", shapeOf(loopOf({{0, 0, 0}, {1e300, 0, 0}, {1, 1, 0}}, at)), BooleanOperation::Unite,
         ExactStatus::OutOfRange, 0},
        {"edges within the tolerance only", shapeOf(loopOf({{0, 0, 0}, {1e-12, 0, 0}, {0, 1e-12, 0}}, at)),
         BooleanOperation::Unite, ExactStatus::Degenerate, 0},
    };
    for (const Case& c : cases) {
        const ShapeResult r = combineShapes(c.a, square, c.op);
        ASSERT_EQ(r.fault.status, c.status) << c.name << ": " << describe(r.fault.status);
        EXPECT_NEAR(shapeArea(r.shape), c.area, 1e-12 * std::max(1.0, c.area)) << c.name;
    }
}

TEST(Booleans, UniteManyAtOnce)
{
    for (const auto& at : kPlacements) {
        std::vector<Shape> discs;
        for (int k = 0; k < 5; ++k)
            discs.push_back(shapeOf(circle(1.5 * k, 0, 1, at)));
        const ShapeResult r = uniteShapes(discs);
        ASSERT_TRUE(r.fault.ok());
        const double expected = 5 * kPi - 4 * lensArea(1, 1, 1.5);
        EXPECT_NEAR(shapeArea(r.shape), expected, booleanAccuracy(at) * expected) << at.name;
        EXPECT_EQ(r.shape.faces.size(), 1u);
        EXPECT_TRUE(uniteShapes({}).shape.faces.empty());
    }
}

// A star-like outline of straight and arc edges around (cx, cy), random but simple.
Loop randomOutline(std::mt19937& rng, double cx, double cy, const testing::Placement& at)
{
    std::uniform_real_distribution<double> radius(4.0, 6.0), bulge(-0.15, 0.15), coin(0.0, 1.0);
    std::uniform_int_distribution<int> count(3, 14);
    const int n = count(rng);
    Loop loop;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n, r = radius(rng);
        loop.vertices.push_back(
            {at.x + cx + r * std::cos(a), at.y + cy + r * std::sin(a), coin(rng) < 0.5 ? 0.0 : bulge(rng)});
    }
    return loop;
}

// Inclusion and exclusion: |A u B| + |A n B| = |A| + |B| and |A - B| = |A| - |A n B|, on random outlines.
TEST(Booleans, AreasAddUpOnRandomOutlines)
{
    for (const auto& at : kPlacements) {
        std::mt19937 rng(20261213);
        std::uniform_real_distribution<double> shift(-6.0, 6.0);
        int compared = 0;
        for (int i = 0; i < 60; ++i) {
            const Shape a = shapeOf(randomOutline(rng, 0, 0, at)),
                        b = shapeOf(randomOutline(rng, shift(rng), shift(rng), at));
            const ShapeResult ca = checkShape(a), cb = checkShape(b);
            if (!ca.fault.ok() || !cb.fault.ok())
                continue;
            const double areaA = shapeArea(ca.shape), areaB = shapeArea(cb.shape);
            const ShapeResult u = combineShapes(a, b, BooleanOperation::Unite);
            const ShapeResult n = combineShapes(a, b, BooleanOperation::Intersect);
            const ShapeResult d = combineShapes(a, b, BooleanOperation::Subtract);
            ASSERT_TRUE(u.fault.ok() && n.fault.ok() && d.fault.ok()) << at.name << " case " << i;
            const double slack = booleanAccuracy(at) * 200;
            EXPECT_NEAR(shapeArea(u.shape) + shapeArea(n.shape), areaA + areaB, slack) << at.name << " case " << i;
            EXPECT_NEAR(shapeArea(d.shape), areaA - shapeArea(n.shape), slack) << at.name << " case " << i;
            for (const ShapeResult* r : {&u, &n, &d})
                expectReusable(r->shape, at.name);
            ++compared;
        }
        EXPECT_GT(compared, 40) << "generator too wild to test anything";
    }
}

} // namespace
} // namespace host::exact
