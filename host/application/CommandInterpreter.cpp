/*
 * Runs a command given as a chain of result buffers, read through the Answers cursor. The first
 * buffer names the command and the rest answer its prompts in order. DRAWORDER reorders selected
 * entities in their blocks' draw order tables inside one transaction. The hatch command builds an
 * associative hatch from the selected boundary objects and appends it to model space. Prompts are
 * echoed subject to CMDECHO, and any answer out of place ends the command with rt::kError.
 */
#include "host/application/CommandInterpreter.h"

#include "host/application/EntityName.h"
#include "host/database/DrawOrderTable.h"
#include "host/database/SymbolTable.h"
#include "host/entities/Append.h"
#include "host/entities/Entity.h"
#include "host/entities/Hatch.h"

#include <algorithm>
#include <map>

namespace host {

// A forward-only cursor over the answer chain; past the end, take keeps returning null.
class CommandInterpreter::Answers {
public:
    explicit Answers(const ResultBuffer* next) : next_(next) {}
    const ResultBuffer* take()
    {
        const ResultBuffer* answer = next_;
        if (next_ != nullptr)
            next_ = next_->next;
        return answer;
    }
    bool atEnd() const { return next_ == nullptr; }

private:
    const ResultBuffer* next_;
};

namespace {

constexpr const char* kDrawOrderCommand = "DRAWORDER";
// The command-line form of the hatch command (the dialog form answers to its name too).
constexpr const char* kHatchCommand = "-HATCH";
constexpr const char* kHatchDialogCommand = "HATCH";
constexpr const char* kHatchPrompt = "Specify internal point or [Properties/Select objects]: ";
constexpr const char* kHatchPointsRefused = "Picking internal points is not supported; type S to select objects.\n";
constexpr const char* kHatchBoundaryRefused = "The objects selected do not bound a hatch that can be drawn.\n";
constexpr const char* kOrderingPrompt =
    "Enter object ordering option [Above objects/Under objects/Front/Back] <Back>: ";

bool isText(const ResultBuffer* answer) { return answer != nullptr && answer->kind == kind::kText; }

// A typed word: the full name or its letters as users type them; a leading "_" allowed.
bool typed(const ResultBuffer* answer, const char* full, const char* shortName)
{
    if (!isText(answer))
        return false;
    std::string word = answer->value.text;
    // One leading underscore is dropped, so "_F" matches as "F" does.
    if (!word.empty() && word.front() == '_')
        word.erase(0, 1);
    return sameSymbolName(word, full) || sameSymbolName(word, shortName);
}

} // namespace

CommandInterpreter::CommandInterpreter(CommandLine& commandLine, const SystemVariables& variables,
                                       const SelectionSets& sets, Database* const& database)
    : commandLine_(commandLine), variables_(variables), sets_(sets), database_(database)
{}

void CommandInterpreter::echo(const std::string& text)
{
    VariableValue value;
    // Echo is on unless CMDECHO is found and is zero; an unknown variable still prints.
    if (!variables_.get("CMDECHO", value) || value.shortValue != 0)
        commandLine_.print(text);
}

int CommandInterpreter::run(const ResultBuffer* arguments)
{
    Answers answers(arguments);
    const ResultBuffer* command = answers.take();
    // DRAWORDER passes the same name as both forms, so only that word, with or without the
    // underscore, matches.
    if (typed(command, kDrawOrderCommand, kDrawOrderCommand)) {
        echo(std::string("Command: ") + kDrawOrderCommand + "\n");
        return drawOrder(answers);
    }
    if (typed(command, kHatchCommand, kHatchDialogCommand)) {
        echo(std::string("Command: ") + kHatchCommand + "\n");
        return hatch(answers);
    }
    // A missing or non-text first answer is reported with an empty name.
    commandLine_.print(std::string("Unknown command \"") + (isText(command) ? command->value.text : "") + "\".\n");
    return rt::kError;
}

bool CommandInterpreter::objects(Answers& answers, std::vector<ObjectId>& ids)
{
    echo(kSelectObjectsPrompt);
    for (const ResultBuffer* answer = answers.take(); answer != nullptr; answer = answers.take()) {
        // An empty text answer is the Enter that ends the selection.
        if (isText(answer) && answer->value.text[0] == '\0')
            return true;
        if (answer->kind == kind::kSelectionSet) {
            SelectionSetName set;
            // Both words of the set name are copied; an unknown set fails the whole selection.
            set.value[0] = answer->value.name[0];
            set.value[1] = answer->value.name[1];
            const std::vector<ObjectId>* members = sets_.members(set);
            if (members == nullptr)
                return false;
            ids.insert(ids.end(), members->begin(), members->end());
        } else if (answer->kind == kind::kEntityName) {
            EntityName name;
            name.value[0] = answer->value.name[0];
            name.value[1] = answer->value.name[1];
            ObjectId id;
            // Entity names are resolved in the current database, and one that does not resolve
            // fails the selection.
            if (idFromName(*database_, name, id) != ErrorStatus::eOk)
                return false;
            ids.push_back(id);
        } else {
            return false;
        }
    }
    return false; // the answers ended before the Enter
}

int CommandInterpreter::drawOrder(Answers& answers)
{
    std::vector<ObjectId> ids, reference;
    // An empty selection is refused, as is a failed one.
    if (!objects(answers, ids) || ids.empty())
        return rt::kError;
    echo(kOrderingPrompt);
    const ResultBuffer* option = answers.take();
    const bool front = typed(option, "Front", "F"),
               back = typed(option, "Back", "B") || (isText(option) && option->value.text[0] == '\0');
    const bool above = typed(option, "Above", "A"), under = typed(option, "Under", "U");
    // Above and Under take a second, non-empty selection as their reference. Every answer must be
    // used, so trailing answers also fail. For example, DRAWORDER, an entity, Enter, "U", another
    // entity, Enter moves the first under the second.
    if (!(front || back || above || under) ||
        ((above || under) && (!objects(answers, reference) || reference.empty())) || !answers.atEnd())
        return rt::kError;
    // Each entity moves in the order of the block it lies in.
    std::map<ObjectId, std::vector<ObjectId>> byBlock;
    // All entities are checked before the transaction starts, so a missing or erased one fails
    // before any table is touched.
    for (ObjectId id : ids) {
        const auto* entity = dynamic_cast<const Entity*>(database_->peek(id));
        if (entity == nullptr || entity->isErased())
            return rt::kError;
        // Entities are grouped by owner, and the map visits the blocks in ObjectId order.
        byBlock[entity->ownerId()].push_back(id);
    }
    TransactionManager& transactions = database_->transactionManager();
    transactions.startTransaction();
    for (const auto& [block, members] : byBlock) {
        ObjectId tableId;
        ObjectPtr<DrawOrderTable> table;
        // Each step runs only if the one before succeeded, so the first failure is kept.
        ErrorStatus status = drawOrderTableOf(*database_, block, true, tableId);
        if (status == ErrorStatus::eOk)
            status = database_->openObject(table, tableId, OpenMode::Write);
        if (status == ErrorStatus::eOk)
            status = front   ? table->moveToTop(members)
                     : back  ? table->moveToBottom(members)
                     : above ? table->moveAbove(members, reference)
                             : table->moveBelow(members, reference);
        if (status != ErrorStatus::eOk) {
            // The table is closed before the abort, not afterwards when table leaves scope.
            table.close();
            transactions.abortTransaction();
            return rt::kError;
        }
    }
    // One transaction spans every block and is ended only after all the moves succeeded.
    transactions.endTransaction();
    return rt::kNormal;
}

int CommandInterpreter::hatch(Answers& answers)
{
    echo(kHatchPrompt);
    // Only the Select objects option is handled. Any other first answer, an internal point
    // included, is refused with a message.
    if (!typed(answers.take(), "Select objects", "S")) {
        commandLine_.print(kHatchPointsRefused);
        return rt::kError;
    }
    std::vector<ObjectId> ids;
    if (!objects(answers, ids) || ids.empty())
        return rt::kError;
    // The prompt comes back after the selection; a further Enter ends the command as well.
    if (!answers.atEnd()) {
        const ResultBuffer* last = answers.take();
        // Only a single Enter may follow; anything else fails.
        if (!isText(last) || last->value.text[0] != '\0' || !answers.atEnd())
            return rt::kError;
    }
    VariableValue name, scale, angle;
    // The pattern name, scale and angle come from HPNAME, HPSCALE and HPANG.
    variables_.get("HPNAME", name);
    variables_.get("HPSCALE", scale);
    variables_.get("HPANG", angle);
    auto hatch = std::make_unique<Hatch>();
    // The steps form a chain gated on status, so the first failure skips the rest, including the
    // append. Failures in the pattern setup get the same boundary message.
    ErrorStatus status = hatch->setPattern(HatchPatternType::Predefined, name.text);
    if (status == ErrorStatus::eOk)
        status = hatch->setPatternScale(scale.real);
    if (status == ErrorStatus::eOk)
        status = hatch->setPatternAngle(angle.real);
    if (status == ErrorStatus::eOk)
        status = hatch->setLayer(database_->currentLayerId());
    if (status == ErrorStatus::eOk)
        status = hatch->setAssociative(true);
    if (status == ErrorStatus::eOk)
        status = hatch->appendLoop(kLoopDefault, ids, *database_);
    if (status == ErrorStatus::eOk)
        status = hatch->evaluateHatch();
    // If a step before the append failed, the hatch is still owned here and is destroyed with its
    // pointer.
    ObjectId id;
    if (status == ErrorStatus::eOk)
        status = appendToModelSpace(*database_, hatch, id);
    if (status != ErrorStatus::eOk) {
        commandLine_.print(kHatchBoundaryRefused);
        return rt::kError;
    }
    return rt::kNormal;
}

} // namespace host
