#include "terrain/core/HostCallsViews.h"

#include "host/application/Application.h"
#include "host/database/UcsTable.h"
#include "terrain/core/HostCalls.h"

namespace terrain::detail {

using host::ErrorStatus;
using host::ObjectPtr;
using host::OpenMode;

std::optional<std::vector<NamedUcs>> namedUcsRecords(const Drawing& drawing)
{
    ObjectPtr<host::UcsTable> table;
    if (openAs(drawing, drawing.database().ucsTableId(), table) != ErrorStatus::eOk)
        return std::nullopt;
    std::vector<NamedUcs> records;
    for (const host::ObjectId id : table->recordIds()) {
        ObjectPtr<host::UcsTableRecord> record;
        if (openAs(drawing, id, record) == ErrorStatus::eOk)
            records.push_back({record->name(), record->origin(), record->xAxis(), record->yAxis()});
    }
    return records;
}

namespace {

ErrorStatus setAxes(host::UcsTableRecord& record, const NamedUcs& ucs)
{
    ErrorStatus status = record.setOrigin(ucs.origin);
    if (status == ErrorStatus::eOk)
        status = record.setXAxis(ucs.xAxis);
    if (status == ErrorStatus::eOk)
        status = record.setYAxis(ucs.yAxis);
    return status;
}

} // namespace

ErrorStatus putNamedUcs(const Drawing& drawing, const NamedUcs& ucs)
{
    if (const std::optional<EntityId> id = recordId(drawing, drawing.database().ucsTableId(), ucs.name)) {
        ObjectPtr<host::UcsTableRecord> record;
        const ErrorStatus status = openAs(drawing, *id, record, OpenMode::Write);
        return status == ErrorStatus::eOk ? setAxes(*record, ucs) : status;
    }
    auto record = std::make_unique<host::UcsTableRecord>();
    if (const ErrorStatus status = record->setName(ucs.name); status != ErrorStatus::eOk)
        return status;
    setAxes(*record, ucs);
    ObjectPtr<host::UcsTable> table;
    if (const ErrorStatus status = openAs(drawing, drawing.database().ucsTableId(), table, OpenMode::Write);
        status != ErrorStatus::eOk)
        return status;
    host::ObjectId id;
    return table->add(record, id);
}

ErrorStatus eraseNamedUcs(const Drawing& drawing, const std::string& name)
{
    const std::optional<EntityId> id = recordId(drawing, drawing.database().ucsTableId(), name);
    return id ? drawing.database().erase(*id) : ErrorStatus::eKeyNotFound;
}

std::optional<NamedUcs> currentNamedUcs(const Drawing& drawing)
{
    ObjectPtr<host::UcsTableRecord> record;
    if (openAs(drawing, drawing.coordinates().currentUcsId(), record) != ErrorStatus::eOk)
        return std::nullopt;
    return NamedUcs{record->name(), record->origin(), record->xAxis(), record->yAxis()};
}

ErrorStatus makeViewCurrent(const host::ViewSettings& view) { return host::application().setCurrentView(view); }

host::Viewport drawingWindow() { return host::application().viewport(); }

} // namespace terrain::detail
