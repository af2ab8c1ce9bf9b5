#include "host/application/MainWindow.h"

#include <gtest/gtest.h>

namespace host {
namespace {

void type(MainWindow& window, const std::string& text)
{
    for (char c : text)
        ASSERT_TRUE(window.post(kCharMessage, static_cast<unsigned char>(c), 0));
}

TEST(MainWindow, CharactersMakeLinesAtEachEnter)
{
    struct Case {
        const char* typed;
        std::vector<std::string> lines;
        const char* left; // typed but not entered
    } cases[] = {
        {"LINE\r", {"LINE"}, ""},
        {"ZOOM E\nREGEN\r", {"ZOOM E", "REGEN"}, ""},
        {"ZOOMX\b E\r", {"ZOOM E"}, ""},
        {"\b\bA\r", {"A"}, ""},
        {"WRONG\x1b"
         "RIGHT\r",
         {"RIGHT"},
         ""},
        {"\xE5\x9C\xB0\b\xE5\xBD\xA2\r", {"\xE5\xBD\xA2"}, ""}, // backspace takes a whole character back
        {"HALF", {}, "HALF"},
        {"\r\r", {"", ""}, ""},
    };
    for (const Case& c : cases) {
        MainWindow window;
        type(window, c.typed);
        std::vector<std::string> lines;
        for (std::string line; window.takeTypedLine(line);)
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.typed;
        EXPECT_EQ(window.typing(), c.left) << c.typed;
        EXPECT_EQ(window.pending(), 0u);
    }
}

TEST(MainWindow, OtherMessagesAreReadPastAndTheQueueHasABound)
{
    MainWindow window;
    window.post(kCharMessage + 1, 'X', 0);
    window.post(kCharMessage, 0x4E00, 0); // not a byte: no character of a narrow text
    type(window, "OK\r");
    std::string line;
    ASSERT_TRUE(window.takeTypedLine(line));
    EXPECT_EQ(line, "OK");

    for (std::size_t i = 0; i < kMaxQueuedMessages; ++i)
        ASSERT_TRUE(window.post(kCharMessage, 'a', 0));
    EXPECT_FALSE(window.post(kCharMessage, '\r', 0));
    EXPECT_EQ(window.pending(), kMaxQueuedMessages);
    EXPECT_FALSE(window.takeTypedLine(line));
    EXPECT_EQ(window.typing().size(), kMaxQueuedMessages);
    window.clear();
    EXPECT_EQ(window.typing(), "");
}

} // namespace
} // namespace host
