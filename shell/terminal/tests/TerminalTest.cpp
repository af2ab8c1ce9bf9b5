/*
 * Tests the terminal pieces with in-memory streams and a temporary file: eventOf across question
 * kinds, the host's own pick, point and text calls answered by a script, the echo and carriage
 * returns of StreamLines, the split CommandLineEcho makes between lines and prompt, ProgressLine's
 * bar and log output, and command name completion. Tests that use the working drawing start a new
 * one first.
 */
#include "host/application/Application.h"
#include "host/entities/Append.h"
#include "host/entities/Line.h"
#include "shell/terminal/CommandLineEcho.h"
#include "shell/terminal/EditorLines.h"
#include "shell/terminal/LineSource.h"
#include "shell/terminal/ProgressLine.h"
#include "shell/terminal/TerminalInput.h"

#include <gtest/gtest.h>

#include <sstream>

namespace shell {
namespace {

using host::InputEvent;
using host::InputRequest;
using Type = InputEvent::Type;

TEST(TerminalInput, LinesAnswerWhatIsAsked)
{
    // The pick cases search this empty drawing, so "5,5" finds nothing yet still makes a Pick
    // event.
    host::application().newDrawing();
    struct Case {
        const char* line;
        InputRequest request;
        Type type;
    } cases[] = {
        {"1,2", InputRequest::Point, Type::Point},       {" 1,2,3 ", InputRequest::Point, Type::Point},
        {"1", InputRequest::Point, Type::Keyword},       {"1,2,3,4", InputRequest::Point, Type::Keyword},
        {"Close", InputRequest::Point, Type::Keyword},   {"", InputRequest::Point, Type::Enter},
        {"  ", InputRequest::Distance, Type::Enter},     {"2.5", InputRequest::Distance, Type::Distance},
        {"3,4", InputRequest::Distance, Type::Point},    {"far", InputRequest::Distance, Type::Keyword},
        {"1,2", InputRequest::Text, Type::Text},         {"two words", InputRequest::Text, Type::Text},
        {"", InputRequest::Text, Type::Enter},           {"*cancel*", InputRequest::Text, Type::Cancel},
        {"*cancel*", InputRequest::Point, Type::Cancel}, {"5,5", InputRequest::Pick, Type::Pick},
        {"#1", InputRequest::Pick, Type::Pick},          {"#zz", InputRequest::Pick, Type::Keyword},
        {"Undo", InputRequest::None, Type::Keyword},
    };
    // The cases walk eventOf's rules: "1" and four coordinates are keywords at a point question,
    // "3,4" at a distance is a point, a text keeps anything, *cancel* cancels at any kind, and
    // "#zz" is no handle.
    for (const Case& c : cases)
        EXPECT_EQ(TerminalInput::eventOf(c.line, c.request).type, c.type) << '"' << c.line << '"';
    EXPECT_EQ(TerminalInput::eventOf("1,2,3", InputRequest::Point).point, host::Point3d(1, 2, 3));
    EXPECT_EQ(TerminalInput::eventOf("two words", InputRequest::Text).text, "two words");
    EXPECT_EQ(TerminalInput::eventOf("-0.5", InputRequest::Distance).value, -0.5);
}

// Through the host's own interactive calls: a pick at a point takes the entity drawn there; the rest of the
// script answers the next questions, and a script that runs out cancels.
TEST(TerminalInput, AnswersTheHostsQuestions)
{
    host::Application& app = host::application();
    app.newDrawing();
    // A line along the x axis from 0 to 10, so the pick at 5,0.1 lands on it and the pick at 40,40
    // does not.
    auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
    host::ObjectId id;
    ASSERT_EQ(host::appendToModelSpace(app.workingDatabase(), line, id), host::ErrorStatus::eOk);
    std::istringstream script("5,0.1\n40,40\n3,4\nhello there\n");
    StreamLines lines(script, "test", nullptr);
    TerminalInput input(lines, [] { return std::string(); });
    app.input().setSource(&input);
    host::EntityName name;
    host::Point3d picked;
    ASSERT_EQ(app.input().pickEntity("Select: ", name, picked), host::rt::kNormal);
    host::ObjectId pickedId;
    ASSERT_EQ(host::idFromName(app.workingDatabase(), name, pickedId), host::ErrorStatus::eOk);
    EXPECT_EQ(pickedId, id);
    EXPECT_EQ(app.input().pickEntity("Select: ", name, picked), host::rt::kError); // nothing at 40,40
    host::Point3d point;
    ASSERT_EQ(app.input().getPoint(nullptr, "Point: ", point), host::rt::kNormal);
    EXPECT_EQ(point, host::Point3d(3, 4, 0));
    std::string text;
    ASSERT_EQ(app.input().getText(true, "Text: ", text), host::rt::kNormal);
    EXPECT_EQ(text, "hello there");
    EXPECT_EQ(app.input().getPoint(nullptr, "Point: ", point), host::rt::kCancel);
    app.input().setSource(nullptr);
    EXPECT_EQ(lines.where(), "test:4");
}

TEST(StreamLines, EchoesAndDropsCarriageReturns)
{
    // The first line ends in "\r\n" and the last has no line end; both come back plain and are
    // echoed with "\n".
    std::istringstream in("first\r\nsecond\nlast without end");
    std::ostringstream echo;
    StreamLines lines(in, "s.scr", &echo);
    std::string line;
    std::vector<std::string> read;
    while (lines.readLine("> ", line))
        read.push_back(line);
    EXPECT_EQ(read, (std::vector<std::string>{"first", "second", "last without end"}));
    EXPECT_EQ(echo.str(), "> first\n> second\n> last without end\n");
}

TEST(CommandLineEcho, WholeLinesNowTheRestAsThePrompt)
{
    host::CommandLine commandLine;
    std::ostringstream out;
    CommandLineEcho echo(commandLine, out);
    // flush writes only through the last newline; takePrompt returns "Specify point: ", and a
    // second takePrompt has nothing left.
    commandLine.print("Invalid input.\nSpecify point: ");
    echo.flush();
    EXPECT_EQ(out.str(), "Invalid input.\n");
    EXPECT_EQ(echo.takePrompt(), "Specify point: ");
    EXPECT_EQ(echo.takePrompt(), "");
    commandLine.print("1,2\n");
    echo.flush();
    EXPECT_EQ(out.str(), "Invalid input.\n1,2\n");
    // No restart is called here: the text after the clear is shorter than what was shown, which is
    // enough for "again" to be printed whole.
    commandLine.clear();
    commandLine.print("again\n");
    echo.flush();
    EXPECT_EQ(out.str(), "Invalid input.\n1,2\nagain\n");
}

TEST(ProgressLine, BarsAndLogLines)
{
    // With 30 cells, 5 of 10 gives 15 '#' and 50%; the two-billion case checks that the products
    // do not overflow.
    EXPECT_EQ(ProgressLine::line("Drawing", 0, 10), "Drawing [" + std::string(30, ' ') + "] 0%");
    EXPECT_EQ(ProgressLine::line("Drawing", 5, 10),
              "Drawing [" + std::string(15, '#') + std::string(15, ' ') + "] 50%");
    EXPECT_EQ(ProgressLine::line("Drawing", 10, 10), "Drawing [" + std::string(30, '#') + "] 100%");
    EXPECT_EQ(ProgressLine::line("Big", 2000000000, 2000000000), "Big [" + std::string(30, '#') + "] 100%");

    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    {
        // With inPlace false, the four positions add nothing after "Reading ..." and stop adds "
        // done", even though nothing is redrawn in place.
        ProgressLine display(log, false);
        host::ProgressMeter meter;
        meter.setDisplay(&display);
        meter.start("Reading", 4);
        for (int i = 1; i <= 4; ++i)
            meter.setPosition(i);
        meter.stop();
    }
    // The inner scope has ended, so the meter and display are gone before the file is rewound and
    // read back.
    std::rewind(log);
    // The buffer is zeroed and one byte is kept back, so whatever fread reads is a terminated
    // string for EXPECT_STREQ.
    char text[256] = {};
    std::fread(text, 1, sizeof text - 1, log);
    std::fclose(log);
    EXPECT_STREQ(text, "Reading ... done\n");
}

TEST(EditorLines, CompletionsOfCommandNames)
{
    // Matches keep the order given and ignore case: "ZOOM" finds both zoom and ZoomWindow, and an
    // empty beginning matches every name.
    const std::vector<std::string> names = {"makeText", "makeStyledText", "makePolyline", "zoom", "ZoomWindow"};
    EXPECT_EQ(EditorLines::completions(names, "make"),
              (std::vector<std::string>{"makeText", "makeStyledText", "makePolyline"}));
    EXPECT_EQ(EditorLines::completions(names, "ZOOM"), (std::vector<std::string>{"zoom", "ZoomWindow"}));
    EXPECT_TRUE(EditorLines::completions(names, "x").empty());
    EXPECT_EQ(EditorLines::completions(names, "").size(), names.size());
}

} // namespace
} // namespace shell
