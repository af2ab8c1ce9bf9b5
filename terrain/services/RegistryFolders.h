#pragma once
// Folder look-ups in the registry: a name read from a first key chooses the key that holds the folder. Folders come
// back with a trailing backslash.

#include "terrain/core/Export.h"

#include <string>

namespace terrain {

// The look-ups by number (ServiceConstants.h): 0 the product's install folder, 1 its data folder, 2 its drawing
// templates, 3 its drawing frames, 4 to 6 the CAD host's folder for releases R16, R17 and R18, 7 for R15. 1 and the
// folder when one was found; 0 and an empty folder otherwise (an unknown variant too).
TERRAIN_API int registryFolder(int variant, std::string& folder);
// The product's install folder when its path names the product, else the one recorded in the 32-bit view.
TERRAIN_API int preferredFolder(std::string& folder);

} // namespace terrain
