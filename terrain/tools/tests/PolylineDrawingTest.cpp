#include "terrain/tools/PolylineDrawing.h"

#include "terrain/interactive/InteractiveConstants.h"
#include "terrain/testing/ScriptedDrawing.h"
#include "terrain/tools/ToolsConstants.h"

#include <algorithm>
#include <cmath>

namespace terrain {
namespace {

using host::InputEvent;
using host::Point2d;
using host::Point3d;

InputEvent at(double x, double y) { return InputEvent::pointAt({x, y, 0}); }
InputEvent kw(const char* keyword) { return InputEvent::keyword(keyword); }
InputEvent typed(const char* text) { return InputEvent::typedText(text); }
const InputEvent kEnter = InputEvent::enter();

class PolylineDrawingTest : public testing::ScriptedDrawing {
protected:
    int draw(bool squared, const std::vector<InputEvent>& events, EntityId& id)
    {
        for (const InputEvent& e : events)
            script.add(e);
        return drawing.closed(squared ? drawSquaredPolyline(id) : drawPolyline(id));
    }
};

struct Session {
    const char* name;
    bool squared;
    std::vector<InputEvent> events;
    std::vector<Point2d> vertices;
    std::vector<double> bulges;
    bool closed;
};

TEST_F(PolylineDrawingTest, SessionsOfEveryKeyword)
{
    const std::vector<Session> sessions = {
        {"points, then Enter",
         false,
         {at(0, 0), at(10, 0), at(10, 5), kEnter},
         {{0, 0}, {10, 0}, {10, 5}},
         {0, 0, 0},
         false},
        {"Enter after two points keeps the two-vertex preview",
         false,
         {at(0, 0), at(10, 0), kEnter},
         {{0, 0}, {10, 0}},
         {0, 0},
         false},
        {"two picks, first and next point",
         false,
         {kw(kKeywordTwoPicks), at(7, 7), at(1, 1), at(10, 0), kw(kKeywordTwoPicks), at(0, 0), at(4, 4), kEnter},
         {{1, 1}, {10, 0}, {4, 4}},
         {0, 0, 0},
         false},
        {"square mode off: the point is taken as given",
         false,
         {at(0, 0), at(10, 0), at(12, 5), kEnter},
         {{0, 0}, {10, 0}, {12, 5}},
         {0, 0, 0},
         false},
        {"square mode switched on: held square to the last side",
         false,
         {at(0, 0), at(10, 0), kw(kKeywordSquareMode), at(12, 5), at(4, 4), kEnter},
         {{0, 0}, {10, 0}, {10, 5}, {4, 5}},
         {0, 0, 0, 0},
         false},
        {"squared drawing: square from the start",
         true,
         {at(0, 0), at(10, 0), at(12, 5), kEnter},
         {{0, 0}, {10, 0}, {10, 5}},
         {0, 0, 0},
         false},
        {"squared drawing with square mode switched off",
         true,
         {at(0, 0), at(10, 0), kw(kKeywordSquareMode), at(12, 5), kEnter},
         {{0, 0}, {10, 0}, {12, 5}},
         {0, 0, 0},
         false},
        {"arc through a second point, dragged to its end",
         false,
         {at(0, 0), at(10, 0), kw(kKeywordArc), at(15, 5), InputEvent::cursorAt({14, 9, 0}), at(10, 10), kEnter},
         {{0, 0}, {10, 0}, {10, 10}},
         {0, 1, 0},
         false},
        {"repeated steps 20,3",
         false,
         {at(0, 0), at(10, 0), kw(kKeywordSteps), typed("20,3"), kEnter},
         {{0, 0}, {10, 0}, {30, 0}, {50, 0}, {70, 0}},
         {0, 0, 0, 0, 0},
         false},
        {"repeated steps 3,20",
         false,
         {at(0, 0), at(10, 0), kw(kKeywordSteps), typed("3,20"), kEnter},
         {{0, 0}, {10, 0}, {30, 0}, {50, 0}, {70, 0}},
         {0, 0, 0, 0, 0},
         false},
        {"a step alone, then a count keeps it",
         false,
         {at(0, 0), at(0, 10), kw(kKeywordSteps), typed("5"), kw(kKeywordSteps), typed(",2"), kEnter},
         {{0, 0}, {0, 10}, {0, 15}, {0, 20}, {0, 25}},
         {0, 0, 0, 0, 0},
         false},
        {"Enter at the steps prompt: one step as it is",
         false,
         {at(0, 0), at(10, 0), kw(kKeywordSteps), kEnter, kEnter},
         {{0, 0}, {10, 0}, {30, 0}},
         {0, 0, 0},
         false},
        {"undo", false, {at(0, 0), at(10, 0), at(10, 5), kw(kKeywordUndo), kEnter}, {{0, 0}, {10, 0}}, {0, 0}, false},
        {"close",
         false,
         {at(0, 0), at(10, 0), at(10, 5), kw(kKeywordClose)},
         {{0, 0}, {10, 0}, {10, 5}, {0, 0}},
         {0, 0, 0, 0},
         true},
        {"close on the first vertex adds none",
         false,
         {at(0, 0), at(10, 0), at(10, 5), at(0, 0), kw(kKeywordClose)},
         {{0, 0}, {10, 0}, {10, 5}, {0, 0}},
         {0, 0, 0, 0},
         true},
        {"close with two vertices is refused",
         false,
         {at(0, 0), at(10, 0), kw(kKeywordClose), kEnter},
         {{0, 0}, {10, 0}},
         {0, 0},
         false},
        {"close after an arc keeps its bulge",
         false,
         {at(0, 0), at(10, 0), kw(kKeywordArc), at(15, 5), at(10, 10), kw(kKeywordClose)},
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
         {0, 1, 0, 0},
         true},
        {"squared close: a rectangle from three corners",
         true,
         {at(0, 0), at(10, 0), at(10, 5), kw(kKeywordClose)},
         {{0, 0}, {10, 0}, {10, 5}, {0, 5}},
         {0, 0, 0, 0},
         true},
        {"squared close: the last side cut at the square line",
         true,
         {at(0, 0), at(10, 0), at(10, 5), at(-3, 5), kw(kKeywordClose)},
         {{0, 0}, {10, 0}, {10, 5}, {0, 5}},
         {0, 0, 0, 0},
         true},
        {"squared close with square mode off closes plainly",
         true,
         {at(0, 0), at(10, 0), at(10, 5), kw(kKeywordSquareMode), kw(kKeywordClose)},
         {{0, 0}, {10, 0}, {10, 5}, {0, 0}},
         {0, 0, 0, 0},
         true},
    };
    for (const Session& s : sessions) {
        SCOPED_TRACE(s.name);
        EntityId id;
        ASSERT_EQ(draw(s.squared, s.events, id), 1);
        EXPECT_EQ(script.remaining(), 0u);
        const Made made = polyline(id);
        ASSERT_EQ(made.vertices.size(), s.vertices.size());
        for (std::size_t i = 0; i < s.vertices.size(); ++i) {
            EXPECT_NEAR(made.vertices[i].x, s.vertices[i].x, 1e-12) << i;
            EXPECT_NEAR(made.vertices[i].y, s.vertices[i].y, 1e-12) << i;
        }
        EXPECT_EQ(made.bulges.size(), s.bulges.size());
        for (std::size_t i = 0; i < std::min(made.bulges.size(), s.bulges.size()); ++i)
            EXPECT_NEAR(made.bulges[i], s.bulges[i], 1e-12) << i;
        EXPECT_EQ(made.closed, s.closed);
        // The previews are gone: the result is the drawing's only entity.
        const std::string entities = drawing.dump();
        EXPECT_EQ(std::count(entities.begin(), entities.end(), '\n'), 1) << entities;
        EXPECT_EQ(drawing.db.erase(id), host::ErrorStatus::eOk);
    }
}

TEST_F(PolylineDrawingTest, SquareModeSaysItsStateAndGivesTheAidsBack)
{
    const double angle = variable("SNAPANG").real;
    EntityId id;
    ASSERT_EQ(draw(false, {at(0, 0), at(10, 0), kw(kKeywordSquareMode), at(12, 5), kw(kKeywordSquareMode), kEnter}, id),
              1);
    EXPECT_TRUE(said(kSquareModeOn));
    EXPECT_TRUE(said(kSquareModeOff));
    EXPECT_EQ(variable("ORTHOMODE").shortValue, 0);
    EXPECT_EQ(variable("OSMODE").shortValue, 4133);
    EXPECT_EQ(variable("SNAPANG").real, angle);
}

TEST_F(PolylineDrawingTest, UndoToTheStartAndBeyond)
{
    EntityId id;
    // Undo right after the first point does nothing; undo after the second leaves one vertex and no segment,
    // and no one-vertex polyline stays in the drawing; further undos are refused, and drawing goes on.
    script.add(at(1, 1)).add(kw(kKeywordUndo)).add(at(5, 1)).add(kw(kKeywordUndo));
    for (int i = 0; i < 3; ++i)
        script.add(kw(kKeywordUndo));
    script.add(kEnter);
    EXPECT_EQ(drawing.closed(drawPolyline(id)), 0);
    EXPECT_EQ(drawing.dump(), "");
    EXPECT_TRUE(said(kNothingToUndo));

    script.add(at(1, 1)).add(at(5, 1)).add(at(5, 4)).add(kw(kKeywordUndo)).add(kw(kKeywordUndo));
    script.add(kw(kKeywordUndo)).add(at(2, 8)).add(kEnter);
    ASSERT_EQ(drawing.closed(drawPolyline(id)), 1);
    EXPECT_EQ(polyline(id).vertices, (std::vector<Point2d>{{1, 1}, {2, 8}}));
}

TEST_F(PolylineDrawingTest, CancelAtEveryPromptLeavesTheDrawingAsItWas)
{
    const EntityId side1 = drawing.line({0, 0, 0}, {100, 0, 0});
    const EntityId side2 = drawing.line({0, 0, 0}, {0, 100, 0});
    const std::string before = drawing.dump();
    const char* const aids[] = {"SNAPANG", "SNAPBASE", "SNAPUNIT", "ORTHOMODE", "SNAPMODE", "SNAPSTYL"};
    std::vector<host::VariableValue> aidsBefore;
    for (const char* name : aids)
        aidsBefore.push_back(variable(name));
    const InputEvent cancel = InputEvent::cancel();
    const std::vector<InputEvent> drawn = {at(0, 0), at(10, 0), at(10, 5)};
    const auto after = [&](std::vector<InputEvent> events) {
        events.insert(events.begin(), drawn.begin(), drawn.end());
        return events;
    };
    struct Case {
        const char* prompt;
        bool squared;
        std::vector<InputEvent> events;
    };
    const std::vector<Case> cases = {
        {"first point", false, {cancel}},
        {"next point", false, after({cancel})},
        {"next point in square mode", true, after({cancel})},
        {"second point of an arc", false, after({kw(kKeywordArc), cancel})},
        {"end of an arc (the drag)", false,
         after({kw(kKeywordArc), at(15, 5), InputEvent::cursorAt({12, 9, 0}), cancel})},
        {"steps", false, after({kw(kKeywordSteps), cancel})},
        {"first of two picks", false, after({kw(kKeywordTwoPicks), cancel})},
        {"second of two picks", false, after({kw(kKeywordTwoPicks), at(3, 3), cancel})},
        {"first side", false, after({kw(kKeywordOffsetPoint), cancel})},
        {"first offset", false, after({kw(kKeywordOffsetPoint), InputEvent::pick(side1, {5, 1, 0}), cancel})},
        {"second side", false,
         after({kw(kKeywordOffsetPoint), InputEvent::pick(side1, {5, 1, 0}), InputEvent::distance(2), cancel})},
        {"second offset", false,
         after({kw(kKeywordOffsetPoint), InputEvent::pick(side1, {5, 1, 0}), InputEvent::distance(2),
                InputEvent::pick(side2, {1, 5, 0}), cancel})},
        {"point on the offset grid", false,
         after({kw(kKeywordOffsetPoint), InputEvent::pick(side1, {5, 1, 0}), InputEvent::distance(2), kEnter, cancel})},
        {"a first point from a sub-procedure", false, {kw(kKeywordTwoPicks), at(1, 1), cancel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        EntityId id;
        // A cancel inside a sub-procedure goes back to the point prompt, where the script, run out, cancels.
        EXPECT_EQ(draw(c.squared, c.events, id), 0);
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_TRUE(id.isNull());
        EXPECT_EQ(drawing.dump(), before);
        for (std::size_t i = 0; i < std::size(aids); ++i) {
            const host::VariableValue now = variable(aids[i]);
            EXPECT_EQ(now.real, aidsBefore[i].real) << aids[i];
            EXPECT_EQ(now.point, aidsBefore[i].point) << aids[i];
            EXPECT_EQ(now.shortValue, aidsBefore[i].shortValue) << aids[i];
        }
    }
}

TEST_F(PolylineDrawingTest, DegenerateInputIsSaidAndGivesNoVertex)
{
    struct Case {
        const char* name;
        std::vector<InputEvent> events;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a point on the last vertex", {at(0, 0), at(10, 0), at(10, 0)}, kPointOnLastVertex},
        {"a step of zero", {at(0, 0), at(10, 0), kw(kKeywordSteps), typed("0")}, kStepIsZero},
        {"steps that are no numbers", {at(0, 0), at(10, 0), kw(kKeywordSteps), typed("abc")}, kStepsNotANumber},
        {"a count without its step", {at(0, 0), at(10, 0), kw(kKeywordSteps), typed("3,")}, kStepsNotANumber},
        {"steps from a single vertex", {at(0, 0), kw(kKeywordSteps), at(10, 0)}, kStepsNeedASide},
        {"an arc's second point on the last vertex",
         {at(0, 0), at(10, 0), kw(kKeywordArc), at(10, 0), kEnter, InputEvent::error()},
         kPointOnLastVertex},
        {"an arc's end in line",
         {at(0, 0), at(10, 0), kw(kKeywordArc), at(15, 0), at(20, 0), InputEvent::cancel()},
         kArcRefusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::application().commandLine().clear();
        EntityId id;
        std::vector<InputEvent> events = c.events;
        events.push_back(kEnter);
        ASSERT_EQ(draw(false, events, id), 1);
        EXPECT_TRUE(said(c.message)) << commandLine();
        const Made made = polyline(id);
        EXPECT_EQ(made.vertices, (std::vector<Point2d>{{0, 0}, {10, 0}}));
        for (double bulge : made.bulges)
            EXPECT_EQ(bulge, 0.0);
    }
    // Too many steps at once.
    EntityId id;
    ASSERT_EQ(draw(false, {at(0, 0), at(10, 0), kw(kKeywordSteps), typed(",1e9"), kEnter}, id), 1);
    EXPECT_EQ(polyline(id).vertices.size(), 2u);
    EXPECT_TRUE(said("10000"));
}

TEST_F(PolylineDrawingTest, SurveyCoordinatesAndTheUserSystem)
{
    const double x0 = 3.5e6, y0 = 5e5;
    EntityId id;
    ASSERT_EQ(draw(true,
                   {at(x0, y0), at(x0 + 10, y0), kw(kKeywordArc), at(x0 + 15, y0 + 5), at(x0 + 10, y0 + 10),
                    kw(kKeywordSteps), typed("2,5"), kw(kKeywordClose)},
                   id),
              1);
    const Made made = polyline(id);
    // Steps run along the last side's chord: the arc's, +y.
    const std::vector<Point2d> expected = {{x0, y0},           {x0 + 10, y0},      {x0 + 10, y0 + 10},
                                           {x0 + 10, y0 + 15}, {x0 + 10, y0 + 20}, {x0, y0 + 20}};
    ASSERT_EQ(made.vertices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_LE(host::distance(made.vertices[i], expected[i]), 1e-8) << i;
    EXPECT_NEAR(made.bulges[1], 1.0, 1e-9);
    EXPECT_TRUE(made.closed);

    // Points are given in the user system and stored in world coordinates: a system at (100, 200) turned a
    // quarter turn takes user (10, 0) to world (100, 210).
    ASSERT_EQ(host::application().coordinates().setUcs({100, 200, 0}, {0, 1, 0}, {-1, 0, 0}), host::ErrorStatus::eOk);
    ASSERT_EQ(draw(true, {at(0, 0), at(10, 0), at(12, 5), kEnter}, id), 1);
    const std::vector<Point2d> world = {{100, 200}, {100, 210}, {95, 210}};
    const Made turned = polyline(id);
    ASSERT_EQ(turned.vertices.size(), world.size());
    for (std::size_t i = 0; i < world.size(); ++i)
        EXPECT_LE(host::distance(turned.vertices[i], world[i]), 1e-12) << i;
    host::application().coordinates().setWorldUcs();
}

} // namespace
} // namespace terrain
