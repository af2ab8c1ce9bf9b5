#include "installlog/InstallLog.h"

#include <cstdint>
#include <cstring>

namespace installlog {

namespace {

const char* const kMarkers[] = {"File Copy: ", "Made Dir: ", "Reg Ctrl: ", "RegDB Key: "};

struct NamedRoot {
    HKEY root;
    const char* code;
};
const NamedRoot kNamedRoots[] = {
    {HKEY_CLASSES_ROOT, "0"}, {HKEY_CURRENT_USER, "1"}, {HKEY_LOCAL_MACHINE, "2"}, {HKEY_USERS, "3"}};
// Every root not named above is written with this code and read back as HKEY_CURRENT_CONFIG.
constexpr char kOtherRootCode[] = "4";

}  // namespace

const char* Marker(EntryKind kind) { return kMarkers[static_cast<int>(kind)]; }

std::string FormatEntry(EntryKind kind, const std::string& value) { return Marker(kind) + value + '\n'; }

std::string FormatRegKey(HKEY root, const std::string& keyPath) {
    return FormatEntry(EntryKind::RegDbKey, RootCode(root) + (',' + keyPath));
}

const char* RootCode(HKEY root) {
    for (const NamedRoot& named : kNamedRoots)
        if (named.root == root) return named.code;
    return kOtherRootCode;
}

HKEY RootFromCode(const std::string& code) {
    for (const NamedRoot& named : kNamedRoots)
        if (code == named.code) return named.root;
    return HKEY_CURRENT_CONFIG;
}

bool SplitRegKey(const std::string& value, std::string& rootCode, std::string& keyPath) {
    const size_t comma = value.find(',');  // ',' is never a trail byte in code page 936
    if (comma == std::string::npos) return false;
    rootCode = value.substr(0, comma);
    keyPath = value.substr(comma + 1);
    return true;
}

bool FindEntry(const std::string& text, EntryKind kind, std::int32_t& cursor, std::int32_t& start,
               std::int32_t& length) {
    // Positions are 32-bit: a text they cannot index holds no entries.
    if (text.size() >= static_cast<size_t>(INT32_MAX)) return false;
    if (cursor < 0 || static_cast<size_t>(cursor) > text.size()) return false;
    const char* marker = Marker(kind);
    const size_t found = text.find(marker, static_cast<size_t>(cursor));
    if (found == std::string::npos) return false;
    const size_t valueStart = found + std::strlen(marker);
    // A path never holds a carriage return: a line ending in CR alone ends the value too.
    size_t lineEnd = text.find_first_of("\n\r", valueStart);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    start = static_cast<std::int32_t>(valueStart);
    length = static_cast<std::int32_t>(lineEnd - valueStart);
    cursor = static_cast<std::int32_t>(lineEnd + 1);
    return true;
}

int CountEntries(const std::string& text, EntryKind kind) {
    int count = 0;
    std::int32_t cursor = 0, start = 0, length = 0;
    while (FindEntry(text, kind, cursor, start, length)) ++count;
    return count;
}

}  // namespace installlog
