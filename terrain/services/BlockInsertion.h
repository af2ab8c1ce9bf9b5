#pragma once
// Labelled symbols: block references inserted with attribute values taken from a table by tag, and the attribute
// values of an existing reference read or rewritten. Each answers the host status, 0 on success.

#include "terrain/core/Export.h"
#include "terrain/core/Values.h"
#include "terrain/services/AttributeValues.h"

#include <string>

namespace terrain {

// A reference to the definition placed in the block named `owner` (model space, for one), at position, with scale
// (s, s, 1) and rotation r; one attribute per non-constant attribute definition, with its tag's value from the table
// (empty when absent). Nothing is left in the drawing when a step fails.
TERRAIN_API int insertBlockInto(EntityId definition, const AttributeValues& values, std::string owner, Point3 position,
                                double s, double r, EntityId& id);
TERRAIN_API int insertBlockRef(EntityId definition, const AttributeValues& values, EntityId owner, Point3 position,
                               double s, double r, EntityId& id);
// The table emptied, then filled with each attribute's tag and text.
TERRAIN_API int readAttributeValues(EntityId reference, AttributeValues& values);
// Each attribute takes its tag's value from the table (an absent tag empties it); 3 when the entity is not a block
// reference.
TERRAIN_API int writeAttributeValues(EntityId reference, const AttributeValues& values);

} // namespace terrain
