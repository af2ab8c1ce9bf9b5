#pragma once
// The view: zooming to an entity or a window, the current view as a view record, and where a drawing point shows
// in the drawing window's pixels.

#include "host/database/ViewTable.h"
#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

namespace terrain {

// Centres the view on the entity's extents, as large as they are times the scale (a scale that is not positive
// counts as 1), then redraws the entity with the mode (1 draw, 2 undraw, 3 highlight, 4 unhighlight). 1 when the
// view was set; 0 (the view unchanged) for an entity without extents or of no size.
TERRAIN_API int zoomToEntity(EntityId id, int redrawMode, double scale);
// Shows the window of that width and height around the centre (user coordinates); the drawing window keeps its
// shape, so it shows at least that much. 1 when the view was set, 0 for a window of no size or numbers that are
// not finite.
TERRAIN_API int zoomWindow(const Point3& centre, double width, double height);
// Fills the record from the current view settings: the four flags, clip distances, centre (display
// coordinates), twist, target (world), view direction (world), height, lens length and the module's fixed width.
// 1 when filled; 0 when the record is in a drawing and not open for write.
TERRAIN_API int currentView(host::ViewTableRecord& view);
// The drawing window's pixel (column from the left, row from the top) that shows the point (world); 1, or 0 when
// the point lies so far outside the window that its pixel is no int.
TERRAIN_API int pointToPixels(const Point3& point, int& column, int& row);

} // namespace terrain
