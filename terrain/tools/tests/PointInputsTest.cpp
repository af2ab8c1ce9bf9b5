#include "terrain/tools/PointInputs.h"

#include "terrain/testing/ScriptedDrawing.h"
#include "terrain/tools/ToolsConstants.h"

#include <cmath>

namespace terrain {
namespace {

using host::InputEvent;

class PointInputsTest : public testing::ScriptedDrawing {
protected:
    void setShort(const char* name, short value)
    {
        ASSERT_TRUE(host::application().variables().setInternal(name, host::VariableValue::ofShort(value)));
    }
    // What every exit of offsetIntersectionPoint leaves: the aids as they were, both switches off, the snap mask
    // for the next pick.
    void expectAidsAfterOffsetPoint()
    {
        EXPECT_EQ(variable("SNAPANG").real, 0.0);
        EXPECT_EQ(variable("SNAPBASE").point, host::Point3d());
        EXPECT_EQ(variable("SNAPUNIT").point, host::Point3d(10, 10, 0));
        EXPECT_EQ(variable("SNAPSTYL").shortValue, 0);
        EXPECT_EQ(variable("ORTHOMODE").shortValue, 0);
        EXPECT_EQ(variable("SNAPMODE").shortValue, 0);
        EXPECT_EQ(variable("OSMODE").shortValue, kOffsetSnapMask);
    }
};

TEST_F(PointInputsTest, PointByTwoPicks)
{
    // Ortho shows that the second point is rubber-banded from the first.
    setShort("ORTHOMODE", 1);
    script.point({2, 3, 0}).point({7, 9, 0});
    Point3 point;
    ASSERT_EQ(drawing.closed(pointByTwoPicks(point)), 1);
    EXPECT_EQ(point, Point3(2, 9));
    EXPECT_EQ(variable("LASTPOINT").point, host::Point3d(2, 9, 0));
    EXPECT_EQ(variable("SNAPSTYL").shortValue, 0); // the style of the second pick is given back

    for (int picks = 0; picks < 2; ++picks) {
        if (picks == 1)
            script.point({2, 3, 0});
        script.cancel();
        point = Point3(-1, -1);
        EXPECT_EQ(drawing.closed(pointByTwoPicks(point)), 0);
        EXPECT_EQ(point, Point3(-1, -1));
    }
}

TEST_F(PointInputsTest, OffsetIntersectionPointMeetsTheOffsetSidesOnThePickedSides)
{
    struct Case {
        const char* name;
        host::Vector2d at;
        host::Point3d pick1, pick2;
        Point3 expected;
    };
    const Case cases[] = {
        {"inside the corner", {0, 0}, {5, 0.5, 0}, {0.5, 5, 0}, {3, 2}},
        {"outside the corner", {0, 0}, {5, -0.5, 0}, {-0.5, 5, 0}, {-3, -2}},
        {"inside, at survey coordinates", {3.5e6, 5e5}, {5, 0.5, 0}, {0.5, 5, 0}, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::Point3d o(c.at.x, c.at.y, 0);
        const EntityId alongX = drawing.line(o, o + host::Vector3d(100, 0, 0));
        const EntityId alongY = drawing.lw({{c.at.x, c.at.y + 100}, {c.at.x, c.at.y}, {c.at.x - 50, c.at.y - 50}});
        script.pick(alongX, o + host::Vector3d(c.pick1.x, c.pick1.y, 0)).distance(2);
        script.pick(alongY, o + host::Vector3d(c.pick2.x, c.pick2.y, 0)).distance(3);
        Point3 point;
        ASSERT_EQ(drawing.closed(offsetIntersectionPoint(point)), 1);
        EXPECT_NEAR(point.x, c.at.x + c.expected.x, 1e-8);
        EXPECT_NEAR(point.y, c.at.y + c.expected.y, 1e-8);
        EXPECT_EQ(point.z, 0.0);
        expectAidsAfterOffsetPoint();
    }
}

TEST_F(PointInputsTest, OffsetIntersectionPointInTheUserSystem)
{
    // User x runs along world +y from (100, 200): the corner's sides are the user axes.
    ASSERT_EQ(host::application().coordinates().setUcs({100, 200, 0}, {0, 1, 0}, {-1, 0, 0}), host::ErrorStatus::eOk);
    const EntityId userX = drawing.line({100, 200, 0}, {100, 300, 0});
    const EntityId userY = drawing.line({100, 200, 0}, {0, 200, 0});
    script.pick(userX, {5, 0.5, 0}).distance(2).pick(userY, {0.5, 5, 0}).distance(3);
    Point3 point;
    ASSERT_EQ(drawing.closed(offsetIntersectionPoint(point)), 1);
    EXPECT_NEAR(point.x, 3.0, 1e-12);
    EXPECT_NEAR(point.y, 2.0, 1e-12);
    host::application().coordinates().setWorldUcs();
}

TEST_F(PointInputsTest, OffsetIntersectionPointFailuresAndTheGridPoint)
{
    const EntityId base = drawing.line({0, 0, 0}, {10, 0, 0});
    const EntityId across = drawing.line({0, 0, 0}, {0, 10, 0});
    // Parallel either way round, also when the angles lie on both sides of zero.
    const EntityId backwards = drawing.line({10, 5, 0}, {0, 5, 0});
    const EntityId justBelowAFullTurn = drawing.line({0, 5, 0}, {10, 5 - 1e-11, 0});
    const EntityId circle = drawing.circle({50, 50, 0}, 3);
    struct Case {
        const char* name;
        std::vector<InputEvent> events;
        int result;
        Point3 point;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"parallel, reversed",
         {InputEvent::pick(base, {5, 1, 0}), InputEvent::distance(1), InputEvent::pick(backwards, {5, 4, 0})},
         0,
         {},
         kSidesParallel},
        {"parallel across the zero angle",
         {InputEvent::pick(base, {5, 1, 0}), InputEvent::distance(1), InputEvent::pick(justBelowAFullTurn, {5, 4, 0})},
         0,
         {},
         kSidesParallel},
        {"picked on the side's line with an offset",
         {InputEvent::pick(base, {5, 0, 0}), InputEvent::distance(1), InputEvent::pick(across, {1, 5, 0}),
          InputEvent::distance(1)},
         0,
         {},
         kPickBesideTheSide},
        {"picked on the side's line without an offset",
         {InputEvent::pick(base, {5, 0, 0}), InputEvent::enter(), InputEvent::pick(across, {1, 5, 0}),
          InputEvent::distance(1)},
         1,
         {1, 0},
         ""},
        {"no side on a circle", {InputEvent::pick(circle, {53, 50, 0})}, 0, {}, kNoSideThere},
        {"Enter at the second side: a point on the grid of offsets",
         {InputEvent::pick(base, {5, 0.5, 0}), InputEvent::distance(2), InputEvent::enter(),
          InputEvent::pointAt({7.3, 3.1, 0})},
         1,
         {7, 4},
         ""},
        {"a miss at the second side: the same",
         {InputEvent::pick(base, {5, 0.5, 0}), InputEvent::distance(2), InputEvent::pick(EntityId(), {7, 7, 0}),
          InputEvent::pointAt({7.3, 3.1, 0})},
         1,
         {7, 4},
         ""},
        {"cancel at the first side", {InputEvent::cancel()}, 0, {}, ""},
        {"cancel at the offset", {InputEvent::pick(base, {5, 1, 0}), InputEvent::cancel()}, 0, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::application().commandLine().clear();
        for (const InputEvent& e : c.events)
            script.add(e);
        Point3 point(-1, -1);
        EXPECT_EQ(drawing.closed(offsetIntersectionPoint(point)), c.result);
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(point, c.result == 1 ? c.point : Point3(-1, -1));
        EXPECT_TRUE(said(c.message)) << commandLine();
        expectAidsAfterOffsetPoint();
    }
}

TEST_F(PointInputsTest, TangentSegmentInputInTheUserSystem)
{
    drawing.line({0, 0, 0}, {9, 9, 0});
    const std::string before = drawing.dump();
    // User x along world +y from (100, 200): the user direction 0 is world +y.
    ASSERT_EQ(host::application().coordinates().setUcs({100, 200, 0}, {0, 1, 0}, {-1, 0, 0}), host::ErrorStatus::eOk);
    script.moveThrough({{3, 1, 0}}).point({5, 5, 0});
    Point3 end;
    double bulge = 0.0;
    ASSERT_EQ(drawing.closed(tangentSegmentInput(Point3(0, 0), 0.0, end, bulge)), 1);
    EXPECT_LE(host::distance(toHost(end), {95, 205, 0}), 1e-12);
    EXPECT_NEAR(bulge, std::tan(host::kPi / 8.0), 1e-12);
    EXPECT_EQ(drawing.dump(), before); // the tool's segment was only a means

    script.moveThrough({{3, 1, 0}}).cancel();
    end = Point3(-1, -1);
    EXPECT_EQ(drawing.closed(tangentSegmentInput(Point3(0, 0), 0.0, end, bulge)), 0);
    EXPECT_EQ(end, Point3(-1, -1));
    EXPECT_EQ(drawing.dump(), before);
    host::application().coordinates().setWorldUcs();
}

} // namespace
} // namespace terrain
