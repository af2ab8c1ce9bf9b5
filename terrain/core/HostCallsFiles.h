#pragma once
// The facade's calls for drawing files: a drawing file read into a side database and inserted as a block, and
// entities written out as a drawing file of their own. A file that cannot be read or written leaves the drawing as
// it was; the host's command line says why.

#include "terrain/core/Drawing.h"

#include <optional>
#include <string>
#include <vector>

namespace terrain::detail {

// The new block's id; nothing when the file cannot be read or the block cannot be made.
std::optional<EntityId> loadDrawingAsBlock(const Drawing& drawing, const std::string& path, const std::string& name);

// A new drawing file of copies of the entities, `base` its origin (the point it is inserted by), in the host's
// current drawing format; an existing file is kept as its backup first. False when an entity does not open (no
// file is written then) or the file cannot be written.
bool saveEntitiesAsDrawing(const Drawing& drawing, const std::string& path, const Point3& base,
                           const std::vector<EntityId>& ids);

} // namespace terrain::detail
