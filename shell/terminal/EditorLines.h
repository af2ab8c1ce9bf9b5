#pragma once
// Lines typed by a person through libedit: editing, a history kept between sessions, and completion of command
// names (and of file names after them).

#include "shell/terminal/LineSource.h"

#include <string>
#include <vector>

namespace shell {

class EditorLines : public LineSource {
public:
    // The history file is read now and written back when the editor goes; empty for none.
    EditorLines(std::vector<std::string> commandNames, std::string historyFile);
    ~EditorLines() override;
    EditorLines(const EditorLines&) = delete;
    EditorLines& operator=(const EditorLines&) = delete;

    bool readLine(const std::string& prompt, std::string& line) override;
    std::string where() const override { return "line " + std::to_string(number_); }

    // The command names that complete the beginning typed (ignoring case), in order.
    static std::vector<std::string> completions(const std::vector<std::string>& names, const std::string& begun);

private:
    std::string historyFile_;
    int number_ = 0;
};

} // namespace shell
