#pragma once
// The shell's own commands, beside the module's services: help, new, open, save, png, svg, zoom, ucs, size,
// modules, echo, quit.

#include "shell/commands/Command.h"

#include <vector>

namespace shell {

class Session;

std::vector<Command> shellCommands(Session& session);

} // namespace shell
