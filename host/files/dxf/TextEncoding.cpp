#include "host/files/dxf/TextEncoding.h"

#include "host/text/Numbers.h"
#include "host/text/Utf8.h"

#include <cctype>
#include <cstdio>

namespace host::dxf {

namespace {

constexpr const char* kDefaultCodePage = "CP1252";

// The code unit of a \U+XXXX escape at `pos`, or -1.
long escapeAt(std::string_view s, std::size_t pos)
{
    if (s.size() - pos < 7 || s.compare(pos, 3, "\\U+") != 0)
        return -1;
    long value = 0;
    for (std::size_t i = pos + 3; i < pos + 7; ++i) {
        const int d = text::hexDigitValue(s[i]);
        if (d < 0)
            return -1;
        value = value * 16 + d;
    }
    return value;
}

void unescape(std::string_view s, std::string& out)
{
    out.clear();
    std::size_t pos = 0;
    while (pos < s.size()) {
        const long unit = s[pos] == '\\' ? escapeAt(s, pos) : -1;
        if (unit < 0) {
            out.push_back(s[pos++]);
            continue;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const long low = escapeAt(s, pos + 7);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                text::appendUtf8(out, static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
                pos += 14;
                continue;
            }
        }
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate without its partner stands for nothing; keep the escape as it was written.
            out.append(s.substr(pos, 7));
        } else {
            text::appendUtf8(out, static_cast<char32_t>(unit));
        }
        pos += 7;
    }
}

void appendEscape(std::string& out, unsigned unit)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\U+%04X", unit & 0xFFFF);
    out += buffer;
}

} // namespace

bool isUtf8Version(std::string_view version)
{
    if (version.size() < 3 || version.substr(0, 2) != "AC")
        return false;
    int number = 0;
    for (char c : version.substr(2)) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        number = number * 10 + (c - '0');
        if (number > 100000)
            return false;
    }
    return number >= 1021;
}

std::string codePageOfDwgCodePage(std::string_view dwgCodePage)
{
    std::string name;
    for (char c : dwgCodePage)
        if (c != ' ')
            name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    for (std::string_view prefix : {"ANSI_", "DOS"}) {
        if (name.compare(0, prefix.size(), prefix) == 0) {
            const std::string digits = name.substr(prefix.size());
            if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos)
                name = "CP" + digits;
        }
    }
    if (name == "GB2312")
        name = "CP936";
    if (name == "BIG5")
        name = "CP950";
    if (name.empty() || !text::CodePage(name).known())
        return {};
    return name;
}

TextEncoding::TextEncoding(std::string_view acadVersion, std::string_view dwgCodePage)
    : utf8_(isUtf8Version(acadVersion))
{
    std::string name = codePageOfDwgCodePage(dwgCodePage);
    codePage_ = std::make_unique<text::CodePage>(name.empty() ? kDefaultCodePage : name);
}

bool TextEncoding::needsWork(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\\')
            return true;
    return false;
}

bool TextEncoding::decode(std::string_view bytes, std::string& out, bool& usedFallback) const
{
    usedFallback = false;
    std::string decoded;
    const bool validUtf8 = text::isValidUtf8(bytes);
    if (utf8_ && validUtf8) {
        decoded.assign(bytes);
    } else if (codePage_->toUtf8(bytes, decoded)) {
        usedFallback = utf8_;
    } else if (validUtf8) {
        decoded.assign(bytes);
        usedFallback = true;
    } else {
        return false;
    }
    unescape(decoded, out);
    return true;
}

bool TextEncoding::encode(std::string_view utf8, std::string& out) const
{
    if (utf8_) {
        out.assign(utf8);
        return text::isValidUtf8(utf8);
    }
    return codePage_->fromUtf8(utf8, out, [](char32_t cp, std::string& o) {
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            appendEscape(o, 0xD800 + (cp >> 10));
            appendEscape(o, 0xDC00 + (cp & 0x3FF));
        } else {
            appendEscape(o, cp);
        }
    });
}

} // namespace host::dxf
