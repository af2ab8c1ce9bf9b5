#pragma once
// The host's input source in the shell: each question of a service (a point, a distance, a text, a pick, a
// keyword) is answered by the next line, read as what is asked: "x,y[,z]" a point (user coordinates), a number a
// distance, a point at a pick the entity drawn there, "#2A" at a pick the entity of that handle, an empty line
// Enter, "*cancel*" cancel; anything else a keyword (or, when a text is asked, the text). At every question but a
// text, "~x,y x,y ..." moves the cursor through those points without clicking (a drag's preview follows it), and
// a line starting with an apostrophe is a transparent command, run without answering (as in CAD).

#include "host/application/InputSource.h"
#include "host/application/UserInput.h"
#include "shell/terminal/LineSource.h"

#include <deque>
#include <functional>
#include <optional>

namespace shell {

inline constexpr const char* kCancelWord = "*cancel*";
inline constexpr char kCursorMark = '~';
inline constexpr char kTransparentMark = '\'';

class TerminalInput : public host::InputSource {
public:
    // `prompt` gives what the command line shows before the answer (the question just asked).
    // `transparent` runs the line after the apostrophe (none: such lines are keywords like any other).
    TerminalInput(LineSource& lines, std::function<std::string()> prompt,
                  std::function<void(const std::string&)> transparent = {});
    bool next(host::InputEvent& event) override;

    // The event a typed line makes for a question of that kind.
    static host::InputEvent eventOf(const std::string& line, host::InputRequest request);
    // The cursor moves of a "~x,y x,y ..." line, in order; nothing when the line is not one (a word is no point).
    static std::optional<std::deque<host::InputEvent>> cursorMoves(const std::string& line);

private:
    LineSource& lines_;
    std::function<std::string()> prompt_;
    std::function<void(const std::string&)> transparent_;
    std::deque<host::InputEvent> pending_;
};

} // namespace shell
