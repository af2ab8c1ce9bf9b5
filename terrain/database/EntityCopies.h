#pragma once
// Copies of entities and their explode pieces, appended to model space. `copy` is null until a copy is appended.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"

namespace terrain {

TERRAIN_API int copyEntity(EntityId id, EntityId& copy);
TERRAIN_API int copyEntityMoved(EntityId id, Point3 displacement, EntityId& copy);
// The explode pieces appended one by one, their ids in `pieces` (emptied first); all of them or none.
TERRAIN_API int explodeToModelSpace(EntityId id, IdArray& pieces);

} // namespace terrain
