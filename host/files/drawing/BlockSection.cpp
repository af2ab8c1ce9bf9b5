/*
 * Reads each BLOCK, its entities and its ENDBLK into a block table record, and writes every record
 * back the same way. readBlock takes the frame tags of BLOCK and ENDBLK and finds the record by
 * name, creating one when needed. It sets the origin unless the record is a layout, reads the
 * entities through readEntities, and then stores the groups it did not take on the record.
 * readEntities appends each entity to the given block, or to paper space when it is flagged so.
 * writeBlocks leaves out the entities of records flagged as layouts; writeLayoutEntities writes
 * those of model space and paper space.
 */
#include "host/files/drawing/BlockSection.h"

#include "host/database/BlockTable.h"
#include "host/entities/Append.h"
#include "host/files/drawing/EntityFraming.h"
#include "host/files/drawing/ObjectReader.h"
#include "host/files/dxf/DxfError.h"

namespace host::dxf {

namespace {

constexpr int kAnonymousBlock = 1;
constexpr int kHasAttributes = 2;
constexpr std::string_view kPaperSpacePrefix = "*Paper_Space";

bool isPaperLayout(std::string_view name)
{
    // The match is on the prefix as judged by sameSymbolName, so "*Paper_Space0" counts as a paper
    // layout too.
    return name.size() >= kPaperSpacePrefix.size() &&
           sameSymbolName(std::string(name.substr(0, kPaperSpacePrefix.size())), std::string(kPaperSpacePrefix));
}

// A record counts as a layout by its own flag or by a paper-space name, even when the flag is not
// set.
bool isLayout(const BlockTableRecord& record) { return record.isLayout() || isPaperLayout(record.name()); }

// The flags of a block the host can tell: anonymous (a name of "*" that is no layout), with attribute definitions.
int blockFlags(const BlockTableRecord& record, const Database& database)
{
    // For example, "*U3" gets flag 1, while "*Paper_Space1" gets 0 because it is a layout.
    int flags = !record.name().empty() && record.name().front() == '*' && !isLayout(record) ? kAnonymousBlock : 0;
    // A single ATTDEF among the entities sets flag 2, so the result lies in the range 0 to 3.
    for (ObjectId id : record.entityIds())
        if (std::string_view(database.peek(id)->typeName()) == "ATTDEF")
            flags |= kHasAttributes;
    return flags;
}

// The frame of a BLOCK or ENDBLK: owner, layer and paper-space flag are written anew; the handle is kept.
void takeBlockFrame(ObjectReader& reader)
{
    FieldReader common = reader.common();
    common.take(330);
    FieldReader entity = reader.subclass("AcDbEntity");
    entity.take(67);
    entity.take(8);
    // The layer is checked against the "0" that writing always gives, so only a different layer is
    // kept.
    entity.keepExactText(8, "0");
}

ObjectId recordFor(std::string_view name, const Tag& where, ReadContext& context, bool recordsExpected)
{
    // A block the context already knows is reused; only an unknown name creates a new record.
    if (const ObjectId id = context.block(name); !id.isNull())
        return id;
    Database& database = context.database();
    auto record = std::make_unique<BlockTableRecord>();
    ObjectPtr<SymbolTable> table;
    ObjectId id;
    if (record->setName(std::string(name)) != ErrorStatus::eOk ||
        database.openObject(table, database.blockTableId(), OpenMode::Write) != ErrorStatus::eOk ||
        table->add(record, id) != ErrorStatus::eOk)
        throw DxfError(where.line + 1, "BLOCK: the block \"" + std::string(name) + "\" cannot be made");
    if (recordsExpected)
        context.notes().add(where.line, "the block \"" + std::string(name) +
                                            "\" has no entry in the BLOCK_RECORD table; one was made");
    // Called after the block table has changed.
    context.forgetNames();
    return id;
}

} // namespace

void readEntities(const std::vector<DxfObject>& entities, ObjectId block, ReadContext& context, bool paperSpaceByFlag)
{
    Database& database = context.database();
    // Each target record is opened for write at most once and stays open for the whole loop: slot
    // 0 is the block, slot 1 is paper space.
    ObjectPtr<BlockTableRecord> records[2];
    const ObjectId targets[2] = {block, database.paperSpaceId()};
    for (const DxfObject& object : entities) {
        EntityRead read = readEntity(object, context);
        // Paper space is chosen only when the caller allows it and the entity carries the flag.
        const int target = paperSpaceByFlag && read.paperSpace ? 1 : 0;
        if (!records[target] &&
            database.openObject(records[target], targets[target], OpenMode::Write) != ErrorStatus::eOk)
            throw DxfError(object.line, "the block of " + std::string(object.type) + " cannot be opened");
        const std::uint64_t owner = object.owner();
        // A foreign owner only produces a note; the entity still goes into the target block.
        if (owner != 0 && owner != records[target]->handle() && database.idOfHandle(owner).isNull())
            context.notes().add(object.line, std::string(object.type) +
                                                 ": its owner (330) is no object of the file; its block was taken");
        ObjectId id;
        const ErrorStatus status = appendEntity(*records[target], read.entity, id);
        if (status != ErrorStatus::eOk)
            throw DxfError(object.line,
                           std::string(object.type) + ": the host refuses to append it (" + statusName(status) + ")");
        // File handles are taken from the entity as it is now held in the database.
        takeFileHandles(object, static_cast<const Entity&>(*database.peek(id)), id, context);
    }
}

void readBlock(const DxfBlock& block, ReadContext& context, bool recordsExpected)
{
    ObjectReader begin(block.begin);
    takeBlockFrame(begin);
    FieldReader f = begin.subclass("AcDbBlockBegin");
    const Tag* name = f.take(2);
    if (!name || name->value.empty())
        f.fail(name, "a block without a name (group 2)");
    const ObjectId id = recordFor(name->value, *name, context, recordsExpected);
    Database& database = context.database();
    {
        ObjectPtr<BlockTableRecord> record;
        f.check(database.openObject(record, id, OpenMode::Write), name, "the block record");
        f.take(3);
        // Group 3 is kept only when it differs from the record's name.
        f.keepExactText(3, record->name());
        const Point3d base = f.point(10);
        // A layout's base is the drawing's insertion base ($INSBASE), not its BLOCK's.
        if (!isLayout(*record)) {
            record->setOrigin(base);
        } else {
            // A layout's base is not stored on the record, so a nonzero file base is kept, since
            // writing gives zeros.
            f.keepExact(10, 0.0);
            f.keepExact(20, 0.0);
            f.keepExact(30, 0.0);
        }
        // A path in group 1 refers to an external drawing; it is kept and noted but never loaded.
        if (const Tag* path = f.take(1); path && !path->value.empty()) {
            f.keepExactText(1, "");
            context.notes().add(path->line, "the block \"" + record->name() + "\" refers to the drawing \"" +
                                                std::string(path->value) + "\", which is not read");
        }
    }
    readEntities(block.entities, id, context, false);
    ObjectReader end(block.end);
    takeBlockFrame(end);
    ObjectPtr<BlockTableRecord> record;
    // The record is reopened after its entities have been read, so that blockFlags sees them; an
    // ATTDEF read just before yields flag 2.
    f.check(database.openObject(record, id, OpenMode::Write), name, "the block record");
    f.integer(70, 0);
    // The file's 70 is kept only when it differs from the flags the host computes.
    f.keepExactInteger(70, blockFlags(*record, database));
    // The leftovers of BLOCK and ENDBLK are merged into the kept data the record already holds.
    record->setKeptData(keptGroups({&begin, &end}, record->keptData().get()));
}

std::vector<DxfBlock> writeBlocks(WriteContext& context)
{
    const Database& database = context.database();
    const auto& table = static_cast<const SymbolTable&>(*database.peek(database.blockTableId()));
    std::vector<DxfBlock> blocks;
    for (ObjectId id : table.recordIds()) {
        const auto& record = static_cast<const BlockTableRecord&>(*database.peek(id));
        const bool layout = isLayout(record);
        const bool paper = isPaperLayout(record.name());
        DxfBlock block;
        ObjectBuilder begin(context.doc(), "BLOCK");
        // BLOCK and ENDBLK each get their own handle, derived from the record, and both are owned
        // by it.
        begin.handle(context.partHandle(record, "BLOCK")).owner(record.handle()).subclass("AcDbEntity");
        if (paper)
            begin.integer(67, 1);
        begin.text(8, "0").subclass("AcDbBlockBegin").text(2, record.name()).integer(70, blockFlags(record, database));
        // Layouts always write a zero base.
        fields::point(begin, 10, layout ? Point3d() : record.origin());
        begin.text(3, record.name()).text(1, "");
        block.begin = context.finish(begin, record);
        // Only a record's own layout flag leaves its entities out here.
        if (!record.isLayout())
            for (ObjectId entity : record.entityIds())
                block.entities.push_back(
                    writeEntity(static_cast<const Entity&>(*database.peek(entity)), record.handle(), paper, context));
        ObjectBuilder end(context.doc(), "ENDBLK");
        end.handle(context.partHandle(record, "ENDBLK")).owner(record.handle()).subclass("AcDbEntity");
        if (paper)
            end.integer(67, 1);
        end.text(8, "0").subclass("AcDbBlockEnd");
        block.end = context.finish(end, record);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<DxfObject> writeLayoutEntities(WriteContext& context)
{
    const Database& database = context.database();
    std::vector<DxfObject> out;
    // Model space is written first, then paper space; only paper-space entities are flagged 67.
    for (const ObjectId layout : {database.modelSpaceId(), database.paperSpaceId()}) {
        const auto& record = static_cast<const BlockTableRecord&>(*database.peek(layout));
        for (ObjectId id : record.entityIds())
            out.push_back(writeEntity(static_cast<const Entity&>(*database.peek(id)), record.handle(),
                                      layout == database.paperSpaceId(), context));
    }
    return out;
}

} // namespace host::dxf
