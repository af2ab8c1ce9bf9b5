#include "host/fonts/TextCodePoints.h"

#include "host/text/CodePage.h"
#include "host/text/Utf8.h"

namespace host::fonts {

DecodedText textCodePoints(std::string_view text)
{
    DecodedText out;
    if (text::decodeUtf8(text, out.codePoints))
        return out;
    std::string utf8;
    if (text::CodePage("CP936").toUtf8(text, utf8) && text::decodeUtf8(utf8, out.codePoints))
        return out;
    // Neither: keep every well-formed UTF-8 character and mark each stray byte.
    out.codePoints.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        if (!text::nextCodePoint(text, pos, cp)) {
            cp = 0xFFFD;
            ++pos;
            ++out.replacedBytes;
        }
        out.codePoints.push_back(cp);
    }
    return out;
}

} // namespace host::fonts
