#pragma once
// Where the services the shell binds come from: the module's file (to load it through the host's loader) and the
// exported symbol of each bound service (to check that every export has its command).

#include "shell/commands/Command.h"

#include <string>
#include <vector>

namespace shell {

// The path of the terrain module the shell is linked with.
std::string moduleFile();
// The exported symbol (demangled) of the service a command runs; empty for the shell's own commands.
std::string serviceSymbol(const Command& command);

} // namespace shell
