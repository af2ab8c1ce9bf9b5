#pragma once
// The host's command line on the terminal: what the host and the services print there (prompts, "Invalid input.",
// messages) is shown as it comes; the last unfinished line is the prompt of the next answer.

#include "host/application/CommandLine.h"

#include <ostream>
#include <string>

namespace shell {

class CommandLineEcho {
public:
    CommandLineEcho(const host::CommandLine& commandLine, std::ostream& out) : commandLine_(commandLine), out_(out) {}
    // Prints the whole lines written since the last call; an unfinished last line waits (it may be a prompt).
    void flush();
    // The unfinished last line, taken as shown: the prompt to read an answer after.
    std::string takePrompt();
    // Forgets what was written before (the command line was cleared for a new drawing).
    void restart() { shown_ = 0; }

private:
    const host::CommandLine& commandLine_;
    std::ostream& out_;
    std::size_t shown_ = 0;
};

} // namespace shell
