/*
 * Tests TerminalInput through the host's input calls and a drag. answer chains a string stream, an
 * unechoed StreamLines and a TerminalInput whose transparent callback records each line with the
 * count of redraws seen so far, then installs the input as the host's source. TearDown uninstalls
 * it so the host is not left holding the fixture's input. LineDrag and Redraws let the cursor
 * lines be checked through the preview redraws.
 */
#include "shell/terminal/TerminalInput.h"

#include "host/application/Application.h"
#include "host/application/DragTool.h"
#include "host/entities/Line.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace shell {
namespace {

using host::InputEvent;
using host::Point3d;

// A drag whose preview runs from the origin to the cursor.
class LineDrag : public host::DragTool {
public:
    // A repeated cursor reports kNoChange, so the drag does not redraw; this is why the repeated
    // 2,0 in the drag test yields one redraw, not two.
    int sampler() override
    {
        Point3d p;
        const int status = acquirePoint(p);
        if (status != host::drag::kNormal)
            return status;
        if (last_ && *last_ == p)
            return host::drag::kNoChange;
        last_ = p;
        return status;
    }
    // Relies on sampler having stored last_ before update is called.
    bool update() override { return line_.setEndPoint(*last_) == host::ErrorStatus::eOk; }
    const host::Entity& preview() const override { return line_; }

private:
    std::optional<Point3d> last_;
    host::Line line_;
};

// The cursor of every redraw, and how many there were when a transparent line ran.
class Redraws : public host::DragObserver {
public:
    void previewChanged(const host::Entity&, const Point3d& cursor, const Point3d*) override
    {
        cursors.push_back(cursor);
    }
    void dragEnded(int) override {}
    std::vector<Point3d> cursors;
};

class TerminalInputTest : public ::testing::Test {
protected:
    void SetUp() override { host::application().newDrawing(); }
    void TearDown() override { host::application().input().setSource(nullptr); }

    // The input answers from these lines; transparent lines are kept with the redraws seen before them.
    void answer(const std::string& lines)
    {
        // All three are kept as members because TerminalInput refers to the StreamLines, which
        // refers to the stream.
        text_ = std::make_unique<std::istringstream>(lines);
        lines_ = std::make_unique<StreamLines>(*text_, "test", nullptr);
        // A null prompt function means every line is read under an empty prompt.
        input_ = std::make_unique<TerminalInput>(*lines_, nullptr, [this](const std::string& line) {
            transparent.push_back(line + " after " + std::to_string(redraws.cursors.size()));
        });
        host::application().input().setSource(input_.get());
    }

    Redraws redraws;
    std::vector<std::string> transparent;

private:
    std::unique_ptr<std::istringstream> text_;
    std::unique_ptr<StreamLines> lines_;
    std::unique_ptr<TerminalInput> input_;
};

TEST_F(TerminalInputTest, CursorLinesMoveThroughTheirPointsAndOtherLinesAreNone)
{
    // Cursor lines may be padded and mix 2 and 3 coordinates; a bare "~", a word among the points,
    // a point without "~" and a non-ASCII word are not cursor lines.
    const struct {
        const char* line;
        std::vector<Point3d> moves; // empty: not a cursor line
    } cases[] = {
        {"~1,2", {{1, 2, 0}}}, {"  ~1,2 3,4,5  ", {{1, 2, 0}, {3, 4, 5}}}, {"~", {}}, {"~1,2 east", {}}, {"1,2", {}},
        {"圆弧", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto moves = TerminalInput::cursorMoves(c.line);
        ASSERT_EQ(moves.has_value(), !c.moves.empty());
        if (!moves)
            continue;
        ASSERT_EQ(moves->size(), c.moves.size());
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            EXPECT_EQ((*moves)[i].type, InputEvent::Type::Cursor);
            EXPECT_EQ((*moves)[i].point, c.moves[i]);
        }
    }
}

TEST_F(TerminalInputTest, TransparentLinesRunWithoutAnsweringButTextsTakeThemAsTheyAre)
{
    // The point question reads "'png a.png" (run after 0 redraws), the queued move to 5,5, and
    // then 3,4 as its answer; "'svg b.svg" then answers the text question as typed and runs
    // nothing.
    answer("'png a.png\n~5,5\n3,4\n'svg b.svg\n");
    Point3d point;
    EXPECT_EQ(host::application().input().getPoint(nullptr, "", point), host::rt::kNormal);
    EXPECT_EQ(point, Point3d(3, 4, 0));
    EXPECT_EQ(transparent, std::vector<std::string>{"png a.png after 0"});
    std::string text;
    EXPECT_EQ(host::application().input().getText(true, "", text), host::rt::kNormal);
    EXPECT_EQ(text, "'svg b.svg");
    EXPECT_EQ(transparent.size(), 1u);
}

TEST_F(TerminalInputTest, ADragFollowsCursorLinesAndAcceptsATypedPoint)
{
    host::application().dragObservers().add(redraws);
    // Moves to 1,0 and 2,0 redraw twice before the transparent line runs ("after 2"); the repeated
    // 2,0 is no change, and 5,0 redraws once more and accepts.
    answer("~1,0 2,0\n'png drag.png\n~2,0\n5,0\n");
    LineDrag drag;
    const int status = drag.drag();
    host::application().dragObservers().remove(redraws);
    EXPECT_EQ(status, host::drag::kNormal);
    // The repeated cursor position is no change: no redraw.
    EXPECT_EQ(redraws.cursors, (std::vector<Point3d>{{1, 0, 0}, {2, 0, 0}, {5, 0, 0}}));
    EXPECT_EQ(transparent, std::vector<std::string>{"png drag.png after 2"});

    // A cursor move and then *cancel* end a fresh drag with kCancel.
    answer("~1,1\n*cancel*\n");
    EXPECT_EQ(LineDrag().drag(), host::drag::kCancel);
}

} // namespace
} // namespace shell
