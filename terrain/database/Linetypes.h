#pragma once
// The drawing's linetypes, and loading the module's own from its linetype files.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"
#include "terrain/core/TextList.h"

#include <string>

namespace terrain {

// Every linetype's name in table order (`names` emptied first).
TERRAIN_API void linetypeNames(TextList& names);
TERRAIN_API int linetypeId(std::string name, EntityId& id);
TERRAIN_API int linetypeExists(std::string name);
// Present, or loaded from the module's first linetype file, or else from its second: 1 and its id.
TERRAIN_API int linetypeAvailable(std::string name, EntityId& id);

} // namespace terrain
