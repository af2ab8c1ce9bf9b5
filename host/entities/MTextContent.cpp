#include "host/entities/MTextContent.h"

#include "host/fonts/FontMap.h"
#include "host/fonts/TextCodePoints.h"
#include "host/text/Utf8.h"

namespace host {
namespace {

// Codes whose argument runs to the next ';'.
bool takesArgument(char32_t code)
{
    switch (code) {
    case U'A':
    case U'C':
    case U'c':
    case U'F':
    case U'f':
    case U'H':
    case U'p':
    case U'Q':
    case U'T':
    case U'W':
        return true;
    default:
        return false;
    }
}

// Switches without argument: underline, overline, strike-through on and off.
bool isSwitch(char32_t code)
{
    switch (code) {
    case U'L':
    case U'l':
    case U'O':
    case U'o':
    case U'K':
    case U'k':
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<std::string> mtextParagraphs(std::string_view contents)
{
    const std::u32string chars = fonts::textCodePoints(contents).codePoints;
    std::vector<std::string> paragraphs(1);
    const auto put = [&](char32_t c) { text::appendUtf8(paragraphs.back(), c); };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == U'{' || c == U'}')
            continue;
        if (c == U'\n') {
            paragraphs.emplace_back();
            continue;
        }
        if (c != U'\\' || i + 1 == chars.size()) {
            put(c);
            continue;
        }
        const char32_t code = chars[++i];
        if (code == U'P' || code == U'N') {
            paragraphs.emplace_back();
        } else if (code == U'\\' || code == U'{' || code == U'}') {
            put(code);
        } else if (code == U'~') {
            put(U'\u00A0');
        } else if (isSwitch(code)) {
        } else if (takesArgument(code) || code == U'S') {
            std::size_t end = i + 1;
            while (end < chars.size() && chars[end] != U';')
                ++end;
            if (end == chars.size()) { // no ';': not a code after all
                put(U'\\');
                put(code);
                continue;
            }
            if (code == U'S') // a stacked fraction reads as a fraction
                for (std::size_t k = i + 1; k < end; ++k)
                    put(chars[k] == U'^' || chars[k] == U'#' ? U'/' : chars[k]);
            i = end;
        } else {
            put(U'\\');
            put(code);
        }
    }
    return paragraphs;
}

std::vector<std::string> breakLines(const std::string& paragraph, double width,
                                    const std::function<double(std::string_view)>& advanceOf)
{
    if (!(width > 0.0))
        return {paragraph};
    // Pieces that stay together: a word with the blanks after it, or one CJK character with its blanks.
    std::vector<std::string> pieces;
    std::vector<std::size_t> inkLength; // bytes of each piece without its trailing blanks
    bool afterBlank = false;
    bool afterCjk = false;
    for (char32_t c : fonts::textCodePoints(paragraph).codePoints) {
        const bool blank = c == U' ';
        const bool cjk = fonts::isCjk(c);
        if (pieces.empty() || (!blank && (afterBlank || afterCjk || cjk))) {
            pieces.emplace_back();
            inkLength.push_back(0);
        }
        text::appendUtf8(pieces.back(), c);
        if (!blank)
            inkLength.back() = pieces.back().size();
        afterBlank = blank;
        afterCjk = cjk;
    }
    std::vector<std::string> lines;
    std::string line;
    std::size_t lineInk = 0;
    double advance = 0.0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const double ink = advanceOf(std::string_view(pieces[k]).substr(0, inkLength[k]));
        if (!line.empty() && advance + ink > width) {
            lines.push_back(line.substr(0, lineInk));
            line.clear();
            advance = 0.0;
        }
        lineInk = line.size() + inkLength[k];
        line += pieces[k];
        advance += advanceOf(pieces[k]);
    }
    lines.push_back(line.substr(0, lineInk));
    return lines;
}

} // namespace host
