#pragma once
// How the texts of a DXF file are encoded, decided once per file from $ACADVER and $DWGCODEPAGE:
// - AC1021 (2007) and later: UTF-8.
// - Earlier versions: the code page that $DWGCODEPAGE names (ANSI_936 is GBK, code page 936); ANSI_1252 when
//   the header names none or one the C library does not know.
// - In every version, \U+XXXX stands for the character U+XXXX (two escapes for a surrogate pair); on writing an
//   earlier version, characters the code page lacks are written so.
// Inside the host every text is UTF-8.

#include "host/text/CodePage.h"

#include <memory>
#include <string>
#include <string_view>

namespace host::dxf {

// True for versions whose files are UTF-8 ("AC1021" and later).
bool isUtf8Version(std::string_view acadVersion);

// The C library's name of a $DWGCODEPAGE value ("ANSI_936" -> "CP936"); empty for an unknown one.
std::string codePageOfDwgCodePage(std::string_view dwgCodePage);

class TextEncoding {
public:
    TextEncoding(std::string_view acadVersion, std::string_view dwgCodePage);

    bool utf8() const { return utf8_; }
    // The code page of the file's texts (for earlier versions) and of misencoded texts of later ones.
    const std::string& codePage() const { return codePage_->name(); }

    // True when the text is not plain ASCII without escapes, so that it needs decode() or encode().
    static bool needsWork(std::string_view text);

    // File bytes to UTF-8. The file's own encoding first; then the other one (UTF-8 or the code page), and
    // `usedFallback` says so; false when neither reads the bytes.
    bool decode(std::string_view bytes, std::string& out, bool& usedFallback) const;
    // UTF-8 to the file's bytes; false when the text is not well-formed UTF-8.
    bool encode(std::string_view utf8, std::string& out) const;

private:
    bool utf8_;
    std::unique_ptr<text::CodePage> codePage_;
};

} // namespace host::dxf
