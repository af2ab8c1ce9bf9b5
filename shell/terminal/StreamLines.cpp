/*
 * Reads a stream one line at a time, counting lines for where(), dropping a trailing carriage
 * return and echoing the prompt and the line when an echo stream is given.
 */
#include "shell/terminal/LineSource.h"

#include <ostream>

namespace shell {

StreamLines::StreamLines(std::istream& in, std::string name, std::ostream* echo)
    : in_(in), name_(std::move(name)), echo_(echo)
{}

bool StreamLines::readLine(const std::string& prompt, std::string& line)
{
    if (!std::getline(in_, line))
        return false;
    ++number_;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (echo_ != nullptr)
        *echo_ << prompt << line << "\n";
    return true;
}

} // namespace shell
