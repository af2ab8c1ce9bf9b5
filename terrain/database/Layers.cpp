/*
 * Each service builds a detail::Drawing for its own work, finds layers by name in the layer table
 * through layerNamed, and turns the outcome into 1 or 0 through detail::succeeded or
 * detail::deliver. Record changes go through detail::changeLayer, and steps that must hold
 * together (the three flags, a layer made current) run inside detail::atomically. Entity queries
 * share entitiesOn, a whole-drawing selection filtered by layer name. mergeLayers chains the
 * others: it creates and activates the target, releases each source layer, moves its entities and
 * erases its record.
 */
#include "terrain/database/Layers.h"

#include "terrain/core/HostCallsAtomic.h"
#include "terrain/core/HostCallsEntities.h"
#include "terrain/core/HostCallsSelection.h"
#include "terrain/core/HostCallsTables.h"
#include "terrain/core/ModuleConstants.h"
#include "terrain/core/Results.h"
#include "terrain/database/DatabaseConstants.h"

#include <limits>

namespace terrain {

using detail::Drawing;
using host::ErrorStatus;

namespace {

std::optional<EntityId> layerNamed(const Drawing& drawing, const std::string& name)
{
    return detail::recordId(drawing, drawing.database().layerTableId(), name);
}

// A layer colour as the host takes it; an int beyond a short must not wrap into a valid one.
std::optional<short> layerColor(int index)
{
    // The range is checked before the cast: 70000 would otherwise cast to 4464 and reach the host
    // as an ordinary index, while here it gives nothing and the caller returns 0.
    if (index < std::numeric_limits<short>::min() || index > std::numeric_limits<short>::max())
        return std::nullopt;
    return static_cast<short>(index);
}

// The model-space entities on the layer: the whole drawing filtered by its name.
std::vector<EntityId> entitiesOn(const std::string& name)
{
    detail::SelectionFilterSpec filter;
    filter.layer = name;
    // Only the filter's layer field is set, so every entity the whole-drawing selection finds on
    // that layer name is returned.
    return detail::selectWithoutPoints(kWholeDrawingMode, filter).ids;
}

} // namespace

void layerNames(TextList& names)
{
    names.removeAll();
    const Drawing drawing;
    for (const std::string& name : detail::recordNames(drawing, drawing.database().layerTableId()))
        names.add(name);
}

void layerIdsOn(IdArray& ids)
{
    ids.setCount(0);
    const Drawing drawing;
    // A layer whose flags cannot be read is left out, as is one that is off.
    for (EntityId id : detail::recordIds(drawing, drawing.database().layerTableId()))
        if (const std::optional<detail::LayerFlags> flags = detail::layerFlags(drawing, id); flags && !flags->off)
            ids.append(id);
}

int layerExists(std::string name) { return detail::succeeded(layerNamed(Drawing(), name).has_value()); }

int layerId(std::string name, EntityId& id) { return detail::deliver(layerNamed(Drawing(), name), id); }

int layerIdCreate(std::string name, EntityId& id)
{
    return detail::deliver(detail::layerAddedWhenAbsent(Drawing(), name), id);
}

// An existing layer is returned before the colour is checked, so a present name gives 1 even for
// an out-of-range index, and its colour stays unchanged.
int layerCreateColored(std::string name, int colorIndex, EntityId& id)
{
    const Drawing drawing;
    if (const std::optional<EntityId> present = layerNamed(drawing, name))
        return detail::deliver(present, id);
    const std::optional<short> color = layerColor(colorIndex);
    return color ? detail::deliver(detail::addLayer(drawing, name, color), id) : 0;
}

int setLayerColor(std::string name, int colorIndex)
{
    const std::optional<short> color = layerColor(colorIndex);
    if (!color)
        return 0;
    return detail::succeeded(detail::changeLayer(
        Drawing(), name, [&](host::LayerTableRecord& layer) { return layer.setColorIndex(*color); }));
}

int setLayerFlags(std::string name, int off, int frozen, int locked)
{
    const Drawing drawing;
    // The three setters run in order and stop at the first refused status; detail::atomically
    // wraps them so a refusal, such as freezing the current layer, leaves none of the three
    // applied.
    return detail::succeeded(detail::atomically(drawing, [&] {
        return detail::changeLayer(drawing, name, [&](host::LayerTableRecord& layer) {
            ErrorStatus status = layer.setIsOff(off != 0);
            if (status == ErrorStatus::eOk)
                status = layer.setIsFrozen(frozen != 0);
            return status == ErrorStatus::eOk ? layer.setIsLocked(locked != 0) : status;
        });
    }));
}

int setLayerOff(std::string name, int flag)
{
    return detail::succeeded(
        detail::changeLayer(Drawing(), name, [&](host::LayerTableRecord& layer) { return layer.setIsOff(flag != 0); }));
}

int layerFlags(std::string name, int& off, int& frozen, int& locked)
{
    const Drawing drawing;
    const std::optional<EntityId> layer = layerNamed(drawing, name);
    // An absent layer and unreadable flags both give 0 and leave the three outputs untouched.
    const std::optional<detail::LayerFlags> flags = layer ? detail::layerFlags(drawing, *layer) : std::nullopt;
    if (!flags)
        return 0;
    off = flags->off ? 1 : 0;
    frozen = flags->frozen ? 1 : 0;
    locked = flags->locked ? 1 : 0;
    return 1;
}

int layerOffStates(TextList names, IntArray& states)
{
    states.setCount(0);
    const Drawing drawing;
    for (int i = 0; i < names.count(); ++i) {
        const std::optional<EntityId> layer = layerNamed(drawing, names.at(i));
        const std::optional<detail::LayerFlags> flags = layer ? detail::layerFlags(drawing, *layer) : std::nullopt;
        // An absent name counts as on (0), so `states` always ends with one entry per name.
        states.append(flags && flags->off ? 1 : 0);
    }
    return names.count();
}

int layerNameOf(EntityId layer, std::string& name)
{
    name = kDefaultLayerName;
    const Drawing drawing;
    // The flags lookup confirms the id is a layer before recordName is asked for its name.
    if (!detail::layerFlags(drawing, layer))
        return 0; // not a layer
    return detail::deliver(detail::recordName(drawing, layer), name);
}

int makeLayerCurrent(std::string name, EntityId& previous)
{
    const Drawing drawing;
    // This is read before anything changes, so `previous` is set even when the switch fails.
    previous = detail::currentLayer(drawing);
    return detail::succeeded(detail::atomically(drawing, [&] {
        const std::optional<EntityId> layer = detail::layerAddedWhenAbsent(drawing, name);
        if (!layer)
            return ErrorStatus::eInvalidInput;
        // Thawed before it is made current: the host refuses a frozen current layer.
        if (const ErrorStatus status = detail::releaseLayer(drawing, name); status != ErrorStatus::eOk)
            return status;
        return detail::makeCurrentLayer(drawing, *layer);
    }));
}

int eraseLayer(std::string name)
{
    const Drawing drawing;
    const std::optional<EntityId> layer = layerNamed(drawing, name);
    return detail::succeeded(layer && detail::eraseRecord(drawing, *layer) == ErrorStatus::eOk);
}

void entitiesOnLayer(std::string name, IdArray& ids)
{
    ids.setCount(0);
    for (EntityId id : entitiesOn(name))
        ids.append(id);
}

void eraseEntitiesOnLayer(std::string name)
{
    const Drawing drawing;
    // Each erase outcome is ignored, so an entity that cannot be erased stays and the rest are
    // still erased.
    for (EntityId id : entitiesOn(name))
        detail::eraseEntity(drawing, id);
}

int mergeLayers(TextList names, std::string target)
{
    if (target.empty() || names.isEmpty())
        return 0;
    const Drawing drawing;
    const std::optional<EntityId> targetId = detail::layerAddedWhenAbsent(drawing, target);
    // The target is made current first, so no source layer is current when its record is erased
    // below.
    if (!targetId || detail::makeCurrentLayer(drawing, *targetId) != ErrorStatus::eOk)
        return 0;
    bool moved = false;
    for (int i = 0; i < names.count(); ++i) {
        const std::optional<EntityId> layer = layerNamed(drawing, names.at(i));
        // Absent names, the target itself and layers that cannot be released are skipped and keep
        // their entities.
        if (!layer || *layer == *targetId || detail::releaseLayer(drawing, names.at(i)) != ErrorStatus::eOk)
            continue;
        for (EntityId id : entitiesOn(names.at(i)))
            moved = detail::changeEntity(drawing, id, [&](host::Entity& e) { return e.setLayer(*targetId); }) ==
                        ErrorStatus::eOk ||
                    moved;
        // The host refuses to erase a layer anything still lies on, so nothing is left on an erased layer.
        detail::eraseRecord(drawing, *layer);
    }
    // Source records erased with nothing on them still give 0, since only a moved entity counts.
    return detail::succeeded(moved);
}

} // namespace terrain
