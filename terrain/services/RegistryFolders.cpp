/*
 * Finds folders recorded in the registry. Each variant's table entry names a first key whose value
 * gives a name, and that name fills the %s of a second key whose value is the folder. Results end
 * in a backslash.
 */
#include "terrain/services/RegistryFolders.h"

#include "terrain/services/RegistryTexts.h"
#include "terrain/services/ServiceConstants.h"

#include <algorithm>
#include <iterator>

namespace terrain {
namespace {

// The folder with its trailing backslash; 1, or 0 for an empty one.
int asFolder(const std::string& found, std::string& folder)
{
    if (found.empty())
        return 0;
    folder = found;
    if (folder.back() != '\\')
        folder += '\\';
    return 1;
}

std::string upperCase(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The second key: the format with its one %s replaced by the name.
std::string secondKey(const char* format, const std::string& name)
{
    std::string key = format;
    const std::size_t at = key.find("%s");
    // Only the first %s is replaced; a format without one is used as it stands.
    if (at != std::string::npos)
        key.replace(at, 2, name);
    return key;
}

} // namespace

int registryFolder(int variant, std::string& folder)
{
    folder.clear();
    if (variant < 0 || variant >= static_cast<int>(std::size(kRegistryFolderLookups)))
        return 0;
    const RegistryFolderLookup& lookup = kRegistryFolderLookups[variant];
    std::string name;
    if (lookup.fallback) {
        // The user's setting wins over the machine's, and the default name is used when neither
        // can be read.
        if (readUserText(lookup.firstKey, lookup.nameValue, name) == 0 &&
            readMachineText(lookup.firstKey, lookup.nameValue, name) == 0)
            name = lookup.defaultName;
    } else {
        // If this read fails, the reader leaves the name empty and the second key gets nothing in
        // place of %s.
        readMachineText(lookup.firstKey, lookup.nameValue, name);
    }
    std::string found;
    readMachineText(secondKey(lookup.secondKey, name), lookup.folderValue, found);
    return asFolder(found, folder);
}

int preferredFolder(std::string& folder)
{
    folder.clear();
    std::string found;
    // The folder is taken only when it was read, fits the length limit and holds the marker in any
    // letter case; otherwise the fallback key is read.
    if (readMachineText(kPreferredFolderKey, kPreferredFolderValue, found) == 1 &&
        detail::registryLength(found) <= kPreferredFolderCharacters &&
        upperCase(found).find(kPreferredFolderMarker) != std::string::npos)
        return asFolder(found, folder);
    readMachineText(kPreferredFolderFallbackKey, kPreferredFolderValue, found);
    return asFolder(found, folder);
}

} // namespace terrain
