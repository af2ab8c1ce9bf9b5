#pragma once
// Files in a folder by name pattern, and the host's loaded applications.

#include "terrain/core/Export.h"
#include "terrain/core/TextList.h"

#include <string>

namespace terrain {

// The names (without folder) of the files in the folder that match the pattern ("*" any run, "?" any character,
// letter case ignored, "*.*" every name), folders and dot entries skipped, sorted (`names` emptied first).
TERRAIN_API void listFiles(std::string folder, std::string pattern, TextList& names);
// As listFiles, keeping only names longer than the prefix that start with it (all for an empty prefix); 0 when
// folder or pattern is empty or the folder cannot be read.
TERRAIN_API int listFilesWithPrefix(std::string folder, std::string prefix, std::string pattern, TextList& names);
// 1 when the host's loaded applications hold the name.
TERRAIN_API int isApplicationLoaded(std::string name);

} // namespace terrain
