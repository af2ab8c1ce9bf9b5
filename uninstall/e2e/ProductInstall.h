#pragma once
// An installation made the way a user makes one: the real Setup.exe run from a medium and clicked
// through to its end.
#include <string>

// Runs Setup from the medium (which must hold the product's folders and files) into the target folder,
// without opening the read-me; true when the wizard went through and Setup ended.
bool InstallProduct(const std::string& mediumFolder, const std::string& targetFolder);
