/*
 * Sets the drawing's current layer, either directly by id or by name through useLayer. useLayer
 * looks the name up in the layer table, adds the layer when it is absent or switches it on, thaws
 * and unlocks it when present, and only then makes it current.
 */
#include "terrain/core/HostCallsLayers.h"

#include "host/database/LayerTable.h"
#include "terrain/core/HostCalls.h"

namespace terrain::detail {

namespace {

std::optional<EntityId> addLayer(const Drawing& drawing, const std::string& name)
{
    host::ObjectPtr<host::LayerTable> table;
    if (openAs(drawing, drawing.database().layerTableId(), table, host::OpenMode::Write) != host::ErrorStatus::eOk)
        return std::nullopt;
    auto layer = std::make_unique<host::LayerTableRecord>();
    EntityId id;
    // A name the record refuses, or a table that refuses the record, gives nothing and adds no
    // layer.
    if (layer->setName(name) != host::ErrorStatus::eOk || table->add(layer, id) != host::ErrorStatus::eOk)
        return std::nullopt;
    return id;
}

bool showLayer(const Drawing& drawing, EntityId id)
{
    host::ObjectPtr<host::LayerTableRecord> layer;
    if (openAs(drawing, id, layer, host::OpenMode::Write) != host::ErrorStatus::eOk)
        return false;
    // The && stops at the first refusal, so a layer that cannot be switched on keeps its frozen
    // and locked flags as they were.
    return layer->setIsOff(false) == host::ErrorStatus::eOk && layer->setIsFrozen(false) == host::ErrorStatus::eOk &&
           layer->setIsLocked(false) == host::ErrorStatus::eOk;
}

} // namespace

std::optional<EntityId> useLayer(const Drawing& drawing, const std::string& name)
{
    // Read before anything changes, so the caller can later restore it with setCurrentLayer.
    const EntityId previous = drawing.database().currentLayerId();
    std::optional<EntityId> layer = recordId(drawing, drawing.database().layerTableId(), name);
    // A found layer is shown; an absent one is added and layer takes the new id. Either step
    // failing gives nothing, and the current layer is left as it was.
    if (layer ? !showLayer(drawing, *layer) : !(layer = addLayer(drawing, name)))
        return std::nullopt;
    if (!setCurrentLayer(drawing, *layer))
        return std::nullopt;
    return previous;
}

bool setCurrentLayer(const Drawing& drawing, EntityId layer)
{
    return drawing.database().setCurrentLayerId(layer) == host::ErrorStatus::eOk;
}

} // namespace terrain::detail
