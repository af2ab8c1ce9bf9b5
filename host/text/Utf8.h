#pragma once
// UTF-8, the encoding of every text inside the host: checking, decoding to code points, encoding.

#include <string>
#include <string_view>

namespace host::text {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// The code points of well-formed UTF-8; false (and `out` holding what came before) at the first ill-formed
// sequence.
bool decodeUtf8(std::string_view bytes, std::u32string& out);

// Decodes the code point at `pos` and moves `pos` past it; false (pos unchanged) when the sequence there is
// ill-formed or cut short.
bool nextCodePoint(std::string_view bytes, std::size_t& pos, char32_t& codePoint);

// Appends one code point; surrogates and values above U+10FFFF become U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

} // namespace host::text
