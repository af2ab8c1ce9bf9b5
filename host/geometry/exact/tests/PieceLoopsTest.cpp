#include "host/geometry/exact/PieceLoops.h"

#include "ExactCases.h"

#include "host/geometry/exact/LoopArea.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host::exact {
namespace {

using namespace testing;

BoundaryPiece straight(double x, double y, const Placement& at) { return {x + at.x, y + at.y, 0, 0, 0}; }
BoundaryPiece arcAbout(double x, double y, double cx, double cy, int turn, const Placement& at)
{
    return {x + at.x, y + at.y, cx + at.x, cy + at.y, turn};
}

TEST(PieceLoops, NeighboursOnOneSupportJoin)
{
    struct Case {
        const char* name;
        std::vector<BoundaryPiece> cycle;
        std::size_t vertices;
        double area;
    };
    for (const auto& at : kPlacements) {
        const Case cases[] = {
            {"square with every side in two pieces",
             {straight(0, 0, at), straight(1, 0, at), straight(2, 0, at), straight(2, 1, at), straight(2, 2, at),
              straight(1, 2, at), straight(0, 2, at), straight(0, 1, at)},
             4,
             4},
            {"half disc whose arc comes in two quarters",
             {arcAbout(-1, 0, 0, 0, 1, at), arcAbout(0, -1, 0, 0, 1, at), straight(1, 0, at)},
             2,
             kPi / 2},
            {"circle in three pieces stays in pieces",
             {arcAbout(1, 0, 0, 0, 1, at), arcAbout(-1, 0, 0, 0, 1, at), arcAbout(0, -1, 0, 0, 1, at)},
             3,
             kPi},
            {"clockwise circle in two halves", {arcAbout(1, 0, 0, 0, -1, at), arcAbout(-1, 0, 0, 0, -1, at)}, 2, -kPi},
            {"rounding left a piece without length",
             {straight(0, 0, at), straight(1, 0, at), straight(1, 1e-13, at), straight(1, 1, at), straight(0, 1, at)},
             4,
             1},
        };
        for (const Case& c : cases) {
            const std::vector<Loop> loops = loopsFromPieces(c.cycle);
            ASSERT_EQ(loops.size(), 1u) << at.name << ": " << c.name;
            EXPECT_EQ(loops[0].vertices.size(), c.vertices) << at.name << ": " << c.name;
            EXPECT_NEAR(signedArea(loops[0]), c.area, kAreaAccuracy * 10) << at.name << ": " << c.name;
        }
    }
}

// A cycle that passes one point twice is cut there: a hole touching the outer boundary, or two lobes.
TEST(PieceLoops, PinchedCyclesSplit)
{
    for (const auto& at : kPlacements) {
        // Square 0..4 whose boundary runs round a clockwise diamond hole that touches its left side at (0, 2).
        const std::vector<BoundaryPiece> pinched{straight(0, 0, at), straight(4, 0, at), straight(4, 4, at),
                                                 straight(0, 4, at), straight(0, 2, at), straight(1, 1, at),
                                                 straight(2, 2, at), straight(1, 3, at), straight(0, 2, at)};
        const std::vector<Loop> loops = loopsFromPieces(pinched);
        ASSERT_EQ(loops.size(), 2u) << at.name;
        const std::vector<Face> faces = facesFromCycles({pinched});
        ASSERT_EQ(faces.size(), 1u) << at.name;
        ASSERT_EQ(faces[0].holes.size(), 1u) << at.name;
        EXPECT_NEAR(faceArea(faces[0]), 16 - 2, 1e-9) << at.name;

        // Two counter-clockwise squares meeting at a corner: two faces.
        const std::vector<BoundaryPiece> twoLobes{straight(0, 0, at), straight(1, 0, at), straight(1, 1, at),
                                                  straight(2, 1, at), straight(2, 2, at), straight(1, 2, at),
                                                  straight(1, 1, at), straight(0, 1, at)};
        const std::vector<Face> apart = facesFromCycles({twoLobes});
        ASSERT_EQ(apart.size(), 2u) << at.name;
        EXPECT_NEAR(faceArea(apart[0]) + faceArea(apart[1]), 2, 1e-9) << at.name;
    }
}

TEST(PieceLoops, EmptyAndSliverCycles)
{
    EXPECT_TRUE(loopsFromPieces({}).empty());
    const Placement& at = kPlacements[0];
    EXPECT_TRUE(loopsFromPieces({straight(0, 0, at), straight(1, 0, at), straight(2, 1e-14, at)}).empty());
    EXPECT_TRUE(facesFromCycles({}).empty());
}

} // namespace
} // namespace host::exact
