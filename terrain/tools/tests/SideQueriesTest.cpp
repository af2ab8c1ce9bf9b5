#include "terrain/tools/SideQueries.h"

#include "terrain/testing/DrawingFixture.h"

#include <gtest/gtest.h>

namespace terrain {
namespace {

TEST(SideQueries, TheSideWhoseLinePassesNearest)
{
    testing::Drawing d;
    const EntityId line = d.line({1, 1, 0}, {5, 1, 0});
    const EntityId open = d.lw({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const EntityId closed = d.lw({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, true);
    const EntityId two = d.lw({{0, 0}, {10, 0}}, {}, true);
    const EntityId repeated = d.lw({{0, 0}, {0, 0}, {10, 0}});
    const EntityId space = d.poly3d({{0, 0, 0}, {10, 0, 5}, {10, 10, 5}});
    const EntityId flat2d = d.poly2d({{0, 0}, {10, 0}, {10, 10}}, {}, true);
    const EntityId circle = d.circle({0, 0, 0}, 3);
    const EntityId single = d.lw({{4, 4}});
    struct Case {
        const char* name;
        EntityId id;
        Point3 point;
        int result;
        Point3 start, end;
    };
    const Case cases[] = {
        {"a line gives its ends, however far", line, {50, 50}, 1, {1, 1}, {5, 1}},
        {"nearest carrier line", open, {9, 5}, 1, {10, 0}, {10, 10}},
        {"carrier lines run on beyond their ends", open, {20, 9}, 1, {10, 10}, {0, 10}},
        {"the closing side of a closed one", closed, {1, 5}, 1, {0, 10}, {0, 0}},
        {"an open one has no closing side (and ties go to the first)", open, {1, 5}, 1, {0, 0}, {10, 0}},
        {"two vertices, closed: one side", two, {5, 5}, 1, {0, 0}, {10, 0}},
        {"a side of length zero is no candidate", repeated, {0, 3}, 1, {0, 0}, {10, 0}},
        {"3D polyline", space, {11, 5}, 1, {10, 0, 5}, {10, 10, 5}},
        {"2D polyline, closed", flat2d, {4, 6}, 1, {10, 10}, {0, 0}},
        {"a circle has no sides", circle, {1, 1}, 0, {}, {}},
        {"one vertex has no side", single, {1, 1}, 0, {}, {}},
        {"no entity", EntityId(), {1, 1}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point3 start(-1, -1), end(-1, -1);
        EXPECT_EQ(d.closed(nearestSide(c.id, c.point, start, end)), c.result);
        if (c.result == 1) {
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(end, c.end);
        } else {
            EXPECT_EQ(start, Point3(-1, -1));
        }
    }
}

TEST(SideQueries, FootOnTheInfiniteLine)
{
    struct Case {
        Point3 point, start, end;
        int result;
        Point3 foot;
    };
    const double x0 = 3.5e6, y0 = 5e5;
    const Case cases[] = {
        {{3, 4, 7}, {0, 0}, {10, 0}, 1, {3, 0, 0}}, {{-5, 4}, {0, 0}, {10, 0}, 1, {-5, 0}},
        {{0, 10}, {0, 0}, {10, 10, 3}, 1, {5, 5}},  {{x0 + 3, y0 + 4}, {x0, y0}, {x0 + 10, y0}, 1, {x0 + 3, y0}},
        {{1, 1}, {2, 2, 0}, {2, 2, 9}, 0, {}},
    };
    for (const Case& c : cases) {
        Point3 foot(-1, -1, -1);
        EXPECT_EQ(footOnLine(c.point, c.start, c.end, foot), c.result);
        EXPECT_EQ(foot, c.result == 1 ? c.foot : Point3(-1, -1, -1));
    }
}

} // namespace
} // namespace terrain
