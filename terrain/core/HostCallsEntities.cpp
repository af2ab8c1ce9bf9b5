/*
 * Checks colour values, reads an entity's style and extents, copies properties, and makes copies,
 * exploded pieces and lines that it appends to model space. Reads go through readEntity with a
 * lambda on the opened entity. Batches go through appendAllToModelSpace, which runs atomically so
 * that one refused append undoes the ones before it.
 */
#include "terrain/core/HostCallsEntities.h"

#include "host/database/LinetypeTable.h"
#include "host/entities/EntityDefaults.h"
#include "host/entities/Line.h"
#include "terrain/core/HostCallsAtomic.h"

namespace terrain::detail {

using host::ErrorStatus;

std::optional<short> entityColorIndex(int index)
{
    // The whole inclusive range from kColorByBlock to kColorByLayer passes; any other value gives
    // nothing.
    if (index < host::kColorByBlock || index > host::kColorByLayer)
        return std::nullopt;
    return static_cast<short>(index);
}

std::optional<host::Color> fullColor(std::uint32_t rgb)
{
    // Only 24-bit values pass. For example, 0x12A0FF splits into red 0x12, green 0xA0 and blue
    // 0xFF, and each cast keeps the low byte of its shift.
    if (rgb > 0xFFFFFF)
        return std::nullopt;
    return host::Color::fromRgb(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                static_cast<std::uint8_t>(rgb));
}

std::optional<EntityStyle> entityStyle(const Drawing& drawing, EntityId id)
{
    return readEntity(drawing, id, [&](const host::Entity& e) -> std::optional<EntityStyle> {
        host::ObjectPtr<host::LinetypeTableRecord> linetype;
        // A linetype record that does not open makes the whole style nothing.
        if (openAs(drawing, e.linetypeId(), linetype) != ErrorStatus::eOk)
            return std::nullopt;
        return EntityStyle{e.colorIndex(), linetype->name(), e.lineweight()};
    });
}

ErrorStatus copyProperties(const Drawing& drawing, EntityId source, EntityId target)
{
    host::ObjectPtr<host::Entity> from;
    // The source stays open for read while the target is changed.
    if (const ErrorStatus status = openAs(drawing, source, from); status != ErrorStatus::eOk)
        return status;
    return changeEntity(drawing, target, [&](host::Entity& to) { return to.setPropertiesFrom(*from); });
}

std::optional<host::Extents3d> entityExtents(const Drawing& drawing, EntityId id)
{
    return readEntity(drawing, id, [](const host::Entity& e) -> std::optional<host::Extents3d> {
        host::Extents3d box;
        if (e.getGeomExtents(box) != ErrorStatus::eOk)
            return std::nullopt;
        return box;
    });
}

std::optional<std::unique_ptr<host::Entity>> transformedCopy(const Drawing& drawing, EntityId id,
                                                             const host::Matrix3d& transform)
{
    return readEntity(drawing, id, [&](const host::Entity& e) -> std::optional<std::unique_ptr<host::Entity>> {
        std::unique_ptr<host::Entity> made;
        if (e.getTransformedCopy(transform, made) != ErrorStatus::eOk)
            return std::nullopt;
        return made;
    });
}

std::optional<EntityId> appendTransformedCopy(const Drawing& drawing, EntityId id, const host::Matrix3d& transform)
{
    std::optional<std::unique_ptr<host::Entity>> copy = transformedCopy(drawing, id, transform);
    if (!copy)
        return std::nullopt;
    return appendToModelSpace(drawing, std::move(*copy));
}

std::optional<std::vector<EntityId>> explodeIntoModelSpace(const Drawing& drawing, EntityId id)
{
    std::vector<std::unique_ptr<host::Entity>> pieces;
    host::ObjectPtr<host::Entity> entity;
    if (openAs(drawing, id, entity) != ErrorStatus::eOk || entity->explode(pieces) != ErrorStatus::eOk)
        return std::nullopt;
    // The source is closed before its pieces are appended.
    entity.close();
    return appendAllToModelSpace(drawing, pieces);
}

std::optional<std::vector<EntityId>> appendAllToModelSpace(const Drawing& drawing,
                                                           std::vector<std::unique_ptr<host::Entity>>& entities)
{
    return atomically(drawing, [&]() -> std::optional<std::vector<EntityId>> {
        std::vector<EntityId> ids;
        // Each entity is moved out, so the caller's vector holds null pointers afterwards. The
        // first refusal returns nothing, and atomically aborts the transaction, undoing earlier
        // appends.
        for (std::unique_ptr<host::Entity>& entity : entities) {
            const std::optional<EntityId> appended = appendToModelSpace(drawing, std::move(entity));
            if (!appended)
                return std::nullopt;
            ids.push_back(*appended);
        }
        return ids;
    });
}

std::optional<EntityId> appendLine(const Drawing& drawing, const NewLine& line)
{
    // Points that are not finite are rejected before anything is made. The linetype name must be
    // found, with no fallback.
    if (!host::isFinite(line.start) || !host::isFinite(line.end))
        return std::nullopt;
    const std::optional<EntityId> linetype = recordId(drawing, drawing.database().linetypeTableId(), line.linetype);
    if (!linetype)
        return std::nullopt;
    auto made = std::make_unique<host::Line>(line.start, line.end);
    // Colour and lineweight are set only when given. Any refusal frees the line before it is
    // appended.
    if (made->setLinetype(*linetype) != ErrorStatus::eOk ||
        (line.color && made->setColor(*line.color) != ErrorStatus::eOk) ||
        (line.lineweight && made->setLineweight(*line.lineweight) != ErrorStatus::eOk))
        return std::nullopt;
    return appendToModelSpace(drawing, std::move(made));
}

} // namespace terrain::detail
