#pragma once
// A command of the shell: a name, its parameters and what runs it with the words typed after the name.

#include "shell/commands/CallContext.h"
#include "shell/commands/Tokens.h"

#include <functional>
#include <string>
#include <vector>

namespace shell {

// Thrown by a command that failed after saying why.
struct CommandFailed {};

struct Parameter {
    // In: typed by the user. Out: given out by the service and printed. InOut: typed, changed, printed.
    // Supplied: an object the shell hands over (a renderer style), neither typed nor printed.
    enum class Role { In, Out, InOut, Supplied };
    std::string name;
    std::string type;
    Role role = Role::In;

    bool isTyped() const { return role == Role::In || role == Role::InOut; }
};

struct Command {
    std::string name;
    std::string summary;
    std::vector<Parameter> parameters;
    std::string resultType; // empty for none
    // The bound service (null for the shell's own commands): its symbol tells which exported service this is.
    const void* service = nullptr;
    // Runs with the words after the name; ArgumentError for words that do not fit, before anything is run.
    std::function<void(const std::vector<Token>&, CallContext&)> run;

    std::size_t typedCount() const;
    // "makeText position:x,y[,z] text:text ... -> id:id"
    std::string usage() const;
};

} // namespace shell
