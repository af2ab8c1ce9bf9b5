#pragma once
// What the user sees of entities: highlighting, blinking, the entity under a point, selection sets of ids, draw
// order and the view's refresh.

#include "host/application/SelectionSetName.h"
#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"

namespace terrain {

TERRAIN_API void highlightEntity(EntityId id);
TERRAIN_API void unhighlightEntity(EntityId id);
TERRAIN_API void highlightEntities(IdArray ids);
TERRAIN_API void unhighlightEntities(IdArray ids);
// Highlighted and shown plainly in turn, 100 ms each, for about a second; plain at the end.
TERRAIN_API void blinkEntities(IdArray ids);
TERRAIN_API void blinkEntity(EntityId id);
// 1 when the entity is among those found in the pick square around the point (user coordinates).
TERRAIN_API int entityAtPoint(Point3 point, EntityId id);
// A new selection set of the entities (null when none of them is a live entity); the caller frees it.
TERRAIN_API void selectionFromIds(IdArray ids, host::SelectionSetName& set);
// The entities drawn over (under) everything else in their block, through the host's draw-order command run
// without echo.
TERRAIN_API void bringToFrontByCommand(IdArray ids);
TERRAIN_API void sendToBackByCommand(IdArray ids);
// The entity drawn over everything else in its block, with the draw order kept by the host meanwhile.
TERRAIN_API int bringToFront(EntityId id);
TERRAIN_API void refreshView();

} // namespace terrain
