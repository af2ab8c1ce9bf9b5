#include "terrain/database/EntityKinds.h"

#include "host/entities/Arc.h"
#include "host/entities/Attribute.h"
#include "host/entities/AttributeDefinition.h"
#include "host/entities/BlockReference.h"
#include "host/entities/Circle.h"
#include "host/entities/Ellipse.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/entities/MText.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Polyline3d.h"
#include "host/entities/Ray.h"
#include "host/entities/Text.h"
#include "terrain/core/HostCallsEntities.h"
#include "terrain/core/Results.h"
#include "terrain/database/DatabaseConstants.h"

#include <cstring>

namespace terrain {

namespace {

// The entity opens for read and is one of the kinds.
template <class... Kinds>
int isOneOf(EntityId id)
{
    return detail::succeeded(detail::readEntity(detail::Drawing(), id, [](const host::Entity& e) {
                                 return ((dynamic_cast<const Kinds*>(&e) != nullptr) || ...) ? std::optional<bool>(true)
                                                                                             : std::nullopt;
                             }).has_value());
}

int hasTypeName(EntityId id, const char* name)
{
    return detail::succeeded(detail::readEntity(detail::Drawing(), id, [name](const host::Entity& e) {
                                 return std::strcmp(e.typeName(), name) == 0 ? std::optional<bool>(true) : std::nullopt;
                             }).has_value());
}

} // namespace

int isCurve(EntityId id) { return isOneOf<host::Curve>(id); }
int isLine(EntityId id) { return isOneOf<host::Line>(id); }
int isArc(EntityId id) { return isOneOf<host::Arc>(id); }
int isCircle(EntityId id) { return isOneOf<host::Circle>(id); }
int isHatch(EntityId id) { return hasTypeName(id, kHatchTypeName); }
int isLightweightPolyline(EntityId id) { return isOneOf<host::LightweightPolyline>(id); }
int is2dPolyline(EntityId id) { return isOneOf<host::Polyline2d>(id); }
int isAnyPolyline(EntityId id) { return isOneOf<host::LightweightPolyline, host::Polyline2d, host::Polyline3d>(id); }
int isBlockReference(EntityId id) { return isOneOf<host::BlockReference>(id); }
int isRegion(EntityId id) { return hasTypeName(id, kRegionTypeName); }
int isText(EntityId id)
{
    return isOneOf<host::Text, host::MText>(id) != 0 || hasTypeName(id, kFurtherTextTypeName) != 0 ? 1 : 0;
}
int isPoint(EntityId id) { return isOneOf<host::PointEntity>(id); }
int isEllipse(EntityId id) { return isOneOf<host::Ellipse>(id); }
int is3dPolyline(EntityId id) { return isOneOf<host::Polyline3d>(id); }
int isMText(EntityId id) { return isOneOf<host::MText>(id); }
int isAttributeDefinition(EntityId id) { return isOneOf<host::AttributeDefinition>(id); }
int isAttribute(EntityId id) { return isOneOf<host::Attribute>(id); }
int isRay(EntityId id) { return isOneOf<host::Ray>(id); }

} // namespace terrain
