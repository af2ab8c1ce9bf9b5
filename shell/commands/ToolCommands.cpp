#include "shell/commands/ToolCommands.h"

#include "host/core/Status.h"
#include "shell/commands/ValueTraits.h"
#include "terrain/interactive/TangentSegmentTool.h"
#include "terrain/interactive/ThreePointArcTool.h"
#include "terrain/tools/TableLayout.h"

#include <utility>

namespace shell {
namespace {

using Run = std::function<void(const std::vector<Token>&, CallContext&)>;

// Builds a Command whose run first checks the word count against typedCount(), taken once here,
// and only then calls the body. For example, arc3 given three words fails with "arc3 takes N
// arguments, not 3" before any word is parsed.
Command command(const std::string& name, std::vector<Parameter> parameters, const std::string& summary, Run run)
{
    Command c;
    c.name = name;
    c.summary = summary;
    c.parameters = std::move(parameters);
    const std::size_t typed = c.typedCount();
    // name, typed and run are captured by value, because the command outlives this call.
    c.run = [name, typed, run](const std::vector<Token>& words, CallContext& context) {
        if (words.size() != typed)
            throw ArgumentError(name + " takes " + std::to_string(typed) + " arguments, not " +
                                std::to_string(words.size()));
        run(words, context);
    };
    return c;
}

template <class T>
Parameter in(const char* name)
{
    return {name, ValueTraits<T>::kType, Parameter::Role::In};
}
template <class T>
Parameter out(const char* name)
{
    return {name, ValueTraits<T>::kType, Parameter::Role::Out};
}

// Parses word i through the type's traits. An ArgumentError is re-thrown with the 1-based position
// and the parameter name, e.g. "argument 2 (p2): expected a point x,y[,z], got ...". Other
// exception types pass through unchanged.
template <class T>
T word(const std::vector<Token>& words, std::size_t i, CallContext& context, const char* name)
{
    try {
        return ValueTraits<T>::parse(words[i], context);
    } catch (const ArgumentError& e) {
        throw ArgumentError("argument " + std::to_string(i + 1) + " (" + name + "): " + e.what());
    }
}

// Runs the tool's drag and prints how it ended, as services' statuses are printed (1 accepted, 0 anything
// else), and when accepted the id appended and the tool's numbers.
template <class Tool>
void runDrag(CallContext& context, const std::string& name, Tool& tool, terrain::EntityId (Tool::*id)() const,
             const std::vector<std::pair<const char*, double (Tool::*)() const>>& numbers)
{
    // Only host::drag::kNormal counts as accepted and prints 1. Any other status prints 0 and
    // skips the id and the numbers.
    const int status = tool.run();
    context.out() << name << " -> " << (status == host::drag::kNormal ? 1 : 0) << "\n";
    if (status != host::drag::kNormal)
        return;
    // id and the numbers are member-function pointers, so this one template serves both tools,
    // each with its own getters and labels.
    context.out() << "  id = " << ValueTraits<terrain::EntityId>::print((tool.*id)()) << "\n";
    for (const auto& [label, number] : numbers)
        context.out() << "  " << label << " = " << ValueTraits<double>::print((tool.*number)()) << "\n";
}

} // namespace

// Builds the three commands. In each, the order of the parameter list must match the indexes its
// body passes to word(), because the words are read by position.
std::vector<Command> toolCommands()
{
    using terrain::EntityId;
    using terrain::Point3;
    return {
        command("arc3", {in<Point3>("p1"), in<Point3>("p2"), out<EntityId>("id"), out<double>("bulge")},
                "drags the end of an arc through two points (world)",
                [](const std::vector<Token>& w, CallContext& context) {
                    // The tool is built from the parsed words and then driven by runDrag, which
                    // prints the arc's id and its bulge.
                    terrain::ThreePointArcTool tool(word<Point3>(w, 0, context, "p1"),
                                                    word<Point3>(w, 1, context, "p2"));
                    runDrag(context, "arc3", tool, &terrain::ThreePointArcTool::arcId,
                            {{"bulge", &terrain::ThreePointArcTool::bulge}});
                }),
        command("tangent",
                {in<double>("direction"), in<Point3>("start"), in<int>("behind"), out<EntityId>("id"),
                 out<double>("bulge"), out<double>("directionOut")},
                "drags a segment on from a start (world) in a direction of travel (radians)",
                [](const std::vector<Token>& w, CallContext& context) {
                    terrain::TangentSegmentTool tool(word<double>(w, 0, context, "direction"),
                                                     word<Point3>(w, 1, context, "start"),
                                                     word<int>(w, 2, context, "behind"));
                    runDrag(context, "tangent", tool, &terrain::TangentSegmentTool::resultId,
                            {{"bulge", &terrain::TangentSegmentTool::bulge},
                             {"directionOut", &terrain::TangentSegmentTool::tangentOut}});
                }),
        command("table",
                {in<Point3>("insertion"), in<double>("rotation"), in<terrain::DoubleArray>("widths"),
                 in<terrain::DoubleArray>("heights"), in<terrain::TextList>("texts"), in<std::string>("title"),
                 in<std::string>("note"), out<terrain::IdArray>("ids")},
                "draws a ruled table from its top-left corner (world), rows along the rotation (radians)",
                [](const std::vector<Token>& w, CallContext& context) {
                    // The table is configured entirely through setters from words 0 to 6 before
                    // draw() is called.
                    terrain::TableLayout table;
                    table.setInsertionPoint(word<Point3>(w, 0, context, "insertion"));
                    table.setRotation(word<double>(w, 1, context, "rotation"));
                    table.setColumnWidths(word<terrain::DoubleArray>(w, 2, context, "widths"));
                    table.setRowHeights(word<terrain::DoubleArray>(w, 3, context, "heights"));
                    table.setCellTexts(word<terrain::TextList>(w, 4, context, "texts"));
                    table.setTitle(word<std::string>(w, 5, context, "title"));
                    table.setNote(word<std::string>(w, 6, context, "note"));
                    // Groups wait for the host's group dictionary.
                    table.setMakeGroup(0);
                    terrain::IdArray ids;
                    // draw() fills ids and returns the result. Both are printed before the check
                    // below, so any ids are shown even when the result is 0. A result of 0 then
                    // ends the command with CommandFailed.
                    const int result = table.draw(ids);
                    context.out() << "table -> " << result << "\n"
                                  << "  ids = " << ValueTraits<terrain::IdArray>::print(ids) << "\n";
                    if (result == 0)
                        throw CommandFailed();
                }),
    };
}

} // namespace shell
