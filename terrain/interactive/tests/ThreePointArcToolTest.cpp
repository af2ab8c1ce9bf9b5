#include "terrain/interactive/ThreePointArcTool.h"

#include "host/geometry/Bulge.h"
#include "host/geometry/Tolerance.h"
#include "terrain/interactive/InteractiveConstants.h"
#include "terrain/testing/ScriptedDrawing.h"

#include <gtest/gtest.h>

namespace terrain {
namespace {

using host::drag::kCancel;
using host::drag::kNoChange;
using host::drag::kNormal;

using ThreePointArcToolTest = testing::ScriptedDrawing;

// Where survey drawings live, and the origin.
const host::Vector2d kOffsets[] = {{0.0, 0.0}, {3.5e6, 5e5}};

TEST_F(ThreePointArcToolTest, TheArcPassesItsThreePointsAndItsBulgeDrawsIt)
{
    struct Case {
        const char* name;
        Point3 p1, p2, p3;
    };
    const Case cases[] = {
        {"half circle", {1, 0}, {0, 1}, {-1, 0}},          {"clockwise", {-1, 0}, {0, 1}, {1, 0}},
        {"major arc", {1, 0}, {0, 1}, {0.6, -0.8}},        {"flat arc of a long chord", {0, 0}, {50, 0.5}, {100, 0}},
        {"clockwise major arc", {0, 0}, {-3, 4}, {10, 1}},
    };
    for (const host::Vector2d& offset : kOffsets)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + std::string(offset.x == 0.0 ? " at the origin" : " at survey coordinates"));
            const auto at = [&](const Point3& p) { return Point3(p.x + offset.x, p.y + offset.y); };
            ThreePointArcTool tool(at(c.p1), at(c.p2));
            script.moveThrough({toHost(at(c.p2)), {offset.x + 7, offset.y + 7, 0}}).point(toHost(at(c.p3)));
            ASSERT_EQ(tool.run(), kNormal);
            ASSERT_FALSE(tool.arcId().isNull());

            host::ObjectPtr<host::Arc> arc;
            ASSERT_EQ(drawing.db.openObject(arc, tool.arcId(), host::OpenMode::Read), host::ErrorStatus::eOk);
            const double slack = 1e-9 + 1e-13 * offset.length() + 1e-13 * arc->radius();
            for (const Point3& p : {c.p1, c.p2, c.p3})
                EXPECT_NEAR(host::distance(arc->center(), toHost(at(p))), arc->radius(), slack);
            // The arc ends at the first and third point, whichever way it runs.
            const host::Point3d start = arc->pointAtAngle(arc->startAngle());
            const host::Point3d end = arc->pointAtAngle(arc->endAngle());
            const bool forward = host::distance(start, toHost(at(c.p1))) < host::distance(end, toHost(at(c.p1)));
            EXPECT_LE(host::distance(forward ? start : end, toHost(at(c.p1))), slack);
            EXPECT_LE(host::distance(forward ? end : start, toHost(at(c.p3))), slack);
            arc.close();

            // The polyline segment of the bulge from p1 to p3 passes through p2.
            const host::BulgeSegment s =
                host::segmentFromBulge({at(c.p1).x, at(c.p1).y}, {at(c.p3).x, at(c.p3).y}, tool.bulge());
            ASSERT_EQ(s.kind, host::BulgeSegmentCase::Arc);
            const auto& drawn = std::get<host::Arc2d>(s.curve);
            EXPECT_NEAR(host::distance(drawn.centre, {at(c.p2).x, at(c.p2).y}), drawn.radius, slack);
            EXPECT_EQ(tool.thirdPoint(), at(c.p3));
        }
}

TEST_F(ThreePointArcToolTest, TheHalfCircleOfTheExample)
{
    ThreePointArcTool tool({1, 0}, {0, 1});
    script.point({-1, 0, 0});
    ASSERT_EQ(tool.run(), kNormal);
    EXPECT_TRUE(host::isEqual(tool.arc().center(), {0, 0, 0}));
    EXPECT_DOUBLE_EQ(tool.arc().radius(), 1.0);
    EXPECT_NEAR(tool.arc().startAngle(), 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(tool.arc().endAngle(), host::kPi);
    EXPECT_DOUBLE_EQ(tool.bulge(), 1.0);
}

TEST_F(ThreePointArcToolTest, DegeneratePicksAreRefusedWithAClearPromptAndTheDragGoesOn)
{
    ThreePointArcTool tool({0, 0}, {5, 5});
    // On the second point (where the third starts), in line, on the first: each refused; then an arc.
    script.point({5, 5, 0}).point({10, 10, 0}).point({0, 0, 0}).point({5, 0, 0});
    ASSERT_EQ(tool.run(), kNormal);
    const std::string& text = host::application().commandLine().text();
    std::size_t refusals = 0;
    for (std::size_t at = text.find(kArcRefusal); at != std::string::npos; at = text.find(kArcRefusal, at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 3u) << text;
    EXPECT_TRUE(std::isfinite(tool.bulge()));
    EXPECT_TRUE(host::isEqual(tool.arc().center(), {2.5, 2.5, 0}));
}

TEST_F(ThreePointArcToolTest, ACancelledDragLeavesTheDrawingAsItWas)
{
    drawing.line({0, 0, 0}, {9, 9, 0});
    const std::string before = drawing.dump();
    for (bool keywordInstead : {false, true}) {
        ThreePointArcTool tool({0, 0}, {5, 5});
        script.moveThrough({{5, 0, 0}, {6, 1, 0}});
        if (keywordInstead)
            script.keyword("anything"); // any typed text ends the drag, unaccepted
        else
            script.cancel();
        EXPECT_EQ(tool.run(), keywordInstead ? host::drag::kKeyword : kCancel);
        EXPECT_TRUE(tool.arcId().isNull());
        EXPECT_EQ(drawing.dump(), before);
    }
}

TEST_F(ThreePointArcToolTest, ASampleWhereTheThirdPointIsIsNoChange)
{
    ThreePointArcTool tool({0, 0}, {5, 5});
    script.point({5, 5, 0}).point({5, 0, 0}).point({5, 0, 0}).cancel();
    EXPECT_EQ(tool.sampler(), kNoChange); // the third point starts on the second
    EXPECT_EQ(tool.sampler(), kNormal);
    EXPECT_EQ(tool.sampler(), kNoChange);
    EXPECT_EQ(tool.sampler(), kCancel);
    EXPECT_EQ(tool.thirdPoint(), Point3(5, 0));
}

} // namespace
} // namespace terrain
