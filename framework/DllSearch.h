#pragma once
// Where the process looks for libraries that are loaded by name.
#include "framework/Charset.h"

// Restricts the search to the system folder: a program started from a download or medium folder must
// not load a library of a system name that someone placed beside it or in the current folder. Call it
// first, before any library is loaded by name. True when the system could restrict the search; the
// current folder leaves the search in any case.
bool HardenDllSearch();
