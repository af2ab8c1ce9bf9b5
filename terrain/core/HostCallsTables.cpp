/*
 * Works on the drawing's symbol tables. It lists a table's record ids and names, erases records,
 * adds layers or finds them by name, reads layer states and unlocks layers. It also sets the
 * current layer and loads linetypes. Objects are opened through openAs, for write only where they
 * are changed.
 */
#include "terrain/core/HostCallsTables.h"

#include "host/application/Application.h"

namespace terrain::detail {

using host::ErrorStatus;
using host::ObjectPtr;
using host::OpenMode;

std::vector<EntityId> recordIds(const Drawing& drawing, host::ObjectId table)
{
    ObjectPtr<host::SymbolTable> records;
    if (openAs(drawing, table, records) != ErrorStatus::eOk)
        return {};
    return records->recordIds();
}

std::vector<std::string> recordNames(const Drawing& drawing, host::ObjectId table)
{
    std::vector<std::string> names;
    // Records that cannot be opened are skipped, so names can be fewer than ids.
    for (EntityId id : recordIds(drawing, table))
        if (std::optional<std::string> name = recordName(drawing, id))
            names.push_back(*name);
    return names;
}

std::optional<std::string> recordName(const Drawing& drawing, EntityId record)
{
    ObjectPtr<host::SymbolTableRecord> opened;
    if (openAs(drawing, record, opened) != ErrorStatus::eOk)
        return std::nullopt;
    return opened->name();
}

ErrorStatus eraseRecord(const Drawing& drawing, EntityId record)
{
    ObjectPtr<host::SymbolTableRecord> opened;
    if (const ErrorStatus status = openAs(drawing, record, opened, OpenMode::Write); status != ErrorStatus::eOk)
        return status;
    return opened->erase();
}

std::optional<EntityId> addLayer(const Drawing& drawing, const std::string& name, std::optional<short> color)
{
    auto layer = std::make_unique<host::LayerTableRecord>();
    // The record is named and coloured in memory first, so a refused name or colour returns
    // nothing before the table is opened.
    if (layer->setName(name) != ErrorStatus::eOk || (color && layer->setColorIndex(*color) != ErrorStatus::eOk))
        return std::nullopt;
    ObjectPtr<host::LayerTable> table;
    EntityId id;
    if (openAs(drawing, drawing.database().layerTableId(), table, OpenMode::Write) != ErrorStatus::eOk ||
        table->add(layer, id) != ErrorStatus::eOk)
        return std::nullopt;
    return id;
}

std::optional<EntityId> layerAddedWhenAbsent(const Drawing& drawing, const std::string& name)
{
    // An existing layer is returned as it is. Otherwise a new one is added with addLayer's default
    // colour argument.
    if (const std::optional<EntityId> present = recordId(drawing, drawing.database().layerTableId(), name))
        return present;
    return addLayer(drawing, name);
}

std::optional<LayerFlags> layerFlags(const Drawing& drawing, EntityId layer)
{
    ObjectPtr<host::LayerTableRecord> record;
    if (openAs(drawing, layer, record) != ErrorStatus::eOk)
        return std::nullopt;
    // The three states are given in the order off, frozen, locked.
    return LayerFlags{record->isOff(), record->isFrozen(), record->isLocked()};
}

ErrorStatus releaseLayer(const Drawing& drawing, const std::string& name)
{
    // Only the status of setIsLocked is returned to changeLayer; the answers to setIsOff and
    // setIsFrozen are not checked.
    return changeLayer(drawing, name, [](host::LayerTableRecord& layer) {
        layer.setIsOff(false);
        layer.setIsFrozen(false);
        return layer.setIsLocked(false);
    });
}

EntityId currentLayer(const Drawing& drawing) { return drawing.database().currentLayerId(); }

ErrorStatus makeCurrentLayer(const Drawing& drawing, EntityId layer)
{
    return drawing.database().setCurrentLayerId(layer);
}

ErrorStatus loadLinetype(const std::string& name, const std::string& fileName)
{
    return host::application().loadLinetypes(name, fileName);
}

} // namespace terrain::detail
