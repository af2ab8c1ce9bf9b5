#include "uninstall/worker/InstallFolder.h"

#include "framework/Strings.h"
#include "setup/steps/RegistryStrings.h"
#include "setup/steps/SetupConstants.h"

bool GetInstallFolder(std::string& folder) {
    if (!ReadMachineString(setup::kProductKey, setup::kInstallPathValue, folder)) return false;
    // An empty value would name the current drive's root; the caller falls back to the program's own folder.
    if (folder.empty()) return false;
    folder = WithBackslash(folder);
    return true;
}

std::string ProgramFolder() {
    const std::string program = ModuleFilePath(nullptr);
    const size_t slash = FindLastBackslash(program);
    return slash == std::string::npos ? program : program.substr(0, slash + 1);
}
