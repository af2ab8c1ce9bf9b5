#pragma once
// What any object of a file may carry besides its own fields: extended data (the 1001 groups at its end) and the
// reference to its extension dictionary (the ACAD_XDICTIONARY application group after its handle). Both are read
// into the host's own (DbObject's extended data and extension dictionary), so that services see them and a saved
// drawing holds what the host holds then, not what the file once said.

#include "host/database/DbObject.h"
#include "host/files/drawing/ObjectReader.h"
#include "host/files/drawing/ReadContext.h"
#include "host/files/drawing/WriteContext.h"

namespace host::dxf {

// Gives `object` the extended data of its file object and notes its extension dictionary's handle for the objects
// section (ReadContext::extensionDictionaryOwner); the tags taken are no longer kept. Extended data the host
// refuses (too large, an application that cannot be registered now) stays kept as it was, with a note; malformed
// extended data (a point without its y, a non-number) is a DxfError at its line.
void readAttachedData(ObjectReader& reader, DbObject& object, ReadContext& context);

// The ACAD_XDICTIONARY group of an object that has a live extension dictionary; it goes right after the handle.
void writeExtensionDictionaryGroup(ObjectBuilder& builder, const DbObject& object, const WriteContext& context);
// The object's extended data, at the end of its object.
void writeExtendedData(ObjectBuilder& builder, const DbObject& object);

} // namespace host::dxf
