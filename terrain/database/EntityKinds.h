#pragma once
// Kind tests: 1 when the entity opens and is of the kind (its subkinds included), else 0.

#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

namespace terrain {

TERRAIN_API int isCurve(EntityId id);
TERRAIN_API int isLine(EntityId id);
TERRAIN_API int isArc(EntityId id);
TERRAIN_API int isCircle(EntityId id);
TERRAIN_API int isHatch(EntityId id);
TERRAIN_API int isLightweightPolyline(EntityId id);
TERRAIN_API int is2dPolyline(EntityId id);
// Lightweight, 2D or 3D.
TERRAIN_API int isAnyPolyline(EntityId id);
TERRAIN_API int isBlockReference(EntityId id);
TERRAIN_API int isRegion(EntityId id);
// Single-line or multi-line text, or an entity of the further text type (kFurtherTextTypeName).
TERRAIN_API int isText(EntityId id);
// The further kinds of the host.
TERRAIN_API int isPoint(EntityId id);
TERRAIN_API int isEllipse(EntityId id);
TERRAIN_API int is3dPolyline(EntityId id);
TERRAIN_API int isMText(EntityId id);
TERRAIN_API int isAttributeDefinition(EntityId id);
TERRAIN_API int isAttribute(EntityId id);
TERRAIN_API int isRay(EntityId id);

} // namespace terrain
