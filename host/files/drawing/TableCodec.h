#pragma once
// The codecs of the symbol tables the host keeps (linetypes, layers, text styles, views, user coordinate systems,
// registered applications, block records): how a table entry is read into a host record and written from one.
// Name, handle, owner and kept groups are the framework's (SymbolTables.h); a codec reads and writes the fields of
// its record's subclass.

#include "host/database/Database.h"
#include "host/database/SymbolTable.h"
#include "host/files/drawing/ObjectReader.h"
#include "host/files/drawing/ReadContext.h"
#include "host/files/drawing/WriteContext.h"

#include <memory>
#include <string_view>
#include <vector>

namespace host::dxf {

struct TableCodec {
    std::string_view table;       // the TABLE's name and its entries' type
    std::string_view recordClass; // the entries' subclass
    ObjectId (Database::*tableId)() const;
    std::unique_ptr<SymbolTableRecord> (*make)();
    // The record's fields (the name is taken already), into a new record or a standard one the database has.
    void (*read)(FieldReader& fields, SymbolTableRecord& record, ReadContext& context);
    // The fields after the name.
    void (*write)(const SymbolTableRecord& record, ObjectBuilder& out, WriteContext& context);
};

// A new record of the kind, for a codec's `make`.
template <class Record>
std::unique_ptr<SymbolTableRecord> makeRecord()
{
    return std::make_unique<Record>();
}

// In the order the tables are read: linetypes before the layers that name them.
const std::vector<TableCodec>& tableCodecs();
const TableCodec* tableCodec(std::string_view table);

// The families, each in its own file.
void addSymbolCodecs(std::vector<TableCodec>& table);
void addViewCodecs(std::vector<TableCodec>& table);

// A field 70 whose bits the host does not hold: taken, and written back while the host's part is unchanged.
void readFlags(FieldReader& fields, std::int64_t hostFlags);

} // namespace host::dxf
