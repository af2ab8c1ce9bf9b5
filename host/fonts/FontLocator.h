#pragma once
// Finds font files by name in a list of folders (and their subfolders), without fontconfig: the host draws with
// a few known files, so a plain search is all it needs.

#include <map>
#include <string>
#include <vector>

namespace host::fonts {

class FontLocator {
public:
    // The system's font folder by default.
    explicit FontLocator(std::vector<std::string> folders = {"/usr/share/fonts"});

    // The full path of the first file of that name; empty when there is none.
    std::string find(const std::string& fileName) const;

    const std::vector<std::string>& folders() const { return folders_; }

private:
    std::vector<std::string> folders_;
    mutable std::map<std::string, std::string> found_;
};

} // namespace host::fonts
