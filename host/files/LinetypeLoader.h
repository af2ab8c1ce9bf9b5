#pragma once
// Loading linetypes from a .lin file into a drawing's linetype table.

#include "host/database/Database.h"

#include <string>

namespace host::files {

// Adds the file's linetypes of that name (ignoring case; "*" loads every one), the table opened for write. A text
// element takes the drawing's style of the name the file gives, or the standard style when the drawing has none.
// eOk when at least one was added; eFileNotFound when the file cannot be read, eInvalidInput when it is not a
// linetype file, eUndefinedLinetype when it has none of that name, eDuplicateRecordName when all of them are in the
// drawing already. Nothing is added on a failure.
ErrorStatus loadLinetypes(Database& database, const std::string& name, const std::string& path,
                          const std::string& codePage = "CP936");

} // namespace host::files
