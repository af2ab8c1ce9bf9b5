#pragma once
// The facade's layer calls: the current layer, and a layer made current by name.

#include "terrain/core/Drawing.h"

#include <optional>
#include <string>

namespace terrain::detail {

// Makes the named layer current: added when absent; when present switched on, thawed and unlocked (new entities
// must be visible and editable). The layer that was current before; nothing when the name cannot be a layer.
std::optional<EntityId> useLayer(const Drawing& drawing, const std::string& name);
// Makes a layer current again; false when it is no live layer of the drawing.
bool setCurrentLayer(const Drawing& drawing, EntityId layer);

} // namespace terrain::detail
