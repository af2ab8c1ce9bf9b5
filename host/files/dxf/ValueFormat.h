#pragma once
// The text of numbers and handles as the writer puts them in a file.

#include <cstdint>
#include <string_view>

namespace host::dxf {

// The shortest text that reads back as the same double; integral values keep a ".0" so that every reader takes
// them for reals. The value must be finite.
std::string_view formatReal(double value, char (&buffer)[32]);

// Upper-case hexadecimal without leading zeros ("0" for the null handle).
std::string_view formatHandle(std::uint64_t handle, char (&buffer)[32]);

std::string_view formatInteger(std::int64_t value, char (&buffer)[32]);

} // namespace host::dxf
