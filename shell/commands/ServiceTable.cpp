/*
 * Lists the module services the shell can call as commands, grouped by area: values, polylines,
 * trimming, offsets, measuring, plan geometry, interactive input, host settings and texts,
 * hatches, regions, coordinate systems and views, the registry and drawing files. Each entry hands
 * bind() a command name, the address of a terrain function, a list of parameter names and a
 * one-line summary. exportsWithoutCommand() names the exported types this table leaves out, each
 * with the reason it is covered elsewhere. The using-directive lets the bare function names
 * resolve in namespace terrain.
 */
#include "shell/commands/ServiceTable.h"

#include "shell/commands/Binder.h"
#include "terrain/core/ModuleEntry.h"
#include "terrain/core/Numeric.h"
#include "terrain/curves/BoundaryTrim.h"
#include "terrain/curves/MeasureAlong.h"
#include "terrain/curves/PlanSegment.h"
#include "terrain/curves/PolylineMakers.h"
#include "terrain/curves/PolylineOffset.h"
#include "terrain/curves/PolylineReaders.h"
#include "terrain/curves/PolylineWriters.h"
#include "terrain/plan/CurveMeasures.h"
#include "terrain/plan/Hatches.h"
#include "terrain/plan/InsideTests.h"
#include "terrain/plan/PlanConstructions.h"
#include "terrain/plan/PlanIntersections.h"
#include "terrain/services/DrawingFiles.h"
#include "terrain/services/HostSettings.h"
#include "terrain/services/NamedUcs.h"
#include "terrain/services/RegionBooleans.h"
#include "terrain/services/RegistryFolders.h"
#include "terrain/services/RegistryTexts.h"
#include "terrain/services/TextStyles.h"
#include "terrain/services/Texts.h"
#include "terrain/services/Views.h"
#include "terrain/tools/PointInputs.h"
#include "terrain/tools/PolylineDrawing.h"
#include "terrain/tools/SideQueries.h"

namespace shell {

using namespace terrain;

// Returns a new vector on each call, with the entries in the order written and grouped by the
// comments inside. Services that look alike, such as polylineWidths and polylineWidthLists or
// makePolyline and makePolylineFromPlan, each get their own entry even when their parameter names
// match, because each is a separate function address. A few parameter names carry an "inout "
// prefix (sortInts, sortDoubles, reverseIds, trimSegment, interiorPoint, outsidePointOnRay); that
// is the only role marking written in this table.
std::vector<Command> serviceCommands()
{
    // randomBetween is overloaded, so both of its entries cast the address to the exact function
    // type; without the cast, &randomBetween would be ambiguous and would not compile. The two
    // entries share one command name, one with two parameter names and one with none.
    return {
        // Values and arrays.
        bind("roundTo", &roundTo, {"x", "decimals"}, "x rounded to that many decimal places"),
        bind("power10", &power10, {"base", "exponent"}, "base to an integer power"),
        bind("randomBetween", static_cast<double (*)(double, double)>(&randomBetween), {"low", "high"},
             "a pseudo-random value between low and high"),
        bind("randomBetween", static_cast<double (*)()>(&randomBetween), {}, "a pseudo-random unit fraction"),
        bind("sortInts", &sortInts, {"inout values", "ascending"}, "sorts the list (0: descending)"),
        bind("sortDoubles", &sortDoubles, {"inout values", "ascending"}, "sorts the list (0: descending)"),
        bind("reverseIds", &reverseIds, {"inout ids"}, "reverses the list"),
        bind("indexOfMax", &indexOfMax, {"values", "value"}, "index and value of the first largest"),
        bind("indexOfPoint", &indexOfPoint, {"point", "points"}, "first index of the point (global tolerance)"),
        bind("indexOfValue", &indexOfValue, {"value", "values"}, "first index of the value"),
        bind("indexOfInt", &indexOfInt, {"value", "values"}, "first index of the int"),
        bind("indexOfId", &indexOfId, {"id", "ids"}, "first index of the id"),
        bind("indexOfText", &indexOfText, {"text", "texts"}, "first index of the text"),
        bind("isLeftTurn", &isLeftTurn, {"a", "b", "c"}, "c lies left of a -> b"),
        // Module entry.
        bind("moduleHandle", &moduleHandle, {}, "the module's base address"),
        bind("extensionModule", &extensionModule, {}, "the module's record in the resource chain"),
        // Polylines.
        bind("polylineVertices", &polylineVertices, {"id", "vertices"}, "the vertices of a polyline"),
        bind("polylineVerticesAndBulges", &polylineVerticesAndBulges, {"id", "vertices", "bulges"},
             "vertices and bulges of a 2D or lightweight polyline"),
        bind("polylineWidths", &polylineWidths, {"id", "startWidths", "endWidths"}, "segment widths"),
        bind("polylineWidthLists", &polylineWidthLists, {"id", "startWidths", "endWidths"}, "segment widths"),
        bind("polylineBoundingBox", &polylineBoundingBox, {"id", "lower", "upper"}, "plan box in the user system"),
        bind("makePolyline", &makePolyline, {"vertices", "bulges"}, "an open polyline"),
        bind("makePolylineFromPlan", &makePolylineFromPlan, {"vertices", "bulges"}, "an open polyline"),
        bind("makeClosedPolyline", &makeClosedPolyline, {"vertices", "bulges"}, "a closed polyline"),
        bind("makeLayerPolyline", &makeLayerPolyline, {"vertices", "bulges", "width", "layer", "closed", "id"},
             "a polyline of a width on a layer"),
        bind("makeStyledPolyline", &makeStyledPolyline,
             {"vertices", "bulges", "color", "width", "linetype", "layer", "id"}, "a polyline with properties"),
        bind("makeStyledPolylineClosed", &makeStyledPolylineClosed,
             {"vertices", "bulges", "color", "width", "linetype", "layer", "closed", "id"},
             "a polyline with properties, open or closed"),
        bind("makeUniformPolyline", &makeUniformPolyline, {"vertices", "bulge", "width", "layer", "closed", "id"},
             "a polyline with one bulge for every segment"),
        bind("makePointMarker", &makePointMarker, {"position"}, "a point entity"),
        bind("setPolylineWidths", &setPolylineWidths, {"id", "startWidths", "endWidths"}, "widths per vertex"),
        bind("setWidthsFromList", &setWidthsFromList, {"id", "widths"}, "tapering widths from a list"),
        bind("setAllWidths", &setAllWidths, {"id", "width"}, "every vertex one width"),
        bind("setConstantWidth", &setConstantWidth, {"id", "width"}, "the constant width"),
        bind("setVertexBulge", &setVertexBulge, {"id", "index", "bulge"}, "one vertex's bulge"),
        bind("setVertexPosition", &setVertexPosition, {"id", "index", "position"}, "one vertex's position"),
        // Trimming to a closed boundary.
        bind("copyLineInside", &copyLineInside, {"line", "boundary", "made"}, "copies of the parts inside"),
        bind("copyPolylineInside", &copyPolylineInside, {"polyline", "boundary", "made"}, "copies of the parts inside"),
        bind("copyArcInside", &copyArcInside, {"arc", "boundary", "made"}, "copies of the parts inside"),
        bind("copyCircleInside", &copyCircleInside, {"circle", "boundary", "made"}, "the inside arc or the circle"),
        bind("copyIfClear", &copyIfClear, {"entity", "boundary", "made"}, "a copy when it does not meet the boundary"),
        bind("partialArcBulge", &partialArcBulge, {"start", "end", "source", "sourceBulge", "bulge"},
             "the bulge of the source's part from start to end"),
        bind("circleArcInsideBulge", &circleArcInsideBulge, {"p1", "p2", "circle", "boundary", "bulge"},
             "the bulge of the circle's arc inside"),
        bind("cutAwayInside", &cutAwayInside, {"boundary", "entities"}, "lines and arcs keep their outside parts"),
        bind("cutLineInside", &cutLineInside, {"boundary", "line"}, "the line keeps its outside part"),
        bind("cutArcInside", &cutArcInside, {"boundary", "arc"}, "the arc keeps its outside part"),
        // Offsets.
        bind("offsetPolyline", &offsetPolyline, {"polyline", "sidePoint", "distance", "made"},
             "a parallel polyline on the side of the point"),
        bind("offsetVertices", &offsetVertices,
             {"vertices", "bulges", "sidePoint", "distance", "offsetVertices", "offsetBulges"},
             "the offset of vertex and bulge lists"),
        bind("offsetSide", &offsetSide, {"sidePoint", "vertices", "bulges"}, "1 left, -1 right, 0 undecided"),
        bind("nearestSegment", &nearestSegment, {"point", "vertices", "bulges"}, "the segment nearest the point"),
        bind("nearestCurve", &nearestCurve, {"point", "segments"}, "the entry nearest the point"),
        bind("offsetSegment", &offsetSegment, {"a", "c", "bulge", "side", "distance"}, "a segment moved aside"),
        bind("segmentJoints", &segmentJoints, {"segments", "k", "startJoint", "endJoint"},
             "entry k's joints with its neighbours"),
        bind("lastJoint", &lastJoint, {"segments", "distance", "lastVertex", "point"},
             "where the circle round the last vertex meets the last entry"),
        bind("trimSegment", &trimSegment, {"inout segment", "start", "end"}, "a segment from a new start to a new end"),
        bind("keepsDirection", &keepsDirection, {"offset", "a", "c", "bulge"}, "the offset runs the same way"),
        bind("meetSegments", &meetSegments, {"x", "y", "point"}, "where x is joined to y"),
        bind("segmentBulge", &segmentBulge, {"segment"}, "a segment's bulge"),
        // Measuring along polylines.
        bind("divideAlong", &divideAlong, {"vertices", "bulges", "spacing", "points"}, "points at every spacing"),
        bind("divideAlongReversed", &divideAlongReversed, {"vertices", "bulges", "spacing", "points"},
             "the same from the last vertex"),
        bind("curveLength", &curveLength, {"curve", "length"}, "the length of a curve"),
        bind("locateOnPolyline", &locateOnPolyline, {"polyline", "point", "location"},
             "-i at segment i's start, -(i+1) at its end, i+1 inside"),
        bind("segmentIndexAt", &segmentIndexAt, {"polyline", "point", "index"}, "the segment carrying the point"),
        bind("segmentIndexAtList", &segmentIndexAtList, {"vertices", "bulges", "point", "index"}, "the same on lists"),
        bind("pointOnSegment", &pointOnSegment, {"point", "a", "c", "bulge"}, "the point lies on the segment"),
        // Plan geometry.
        bind("isInsideClosedCurve", &isInsideClosedCurve, {"point", "curve"}, "the point lies inside"),
        bind("isOnCurve", &isOnCurve, {"point", "curve"}, "the point lies on the curve"),
        bind("interiorPoint", &interiorPoint, {"polyline", "inout point"}, "a point inside a closed polyline"),
        bind("outsidePointOnRay", &outsidePointOnRay, {"polyline", "inout point"},
             "a point outside, on the ray from the interior point"),
        bind("entitiesCross", &entitiesCross, {"a", "b"}, "the entities meet in plan"),
        bind("entitiesMeetTyped", &entitiesMeetTyped, {"a", "b", "mode"}, "they meet (mode 0-3 extends)"),
        bind("entitiesMeetPointTyped", &entitiesMeetPointTyped, {"a", "b", "mode", "point"}, "their first meeting"),
        bind("lineEntitiesMeet", &lineEntitiesMeet, {"a", "b", "point"}, "two lines, extended"),
        bind("openEntitiesMeetExtended", &openEntitiesMeetExtended, {"a", "b", "point"},
             "two curves opened by the caller, extended"),
        bind("entitiesMeetSpatial", &entitiesMeetSpatial, {"a", "b"}, "they meet in space"),
        bind("entitiesMeetSpatialExtended", &entitiesMeetSpatialExtended, {"a", "b"}, "they meet in space, extended"),
        bind("entityPointsTyped", &entityPointsTyped, {"a", "b", "mode", "points"}, "all meeting points"),
        bind("openEntityPointsTyped", &openEntityPointsTyped, {"a", "b", "mode", "points"},
             "all meeting points, the first opened by the caller"),
        bind("lineEntityPoints", &lineEntityPoints, {"p1", "p2", "b", "mode", "points"}, "a line through two points"),
        bind("linesMeet", &linesMeet, {"p1", "p2", "p3", "p4", "point"}, "two infinite lines in space"),
        bind("lineCrossesSegment", &lineCrossesSegment, {"p1", "p2", "p3", "p4"}, "a line and a segment"),
        bind("lineCrossesSegmentPoint", &lineCrossesSegmentPoint, {"p1", "p2", "p3", "p4", "point"},
             "a line and a segment, where"),
        bind("segmentsCross", &segmentsCross, {"p1", "p2", "p3", "p4"}, "two segments"),
        bind("segmentsCrossPoint", &segmentsCrossPoint, {"p1", "p2", "p3", "p4", "point"}, "two segments, where"),
        bind("lineTouchesEntity", &lineTouchesEntity, {"p1", "p2", "b"}, "a line through two points"),
        bind("lineMeetsExtendedEntity", &lineMeetsExtendedEntity, {"p1", "p2", "b"}, "the entity extended"),
        bind("lineMeetsEntityPoint", &lineMeetsEntityPoint, {"p1", "p2", "b", "point"}, "where a line meets"),
        bind("lineMeetsOpenEntityPoint", &lineMeetsOpenEntityPoint, {"p1", "p2", "b", "point"},
             "where a line meets a curve opened by the caller"),
        bind("rayHitsOnce", &rayHitsOnce, {"p1", "p2", "b", "point"}, "the ray meets exactly once"),
        bind("extremeHitsAlongX", &extremeHitsAlongX, {"p1", "p2", "b", "first", "second"}, "extreme meetings in x"),
        bind("extremeHitsAlongY", &extremeHitsAlongY, {"p1", "p2", "b", "first", "second"}, "extreme meetings in y"),
        bind("closestPointOnLine", &closestPointOnLine, {"p1", "p2", "point", "foot"}, "foot of the perpendicular"),
        bind("curveEnds", &curveEnds, {"curve", "start", "end"}, "start and end point"),
        bind("curveMidpoint", &curveMidpoint, {"curve", "point"}, "the point at half the length"),
        bind("closestPointOnCurve", &closestPointOnCurve, {"curve", "given", "point"}, "the nearest point"),
        bind("measureCurve", &measureCurve, {"curve", "step", "points"}, "points at every step along"),
        bind("entityArea", &entityArea, {"entity", "area"}, "the area the host reports"),
        bind("pointsExtents", &pointsExtents, {"points", "lower", "upper"}, "plan corners of the points"),
        bind("arcBulge", &arcBulge, {"arc", "points", "bulges"}, "an arc as polyline vertices"),
        bind("arcBulgeOfOpen", &arcBulgeOfOpen, {"arc", "points", "bulges"}, "the same, opened by the caller"),
        bind("arcBulgeValue", &arcBulgeValue, {"arc", "bulge"}, "the arc's bulge (0: no arc)"),
        bind("tangentCircleRadius", &tangentCircleRadius, {"a", "b", "p", "radius"}, "circle tangent at A and B"),
        bind("tangentCircleOffset", &tangentCircleOffset, {"a", "b", "p", "offset"}, "its offset from P"),
        bind("tangentCircleCenter", &tangentCircleCenter, {"a", "b", "p", "centre"}, "its centre"),
        bind("circumcenter", &circumcenter, {"p1", "p2", "p3"}, "centre of the circle through three points"),
        // Interactive polylines and their point inputs: they ask on the lines that follow.
        bind("drawPolyline", &drawPolyline, {"id"}, "draws a polyline point by point, with keywords"),
        bind("drawSquaredPolyline", &drawSquaredPolyline, {"id"}, "the same in square mode, closing square"),
        bind("pointByTwoPicks", &pointByTwoPicks, {"point"}, "a point by two picks"),
        bind("offsetIntersectionPoint", &offsetIntersectionPoint, {"point"},
             "where two picked sides meet, each moved by an offset"),
        bind("tangentSegmentInput", &tangentSegmentInput, {"start", "direction", "end", "bulge"},
             "drags a segment tangent to the direction at the start"),
        bind("nearestSide", &nearestSide, {"entity", "point", "start", "end"},
             "the side of a line or polyline whose line passes nearest"),
        bind("footOnLine", &footOnLine, {"point", "start", "end", "foot"}, "foot of the perpendicular (z 0)"),
        // Host settings, the command line, texts.
        bind("setShortVariable", &setShortVariable, {"name", "value"}, "a short system variable"),
        bind("setPointVariable", &setPointVariable, {"name", "value"}, "a point system variable"),
        bind("setPlanPointVariable", &setPlanPointVariable, {"name", "value"}, "a plan point system variable"),
        bind("setTextVariable", &setTextVariable, {"name", "value"}, "a text system variable"),
        bind("setRealVariable", &setRealVariable, {"name", "value"}, "a real system variable"),
        bind("getShortVariable", &getShortVariable, {"name", "value"}, "a short system variable"),
        bind("getPointVariable", &getPointVariable, {"name", "value"}, "a point system variable"),
        bind("getPlanPointVariable", &getPlanPointVariable, {"name", "value"}, "a plan point system variable"),
        bind("getTextVariable", &getTextVariable, {"name", "value"}, "a text system variable"),
        bind("getRealVariable", &getRealVariable, {"name", "value"}, "a real system variable"),
        bind("sendCommandText", &sendCommandText, {"text"}, "types a command at the command line"),
        bind("makeText", &makeText, {"position", "text", "height", "rotation", "type", "color", "id"},
             "a single-line text aligned by type"),
        bind("makeStyledText", &makeStyledText,
             {"position", "text", "height", "rotation", "type", "color", "style", "id"}, "the same in a style"),
        bind("textWidth", &textWidth, {"text"}, "how wide the text is drawn"),
        bind("setTextHeight", &setTextHeight, {"id", "height"}, "a text's height"),
        bind("setTextElevation", &setTextElevation, {"id", "z"}, "a text's z"),
        bind("textStyleByName", &textStyleByName, {"name", "id"}, "a text style, made when missing"),
        bind("textStyleFont", &textStyleFont, {"name", "font"}, "a text style's font"),
        bind("listTextStyleNames", &listTextStyleNames, {"names"}, "the drawing's text styles"),
        bind("copyStyleToRenderer", &copyStyleToRenderer, {"target", "style"},
             "hands a style to the shell's renderer style, which prints it"),
        // Hatches.
        bind("createHatch", &createHatch, {"boundary", "pattern", "scale", "angle", "id"}, "a hatch of one boundary"),
        bind("createHatchColored", &createHatchColored, {"boundary", "pattern", "color", "scale", "angle", "id"},
             "the same in a colour"),
        bind("createHatchFromIds", &createHatchFromIds, {"boundaries", "pattern", "scale", "angle", "id"},
             "a hatch of several boundaries (outlines and islands)"),
        bind("createSolidHatch", &createSolidHatch, {"boundary", "color", "id"}, "a solid fill"),
        bind("createSolidHatchColorValue", &createSolidHatchColorValue, {"boundary", "rgb", "id"},
             "a solid fill in a full colour"),
        bind("hatchArea", &hatchArea, {"hatch", "area"}, "the area a hatch covers"),
        bind("hatchBoundaryToEntities", &hatchBoundaryToEntities, {"hatch", "made"}, "a hatch's boundary as entities"),
        bind("setHatchScale", &setHatchScale, {"hatch", "scale"}, "a hatch's pattern scale"),
        bind("hatchPatternName", &hatchPatternName, {"hatch", "name"}, "a hatch's pattern name"),
        // Region booleans.
        bind("regionWithHoles", &regionWithHoles, {"curves", "id"}, "the first loop's region less the others"),
        bind("regionMinusCurves", &regionMinusCurves, {"outer", "holes", "id"}, "an outline's region less holes"),
        bind("regionClipByCurve", &regionClipByCurve, {"region", "curve", "id"}, "a region clipped by a curve"),
        bind("regionCombine", &regionCombine, {"a", "b", "c", "id"}, "(union of a) and (union of b) less (union of c)"),
        // Coordinate systems and views.
        bind("listNamedUcs", &listNamedUcs, {"names", "origins", "angles"}, "named coordinate systems"),
        bind("listNamedUcsPlan", &listNamedUcsPlan, {"names", "origins", "angles"}, "the same with plan origins"),
        bind("ucsIdByName", &ucsIdByName, {"name", "id"}, "a named coordinate system's record"),
        bind("setNamedUcs", &setNamedUcs, {"names", "origins", "angles"}, "makes or updates named systems"),
        bind("setNamedUcsPlan", &setNamedUcsPlan, {"names", "origins", "angles"}, "the same with plan origins"),
        bind("deleteNamedUcs", &deleteNamedUcs, {"names"}, "erases named systems"),
        bind("currentUcsAngle", &currentUcsAngle, {"angle"}, "the current named system's x axis angle"),
        bind("currentUcsAxes", &currentUcsAxes, {"xAxis", "yAxis"}, "the current named system's axes"),
        bind("zoomToEntity", &zoomToEntity, {"id", "redrawMode", "scale"}, "centres the view on an entity"),
        bind("zoomWindow", &zoomWindow, {"centre", "width", "height"}, "shows a window"),
        bind("currentView", &currentView, {"view"}, "the current view as a view record"),
        bind("pointToPixels", &pointToPixels, {"point", "column", "row"}, "the window pixel of a point"),
        // Registry.
        bind("writeMachineText", &writeMachineText, {"key", "name", "text"}, "a machine registry text"),
        bind("writeUserText", &writeUserText, {"key", "name", "text"}, "a user registry text"),
        bind("readMachineText", &readMachineText, {"key", "name", "text"}, "a machine registry text"),
        bind("readUserText", &readUserText, {"key", "name", "text"}, "a user registry text"),
        bind("registryFolder", &registryFolder, {"variant", "folder"}, "a folder look-up (0-7)"),
        bind("preferredFolder", &preferredFolder, {"folder"}, "the product's preferred folder"),
        // Drawing files.
        bind("loadBlockFromFile", &loadBlockFromFile, {"path", "name", "id"}, "a drawing file as a new block"),
        bind("saveEntitiesToFile", &saveEntitiesToFile, {"path", "base", "ids"}, "entities as a drawing file"),
    };
}

// Pairs a symbol prefix, a class name followed by "::" (the way demangled member symbols such as
// those serviceSymbol() returns begin), with the reason that type has no command of its own. Three
// are value or supplied types of other commands' parameters; the other three are classes the
// shell's own table, arc3 and tangent commands fill or run.
const std::vector<NotACommand>& exportsWithoutCommand()
{
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so the returned reference stays valid and every caller sees the same list. Its
    // initialisation is thread-safe under C++11 rules.
    static const std::vector<NotACommand> list = {
        {"TextList::", "the list type of text arguments and results, typed as [a \"b c\"]"},
        {"PlanSegment::", "the value type of segment arguments, typed as line/x,y/x,y or arc/cx,cy/r/a0/a1/ccw"},
        {"RendererStyle::", "the caller's style object of copyStyleToRenderer: the shell supplies one"},
        {"TableLayout::", "a class filled by setters: the shell's table command fills and draws one"},
        {"ThreePointArcTool::", "a drag tool callers derive from or run: the shell's arc3 command runs one"},
        {"TangentSegmentTool::", "a drag tool callers derive from or run: the shell's tangent command runs one"},
    };
    return list;
}

} // namespace shell
