/*
 * Wraps the module's drag tools and table layout in small free functions whose plain arguments can
 * be bound as command parameters, then lists them as shell commands. Each runner builds its
 * object, runs or draws it and copies the results into output references; the status it gets back
 * becomes the command's result. unbound() clears the service pointer after binding, so
 * serviceSymbol() yields an empty symbol for these commands.
 */
#include "shell/commands/ClassCommands.h"

#include "shell/commands/Binder.h"
#include "terrain/interactive/TangentSegmentTool.h"
#include "terrain/interactive/ThreePointArcTool.h"
#include "terrain/tools/TableLayout.h"

namespace shell {
namespace {

using terrain::EntityId;
using terrain::Point3;

int dragThreePointArc(const Point3& p1, const Point3& p2, EntityId& arc, double& bulge)
{
    terrain::ThreePointArcTool tool(p1, p2);
    // The outputs are read after run() returns whatever the status, so a rejected drag still fills
    // them with what the tool holds.
    const int status = tool.run();
    arc = tool.arcId();
    bulge = tool.bulge();
    return status;
}

int dragTangentSegment(const Point3& start, double direction, bool behind, EntityId& segment, double& bulge,
                       double& directionOut)
{
    // The bool becomes the tool's integer flag: 1 for true, 0 for false.
    terrain::TangentSegmentTool tool(direction, start, behind ? 1 : 0);
    const int status = tool.run();
    segment = tool.resultId();
    bulge = tool.bulge();
    directionOut = tool.tangentOut();
    return status;
}

int drawTable(const Point3& corner, const terrain::DoubleArray& widths, const terrain::DoubleArray& heights,
              const terrain::TextList& texts, double textHeight, const std::string& title, terrain::IdArray& ids)
{
    // Every setter runs before draw(), which fills ids; its return value is the command's result.
    terrain::TableLayout table;
    table.setInsertionPoint(corner);
    table.setColumnWidths(widths);
    table.setRowHeights(heights);
    table.setCellTexts(texts);
    table.setCellTextHeight(textHeight);
    table.setTitle(title);
    // With its named group (the default) the table is not drawn in a drawing the host started new.
    table.setMakeGroup(0);
    return table.draw(ids);
}

// The runner's command; it is no exported service, so it names none.
Command unbound(Command command)
{
    command.service = nullptr;
    return command;
}

} // namespace

std::vector<Command> classCommands()
{
    return {
        unbound(bind("arc3", &dragThreePointArc, {"p1", "p2", "arc", "bulge"},
                     "ThreePointArcTool: drags the third point (the next lines), appends the arc when accepted (0)")),
        unbound(bind("tangent", &dragTangentSegment,
                     {"start", "direction", "behind", "segment", "bulge", "directionOut"},
                     "TangentSegmentTool: drags the end of a segment tangent to the direction (radians) at start")),
        unbound(bind("table", &drawTable, {"corner", "widths", "heights", "texts", "textHeight", "title", "ids"},
                     "TableLayout: a ruled table, its top-left corner at the point, texts row by row")),
    };
}

} // namespace shell
