#include "terrain/plan/Hatches.h"

#include "terrain/core/HostCallsAreas.h"
#include "terrain/core/HostCallsInput.h"
#include "terrain/core/Results.h"
#include "terrain/plan/PlanConstants.h"

#include <optional>
#include <vector>

namespace terrain {

using detail::Drawing;

namespace {

std::vector<EntityId> idsOf(const IdArray& ids) { return std::vector<EntityId>(ids.data(), ids.data() + ids.count()); }

std::optional<host::Color> indexColor(int index)
{
    if (index < 0 || index > 256)
        return std::nullopt;
    return host::Color::fromIndex(static_cast<short>(index));
}

std::optional<host::Color> colorValue(std::uint32_t rgb)
{
    if (rgb > kMaxColorValue)
        return std::nullopt;
    return host::Color::fromRgb(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                static_cast<std::uint8_t>(rgb));
}

// The common tail of every creation: the hatch appended, or 0 with the evaluation message when the host could not
// evaluate it.
int made(detail::NewHatch hatch, const std::optional<host::Color>& color, EntityId& id)
{
    id = EntityId();
    if (hatch.pattern.empty() || hatch.boundary.empty() || !color)
        return 0;
    hatch.color = *color;
    const detail::HatchMade result = detail::appendHatch(Drawing(), hatch);
    if (result.status == host::ErrorStatus::eHatchEvaluationFailed)
        detail::printMessage(kHatchEvaluationMessage);
    if (result.status != host::ErrorStatus::eOk)
        return 0;
    id = result.id;
    return 1;
}

detail::NewHatch patterned(std::vector<EntityId> boundary, const std::string& pattern, double scale, double angle,
                           int loopType)
{
    detail::NewHatch hatch;
    hatch.pattern = pattern;
    hatch.scale = scale;
    hatch.angle = angle;
    hatch.loopType = loopType;
    hatch.boundary = std::move(boundary);
    return hatch;
}

detail::NewHatch solid(EntityId boundary)
{
    detail::NewHatch hatch;
    hatch.pattern = kSolidFillPattern;
    hatch.loopType = host::kLoopExternal;
    if (!boundary.isNull())
        hatch.boundary = {boundary};
    return hatch;
}

int byCommand(const std::vector<EntityId>& boundary, bool asName, const std::optional<host::Color>& color, EntityId& id)
{
    id = EntityId();
    if (boundary.empty() || (asName && boundary.front().isNull()) || !color)
        return 0;
    return detail::deliver(
        detail::hatchByCommand(Drawing(), boundary, asName, *color, kHatchCommand, kHatchCommandOption), id);
}

} // namespace

int hatchByCommand(EntityId boundary, int colorIndex, EntityId& id)
{
    return byCommand({boundary}, true, indexColor(colorIndex), id);
}

int hatchIdsByCommand(const IdArray& boundaries, int colorIndex, EntityId& id)
{
    return byCommand(idsOf(boundaries), false, indexColor(colorIndex), id);
}

int hatchIdsByCommandColorValue(const IdArray& boundaries, std::uint32_t rgb, EntityId& id)
{
    return byCommand(idsOf(boundaries), false, colorValue(rgb), id);
}

int createHatch(EntityId boundary, const std::string& pattern, double scale, double angle, EntityId& id)
{
    return createHatchColored(boundary, pattern, kDefaultHatchColor, scale, angle, id);
}

int createHatchColored(EntityId boundary, const std::string& pattern, int colorIndex, double scale, double angle,
                       EntityId& id)
{
    return made(patterned({boundary}, pattern, scale, angle, host::kLoopExternal), indexColor(colorIndex), id);
}

int createHatchFromIds(const IdArray& boundaries, const std::string& pattern, double scale, double angle, EntityId& id)
{
    return made(patterned(idsOf(boundaries), pattern, scale, angle, host::kLoopDefault), indexColor(kDefaultHatchColor),
                id);
}

int createSolidHatch(EntityId boundary, int colorIndex, EntityId& id)
{
    return made(solid(boundary), indexColor(colorIndex), id);
}

int createSolidHatchColorValue(EntityId boundary, std::uint32_t rgb, EntityId& id)
{
    return made(solid(boundary), colorValue(rgb), id);
}
int hatchArea(EntityId hatch, double& area)
{
    area = 0.0;
    return detail::deliver(detail::hatchArea(Drawing(), hatch, kMinimumHatchArea), area);
}

int hatchBoundaryToEntities(EntityId hatch, IdArray& ids)
{
    ids.setCount(0);
    const std::optional<std::vector<EntityId>> made =
        detail::appendHatchBoundary(Drawing(), hatch, kHatchBoundaryLinetype);
    if (!made)
        return 0;
    for (const EntityId id : *made)
        ids.append(id);
    return 1;
}

int setHatchScale(EntityId hatch, double scale)
{
    return detail::succeeded(detail::setHatchScale(Drawing(), hatch, scale));
}

int hatchPatternName(EntityId hatch, std::string& name)
{
    name.clear();
    return detail::deliver(detail::hatchPatternName(Drawing(), hatch), name);
}

} // namespace terrain
