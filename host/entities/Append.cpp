#include "host/entities/Append.h"

#include "host/entities/BlockReference.h"

namespace host {

ErrorStatus appendEntity(BlockTableRecord& block, std::unique_ptr<Entity>& entity, ObjectId& id)
{
    if (entity == nullptr)
        return ErrorStatus::eNullEntityPointer;
    // Constructors cannot refuse: what they were given is checked here, before the drawing holds it.
    if (const ErrorStatus status = entity->checkGeometry(); status != ErrorStatus::eOk)
        return status;
    // A block may not show itself, at any depth.
    if (const auto* reference = dynamic_cast<const BlockReference*>(entity.get());
        reference != nullptr && block.database() != nullptr &&
        (reference->blockTableRecord() == block.id() ||
         blockShows(*block.database(), reference->blockTableRecord(), block.id())))
        return ErrorStatus::eSelfReference;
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
    // Model space is made with the drawing and can be neither renamed nor erased: no lookup by name is needed.
    const ObjectId modelSpaceId = database.modelSpaceId();
    ObjectPtr<BlockTableRecord> modelSpace;
    if (const ErrorStatus status = database.openObject(modelSpace, modelSpaceId, OpenMode::Write);
        status != ErrorStatus::eOk)
        return status;
    if (const ErrorStatus status = appendEntity(*modelSpace, entity, id); status != ErrorStatus::eOk)
        return status;
    return id.isNull() ? ErrorStatus::eNullObjectId : ErrorStatus::eOk;
}

} // namespace host
