#include "host/fonts/FontLocator.h"

#include <filesystem>

namespace host::fonts {

namespace fs = std::filesystem;

FontLocator::FontLocator(std::vector<std::string> folders) : folders_(std::move(folders)) {}

std::string FontLocator::find(const std::string& fileName) const
{
    if (const auto at = found_.find(fileName); at != found_.end())
        return at->second;
    for (const std::string& folder : folders_) {
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error)) {
            if (it->path().filename() == fileName && it->is_regular_file(error))
                return found_[fileName] = it->path().string();
        }
    }
    return {};
}

} // namespace host::fonts
