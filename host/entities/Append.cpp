#include "host/entities/Append.h"

namespace host {

ErrorStatus appendEntity(BlockTableRecord& block, std::unique_ptr<Entity>& entity, ObjectId& id)
{
    if (entity == nullptr)
        return ErrorStatus::eNullEntityPointer;
    // Constructors cannot refuse: what they were given is checked here, before the drawing holds it.
    if (const ErrorStatus status = entity->checkGeometry(); status != ErrorStatus::eOk)
        return status;
    std::unique_ptr<DbObject> object(entity.release());
    const ErrorStatus status = block.appendObject(object, id);
    entity.reset(static_cast<Entity*>(object.release()));
    return status;
}

ErrorStatus appendToModelSpace(Database& database, std::unique_ptr<Entity>& entity, ObjectId& id)
{
    id = ObjectId();
    if (entity == nullptr)
        return ErrorStatus::eNullEntityPointer;
    ObjectPtr<BlockTable> table;
    if (const ErrorStatus status = database.openObject(table, database.blockTableId(), OpenMode::Write);
        status != ErrorStatus::eOk)
        return status;
    ObjectId modelSpaceId;
    if (const ErrorStatus status = table->getAt(kModelSpaceName, modelSpaceId); status != ErrorStatus::eOk)
        return status;
    ObjectPtr<BlockTableRecord> modelSpace;
    if (const ErrorStatus status = database.openObject(modelSpace, modelSpaceId, OpenMode::Write);
        status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = appendEntity(*modelSpace, entity, id); status != ErrorStatus::eOk)
        return status;
    return id.isNull() ? ErrorStatus::eNullObjectId : ErrorStatus::eOk;
}

} // namespace host
