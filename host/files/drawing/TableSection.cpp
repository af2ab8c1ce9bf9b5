/*
 * Moves the symbol tables between a parsed file and the database. Reading a table marks the groups
 * the framework rebuilds as taken, ties the file's handle to the table, then fills a record for
 * each entry. A record the table already holds under that name is updated; otherwise the codec
 * makes one, reads it, and it is added. After each object, the groups nobody took are stored on it
 * as kept data. Writing emits the TABLE head with the record count, then one entry per record with
 * its name before the codec's fields, then ENDTAB.
 */
#include "host/files/drawing/TableSection.h"

#include "host/files/drawing/AttachedData.h"
#include "host/files/drawing/EntityFraming.h"
#include "host/files/dxf/DxfError.h"

#include <unordered_set>

namespace host::dxf {

namespace {

// The parts of a table's or entry's object that the framework writes itself.
void takeFrame(ObjectReader& reader)
{
    // Groups 5 and 330 are the handle and the owner, which the writer sets itself.
    FieldReader common = reader.common();
    common.take(5);
    common.take(330);
}

void takeTableFrame(ObjectReader& reader)
{
    takeFrame(reader);
    // The writer rebuilds the table name (2) and the record count (70 in AcDbSymbolTable).
    reader.common().take(2);
    reader.subclass("AcDbSymbolTable").take(70);
}

void keepWith(Database& database, ObjectId id, ObjectReader& reader)
{
    ObjectPtr<DbObject> object;
    // If the object cannot be opened for writing, the leftover groups are not stored. keptGroups
    // gets the object's existing kept data along with the reader.
    if (database.openObject(object, id, OpenMode::Write) == ErrorStatus::eOk)
        object->setKeptData(keptGroups({&reader}, object->keptData().get()));
}

} // namespace

void readSymbolTable(const DxfTable& table, const TableCodec& codec, ReadContext& context)
{
    Database& database = context.database();
    const ObjectId tableId = (database.*codec.tableId)();
    ObjectReader head(table.head);
    takeTableFrame(head);
    takeFileHandle(table.head, tableId, context);
    keepWith(database, tableId, head);

    // Ids of records filled from this table's entries. A standard record the database already had
    // is not an error when met first, but a second entry with the same name is.
    std::unordered_set<std::uint64_t> read;
    for (const DxfObject& entry : table.entries) {
        if (entry.type != codec.table)
            throw DxfError(entry.line,
                           "a " + std::string(entry.type) + " in the " + std::string(codec.table) + " table");
        ObjectReader reader(entry);
        takeFrame(reader);
        reader.subclass("AcDbSymbolTableRecord");
        FieldReader f = reader.subclass(codec.recordClass);
        const Tag* name = f.take(2);
        if (!name || name->value.empty())
            f.fail(name, "an entry without a name (group 2)");
        ObjectId id;
        {
            // The table is open only inside this block. The record is added while it is open, and
            // keepWith opens the record again afterwards.
            ObjectPtr<SymbolTable> records;
            f.check(database.openObject(records, tableId, OpenMode::Write), name, "the table");
            if (records->getAt(std::string(name->value), id) == ErrorStatus::eOk) {
                if (read.count(id.value))
                    f.fail(name, "the name \"" + std::string(name->value) + "\" is in the table twice");
                ObjectPtr<SymbolTableRecord> record;
                f.check(database.openObject(record, id, OpenMode::Write), name, "the record");
                codec.read(f, *record, context);
                readAttachedData(reader, *record, context);
            } else {
                // A new record is named and read before it is added to the table.
                std::unique_ptr<SymbolTableRecord> record = codec.make();
                f.check(record->setName(std::string(name->value)), name, "the name");
                codec.read(f, *record, context);
                readAttachedData(reader, *record, context);
                f.check(records->add(record, id), name, "the record");
            }
        }
        read.insert(id.value);
        takeFileHandle(entry, id, context);
        keepWith(database, id, reader);
    }
    // Records were added or changed, so names cached while reading this table are dropped.
    context.forgetNames();
}

DxfTable writeSymbolTable(const TableCodec& codec, WriteContext& context)
{
    const Database& database = context.database();
    const ObjectId tableId = (database.*codec.tableId)();
    const auto& records = static_cast<const SymbolTable&>(*database.peek(tableId));
    const std::vector<ObjectId> ids = records.recordIds();
    DxfTable table;
    ObjectBuilder head(context.doc(), "TABLE");
    head.text(2, codec.table).handle(records.handle()).owner(0).subclass("AcDbSymbolTable");
    // Group 70 is the number of records, matching the entries written below.
    head.integer(70, static_cast<std::int64_t>(ids.size()));
    table.head = context.finish(head, records);
    for (ObjectId id : ids) {
        const auto& record = static_cast<const SymbolTableRecord&>(*database.peek(id));
        ObjectBuilder entry(context.doc(), codec.table);
        context.start(entry, record, records.handle());
        entry.subclass("AcDbSymbolTableRecord").subclass(codec.recordClass).text(2, record.name());
        codec.write(record, entry, context);
        table.entries.push_back(context.finish(entry, record));
    }
    table.end = ObjectBuilder(context.doc(), "ENDTAB").build();
    return table;
}

} // namespace host::dxf
