#include "terrain/database/Files.h"

#include "host/application/selection/Wildcard.h"
#include "terrain/core/HostCallsSettings.h"
#include "terrain/core/Results.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace terrain {

namespace {

// A file pattern as the host's name patterns read it: only "*" and "?" keep their meaning. "*.*" is every name, as
// file searches have it, also names without a dot.
std::string namePattern(const std::string& pattern)
{
    if (pattern == "*.*")
        return "*";
    std::string quoted;
    for (char c : pattern) {
        if (c != '*' && c != '?' && !std::isalnum(static_cast<unsigned char>(c)))
            quoted += '`';
        quoted += c;
    }
    return quoted;
}

// The matching file names, sorted; nothing when the folder cannot be read. The search reads the folder by its path
// rather than making it the process's current folder, which other threads of the host rely on.
std::optional<std::vector<std::string>> filesMatching(const std::string& folder, const std::string& pattern)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return std::nullopt;
    const std::string wanted = namePattern(pattern);
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.front() == '.' || entry.is_directory(error))
            continue;
        if (host::matchesWildcard(name, wanted))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

void listFiles(std::string folder, std::string pattern, TextList& names)
{
    names.removeAll();
    if (const std::optional<std::vector<std::string>> found = filesMatching(folder, pattern))
        for (const std::string& name : *found)
            names.add(name);
}

int listFilesWithPrefix(std::string folder, std::string prefix, std::string pattern, TextList& names)
{
    names.removeAll();
    const std::optional<std::vector<std::string>> found =
        folder.empty() || pattern.empty() ? std::nullopt : filesMatching(folder, pattern);
    if (!found)
        return 0;
    for (const std::string& name : *found)
        if (prefix.empty() || (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0))
            names.add(name);
    return 1;
}

int isApplicationLoaded(std::string name) { return detail::succeeded(detail::applicationLoaded(name)); }

} // namespace terrain
