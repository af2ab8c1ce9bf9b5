#pragma once
// The parts of a file the host has no objects for, kept in the database as proxy objects without owner so that
// saving the drawing writes them back: the header variables the host does not hold, the CLASSES, the tables the
// host does not keep (viewports, dimension styles...), the objects of the OBJECTS section and sections the host
// does not know. A drawing that never came from a file gets what other programs need instead (MinimalDrawing.h).

#include "host/database/Database.h"
#include "host/files/drawing/KeptDxf.h"
#include "host/files/drawing/ReadContext.h"
#include "host/files/drawing/WriteContext.h"
#include "host/files/dxf/DxfDocument.h"

#include <vector>

namespace host::dxf {

// Keeps a part of the file as a proxy object of that type name without owner.
void keepPart(Database& database, std::string_view typeName, KeptRole role, const std::vector<DxfObject>& objects);
// An object of the OBJECTS section: a proxy owned by the object its owner handle names (when the file has it),
// keeping everything but its handle.
void keepObject(const DxfObject& object, ReadContext& context);

// The kept parts of the database in the order they were read; `role` picks one kind.
std::vector<const KeptDxf*> keptParts(const Database& database, KeptRole role);
// True for a kept object of the OBJECTS section (a proxy of the host).
bool isKeptObject(const DbObject& object);
// A kept object of the OBJECTS section, written as it was.
DxfObject writeKeptObject(const DbObject& object, WriteContext& context);

// The largest handle the drawing's file will have: of the database's objects and of the kept parts' objects (the
// proxies that hold kept parts are no objects of the file).
std::uint64_t largestFileHandle(const Database& database);

// A copy of a kept object for the document, its texts in the document's own store.
DxfObject copyForDocument(const DxfObject& object, DxfDocument& doc);

} // namespace host::dxf
