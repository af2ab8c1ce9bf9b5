#pragma once
// Runs command lines: the first word names a command (ignoring case; among commands of one name, the one taking as
// many words as were typed), the rest are its words. Results go to `out`, what could not run to `err`.

#include "shell/commands/CallContext.h"
#include "shell/commands/Command.h"

#include <ostream>
#include <string>
#include <vector>

namespace shell {

// Lines that services may type at the command line in one go: more is a command typing itself without end.
inline constexpr int kMaxTypedLines = 1000;

class Interpreter {
public:
    Interpreter(std::ostream& out, std::ostream& err, terrain::RendererStyle& rendererStyle);

    void add(Command command);
    const std::vector<Command>& commands() const { return commands_; }
    std::vector<std::string> names() const;
    // The commands of that name (ignoring case).
    std::vector<const Command*> find(const std::string& name) const;

    // Runs one line; blank lines and comments ('#' or ';' first) do nothing. False when it could not run: an
    // unknown command or words that do not fit (nothing was run then), or a command that failed.
    bool run(const std::string& line);
    // Runs the lines typed at the host's main window (by services), in order, also those they type in turn; false
    // when one could not run or more than kMaxTypedLines came.
    bool runTypedLines();

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    std::ostream& out() { return out_; }
    std::ostream& err() { return err_; }

private:
    std::ostream& out_;
    std::ostream& err_;
    CallContext context_;
    std::vector<Command> commands_;
    bool quit_ = false;
};

} // namespace shell
