#pragma once
// The folders the host searches for the support files a name asks for (linetype files, drawings to insert), in
// order; a session setting that a new drawing keeps.

#include <optional>
#include <string>
#include <vector>

namespace host {

class SupportPath {
public:
    void setFolders(std::vector<std::string> folders) { folders_ = std::move(folders); }
    const std::vector<std::string>& folders() const { return folders_; }
    // The file as given when it is there (a path, or a name in the current folder), else in the first folder that
    // holds it; nothing when none does.
    std::optional<std::string> find(const std::string& file) const;

private:
    std::vector<std::string> folders_;
};

} // namespace host
