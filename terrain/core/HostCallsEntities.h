#pragma once
// The facade's calls on entities as drawing objects: their common properties, extents, copies, explode and erase.

#include "host/entities/Color.h"
#include "host/entities/Entity.h"
#include "host/geometry/Extents.h"
#include "host/geometry/Matrix3d.h"
#include "terrain/core/Drawing.h"
#include "terrain/core/HostCalls.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace terrain::detail {

// Runs read(entity) with the entity open for read as a T; nothing when it cannot be opened so.
template <class T = host::Entity, class Read>
auto readEntity(const Drawing& drawing, EntityId id, Read read) -> decltype(read(std::declval<const T&>()))
{
    host::ObjectPtr<T> entity;
    if (openAs(drawing, id, entity) != host::ErrorStatus::eOk)
        return std::nullopt;
    return read(*entity);
}

// Runs change(entity) with the entity open for write as a T: the status of the opening, or what change answers.
template <class T = host::Entity, class Change>
host::ErrorStatus changeEntity(const Drawing& drawing, EntityId id, Change change)
{
    host::ObjectPtr<T> entity;
    if (const host::ErrorStatus status = openAs(drawing, id, entity, host::OpenMode::Write);
        status != host::ErrorStatus::eOk)
        return status;
    return change(*entity);
}

// A colour index as the host takes it (0 ByBlock to 256 ByLayer); an int beyond that range gives nothing, rather
// than wrapping into a valid index.
std::optional<short> entityColorIndex(int index);
// A full colour from 0x00RRGGBB; nothing for a larger value.
std::optional<host::Color> fullColor(std::uint32_t rgb);

// The common properties as a service reads them.
struct EntityStyle {
    short colorIndex = 0;
    std::string linetype;
    int lineweight = 0;
};
std::optional<EntityStyle> entityStyle(const Drawing& drawing, EntityId id);

// The target takes the source's layer, colour, linetype and its scale, lineweight and visibility.
host::ErrorStatus copyProperties(const Drawing& drawing, EntityId source, EntityId target);
std::optional<host::Extents3d> entityExtents(const Drawing& drawing, EntityId id);
// A copy of the entity through the transform, in memory; nothing when it cannot be opened or copied so.
std::optional<std::unique_ptr<host::Entity>> transformedCopy(const Drawing& drawing, EntityId id,
                                                             const host::Matrix3d& transform);
// A copy of the entity through the transform, appended to model space.
std::optional<EntityId> appendTransformedCopy(const Drawing& drawing, EntityId id, const host::Matrix3d& transform);
// The entity's explode pieces appended to model space, all of them or (when one is refused) none.
std::optional<std::vector<EntityId>> explodeIntoModelSpace(const Drawing& drawing, EntityId id);
// The entities appended to model space (taken from the list), all of them or (when one is refused) none.
std::optional<std::vector<EntityId>> appendAllToModelSpace(const Drawing& drawing,
                                                           std::vector<std::unique_ptr<host::Entity>>& entities);
// A new line with its properties set in memory (a linetype by name: it must be in the drawing), then appended.
struct NewLine {
    host::Point3d start;
    host::Point3d end;
    std::string linetype;
    std::optional<host::Color> color;
    std::optional<int> lineweight;
};
std::optional<EntityId> appendLine(const Drawing& drawing, const NewLine& line);

} // namespace terrain::detail
