#pragma once
// Entities copied from one drawing into another: a drawing inserted as a block, and entities written out as a drawing
// of their own. A copy names the layer, linetype and text style of its original by name in the other drawing; a
// name that drawing lacks is added there as a copy of the original's record. Nothing of the target changes when a
// step fails.

#include "host/database/Database.h"
#include "host/geometry/Vectors.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

// A new block `name` in `target` holding copies of the live entities of `source`'s model space, its origin the
// origin of that model space (the drawing's insertion base). eInvalidInput for an empty name,
// eDuplicateRecordName when `target` has a block of that name, else the status of a table that cannot be opened.
ErrorStatus insertDrawingAsBlock(Database& target, Database& source, const std::string& name, ObjectId& blockId);

// A new drawing holding copies of the entities `ids` of `source`, in their order, with `base` as the origin of its
// model space. eInvalidInput for no ids; the status of the first id that does not open as an entity (nothing is
// made then).
ErrorStatus writeBlockOut(Database& source, const std::vector<ObjectId>& ids, const Point3d& base,
                          std::unique_ptr<Database>& drawing);

} // namespace host
