#pragma once
// Result lists as the data a drawing keeps (extended data, records, selection filters), and back. Names become the
// ids of this drawing's objects and ids become names.

#include "host/application/ResultList.h"
#include "host/database/DataList.h"
#include "host/database/Database.h"

#include <optional>

namespace host {

// Nothing when an element carries nothing a drawing keeps (a selection set, an unknown kind) or names an object of
// another drawing.
std::optional<DataList> dataFromList(const Database& database, const ResultBuffer* list);
// A new list the caller frees; null for an empty list.
ResultBuffer* listFromData(const Database& database, const DataList& data);

} // namespace host
