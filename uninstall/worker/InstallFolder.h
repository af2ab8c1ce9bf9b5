#pragma once
// Where the installation to undo lies.
#include "framework/Charset.h"

#include <string>

// The "installPath" of the product key, with a trailing backslash; false when it cannot be read. Reading
// creates the (empty) product key when it is missing, as every read of Setup's does.
bool GetInstallFolder(std::string& folder);

// The running program's folder with its trailing backslash (the whole path when it has no backslash).
std::string ProgramFolder();
