#pragma once
// The facade's calls on the drawing's symbol tables: records by name, layers and their flags, the current layer,
// linetypes loaded from files.

#include "host/database/LayerTable.h"
#include "terrain/core/Drawing.h"
#include "terrain/core/HostCalls.h"

#include <optional>
#include <string>
#include <vector>

namespace terrain::detail {

// The live records of a table, in table order.
std::vector<EntityId> recordIds(const Drawing& drawing, host::ObjectId table);
std::vector<std::string> recordNames(const Drawing& drawing, host::ObjectId table);
// The name of a symbol record of any table; nothing when it cannot be opened as one.
std::optional<std::string> recordName(const Drawing& drawing, EntityId record);
host::ErrorStatus eraseRecord(const Drawing& drawing, EntityId record);

// A new layer of that name with the given colour (the host's default when none), or nothing when the host refuses
// the name, the colour or the table.
std::optional<EntityId> addLayer(const Drawing& drawing, const std::string& name, std::optional<short> color = {});
// The layer of that name, added when absent.
std::optional<EntityId> layerAddedWhenAbsent(const Drawing& drawing, const std::string& name);

// Runs change(layer) with the layer of that name open for write: the status of the lookup or opening
// (eKeyNotFound for an absent name), or what change answers.
template <class Change>
host::ErrorStatus changeLayer(const Drawing& drawing, const std::string& name, Change change)
{
    const std::optional<EntityId> layer = recordId(drawing, drawing.database().layerTableId(), name);
    if (!layer)
        return host::ErrorStatus::eKeyNotFound;
    host::ObjectPtr<host::LayerTableRecord> record;
    if (const host::ErrorStatus status = openAs(drawing, *layer, record, host::OpenMode::Write);
        status != host::ErrorStatus::eOk)
        return status;
    return change(*record);
}

struct LayerFlags {
    bool off = false;
    bool frozen = false;
    bool locked = false;
};
std::optional<LayerFlags> layerFlags(const Drawing& drawing, EntityId layer);
// Switched on, thawed and unlocked.
host::ErrorStatus releaseLayer(const Drawing& drawing, const std::string& name);

EntityId currentLayer(const Drawing& drawing);
host::ErrorStatus makeCurrentLayer(const Drawing& drawing, EntityId layer);

// The host loads the linetype of that name from a linetype file it finds on its support path.
host::ErrorStatus loadLinetype(const std::string& name, const std::string& fileName);

} // namespace terrain::detail
