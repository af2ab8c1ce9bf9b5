#pragma once
// Named data records kept in the drawing: the named-object dictionary holds one section per name, each holding
// records (result lists) by key. Chains are the host's result lists; a chain handed back belongs to the caller.

#include "host/application/ResultList.h"
#include "terrain/core/Export.h"
#include "terrain/core/TextList.h"

#include <string>

namespace terrain {

// The record (made with its section when absent) takes a copy of the list; 1 on success.
TERRAIN_API int storeNamedRecord(std::string section, std::string key, const host::ResultBuffer* list);
// The record's content becomes its old list followed by the caller's, whose elements are linked behind the old ones:
// the caller's pointer then holds the whole list.
TERRAIN_API int appendNamedRecord(std::string section, std::string key, host::ResultBuffer*& list);
// The record's list (null first), for the caller to free.
TERRAIN_API int readNamedRecord(std::string section, std::string key, host::ResultBuffer*& list);
// The record erased and its key removed, and the section too when that left it empty; 1 when the record existed.
TERRAIN_API int deleteNamedRecord(std::string section, std::string key);
// The section's keys in dictionary order (`keys` emptied first). Always 0, as the callers have it.
TERRAIN_API int namedRecordKeys(std::string section, TextList& keys);

} // namespace terrain
