#pragma once
// Selecting a drawing's live model-space entities by mode, with the world plan points the mode needs and a filter.

#include "host/application/selection/SelectionFilter.h"
#include "host/database/Database.h"
#include "host/geometry/Vectors.h"

#include <vector>

namespace host {

enum class SelectionMode {
    Window,          // two corners: what lies wholly inside the box
    Crossing,        // two corners: what lies inside the box or crosses its edges
    WindowPolygon,   // what lies wholly inside the polygon
    CrossingPolygon, // what lies inside the polygon or crosses its edges
    Fence,           // what the open fence through the points crosses
    All,             // every entity
    Last,            // the last entity appended
};

// The entities in the order they were made ("Last": the one). Area, polygon and fence modes take only what can be
// seen: visible entities on layers that are neither off nor frozen; All and Last take any. Window modes need two
// points, polygon modes three and a fence two; with fewer (or points that are not finite) nothing is selected.
std::vector<ObjectId> selectEntities(Database& database, SelectionMode mode, const std::vector<Point2d>& points,
                                     const SelectionFilter& filter);

} // namespace host
