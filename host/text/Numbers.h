#pragma once
// Numbers in the text files the host reads (drawings, linetype files): blanks around them allowed, a leading
// "+" allowed, nothing else after them.

#include <string_view>

namespace host::text {

// False for anything but a whole finite real number.
bool parseReal(std::string_view text, double& value);

// The value of a hexadecimal digit, or -1.
int hexDigitValue(char c);

} // namespace host::text
