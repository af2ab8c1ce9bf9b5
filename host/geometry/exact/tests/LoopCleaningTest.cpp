#include "host/geometry/exact/LoopCleaning.h"

#include "ExactCases.h"

#include "host/geometry/exact/LoopArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace host::exact {
namespace {

using namespace testing;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct CleanCase {
    const char* name;
    std::initializer_list<LoopVertex> vertices;
    ExactStatus status;
    std::size_t vertex = 0;    // where the fault begins (refusals)
    double area = 0.0;         // after cleaning (accepted loops)
    std::size_t vertices_ = 0; // after cleaning (accepted loops)
};

TEST(LoopCleaning, CasesAtBothPlacements)
{
    const double q = std::tan(kPi / 8); // a quarter turn
    const CleanCase cases[] = {
        {"unit square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, ExactStatus::Ok, 0, 1.0, 4},
        {"repeated vertex", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, ExactStatus::Ok, 0, 1.0, 4},
        {"edge shorter than the tolerance",
         {{0, 0, 0}, {1, 0, 0}, {1, 1e-11, 0}, {1, 1, 0}, {0, 1, 0}},
         ExactStatus::Ok,
         0,
         1.0,
         4},
        {"first vertex repeated at the end",
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}},
         ExactStatus::Ok,
         0,
         1.0,
         4},
        {"collinear vertex", {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, ExactStatus::Ok, 0, 1.0, 4},
        {"spike out and back",
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 1, 0}, {0, 1, 0}},
         ExactStatus::Ok,
         0,
         1.0,
         4},
        {"arc out and back",
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {1, 3, -1}, {1, 1, 0}, {0, 1, 0}},
         ExactStatus::Ok,
         0,
         1.0,
         4},
        {"four quarter arcs of one circle", {{1, 0, q}, {0, 1, q}, {-1, 0, q}, {0, -1, q}}, ExactStatus::Ok, 0, kPi, 2},
        {"arc flatter than the tolerance",
         {{0, 0, 1e-14}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
         ExactStatus::Ok,
         0,
         1.0,
         4},
        {"bulge of 1e10 on a unit chord", {{0, 0, 1e10}, {1, 0, 0}}, ExactStatus::Ok, 0, kPi * 2.5e9 * 2.5e9, 2},
        {"bow tie", {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, ExactStatus::SelfCrossing, 0},
        {"figure eight through a vertex",
         {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {2, 0, 0}, {1, 1, 0}, {0, 2, 0}},
         ExactStatus::SelfCrossing,
         0},
        {"two squares touching at a corner",
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}, {1, 1, 0}, {0, 1, 0}},
         ExactStatus::SelfCrossing,
         1},
        {"vertex on another edge",
         {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 0, 0}, {0, 2, 0}},
         ExactStatus::SelfCrossing,
         0},
        {"arc round the far edges", {{0, 0, -3}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, ExactStatus::Ok, 0, 0.0, 4},
        {"arc across the far edges", {{0, 0, -3}, {1, 0, 0}, {1, 1.4, 0}, {0, 1.4, 0}}, ExactStatus::SelfCrossing, 0},
        {"arc curling back over its neighbours",
         {{0, 0, 0}, {4, 0, -3}, {4, 1, 0}, {0, 1, 0}},
         ExactStatus::SelfCrossing,
         0},
        {"outward arc", {{0, 0, 0}, {4, 0, 0.6}, {4, 4, 0}, {0, 4, 0}}, ExactStatus::Ok, 0, 0.0, 4},
        {"not a number", {{0, 0, 0}, {1, 0, 0}, {kNaN, 1, 0}, {0, 1, 0}}, ExactStatus::NotFinite, 2},
        {"infinite bulge", {{0, 0, 0}, {1, 0, kInf}, {1, 1, 0}, {0, 1, 0}}, ExactStatus::NotFinite, 1},
        {"coordinate of 1e300", {{0, 0, 0}, {1e300, 0, 0}, {1, 1, 0}}, ExactStatus::OutOfRange, 1},
        {"bulge of 1e10 on a chord of 10", {{0, 0, 1e10}, {10, 0, 0}}, ExactStatus::OutOfRange, 0},
        {"bulge of 1e300", {{0, 0, 0}, {1, 0, 1e300}, {1, 1, 0}}, ExactStatus::OutOfRange, 1},
        {"single vertex", {{0, 0, 0}}, ExactStatus::Degenerate, 0},
        {"no vertex", {}, ExactStatus::Degenerate, 0},
        {"collinear vertices only", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, ExactStatus::Degenerate, 0},
        {"all vertices within the tolerance", {{0, 0, 0}, {1e-11, 0, 0}, {0, 1e-11, 0}}, ExactStatus::Degenerate, 0},
        {"half circle there and back", {{0, 0, 1}, {2, 0, -1}}, ExactStatus::SelfCrossing, 0},
    };
    for (const auto& at : kPlacements) {
        for (const CleanCase& c : cases) {
            if (at.x != 0.0 && c.status == ExactStatus::Ok && c.area > 1e12)
                continue; // a circle of radius 2.5e9 only fits the coordinate range near the origin
            const Loop input = loopOf(c.vertices, at);
            const CleanedLoop out = cleanLoop(input);
            ASSERT_EQ(out.fault.status, c.status) << at.name << ": " << c.name << ": " << describe(out.fault.status);
            if (c.status != ExactStatus::Ok) {
                EXPECT_EQ(out.fault.vertex, c.vertex) << at.name << ": " << c.name;
                EXPECT_TRUE(out.loop.vertices.empty()) << at.name << ": " << c.name;
                continue;
            }
            const double expected = c.area != 0.0 ? c.area : signedArea(input);
            EXPECT_NEAR(out.area, expected, kAreaAccuracy * std::fabs(expected)) << at.name << ": " << c.name;
            EXPECT_NEAR(signedArea(out.loop), out.area, kAreaAccuracy * std::fabs(expected))
                << at.name << ": " << c.name;
            EXPECT_EQ(out.loop.vertices.size(), c.vertices_) << at.name << ": " << c.name;
            // Cleaning keeps the vertices it keeps exactly where they were.
            for (std::size_t i = 0; i < out.loop.vertices.size(); ++i) {
                const LoopVertex& kept = out.loop.vertices[i];
                const LoopVertex& source = input.vertices[out.inputVertex[i]];
                EXPECT_EQ(kept.x, source.x) << at.name << ": " << c.name;
                EXPECT_EQ(kept.y, source.y) << at.name << ": " << c.name;
            }
        }
    }
}

TEST(LoopCleaning, OrientsOnRequest)
{
    for (const auto& at : kPlacements) {
        const Loop clockwise = reversedLoop(testing::circle(0, 0, 1, at));
        const CleanedLoop ccw = cleanLoop(clockwise, LoopSense::CounterClockwise);
        ASSERT_TRUE(ccw.fault.ok());
        EXPECT_NEAR(ccw.area, kPi, kAreaAccuracy * kPi);
        EXPECT_GT(signedArea(ccw.loop), 0.0);
        const CleanedLoop cw = cleanLoop(testing::rectangle(0, 0, 2, 1, at), LoopSense::Clockwise);
        ASSERT_TRUE(cw.fault.ok());
        EXPECT_NEAR(signedArea(cw.loop), -2.0, 1e-9);
        const CleanedLoop asGiven = cleanLoop(clockwise);
        EXPECT_LT(asGiven.area, 0.0);
    }
}

// Every kept loop is one the cleaner accepts again unchanged: cleaning is idempotent.
TEST(LoopCleaning, CleaningACleanLoopChangesNothing)
{
    for (const auto& at : kPlacements) {
        const Loop messy =
            loopOf({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 0, 0.4}, {3, 1, 0}, {3, 1, 0}, {3, 3, -0.2}, {0, 3, 0}}, at);
        const CleanedLoop once = cleanLoop(messy);
        ASSERT_TRUE(once.fault.ok()) << describe(once.fault.status);
        const CleanedLoop twice = cleanLoop(once.loop);
        ASSERT_TRUE(twice.fault.ok());
        ASSERT_EQ(twice.loop.vertices.size(), once.loop.vertices.size());
        for (std::size_t i = 0; i < once.loop.vertices.size(); ++i) {
            EXPECT_EQ(twice.loop.vertices[i].x, once.loop.vertices[i].x);
            EXPECT_EQ(twice.loop.vertices[i].bulge, once.loop.vertices[i].bulge);
        }
    }
}

} // namespace
} // namespace host::exact
