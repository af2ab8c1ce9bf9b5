#pragma once
// The shell's own view changes: everything drawn in the window, or a window given by two corners.

#include "host/core/Status.h"
#include "host/geometry/Extents.h"

namespace shell {

// Room left around the drawing by zoomExtents, as a share of its size on each side.
inline constexpr double kExtentsMargin = 0.05;

// The world box of every model-space entity; empty for an empty drawing.
host::Extents3d drawingExtents();
// Shows the drawing's extents (with the margin) in the current view's direction; a drawing without extents keeps
// the view. An entity without size (one point) keeps the current view's height.
host::ErrorStatus zoomExtents();
// Shows the window with these world corners.
host::ErrorStatus zoomCorners(const host::Point3d& a, const host::Point3d& b);

} // namespace shell
