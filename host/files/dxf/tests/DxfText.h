#pragma once
// DXF text for the tests, made from (group code, value) pairs.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace host::dxf::testing {

using Pairs = std::vector<std::pair<int, std::string>>;

inline std::string dxfText(const Pairs& pairs, const char* lineEnd = "\n")
{
    std::string out;
    for (const auto& [code, value] : pairs)
        out += std::to_string(code) + lineEnd + value + lineEnd;
    return out;
}

inline Pairs operator+(Pairs a, const Pairs& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A header naming the version and code page.
inline Pairs header(const std::string& version, const std::string& codePage = "ANSI_1252")
{
    return {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, version}, {9, "$DWGCODEPAGE"}, {3, codePage},
            {0, "ENDSEC"}};
}

// An ENTITIES section holding the given tags, and the end of the file.
inline Pairs entities(const Pairs& body) { return Pairs{{0, "SECTION"}, {2, "ENTITIES"}} + body + Pairs{{0, "ENDSEC"}, {0, "EOF"}}; }

}  // namespace host::dxf::testing
