#include "host/application/selection/Wildcard.h"

#include <cctype>
#include <vector>

namespace host {
namespace {

char folded(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// One alternative, without "," at its top level; i and j walk pattern and text.
bool matchOne(const std::string& text, std::size_t j, const std::string& p, std::size_t i)
{
    while (i < p.size()) {
        const char c = p[i];
        if (c == '*') {
            for (std::size_t k = j; k <= text.size(); ++k)
                if (matchOne(text, k, p, i + 1))
                    return true;
            return false;
        }
        if (j >= text.size())
            return false;
        const char t = text[j];
        const auto u = static_cast<unsigned char>(t);
        bool ok = false;
        std::size_t next = i + 1;
        switch (c) {
        case '?':
            ok = true;
            break;
        case '#':
            ok = std::isdigit(u) != 0;
            break;
        case '@':
            ok = std::isalpha(u) != 0;
            break;
        case '.':
            ok = std::isalnum(u) == 0;
            break;
        case '`':
            ok = i + 1 < p.size() && folded(p[i + 1]) == folded(t);
            next = i + 2;
            break;
        case '[': {
            const std::size_t close = p.find(']', i + 2);
            if (close == std::string::npos) {
                ok = folded(c) == folded(t);
                break;
            }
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
            ok = inSet != negated;
            next = close + 1;
            break;
        }
        default:
            ok = folded(c) == folded(t);
        }
        if (!ok)
            return false;
        i = next;
        ++j;
    }
    return j == text.size();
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
        if (matchOne(text, 0, alternative, negated ? 1 : 0) != negated)
            return true;
    }
    return false;
}

} // namespace host
