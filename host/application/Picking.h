#pragma once
// What a pick in the drawing window takes: the model-space entity nearest the picked pixel within the pick box.
// Curves count by their own geometry (exact in the view's plane), everything else by its extents.

#include "host/application/Viewport.h"
#include "host/database/Database.h"

namespace host {

// The null id when no live, visible entity lies within `aperture` pixels of the pixel.
ObjectId entityAtPixel(Database& database, const Viewport& window, const Point2d& pixel, double aperture);

} // namespace host
