#pragma once
// The product's own data on drawing objects: extended data under a registered application's name, and records
// under a key in the object's extension dictionary. Chains are the host's result lists; a chain handed back belongs
// to the caller, who frees it with freeList. Where a chain is in/out, the caller's own elements stay where they are
// and are linked behind what is stored before them, so the caller's pointer then holds the whole stored chain.

#include "host/application/ResultList.h"
#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

#include <string>

namespace terrain {

// (1001, application) and the caller's chain stored as the object's data for the application; 1 on success.
TERRAIN_API int setXData(EntityId id, std::string application, host::ResultBuffer*& chain);
// The caller's chain stored behind the object's data for the application (or as setXData when it has none).
TERRAIN_API int appendXData(EntityId id, std::string application, host::ResultBuffer*& chain);
// The object's data for the application, null when none; 1 when the object opened.
TERRAIN_API int readXData(EntityId id, std::string application, host::ResultBuffer*& chain);
// The application's data taken off the object; 1 on success.
TERRAIN_API int removeXData(EntityId id, std::string application);

// The record under key (made, with the extension dictionary, when absent) takes a copy of the chain.
TERRAIN_API int setRecord(EntityId id, std::string key, const host::ResultBuffer* chain);
// The caller's chain stored behind the record's content (or as its content).
TERRAIN_API int appendRecord(EntityId id, std::string key, host::ResultBuffer*& chain);
// The record's content (null first); 0 when the object has no extension dictionary or no such key (none is made).
TERRAIN_API int readRecord(EntityId id, std::string key, host::ResultBuffer*& chain);
// The record erased and its key removed; 1 when the key was removed.
TERRAIN_API int removeRecord(EntityId id, std::string key);

} // namespace terrain
