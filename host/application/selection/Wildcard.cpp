#include "host/application/selection/Wildcard.h"

#include <cctype>
#include <vector>

namespace host {
namespace {

char folded(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Whether the one-character token at p[i] takes t; `next` receives where the following token starts.
bool tokenTakes(const std::string& p, std::size_t i, char t, std::size_t& next)
{
    const char c = p[i];
    const auto u = static_cast<unsigned char>(t);
    next = i + 1;
    switch (c) {
    case '?':
        return true;
    case '#':
        return std::isdigit(u) != 0;
    case '@':
        return std::isalpha(u) != 0;
    case '.':
        return std::isalnum(u) == 0;
    case '`':
        next = i + 2;
        return i + 1 < p.size() && folded(p[i + 1]) == folded(t);
    case '[': {
        const std::size_t close = p.find(']', i + 2);
        if (close == std::string::npos)
            return folded(c) == folded(t);
        std::size_t k = i + 1;
        const bool negated = p[k] == '~' && k + 1 < close;
        if (negated)
            ++k;
        bool inSet = false;
        for (; k < close; ++k) {
            if (k + 2 < close && p[k + 1] == '-') {
                inSet = inSet || (folded(t) >= folded(p[k]) && folded(t) <= folded(p[k + 2]));
                k += 2;
            } else {
                inSet = inSet || folded(p[k]) == folded(t);
            }
        }
        next = close + 1;
        return inSet != negated;
    }
    default:
        return folded(c) == folded(t);
    }
}

// One alternative, without "," at its top level, from pattern index i. Every token but "*" takes one character, so
// going back to the last "*" and letting it take one more is enough: time grows with text times pattern, never
// exponentially with the stars.
bool matchOne(const std::string& text, const std::string& p, std::size_t i)
{
    std::size_t j = 0;
    std::size_t star = std::string::npos, starText = 0;
    while (j < text.size()) {
        std::size_t next = 0;
        if (i < p.size() && p[i] == '*') {
            star = ++i;
            starText = j;
        } else if (i < p.size() && tokenTakes(p, i, text[j], next)) {
            i = next;
            ++j;
        } else if (star != std::string::npos) {
            i = star;
            j = ++starText;
        } else {
            return false;
        }
    }
    while (i < p.size() && p[i] == '*')
        ++i;
    return i >= p.size();
}

// The alternatives: split at "," outside brackets and not escaped.
std::vector<std::string> alternatives(const std::string& pattern)
{
    std::vector<std::string> parts(1);
    bool inBrackets = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '`' && i + 1 < pattern.size()) {
            parts.back() += pattern.substr(i, 2);
            ++i;
            continue;
        }
        if (c == '[')
            inBrackets = true;
        else if (c == ']')
            inBrackets = false;
        if (c == ',' && !inBrackets)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

} // namespace

bool matchesWildcard(const std::string& text, const std::string& pattern)
{
    for (const std::string& alternative : alternatives(pattern)) {
        const bool negated = !alternative.empty() && alternative[0] == '~';
        if (matchOne(text, alternative, negated ? 1 : 0) != negated)
            return true;
    }
    return false;
}

} // namespace host
