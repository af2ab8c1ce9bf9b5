#pragma once
// The plan box of a point list in the user coordinate system, shared by the services that report extents.

#include "terrain/core/Arrays.h"
#include "terrain/core/Drawing.h"

#include <optional>
#include <utility>

namespace terrain::detail {

// Corners (min x, min y, 0) and (max x, max y, 0) of the points taken in the current user system, given back in
// world coordinates; nothing for an empty list or one with a point outside the host's working range.
std::optional<std::pair<Point3, Point3>> userPlanExtents(const Drawing& drawing, const PointArray& worldPoints);

} // namespace terrain::detail
