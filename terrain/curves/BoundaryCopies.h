#pragma once
// The copy service of a whole selection, for entities already selected: the polygon that selects them, and what is
// made of each of them in selection order.

#include "terrain/core/Drawing.h"

#include <optional>
#include <vector>

namespace terrain::detail {

// A polygon (world coordinates, z 0) holding the boundary's whole region, its outward arcs enclosed: selecting what
// lies inside or crosses it finds every entity inside or crossing the boundary. Nothing when the boundary cannot be
// read or is not closed.
std::optional<std::vector<Point3>> selectionPolygon(const Drawing& drawing, EntityId boundary);

// For each selected entity, with the progress meter: the boundary itself and polylines coinciding with it are
// skipped; lines, arcs, circles and polylines of the three kinds give their parts inside (or along) the boundary,
// or a whole copy when they lie inside; block references are copied or taken apart (copyBlockKept); every other
// kind is copied whole. The ids made, in order; nothing when the
// boundary cannot be read.
std::optional<std::vector<EntityId>> copySelectedInside(const Drawing& drawing, EntityId boundary,
                                                        const std::vector<EntityId>& selected);

} // namespace terrain::detail
