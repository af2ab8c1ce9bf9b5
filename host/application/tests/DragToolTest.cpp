#include "host/application/DragTool.h"

#include "host/application/Application.h"
#include "host/database/BlockTable.h"
#include "host/entities/Line.h"
#include "host/geometry/Tolerance.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

// A line from a fixed start to the cursor; it cannot follow a cursor on its start (no zero-length line).
class LineTool : public DragTool {
public:
    explicit LineTool(const Point3d& start, bool rubberBand = false) : start_(start), rubberBand_(rubberBand)
    {
        line_.setStartPoint(start);
        line_.setEndPoint(start);
    }
    int sampler() override
    {
        Point3d p;
        const int status = rubberBand_ ? acquirePoint(p, start_) : acquirePoint(p);
        if (status != drag::kNormal)
            return status;
        if (sampled_ && isEqual(p, cursor_))
            return drag::kNoChange;
        cursor_ = p;
        sampled_ = true;
        return drag::kNormal;
    }
    bool update() override
    {
        ++updates;
        if (isEqual(cursor_, start_))
            return false;
        line_.setEndPoint(cursor_);
        return true;
    }
    const Entity& preview() const override { return line_; }

    int updates = 0;

private:
    Point3d start_;
    bool rubberBand_;
    Point3d cursor_;
    bool sampled_ = false;
    Line line_;
};

// What a renderer is shown: the preview's end point each time it changed, and how drags ended.
class Recorder : public DragObserver {
public:
    void previewChanged(const Entity& preview, const Point3d& cursor, const Point3d* rubberBase) override
    {
        const auto& line = dynamic_cast<const Line&>(preview);
        ends.push_back(line.endPoint());
        EXPECT_EQ(cursor, line.endPoint());
        banded = rubberBase != nullptr;
    }
    void dragEnded(int status) override { ended.push_back(status); }

    std::vector<Point3d> ends;
    std::vector<int> ended;
    bool banded = false;
};

class DragToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application().newDrawing();
        application().input().setSource(&script);
        application().dragObservers().add(recorder);
    }
    void TearDown() override
    {
        application().dragObservers().remove(recorder);
        application().input().setSource(nullptr);
        EXPECT_EQ(db().openObjectCount(), 0);
    }
    static Database& db() { return application().workingDatabase(); }
    static std::size_t modelSpaceCount()
    {
        ObjectPtr<BlockTableRecord> space;
        EXPECT_EQ(db().openObject(space, db().modelSpaceId(), OpenMode::Read), ErrorStatus::eOk);
        return space->entityIds().size();
    }

    ScriptedInput script;
    Recorder recorder;
};

TEST_F(DragToolTest, TheLoopFollowsTheCursorUntilItEnds)
{
    struct Case {
        const char* name;
        std::vector<InputEvent> ending;
        int status;
        Point3d lastShown;
    };
    const std::vector<Case> cases = {
        {"a click where the cursor is", {InputEvent::accept()}, drag::kNormal, {3, 0, 0}},
        {"a typed point", {InputEvent::pointAt({7, 7, 0})}, drag::kNormal, {7, 7, 0}},
        {"a keyword", {InputEvent::keyword("cl")}, drag::kKeyword, {3, 0, 0}},
        {"Enter", {InputEvent::enter()}, drag::kNone, {3, 0, 0}},
        {"cancel", {InputEvent::cancel()}, drag::kCancel, {3, 0, 0}},
        {"an error", {InputEvent::error()}, drag::kError, {3, 0, 0}},
        {"a script that runs out", {}, drag::kCancel, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder = Recorder();
        LineTool tool({0, 0, 0});
        tool.setKeywords("Close Undo");
        // The repeated position is no change: it is not drawn again.
        script.moveThrough({{1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 0, 0}});
        for (const InputEvent& e : c.ending)
            script.add(e);
        EXPECT_EQ(tool.drag(), c.status);
        ASSERT_FALSE(recorder.ends.empty());
        EXPECT_EQ(recorder.ends.front(), Point3d(1, 0, 0));
        EXPECT_EQ(recorder.ends.back(), c.lastShown);
        EXPECT_EQ(recorder.ends.size(), c.lastShown == Point3d(7, 7, 0) ? 4u : 3u);
        EXPECT_EQ(recorder.ended, std::vector<int>{c.status});
        EXPECT_EQ(tool.keyword(), c.status == drag::kKeyword ? "Close" : "");
        EXPECT_EQ(modelSpaceCount(), 0u); // the drag itself never touches the drawing
    }
}

TEST_F(DragToolTest, AnAcceptanceThePreviewCannotFollowIsRefusedAndTheDragGoesOn)
{
    LineTool tool({1, 1, 0});
    tool.setPrompt("End: ");
    tool.setRefusal("No line of length zero.\n");
    script.moveThrough({{1, 1, 0}}).accept().point({1, 1, 0}).point({4, 5, 0});
    ASSERT_EQ(tool.drag(), drag::kNormal);
    EXPECT_EQ(recorder.ends, std::vector<Point3d>{Point3d(4, 5, 0)});
    const std::string& text = application().commandLine().text();
    EXPECT_NE(text.find("No line of length zero.\nEnd: No line of length zero.\nEnd: "), std::string::npos) << text;

    ObjectId id;
    ASSERT_EQ(tool.append(id), ErrorStatus::eOk);
    ObjectPtr<Line> line;
    ASSERT_EQ(db().openObject(line, id, OpenMode::Read), ErrorStatus::eOk);
    EXPECT_EQ(line->endPoint(), Point3d(4, 5, 0));
    line.close();
    EXPECT_EQ(modelSpaceCount(), 1u);
}

TEST_F(DragToolTest, InputControlsShapeTheSamples)
{
    // Plan points: a sample above the plane is put into it.
    {
        LineTool tool({0, 0, 0});
        tool.setInputControls(kDragPlanPoints);
        script.point({2, 3, 9});
        ASSERT_EQ(tool.drag(), drag::kNormal);
        EXPECT_EQ(recorder.ends.back(), Point3d(2, 3, 0));
    }
    // Not on the base: samples on the rubber band's base are skipped, an acceptance there refused; the
    // tool never sees them.
    {
        LineTool tool({5, 5, 0}, true);
        tool.setInputControls(kDragNotOnBase);
        script.moveThrough({{5, 5, 0}}).point({5, 5, 0}).point({6, 5, 0});
        const int updatesBefore = tool.updates;
        ASSERT_EQ(tool.drag(), drag::kNormal);
        EXPECT_EQ(tool.updates - updatesBefore, 1);
        EXPECT_TRUE(recorder.banded);
    }
    // No null: Enter is asked again. Any keyword: a text not in the list ends the drag as a keyword.
    {
        LineTool tool({0, 0, 0});
        tool.setInputControls(kDragNoNull | kDragAnyKeyword);
        tool.setKeywords("Close");
        script.enter().keyword("whatever");
        ASSERT_EQ(tool.drag(), drag::kKeyword);
        EXPECT_EQ(tool.keyword(), "whatever");
    }
    // Without them a keyword not in the list is asked again, and Enter ends the drag.
    {
        LineTool tool({0, 0, 0});
        tool.setKeywords("Close");
        script.keyword("whatever").enter();
        EXPECT_EQ(tool.drag(), drag::kNone);
    }
}

TEST_F(DragToolTest, SamplesAreWorldPointsFromTheUserSystem)
{
    // A user system moved to survey coordinates and turned a quarter: user (1, 2) is world (x0 - 2, y0 + 1).
    const Point3d origin(3.5e6, 5e5, 0);
    ASSERT_EQ(application().coordinates().setUcs(origin, {0, 1, 0}, {-1, 0, 0}), ErrorStatus::eOk);
    LineTool tool(origin);
    script.point({1, 2, 0});
    ASSERT_EQ(tool.drag(), drag::kNormal);
    EXPECT_TRUE(isEqual(recorder.ends.back(), Point3d(3.5e6 - 2, 5e5 + 1, 0)));
    application().coordinates().setWorldUcs();
}

} // namespace
} // namespace host
