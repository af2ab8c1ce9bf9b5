#pragma once
// The one error of the DXF layer: what is wrong and on which line of the file (0 when no line applies).

#include <cstdint>
#include <stdexcept>
#include <string>

namespace host::dxf {

class DxfError : public std::runtime_error {
public:
    DxfError(std::uint32_t line, const std::string& what)
        : std::runtime_error(line ? "line " + std::to_string(line) + ": " + what : what), line_(line)
    {}
    std::uint32_t line() const { return line_; }

private:
    std::uint32_t line_;
};

} // namespace host::dxf
