#pragma once
// A drawing as text: every object (erased ones too) in the order made, with its identity, owner, extended data,
// extension dictionary and the members of its kind. Two drawings in the same state give the same text, so tests
// compare drawings through it (an aborted transaction must leave it as it was).

#include "host/database/Database.h"

#include <string>

namespace host {

std::string dumpDrawing(const Database& database);

} // namespace host
