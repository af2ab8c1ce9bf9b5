#pragma once
// The facade's groups: named sets of entities in the drawing's group dictionary.

#include "terrain/core/Drawing.h"

#include <string>
#include <vector>

namespace terrain::detail {

// A new group of that name holding the entities (one of that name before is replaced); false when the drawing
// cannot hold it.
bool makeGroup(const Drawing& drawing, const std::string& name, const std::vector<EntityId>& entities);

} // namespace terrain::detail
