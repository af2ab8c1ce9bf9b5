#pragma once
// Host selections as id lists. Every function empties `ids` first and appends, in selection order, the id of every
// selected entity. Points are in user coordinates.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"

#include <string>

namespace terrain {

// The default prompt, then the user selects; 1 when any id came back.
TERRAIN_API int selectWithDefaultPrompt(IdArray& ids);
// The prompt (the default one when empty), then the user selects; 1 when any id came back.
TERRAIN_API int selectWithPrompt(std::string prompt, IdArray& ids);
// The area mode in the square of the pick half-size around c; 1 when any id came back.
TERRAIN_API int selectAroundPoint(Point3 c, IdArray& ids);
// The area mode between two corners, made (min x, min y, 0) and (max x, max y, 0) in the caller's points too.
TERRAIN_API void selectBetween(Point3& p1, Point3& p2, IdArray& ids);
TERRAIN_API void selectBetweenOnLayer(Point3& p1, Point3& p2, std::string layer, IdArray& ids);
// Only entities with extended data of the application.
TERRAIN_API void selectBetweenWithData(Point3& p1, Point3& p2, std::string application, IdArray& ids);
// Inside or crossing the polygon; when that finds nothing, crossing the fence along the same points. An empty list
// selects nothing.
TERRAIN_API void selectCrossingPolygon(PointArray points, IdArray& ids);
// Wholly inside the polygon.
TERRAIN_API void selectInPolygon(PointArray points, IdArray& ids);
// The caller's polygon mode.
TERRAIN_API void selectPolygonWithMode(PointArray points, std::string mode, IdArray& ids);
// The whole drawing on a layer (given by id or name), or of a type on a layer: 1 when the host selected something.
TERRAIN_API int selectOnLayerOf(EntityId layer, IdArray& ids);
TERRAIN_API int selectOnLayer(std::string layer, IdArray& ids);
TERRAIN_API int selectTypeOnLayer(std::string type, std::string layer, IdArray& ids);

} // namespace terrain
