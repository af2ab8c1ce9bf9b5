#include "terrain/database/EntityCopies.h"

#include "terrain/core/HostCallsEntities.h"
#include "terrain/core/Results.h"

namespace terrain {

namespace {

int appendedCopy(EntityId id, const host::Matrix3d& transform, EntityId& copy)
{
    copy = EntityId();
    return detail::deliver(detail::appendTransformedCopy(detail::Drawing(), id, transform), copy);
}

} // namespace

int copyEntity(EntityId id, EntityId& copy) { return appendedCopy(id, host::Matrix3d::identity(), copy); }

int copyEntityMoved(EntityId id, Point3 displacement, EntityId& copy)
{
    const host::Vector3d move = toHost(displacement).asVector();
    if (!host::isFinite(move))
        return 0;
    return appendedCopy(id, host::Matrix3d::translation(move), copy);
}

int explodeToModelSpace(EntityId id, IdArray& pieces)
{
    pieces.setCount(0);
    const std::optional<std::vector<EntityId>> appended = detail::explodeIntoModelSpace(detail::Drawing(), id);
    if (!appended)
        return 0;
    for (EntityId piece : *appended)
        pieces.append(piece);
    return 1;
}

} // namespace terrain
