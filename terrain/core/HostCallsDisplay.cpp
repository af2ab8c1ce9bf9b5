/*
 * Wraps the host application to run commands, redraw the view and change an entity's draw order in
 * its owning block.
 */
#include "terrain/core/HostCallsDisplay.h"

#include "host/application/Application.h"
#include "host/database/DrawOrderTable.h"
#include "terrain/core/HostCalls.h"

namespace terrain::detail {

bool runCommand(const host::ResultBuffer* command)
{
    // Only kNormal counts; any other result code gives false.
    return host::application().commands().run(command) == host::rt::kNormal;
}

void refreshView() { host::application().refreshView(); }

host::ErrorStatus moveToTop(const Drawing& drawing, EntityId id)
{
    host::ObjectId owner;
    {
        host::ObjectPtr<host::Entity> entity;
        if (const host::ErrorStatus status = openAs(drawing, id, entity); status != host::ErrorStatus::eOk)
            return status;
        // The owner is read and the entity closed before its block's draw-order table is looked up
        // and opened.
        owner = entity->ownerId();
    }
    host::ObjectId tableId;
    if (const host::ErrorStatus status = host::drawOrderTableOf(drawing.database(), owner, true, tableId);
        status != host::ErrorStatus::eOk)
        return status;
    host::ObjectPtr<host::DrawOrderTable> table;
    if (const host::ErrorStatus status = openAs(drawing, tableId, table, host::OpenMode::Write);
        status != host::ErrorStatus::eOk)
        return status;
    return table->moveToTop({id});
}

} // namespace terrain::detail
