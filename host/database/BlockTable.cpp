/*
 * Implements block records. A record keeps its members' ids in the order they were appended.
 * Objects appended before the record joins a database wait in pending_ until onAddedToDatabase
 * hands them to that database. Erasing a block first checks that every live member can be opened
 * for write, then onErasedChanged erases or unerases each member.
 */
#include "host/database/BlockTable.h"

#include "host/database/Database.h"

namespace host {

BlockTableRecord::BlockTableRecord() = default;
BlockTableRecord::BlockTableRecord(const BlockTableRecord& other)
    : SymbolTableRecord(other), origin_(other.origin_), entities_(other.entities_)
{}
BlockTableRecord::~BlockTableRecord() = default;

bool BlockTableRecord::isLayout() const
{
    // True only for the model-space and paper-space names, compared with sameSymbolName.
    return sameSymbolName(name(), kModelSpaceName) || sameSymbolName(name(), kPaperSpaceName);
}

ErrorStatus BlockTableRecord::appendObject(std::unique_ptr<DbObject>& object, ObjectId& id)
{
    // The checks run in order: null object, then the record's write state, then an object already
    // in a database.
    if (object == nullptr)
        return ErrorStatus::eNullEntityPointer;
    if (const ErrorStatus status = checkWrite(); status != ErrorStatus::eOk)
        return status;
    if (object->database() != nullptr)
        return ErrorStatus::eAlreadyInDb;
    // A record outside a database takes the object into pending_ and returns eOk with the null id;
    // the real id comes only in onAddedToDatabase.
    if (database() == nullptr) {
        pending_.push_back(std::move(object));
        id = ObjectId();
        return ErrorStatus::eOk;
    }
    // The record is the new object's owner. An id is recorded only on eOk, so a refused object
    // leaves entities_ unchanged.
    const ErrorStatus status = database()->addObject(object, this->id(), id);
    if (status == ErrorStatus::eOk)
        entities_.push_back(id);
    return status;
}

std::vector<ObjectId> BlockTableRecord::entityIds(bool includeErased) const
{
    std::vector<ObjectId> ids;
    if (database() == nullptr)
        return ids; // entities appended in memory have no ids yet
    // entities_ keeps erased members too; they are filtered out here through peek.
    for (ObjectId id : entities_)
        if (includeErased || !database()->peek(id)->isErased())
            ids.push_back(id);
    return ids;
}

void BlockTableRecord::onAddedToDatabase(Database& database)
{
    for (std::unique_ptr<DbObject>& object : pending_) {
        ObjectId id;
        // Only objects the database accepts get an id in entities_, and pending_ is emptied either
        // way.
        if (database.addObject(object, this->id(), id) == ErrorStatus::eOk)
            entities_.push_back(id);
    }
    pending_.clear();
}

ErrorStatus BlockTableRecord::canChangeErased(bool erasing)
{
    if (const ErrorStatus status = SymbolTableRecord::canChangeErased(erasing); status != ErrorStatus::eOk)
        return status;
    // Unerasing, or a record outside a database, needs no member check.
    if (!erasing || database() == nullptr)
        return ErrorStatus::eOk;
    // entityIds() skips erased members. The first live member that cannot be opened for write,
    // such as one held open elsewhere, stops the erase with that open's status.
    for (ObjectId id : entityIds()) {
        ObjectPtr<DbObject> member;
        if (const ErrorStatus status = database()->openObject(member, id, OpenMode::Write); status != ErrorStatus::eOk)
            return status;
    }
    return ErrorStatus::eOk;
}

void BlockTableRecord::onErasedChanged(bool erased)
{
    // This walks entities_, not entityIds(), so erased members are included, and the statuses of
    // the erase calls are ignored.
    for (ObjectId id : entities_)
        database()->erase(id, erased);
}

} // namespace host
