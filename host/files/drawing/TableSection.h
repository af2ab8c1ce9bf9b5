#pragma once
// The TABLES section: the tables the host keeps, through their codecs (TableCodec.h).

#include "host/files/drawing/ReadContext.h"
#include "host/files/drawing/TableCodec.h"
#include "host/files/drawing/WriteContext.h"
#include "host/files/dxf/DxfDocument.h"

namespace host::dxf {

// Reads a table of the file into the database's table of that kind: the table's handle and kept groups, and each
// entry into a record (a standard record the database has already takes the file's values). DxfError for an entry
// without a name, of another type, or with a name the table has already.
void readSymbolTable(const DxfTable& table, const TableCodec& codec, ReadContext& context);

DxfTable writeSymbolTable(const TableCodec& codec, WriteContext& context);

} // namespace host::dxf
