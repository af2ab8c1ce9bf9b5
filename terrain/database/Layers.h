#pragma once
// The drawing's layers: names, ids, creation, colours and flags, the current layer, erasing and merging.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"
#include "terrain/core/TextList.h"

#include <string>

namespace terrain {

// Every layer's name in table order (`names` emptied first).
TERRAIN_API void layerNames(TextList& names);
// The layers that are not off (`ids` emptied first).
TERRAIN_API void layerIdsOn(IdArray& ids);
TERRAIN_API int layerExists(std::string name);
TERRAIN_API int layerId(std::string name, EntityId& id);
// Present: its id; absent: a new layer of that name.
TERRAIN_API int layerIdCreate(std::string name, EntityId& id);
// Present: its id, unchanged; absent: a new layer of that colour (1 to 255), or nothing when the colour is refused.
TERRAIN_API int layerCreateColored(std::string name, int colorIndex, EntityId& id);
TERRAIN_API int setLayerColor(std::string name, int colorIndex);
// Off, frozen and locked (each non-zero for set), all three or none: the current layer cannot be frozen.
TERRAIN_API int setLayerFlags(std::string name, int off, int frozen, int locked);
TERRAIN_API int setLayerOff(std::string name, int flag);
TERRAIN_API int layerFlags(std::string name, int& off, int& frozen, int& locked);
// Per name, 1 when the layer exists and is off, else 0 (`states` emptied first); the number of names.
TERRAIN_API int layerOffStates(TextList names, IntArray& states);
// `name` is the default layer name first.
TERRAIN_API int layerNameOf(EntityId layer, std::string& name);
// Absent: added and made current. Present: switched on, thawed and unlocked, and made current. `previous` is the
// layer that was current before.
TERRAIN_API int makeLayerCurrent(std::string name, EntityId& previous);
// Refused for layer "0", the current layer and a layer any entity still lies on.
TERRAIN_API int eraseLayer(std::string name);

// The drawing's entities on the layer (the name as it stands, never cut short; `ids` emptied first).
TERRAIN_API void entitiesOnLayer(std::string name, IdArray& ids);
TERRAIN_API void eraseEntitiesOnLayer(std::string name);
// The target (made when absent) becomes current; each other named layer is switched on, thawed and unlocked, its
// entities move to the target and its record is erased. A layer something else still lies on (a block's entity) is
// kept with what lies on it. 1 when at least one entity moved; 0 for an empty target or list.
TERRAIN_API int mergeLayers(TextList names, std::string target);

} // namespace terrain
