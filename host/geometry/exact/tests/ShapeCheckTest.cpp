#include "host/geometry/exact/ShapeCheck.h"

#include "ExactCases.h"

#include "host/geometry/exact/HatchArea.h"
#include "host/geometry/exact/LoopArea.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace host::exact {
namespace {

using namespace testing;

TEST(ShapeCheck, OrientsOuterLoopsAndHoles)
{
    for (const auto& at : kPlacements) {
        // Outer loop given clockwise, one hole counter-clockwise and one clockwise.
        const Shape given{{Face{reversedLoop(rectangle(0, 0, 10, 10, at)),
                                {circle(3, 3, 1, at), reversedLoop(circle(7, 7, 1, at))}}}};
        const ShapeResult r = checkShape(given);
        ASSERT_TRUE(r.fault.ok()) << describe(r.fault.status);
        ASSERT_EQ(r.shape.faces.size(), 1u);
        const Face& f = r.shape.faces[0];
        EXPECT_GT(signedArea(f.outer), 0.0) << at.name;
        ASSERT_EQ(f.holes.size(), 2u);
        for (const Loop& hole : f.holes)
            EXPECT_LT(signedArea(hole), 0.0) << at.name;
        EXPECT_NEAR(shapeArea(r.shape), 100 - 2 * kPi, kAreaAccuracy * 100) << at.name;
    }
}

// A hatch's loops as region faces: the same area as the hatch, whatever the order of the loops.
TEST(ShapeCheck, FacesFromNestedLoops)
{
    for (const auto& at : kPlacements) {
        const std::vector<Loop> levels{rectangle(0, 0, 10, 10, at), rectangle(2, 2, 8, 8, at), circle(5, 5, 1, at),
                                       rectangle(20, 0, 21, 1, at)};
        std::vector<int> order{0, 1, 2, 3};
        do {
            std::vector<Loop> loops;
            for (int k : order)
                loops.push_back(levels[k]);
            const ShapeResult r = facesFromNesting(loops);
            ASSERT_TRUE(r.fault.ok()) << describe(r.fault.status);
            EXPECT_EQ(r.shape.faces.size(), 3u) << at.name;
            EXPECT_NEAR(shapeArea(r.shape), hatchArea(loops).area, kAreaAccuracy * 100) << at.name;
            EXPECT_NEAR(shapeArea(r.shape), 100 - 36 + kPi + 1, kAreaAccuracy * 100) << at.name;
            EXPECT_TRUE(checkShape(r.shape).fault.ok()) << at.name;
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(ShapeCheck, RefusalsNameFaceAndLoop)
{
    const Placement& at = kPlacements[0];
    const Face good{rectangle(0, 0, 4, 4, at), {}};
    struct Case {
        const char* name;
        Shape shape;
        ExactStatus status;
        std::size_t face, loop;
    };
    const Case cases[] = {
        {"hole outside", Shape{{good, Face{rectangle(10, 0, 14, 4, at), {circle(20, 2, 1, at)}}}},
         ExactStatus::HoleOutside, 1, 1},
        {"hole inside a hole", Shape{{Face{rectangle(0, 0, 10, 10, at), {circle(5, 5, 3, at), circle(5, 5, 1, at)}}}},
         ExactStatus::HoleOutside, 0, 2},
        {"outer loop inside its hole", Shape{{Face{circle(5, 5, 1, at), {rectangle(0, 0, 10, 10, at)}}}},
         ExactStatus::HoleOutside, 0, 1},
        {"hole crossing the outer loop", Shape{{Face{rectangle(0, 0, 4, 4, at), {circle(4, 2, 1, at)}}}},
         ExactStatus::LoopsCross, 0, 0},
        {"degenerate hole", Shape{{Face{rectangle(0, 0, 4, 4, at), {loopOf({{1, 1, 0}, {2, 1, 0}}, at)}}}},
         ExactStatus::Degenerate, 0, 1},
    };
    for (const Case& c : cases) {
        const ShapeResult r = checkShape(c.shape);
        EXPECT_EQ(r.fault.status, c.status) << c.name << ": " << describe(r.fault.status);
        EXPECT_EQ(r.fault.face, c.face) << c.name;
        EXPECT_EQ(r.fault.loop, c.loop) << c.name;
        EXPECT_TRUE(r.shape.faces.empty()) << c.name;
    }
}

} // namespace
} // namespace host::exact
