#pragma once
// Where the shell's lines come from: a script file, a pipe, or a person at the terminal. The same source answers
// the shell's command prompt and the questions services ask while they run, as in CAD scripts.

#include <istream>
#include <string>

namespace shell {

class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line, read after showing the prompt; false at the end.
    virtual bool readLine(const std::string& prompt, std::string& line) = 0;
    // Where the last line came from, for messages ("site.scr:12").
    virtual std::string where() const = 0;
};

// The lines of a stream (a script file or standard input), echoed after their prompt as a terminal would show
// them. A last line without its line end counts; a carriage return before the line end is dropped.
class StreamLines : public LineSource {
public:
    StreamLines(std::istream& in, std::string name, std::ostream* echo);
    bool readLine(const std::string& prompt, std::string& line) override;
    std::string where() const override { return name_ + ":" + std::to_string(number_); }

private:
    std::istream& in_;
    std::string name_;
    std::ostream* echo_;
    int number_ = 0;
};

} // namespace shell
