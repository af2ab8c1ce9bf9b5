#pragma once
// The module's exported classes as commands: the drag tools run with the points the following lines give, and a
// table filled from typed lists and drawn. Their members are no services of their own (the check of the module's
// exports lists the classes as having none), so these commands bind small runners instead.

#include "shell/commands/Command.h"

#include <vector>

namespace shell {

std::vector<Command> classCommands();

} // namespace shell
