#pragma once
// The drawing's blocks: names, look-ups, references placed and changed, new definitions from entities.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"
#include "terrain/core/TextList.h"

#include <string>

namespace terrain {

// The names of the blocks a user works with, in table order (`names` emptied first): no layout and no unnamed
// block. 1 when the block table had at least one record.
TERRAIN_API int blockNames(TextList& names);
// The names of the blocks that can be inserted by name: none made by the host itself ("*" names) and none of an
// attached drawing ("|" names).
TERRAIN_API void blockNamesOther(TextList& names);
TERRAIN_API int blockId(std::string name, EntityId& id);

// A reference to the block of that name at position, scale (s, s, s) and rotation, appended to model space. A block
// that is not in the drawing is loaded from the drawing file at `path` first (as loadBlockFromFile); a file that
// cannot be read gives 0, the reader's error on the command line.
TERRAIN_API int insertBlock(std::string path, std::string name, Point3 position, double scale, double rotation,
                            EntityId& id);
TERRAIN_API int insertBlockAt2d(std::string path, std::string name, Point2 position, double scale, double rotation,
                                EntityId& id);
// The same with scale (x, y, 1).
TERRAIN_API int insertBlockScaled(std::string path, std::string name, Point3 position, double xScale, double yScale,
                                  double rotation, EntityId& id);
TERRAIN_API int placeBlockReference(EntityId block, Point3 position, double scale, double rotation, EntityId& id);
TERRAIN_API int placeBlockReferenceScaled(EntityId block, Point3 position, double xScale, double yScale,
                                          double rotation, EntityId& id);

// The name of the block the reference shows (`name` emptied first).
TERRAIN_API int blockNameOf(EntityId reference, std::string& name);
TERRAIN_API int blockPosition(EntityId reference, Point3& position);
TERRAIN_API int setBlockOf(EntityId reference, EntityId block);
TERRAIN_API int setUniformScale(EntityId reference, double scale);

// A new block of that name holding copies of the entities that open (they stay in model space); with its origin at
// the base point for defineBlockAt. Nothing is made when the name is refused or taken.
TERRAIN_API int defineBlock(std::string name, IdArray ids, EntityId& id);
TERRAIN_API int defineBlockAt(std::string name, Point3 base, IdArray ids, EntityId& id);

} // namespace terrain
