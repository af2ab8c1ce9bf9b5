#include "host/geometry/exact/HatchArea.h"

#include "ExactCases.h"

#include "host/geometry/exact/LoopArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace host::exact {
namespace {

using namespace testing;

TEST(HatchArea, ClosedForms)
{
    struct Case {
        const char* name;
        std::vector<Loop> loops;
        double area;
    };
    for (const auto& at : kPlacements) {
        const Case cases[] = {
            {"annulus", {circle(0, 0, 5, at), circle(0, 0, 2, at)}, kPi * (25 - 4)},
            {"square with a circular hole", {rectangle(0, 0, 10, 10, at), circle(5, 5, 2, at)}, 100 - 4 * kPi},
            {"lone clockwise loop counts positive", {reversedLoop(rectangle(0, 0, 3, 2, at))}, 6},
            {"island touching the outer loop at a point",
             {rectangle(0, 0, 10, 10, at), loopOf({{0, 5, 0}, {2, 3, 0}, {4, 5, 0}, {2, 7, 0}}, at)},
             100 - 8},
            {"two outer loops, one with an island",
             {rectangle(20, 0, 30, 10, at), circle(5, 5, 1, at), rectangle(0, 0, 10, 10, at)},
             200 - kPi},
            {"no loops", {}, 0},
        };
        for (const Case& c : cases) {
            const AreaResult r = hatchArea(c.loops);
            ASSERT_TRUE(r.fault.ok()) << at.name << ": " << c.name << ": " << describe(r.fault.status);
            EXPECT_NEAR(r.area, c.area, kAreaAccuracy * std::max(1.0, c.area)) << at.name << ": " << c.name;
        }
    }
}

// Outer square, an island, and a circle inside the island: every input order and every sense gives the
// same area, with each level subtracted or added once.
TEST(HatchArea, NestingIgnoresOrderAndSense)
{
    for (const auto& at : kPlacements) {
        const std::vector<Loop> levels{rectangle(0, 0, 10, 10, at), rectangle(2, 2, 8, 8, at), circle(5, 5, 1, at)};
        struct StyleCase {
            IslandStyle style;
            double area;
        };
        const StyleCase styles[] = {
            {IslandStyle::Normal, 100 - 36 + kPi}, {IslandStyle::Outer, 100 - 36}, {IslandStyle::Ignore, 100}};
        std::vector<int> order{0, 1, 2};
        do {
            for (int senses = 0; senses < 8; ++senses) {
                std::vector<Loop> loops;
                for (int k : order)
                    loops.push_back((senses >> k) & 1 ? reversedLoop(levels[k]) : levels[k]);
                for (const StyleCase& s : styles) {
                    const AreaResult r = hatchArea(loops, s.style);
                    ASSERT_TRUE(r.fault.ok()) << describe(r.fault.status);
                    EXPECT_NEAR(r.area, s.area, kAreaAccuracy * 100)
                        << at.name << " order " << order[0] << order[1] << order[2] << " senses " << senses;
                }
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// The weights say how each loop counts, in the caller's order, so a caller can weigh areas it computes itself.
TEST(HatchArea, LoopWeightsFollowTheLevels)
{
    for (const auto& at : kPlacements) {
        // Innermost first, the island last: the order must not matter.
        const std::vector<Loop> loops{circle(5, 5, 1, at), rectangle(0, 0, 10, 10, at), rectangle(2, 2, 8, 8, at)};
        struct Case {
            IslandStyle style;
            std::vector<double> weights;
        };
        const Case cases[] = {
            {IslandStyle::Normal, {1, 1, -1}}, {IslandStyle::Outer, {0, 1, -1}}, {IslandStyle::Ignore, {0, 1, 0}}};
        for (const Case& c : cases) {
            const LoopWeights w = hatchLoopWeights(loops, c.style);
            ASSERT_TRUE(w.fault.ok()) << describe(w.fault.status);
            EXPECT_EQ(w.weights, c.weights) << at.name;
        }
        const LoopWeights refused = hatchLoopWeights({rectangle(0, 0, 2, 2, at), rectangle(1, 1, 3, 3, at)});
        EXPECT_EQ(refused.fault.status, ExactStatus::LoopsCross);
        EXPECT_TRUE(refused.weights.empty());
    }
}

TEST(HatchArea, ConcentricLevelsAlternate)
{
    for (const auto& at : kPlacements) {
        std::vector<Loop> loops;
        double expected = 0.0;
        for (int k = 0; k < 12; ++k) {
            const double r = 12.0 - k;
            loops.push_back(circle(0, 0, r, at));
            expected += (k % 2 == 0 ? 1 : -1) * kPi * r * r;
        }
        std::reverse(loops.begin(), loops.end()); // innermost first
        const AreaResult r = hatchArea(loops);
        ASSERT_TRUE(r.fault.ok());
        EXPECT_NEAR(r.area, expected, kAreaAccuracy * kPi * 144) << at.name;
    }
}

TEST(HatchArea, RefusalsNameTheLoop)
{
    struct Case {
        const char* name;
        std::vector<Loop> loops;
        ExactStatus status;
        std::size_t loop;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& at : kPlacements) {
        const Case cases[] = {
            {"overlapping squares", {rectangle(0, 0, 2, 2, at), rectangle(1, 1, 3, 3, at)}, ExactStatus::LoopsCross, 0},
            {"island sharing an edge with the outer loop",
             {rectangle(0, 0, 4, 4, at), rectangle(0, 1, 2, 2, at)},
             ExactStatus::LoopsCross,
             0},
            {"circle crossing a square",
             {circle(0, 0, 1, at), rectangle(0.5, -2, 3, 2, at)},
             ExactStatus::LoopsCross,
             0},
            {"loop with a hole in its number",
             {rectangle(0, 0, 4, 4, at), circle(2, 2, 1, at), loopOf({{5, 5, 0}, {nan, 5, 0}, {6, 6, 0}}, at)},
             ExactStatus::NotFinite,
             2},
            {"self-crossing island",
             {rectangle(0, 0, 4, 4, at), loopOf({{1, 1, 0}, {2, 2, 0}, {2, 1, 0}, {1, 2, 0}}, at)},
             ExactStatus::SelfCrossing,
             1},
        };
        for (const Case& c : cases) {
            const AreaResult r = hatchArea(c.loops);
            EXPECT_EQ(r.fault.status, c.status) << at.name << ": " << c.name << ": " << describe(r.fault.status);
            EXPECT_EQ(r.fault.loop, c.loop) << at.name << ": " << c.name;
            EXPECT_EQ(r.area, 0.0) << at.name << ": " << c.name;
        }
    }
}

} // namespace
} // namespace host::exact
