#pragma once
// The host's main frame window as modules reach it: a queue of window messages. Character messages posted to it
// are what the user would type at the command line; the program showing the window drains the queue after each
// command and runs every line that an Enter completed.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace host {

// The window message that carries one typed character (its first parameter).
inline constexpr unsigned kCharMessage = 258;
// Characters the command line treats specially.
inline constexpr char kCarriageReturn = '\r';
inline constexpr char kLineFeed = '\n';
inline constexpr char kBackspace = '\b';
inline constexpr char kEscape = '\x1b';
// A queue this long is not a user typing but a runaway caller: more is refused rather than held without end.
inline constexpr std::size_t kMaxQueuedMessages = 65536;

struct WindowMessage {
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

class MainWindow {
public:
    // False when the queue is full (the message is dropped).
    bool post(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    bool takeMessage(WindowMessage& message);
    std::size_t pending() const { return queue_.size(); }

    // Reads character messages up to an Enter (carriage return or line feed) and gives the line typed: each
    // character is one byte of the text (multi-byte characters come byte by byte), a backspace takes the last
    // character back, Escape drops what was typed. Other messages are read past. False when no Enter is waiting;
    // what was typed so far stays for the next call.
    bool takeTypedLine(std::string& line);
    const std::string& typing() const { return typing_; }
    // Forgets queued messages and the line being typed.
    void clear();

private:
    std::deque<WindowMessage> queue_;
    std::string typing_;
};

} // namespace host
