#include "host/entities/DrawingCopy.h"

#include "host/database/LayerTable.h"
#include "host/database/LinetypeTable.h"
#include "host/database/TextStyleTable.h"
#include "host/entities/Append.h"
#include "host/entities/BlockReference.h"
#include "host/entities/MText.h"
#include "host/entities/Text.h"

#include <unordered_map>

namespace host {

namespace {

// The records of the source that the copies name, found or made in the target. The target's tables are opened for
// write before anything is copied, so that adding the missing records cannot fail half-way. A block a reference
// shows is the target's block of that name when it has one (its definition wins, as when a drawing is inserted);
// else a copy of the source's block, its own references taken over the same way.
class RecordTransfer {
public:
    RecordTransfer(Database& target, Database& source) : target_(target), source_(source) {}

    ErrorStatus open()
    {
        for (auto [table, id] :
             {std::pair{&layers_, target_.layerTableId()}, std::pair{&linetypes_, target_.linetypeTableId()},
              std::pair{&styles_, target_.textStyleTableId()}, std::pair{&blocks_, target_.blockTableId()}})
            if (const ErrorStatus status = target_.openObject(*table, id, OpenMode::Write); status != ErrorStatus::eOk)
                return status;
        return ErrorStatus::eOk;
    }

    // The target's block table, open for write.
    SymbolTable& blocks() { return *blocks_; }

    // The entity's references made the target's (the entity is a copy in memory).
    void retarget(Entity& copy)
    {
        copy.setLayer(layer(copy.layerId()));
        copy.setLinetype(linetype(copy.linetypeId()));
        if (auto* text = dynamic_cast<Text*>(&copy))
            text->setTextStyle(style(text->textStyle()));
        else if (auto* mtext = dynamic_cast<MText*>(&copy))
            mtext->setTextStyle(style(mtext->textStyle()));
        else if (auto* reference = dynamic_cast<BlockReference*>(&copy)) {
            reference->setBlockTableRecord(block(reference->blockTableRecord()));
            reference->updateAttributes([this](Attribute& attribute) { retarget(attribute); });
        }
    }

private:
    template <class Record, class Transform>
    ObjectId record(ObjectPtr<SymbolTable>& table, ObjectId sourceId, Transform adapt)
    {
        if (sourceId.isNull())
            return sourceId;
        if (const auto found = mapped_.find(sourceId.value); found != mapped_.end())
            return found->second;
        ObjectPtr<Record> original;
        if (source_.openObject(original, sourceId, OpenMode::Read) != ErrorStatus::eOk)
            return ObjectId();
        ObjectId id;
        if (table->getAt(original->name(), id) != ErrorStatus::eOk) {
            auto copy = std::make_unique<Record>(*original.get());
            original.close();
            adapt(*copy);
            table->add(copy, id);
        }
        mapped_.emplace(sourceId.value, id);
        return id;
    }

    ObjectId linetype(ObjectId id)
    {
        return record<LinetypeTableRecord>(linetypes_, id, [](LinetypeTableRecord&) {});
    }
    ObjectId style(ObjectId id)
    {
        return record<TextStyleTableRecord>(styles_, id, [](TextStyleTableRecord&) {});
    }
    ObjectId layer(ObjectId id)
    {
        return record<LayerTableRecord>(
            layers_, id, [this](LayerTableRecord& copy) { copy.setLinetypeId(linetype(copy.linetypeId())); });
    }

    ObjectId block(ObjectId sourceId);

    Database& target_;
    Database& source_;
    ObjectPtr<SymbolTable> layers_, linetypes_, styles_, blocks_;
    std::unordered_map<std::uint64_t, ObjectId> mapped_; // source record -> target record
};

// Copies of the entities that open, in memory; the first status that is not eOk when `all` must open.
ErrorStatus copiesOf(Database& source, const std::vector<ObjectId>& ids, bool all,
                     std::vector<std::unique_ptr<Entity>>& copies)
{
    for (ObjectId id : ids) {
        ObjectPtr<Entity> entity;
        if (const ErrorStatus status = source.openObject(entity, id, OpenMode::Read); status != ErrorStatus::eOk) {
            if (all)
                return status;
            continue;
        }
        copies.push_back(entity->clone());
    }
    return ErrorStatus::eOk;
}

// The copies into the block (not yet in a database, or open for write), their records taken into the target.
void appendCopies(BlockTableRecord& block, std::vector<std::unique_ptr<Entity>>& copies, RecordTransfer& records)
{
    for (std::unique_ptr<Entity>& copy : copies) {
        records.retarget(*copy);
        ObjectId ignored;
        appendEntity(block, copy, ignored);
    }
}

ObjectId RecordTransfer::block(ObjectId sourceId)
{
    if (const auto found = mapped_.find(sourceId.value); found != mapped_.end())
        return found->second;
    ObjectPtr<BlockTableRecord> original;
    if (source_.openObject(original, sourceId, OpenMode::Read) != ErrorStatus::eOk)
        return ObjectId();
    ObjectId id;
    if (blocks_->getAt(original->name(), id) != ErrorStatus::eOk) {
        auto copy = std::make_unique<BlockTableRecord>();
        copy->setName(original->name());
        copy->setOrigin(original->origin());
        const std::vector<ObjectId> members = original->entityIds();
        original.close();
        std::vector<std::unique_ptr<Entity>> copies;
        copiesOf(source_, members, false, copies);
        appendCopies(*copy, copies, *this);
        blocks_->add(copy, id);
    }
    mapped_.emplace(sourceId.value, id);
    return id;
}

Point3d originOf(Database& database, ObjectId block)
{
    ObjectPtr<BlockTableRecord> record;
    return database.openObject(record, block, OpenMode::Read) == ErrorStatus::eOk ? record->origin() : Point3d();
}

std::vector<ObjectId> entitiesOf(Database& database, ObjectId block)
{
    ObjectPtr<BlockTableRecord> record;
    return database.openObject(record, block, OpenMode::Read) == ErrorStatus::eOk ? record->entityIds()
                                                                                  : std::vector<ObjectId>();
}

} // namespace

ErrorStatus insertDrawingAsBlock(Database& target, Database& source, const std::string& name, ObjectId& blockId)
{
    blockId = ObjectId();
    if (name.empty())
        return ErrorStatus::eInvalidInput;
    RecordTransfer records(target, source);
    if (const ErrorStatus status = records.open(); status != ErrorStatus::eOk)
        return status;
    if (records.blocks().has(name))
        return ErrorStatus::eDuplicateRecordName;
    std::vector<std::unique_ptr<Entity>> copies;
    copiesOf(source, entitiesOf(source, source.modelSpaceId()), false, copies);
    auto block = std::make_unique<BlockTableRecord>();
    block->setName(name);
    block->setOrigin(originOf(source, source.modelSpaceId()));
    appendCopies(*block, copies, records);
    return records.blocks().add(block, blockId);
}

ErrorStatus writeBlockOut(Database& source, const std::vector<ObjectId>& ids, const Point3d& base,
                          std::unique_ptr<Database>& drawing)
{
    drawing.reset();
    if (ids.empty())
        return ErrorStatus::eInvalidInput;
    std::vector<std::unique_ptr<Entity>> copies;
    if (const ErrorStatus status = copiesOf(source, ids, true, copies); status != ErrorStatus::eOk)
        return status;
    auto made = std::make_unique<Database>();
    {
        RecordTransfer records(*made, source);
        ObjectPtr<BlockTableRecord> model;
        if (ErrorStatus status = records.open();
            status != ErrorStatus::eOk ||
            (status = made->openObject(model, made->modelSpaceId(), OpenMode::Write)) != ErrorStatus::eOk)
            return status;
        model->setOrigin(base);
        appendCopies(*model, copies, records);
    }
    drawing = std::move(made);
    return ErrorStatus::eOk;
}

} // namespace host
