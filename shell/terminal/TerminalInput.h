#pragma once
// The host's input source in the shell: each question of a service (a point, a distance, a text, a pick, a
// keyword) is answered by the next line, read as what is asked: "x,y[,z]" a point (user coordinates), a number a
// distance, a point at a pick the entity drawn there, "#2A" at a pick the entity of that handle, an empty line
// Enter, "*cancel*" cancel; anything else a keyword (or, when a text is asked, the text).

#include "host/application/InputSource.h"
#include "host/application/UserInput.h"
#include "shell/terminal/LineSource.h"

#include <functional>

namespace shell {

inline constexpr const char* kCancelWord = "*cancel*";

class TerminalInput : public host::InputSource {
public:
    // `prompt` gives what the command line shows before the answer (the question just asked).
    TerminalInput(LineSource& lines, std::function<std::string()> prompt);
    bool next(host::InputEvent& event) override;

    // The event a typed line makes for a question of that kind.
    static host::InputEvent eventOf(const std::string& line, host::InputRequest request);

private:
    LineSource& lines_;
    std::function<std::string()> prompt_;
};

} // namespace shell
