#pragma once
// Interactive drawing of a lightweight polyline, vertex by vertex, with the polyline drawn so far shown in the
// drawing. Besides picked points the user types keywords (ToolsConstants.h): a point by two picks, a point
// from two offset sides, square mode, an arc segment, repeated straight steps, undo, close. Enter ends the
// drawing and keeps what is drawn; cancel ends it and leaves the drawing as it was.

#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

namespace terrain {

// 1 and the polyline's id when one was made, 0 otherwise.
TERRAIN_API int drawPolyline(EntityId& id);
// The same with square mode on from the start, and closing square while it is on.
TERRAIN_API int drawSquaredPolyline(EntityId& id);

} // namespace terrain
