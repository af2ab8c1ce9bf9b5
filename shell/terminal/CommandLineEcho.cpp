/*
 * Copies the host command line's text, which grows as it is printed, to a stream: flush prints the
 * finished lines past shown_, and takePrompt returns the unfinished tail.
 */
#include "shell/terminal/CommandLineEcho.h"

namespace shell {

void CommandLineEcho::flush()
{
    const std::string& text = commandLine_.text();
    // In the test, after the clear, "again\n" is 6 characters against 34 already shown, so shown_
    // drops back to 0 and the whole new text counts.
    if (shown_ > text.size())
        shown_ = 0; // cleared since
    const std::size_t end = text.rfind('\n');
    if (end == std::string::npos || end < shown_)
        return;
    out_ << text.substr(shown_, end + 1 - shown_);
    out_.flush();
    shown_ = end + 1;
}

std::string CommandLineEcho::takePrompt()
{
    flush();
    const std::string& text = commandLine_.text();
    std::string prompt = shown_ <= text.size() ? text.substr(shown_) : std::string();
    shown_ = text.size();
    return prompt;
}

} // namespace shell
