/*
 * Derives the typed count and the one-line usage text from each command's parameter roles.
 */
#include "shell/commands/Command.h"

namespace shell {

std::size_t Command::typedCount() const
{
    std::size_t n = 0;
    for (const Parameter& p : parameters)
        n += p.isTyped() ? 1 : 0;
    return n;
}

std::string Command::usage() const
{
    std::string text = name;
    std::string given;
    for (const Parameter& p : parameters) {
        if (p.isTyped())
            text += " " + p.name + ":" + p.type;
        // InOut parameters appear both before and after the arrow, and the result leads the given
        // part: "f x:real  -> result:real y:real".
        if (p.role == Parameter::Role::Out || p.role == Parameter::Role::InOut)
            given += " " + p.name + ":" + p.type;
    }
    if (!resultType.empty())
        given = " result:" + resultType + given;
    return given.empty() ? text : text + "  ->" + given;
}

} // namespace shell
