#pragma once
// The facade's calls on the extended data an object carries under a registered application's name.

#include "host/database/DataList.h"
#include "terrain/core/Drawing.h"

#include <optional>
#include <string>

namespace terrain::detail {

// The object's group for the application, (1001, name) first; empty when it carries none; nothing when it cannot
// be opened.
std::optional<host::DataList> readExtendedData(const Drawing& drawing, EntityId id, const std::string& application);
// Stores (1001, name) followed by `data`, or (with `append`) the object's group for the name followed by `data`;
// the name is registered first. The stored chain, or nothing (and the drawing as it was) when the host refuses.
std::optional<host::DataList> writeExtendedData(const Drawing& drawing, EntityId id, const std::string& application,
                                                const host::DataList& data, bool append);
// Stores the chain of (1001, name) alone: the application's data taken off the object.
host::ErrorStatus removeExtendedData(const Drawing& drawing, EntityId id, const std::string& application);

} // namespace terrain::detail
