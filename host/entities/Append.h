#pragma once
// Appending new entities to a block definition or to the drawing's model space. Blocks hold database objects;
// only entities are appended to them, through these functions.

#include "host/database/BlockTable.h"
#include "host/database/Database.h"
#include "host/entities/Entity.h"

#include <memory>

namespace host {

// Takes the entity into the block (the record open for write, or not yet in a database); on success `entity`
// is emptied and, when the record is in a database, `id` is the entity's new id. An entity whose geometry fails
// its check (Entity::checkGeometry) is refused with that status and stays with the caller.
ErrorStatus appendEntity(BlockTableRecord& block, std::unique_ptr<Entity>& entity, ObjectId& id);

// Opens the block table and the model-space record for write, appends, closes both. eOk and the new id
// with `entity` emptied; otherwise the entity stays with the caller and the status says why (eNullObjectId
// when the append gave no id, the open status when model space is held open by someone else).
ErrorStatus appendToModelSpace(Database& database, std::unique_ptr<Entity>& entity, ObjectId& id);

// The same for callers holding a concrete kind.
template <class T>
ErrorStatus appendToModelSpace(Database& database, std::unique_ptr<T>& entity, ObjectId& id)
{
    std::unique_ptr<Entity> base(entity.release());
    const ErrorStatus status = appendToModelSpace(database, base, id);
    entity.reset(static_cast<T*>(base.release()));
    return status;
}

} // namespace host
