#pragma once
// A block reference cut by a closed boundary: copied whole when all of its extents lie inside the boundary, else
// taken apart into what it shows, each part kept, cut or erased as a source of its own.

#include "host/geometry/PreparedComposite.h"
#include "terrain/core/Drawing.h"

#include <optional>
#include <vector>

namespace terrain::detail {

// The entities made, in the order of the parts: the parts inside kept themselves, the pieces inside of the crossing
// ones (which are erased), nested references treated as the reference. Nothing, and nothing made, when the entity
// is no block reference that can be read and taken apart.
std::optional<std::vector<EntityId>> copyBlockKept(const Drawing& drawing, EntityId reference,
                                                   const host::PreparedComposite& boundary);

// Whether the plan of the box lies inside the boundary or on it: all of it, not only its corners.
bool boxInside(const host::Extents3d& box, const host::PreparedComposite& boundary);

} // namespace terrain::detail
