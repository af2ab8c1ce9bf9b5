#pragma once
// Commands that run the module's classes, which the service table cannot bind: the two drag tools (their ends
// dragged on the lines that follow) and the ruled table.
//   arc3 p1 p2                      -> the arc through p1, p2 and the dragged end; its bulge from p1
//   tangent direction start behind  -> the segment tangent to the direction (radians) at start; bulge, direction
//   table insertion rotation widths heights texts title note   -> the ids drawn

#include "shell/commands/Command.h"

#include <vector>

namespace shell {

std::vector<Command> toolCommands();

} // namespace shell
