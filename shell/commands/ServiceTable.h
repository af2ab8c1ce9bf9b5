#pragma once
// The module's exported services as commands of the shell, one row each, and what of the module's exports is not
// a command, with the reason. The shell's check (the service_commands test) compares both with the symbols the
// module exports, so a new service without its row fails the tests.

#include "shell/commands/Command.h"

#include <string>
#include <vector>

namespace shell {

std::vector<Command> serviceCommands();

// An exported name of the module that has no command, and why: a class's members are the class's business (its
// objects are made and used by the commands that take them).
struct NotACommand {
    std::string name; // a function's name, or a class's name followed by "::"
    std::string reason;
};
const std::vector<NotACommand>& exportsWithoutCommand();

} // namespace shell
