#pragma once
// Drawing files as blocks: a drawing file inserted into the current drawing as a block definition, and entities
// of the current drawing saved as a drawing file of their own.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

#include <string>

namespace terrain {

// Reads the drawing file into a side database and makes its model space a new block `name` of the current drawing
// (based at the file's insertion base; layers, linetypes and text styles it lacks are added). 1 and the block's id;
// 0 and the null id when the file cannot be read (the command line says why), the name is empty or taken.
TERRAIN_API int loadBlockFromFile(std::string path, std::string name, EntityId& id);

// Writes copies of the entities to a new drawing file with `base` (world) as its insertion base, an existing file
// kept as NAME.bak first. 1 when written; 0 for no ids, an id that does not open as an entity (nothing is written)
// or a file that cannot be written.
TERRAIN_API int saveEntitiesToFile(std::string path, const Point3& base, IdArray ids);

} // namespace terrain
