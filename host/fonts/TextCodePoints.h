#pragma once
// The characters of a text as drawings store it: UTF-8, or GBK bytes (code page 936, drawings of older
// programs) when the text is not valid UTF-8.

#include <string>
#include <string_view>

namespace host::fonts {

struct DecodedText {
    std::u32string codePoints;
    // Bytes that are neither UTF-8 nor GBK; each became U+FFFD.
    int replacedBytes = 0;
};

DecodedText textCodePoints(std::string_view text);

} // namespace host::fonts
