/*
 * Tests the typed get and set wrappers for host system variables, and the sending of command text
 * to the main window. Names match without regard to case, and each kind of value reads back
 * exactly as written. A refusal returns 0, resets the output to its empty value and leaves the
 * variable unchanged. The last test drains the window's queued messages and typed lines to see
 * exactly what was sent.
 */
#include "terrain/services/HostSettings.h"

#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::Drawing;

TEST(HostVariables, EachKindSetsAndGets)
{
    Drawing d;
    // The variable is set with a lowercase name and read back with an uppercase one.
    EXPECT_EQ(setShortVariable("osmode", 33), 1);
    int s = -1;
    EXPECT_EQ(getShortVariable("OSMODE", s), 1);
    EXPECT_EQ(s, 33);

    EXPECT_EQ(setRealVariable("TEXTSIZE", 3.5), 1);
    double r = 0;
    EXPECT_EQ(getRealVariable("TEXTSIZE", r), 1);
    EXPECT_EQ(r, 3.5);

    EXPECT_EQ(setPointVariable("LASTPOINT", Point3(3.5e6, 5e5, 12.25)), 1);
    Point3 p;
    EXPECT_EQ(getPointVariable("LASTPOINT", p), 1);
    EXPECT_EQ(p, Point3(3.5e6, 5e5, 12.25));

    EXPECT_EQ(setPlanPointVariable("SNAPUNIT", Point2(0.5, 2)), 1);
    Point2 q;
    EXPECT_EQ(getPlanPointVariable("SNAPUNIT", q), 1);
    EXPECT_EQ(q, Point2(0.5, 2));
    EXPECT_EQ(getPointVariable("SNAPUNIT", p), 1); // a plan point reads as a point at z 0
    EXPECT_EQ(p, Point3(0.5, 2, 0));

    EXPECT_EQ(setTextVariable("TEXTSTYLE", "\xE5\xAE\x8B\xE4\xBD\x93"), 1);
    std::string t;
    EXPECT_EQ(getTextVariable("TEXTSTYLE", t), 1);
    EXPECT_EQ(t, "\xE5\xAE\x8B\xE4\xBD\x93");
    // None of the calls above leaves an object open.
    EXPECT_EQ(d.db.openObjectCount(), 0);
}

// What the host refuses, and what the module refuses before the host sees it, leave the outputs at their empty
// values and the variables as they were.
TEST(HostVariables, RefusalsGiveZeroAndEmptyOutputs)
{
    Drawing d;
    int s = 7;
    // The output held 7 before the call and is reset to 0.
    EXPECT_EQ(getShortVariable("NOSUCHVAR", s), 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(getShortVariable("TEXTSIZE", s), 0); // a real is no short
    EXPECT_EQ(s, 0);
    double r = 7;
    EXPECT_EQ(getRealVariable("OSMODE", r), 0);
    EXPECT_EQ(r, 0);
    Point3 p(1, 2, 3);
    EXPECT_EQ(getPointVariable("CLAYER", p), 0);
    EXPECT_EQ(p, Point3());
    std::string t = "old";
    EXPECT_EQ(getTextVariable("OSMODE", t), 0);
    EXPECT_EQ(t, "");

    const struct {
        const char* what;
        int result;
    } refused[] = {
        {"unknown name", setShortVariable("NOSUCHVAR", 1)},
        {"short beyond its range", setShortVariable("OSMODE", 40000)},
        {"short below its range", setShortVariable("OSMODE", -40000)},
        {"text for a short", setTextVariable("OSMODE", "1")},
        {"real for a text", setRealVariable("CLAYER", 1.0)},
        {"not finite", setRealVariable("TEXTSIZE", std::nan(""))},
        {"read-only", setPointVariable("VIEWCTR", Point3(1, 1, 0))},
        {"layer the drawing has not", setTextVariable("CLAYER", "missing")},
        {"text longer than the buffer", setTextVariable("TEXTSTYLE", std::string(1024, 'a'))},
    };
    for (const auto& c : refused)
        EXPECT_EQ(c.result, 0) << c.what;
    // OSMODE still holds 4133 after the refused short and text sets, showing that none of them
    // wrote a value.
    EXPECT_EQ(getShortVariable("OSMODE", s), 1);
    EXPECT_EQ(s, 4133);
    // A 1023-character text is accepted where 1024 characters were refused, which places the limit
    // between the two lengths.
    EXPECT_EQ(setTextVariable("TEXTSTYLE", std::string(1023, 'a')), 1);
}

TEST(CommandText, TypedAtTheMainWindowsCommandLine)
{
    Drawing d;
    host::application().closeMainWindow();
    sendCommandText("zoom e"); // no main window: nothing happens
    EXPECT_EQ(host::application().mainWindow(), nullptr);

    host::MainWindow& window = host::application().openMainWindow();
    // Blanks at both ends are trimmed and the rest is uppercased, then sent one character per
    // message with a carriage return at the end.
    sendCommandText("  zoom e\t");
    std::string typed;
    for (host::WindowMessage m; window.takeMessage(m);) {
        // Every character arrives as its own message with the same message number and an lParam of
        // 0, with the character carried in wParam.
        EXPECT_EQ(m.message, 258u);
        EXPECT_EQ(m.lParam, 0);
        typed += static_cast<char>(m.wParam);
    }
    EXPECT_EQ(typed, "ZOOM E\r");
    sendCommandText("-layer s \xE5\x9C\xB0\xE5\xBD\xA2 ");
    // Text made only of blanks still sends an empty line.
    sendCommandText("   ");
    std::vector<std::string> lines;
    for (std::string line; window.takeTypedLine(line);)
        lines.push_back(line);
    // The Latin letters are uppercased while the multibyte bytes pass through unchanged.
    EXPECT_EQ(lines, (std::vector<std::string>{"-LAYER S \xE5\x9C\xB0\xE5\xBD\xA2", ""}));
    host::application().closeMainWindow();
}

} // namespace
} // namespace terrain
