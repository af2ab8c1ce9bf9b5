#pragma once
// The OBJECTS section: the named-object dictionary and the dictionaries under it, extension dictionaries, the
// records (XRECORD) and the groups they hold become the host's Dictionary, Xrecord and Group objects; every other object is kept as a
// proxy, under its key when a dictionary of the host lists it, so that services see what the file holds and saving
// writes it back.

#include "host/files/drawing/ReadContext.h"
#include "host/files/drawing/WriteContext.h"
#include "host/files/dxf/DxfObject.h"

#include <functional>
#include <vector>

namespace host::dxf {

// Reads the section's objects, owners before what they own. `isFileHandle` tells the handles the file has.
void readObjects(const std::vector<DxfObject>& objects, const std::function<bool(std::uint64_t)>& isFileHandle,
                 ReadContext& context);

// Entries a drawing that never came from a file needs in its named-object dictionary (the layouts, ...): key and
// handle of the object written beside it.
using ExtraEntries = std::vector<std::pair<std::string, std::uint64_t>>;

// The section's objects: the live dictionaries and records of the host and the kept objects, in the order the
// database took them (the named-object dictionary first), `extraRootEntries` added to the named-object dictionary.
std::vector<DxfObject> writeObjects(WriteContext& context, const ExtraEntries& extraRootEntries);

} // namespace host::dxf
