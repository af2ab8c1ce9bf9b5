#include "host/application/SupportPath.h"

#include <filesystem>

namespace host {

std::optional<std::string> SupportPath::find(const std::string& file) const
{
    if (file.empty())
        return std::nullopt;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error))
        return file;
    if (std::filesystem::path(file).has_parent_path())
        return std::nullopt; // a path names one place only
    for (const std::string& folder : folders_) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / file;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate.string();
    }
    return std::nullopt;
}

} // namespace host
