#pragma once
// The host's commands as programs run them: a command name followed by its answers, given as a result list of texts
// (options; "" answers with Enter), entity names and selection sets, ended by the list's end. The command line shows
// the command and its prompts when CMDECHO is not 0.
//
// Commands: DRAWORDER (objects, Enter, then Front, Back, Above or Under; the last two followed by the reference
// objects and Enter) puts entities first or last in their block's draw order, or just above or below others.

#include "host/application/CommandLine.h"
#include "host/application/ResultList.h"
#include "host/application/SelectionSets.h"
#include "host/application/SystemVariables.h"
#include "host/database/Database.h"

#include <string>
#include <vector>

namespace host {

class CommandInterpreter {
public:
    CommandInterpreter(CommandLine& commandLine, const SystemVariables& variables, const SelectionSets& sets,
                       Database* const& database);

    // rt::kNormal when the command ran to its end; rt::kError for an unknown command or answers it cannot take, and
    // then nothing changed.
    int run(const ResultBuffer* arguments);

private:
    // The answers after the command name, one at a time.
    class Answers;
    int drawOrder(Answers& answers);
    // A hatch of the objects selected, with the pattern of the hatch variables, on the current layer.
    int hatch(Answers& answers);
    // Objects up to an Enter: entity names and the members of selection sets; false for anything else.
    bool objects(Answers& answers, std::vector<ObjectId>& ids);
    void echo(const std::string& text);

    CommandLine& commandLine_;
    const SystemVariables& variables_;
    const SelectionSets& sets_;
    Database* const& database_;
};

} // namespace host
