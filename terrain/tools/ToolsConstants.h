#pragma once
// Texts, keywords, defaults and host variables of the drawing tools (interactive polylines, tables), each with its
// reason. Texts are the product's Chinese, in UTF-8 as the host's texts are; keywords are one word each (the host
// separates them by spaces) and start with different characters, so that one typed character picks one.

namespace terrain {

// Keywords by role: a point by two picks, a point from two offset sides, square mode, an arc segment, repeated
// steps, undo, close.
inline constexpr const char* kKeywordTwoPicks = "两点";
inline constexpr const char* kKeywordOffsetPoint = "偏移";
inline constexpr const char* kKeywordSquareMode = "直角";
inline constexpr const char* kKeywordArc = "圆弧";
inline constexpr const char* kKeywordSteps = "步进";
inline constexpr const char* kKeywordUndo = "回退";
inline constexpr const char* kKeywordClose = "闭合";

// Prompts: the keywords each prompt takes are listed in its brackets.
inline constexpr const char* kFirstPointPrompt = "指定起点或 [两点/偏移]: ";
inline constexpr const char* kNextPointPrompt = "指定下一点或 [两点/偏移/直角/圆弧/步进/回退/闭合]: ";
inline constexpr const char* kArcSecondPointPrompt = "指定圆弧的第二点或 [两点/偏移]: ";
// The steps prompt offers the current step: prefix, the step (%g: no trailing zeros), suffix.
inline constexpr const char* kStepsPromptFormat = "输入步长，或 步数,步长 <%g>: ";
inline constexpr const char* kFirstPickPrompt = "指定第一点: ";
inline constexpr const char* kSecondPickPrompt = "指定第二点: ";
inline constexpr const char* kFirstSidePrompt = "选择第一条边: ";
inline constexpr const char* kSecondSidePrompt = "选择第二条边 <按网格取点>: ";
inline constexpr const char* kGridPointPrompt = "指定点: ";
// The offset prompt: prefix, the default distance formatted with one decimal, suffix.
inline constexpr const char* kOffsetPromptPrefix = "输入偏移距离 <";
inline constexpr const char* kOffsetPromptSuffix = ">: ";
inline constexpr int kOffsetPromptDecimals = 1;
// The buffer the offset prompt is built in.
inline constexpr int kOffsetPromptBufferSize = 255;

// Messages.
inline constexpr const char* kSquareModeOn = "直角模式 开\n";
inline constexpr const char* kSquareModeOff = "直角模式 关\n";
inline constexpr const char* kNothingToUndo = "已回到起点，无可回退。\n";
inline constexpr const char* kCloseNeedsThree = "至少三个顶点才能闭合。\n";
inline constexpr const char* kStepsNeedASide = "至少两个顶点才能确定步进方向。\n";
inline constexpr const char* kLastSideHasNoDirection = "最后一边长度为零，无法确定步进方向。\n";
inline constexpr const char* kStepsNotANumber = "请输入数字，如 20 或 3,20。\n";
inline constexpr const char* kStepIsZero = "步长不能为零。\n";
inline constexpr const char* kTooManySteps = "步数过多，一次最多 %d 步。\n";
inline constexpr const char* kPointOnLastVertex = "该点与上一顶点重合，请另选一点。\n";
inline constexpr const char* kSidesParallel = "两条边平行，没有交点。\n";
inline constexpr const char* kPickBesideTheSide = "请在要偏移的一侧点取边，不要点在边线上。\n";
inline constexpr const char* kNoSideThere = "所选对象不是直线或多段线。\n";

// Repeated steps: the text "count,step" separates its two numbers by this character.
inline constexpr char kStepsSeparator = ',';
// The step a drawing starts with: 20 m, the usual station interval of road and pipeline surveys.
inline constexpr double kDefaultStep = 20.0;
// More steps at once than this is a typing mistake (a step typed where the count belongs), not a drawing.
inline constexpr int kMaximumSteps = 10000;

// offsetIntersectionPoint: the snap spacing while offsets are given (one drawing unit: metres, the survey grid).
inline constexpr double kOffsetSnapSpacing = 1.0;
// ... two sides whose directions differ by less than this angle (radians) are parallel: no useful meeting point.
inline constexpr double kParallelTolerance = 1e-9;
// ... the object-snap mask written back after an offset point: end point, intersection, nearest and apparent
// intersection (1, 32, 512, 2048), what a user wants for the next pick on a plan.
inline constexpr int kOffsetSnapMask = 2593;

// Host variables that play the drawing aids' roles.
inline constexpr const char* kAidAngleVariable = "SNAPANG";
inline constexpr const char* kAidBaseVariable = "SNAPBASE";
inline constexpr const char* kAidSpacingVariable = "SNAPUNIT";
inline constexpr const char* kAidSwitchAVariable = "ORTHOMODE"; // holds the next point square: square mode
inline constexpr const char* kAidSwitchBVariable = "SNAPMODE";
inline constexpr const char* kSnapMaskVariable = "OSMODE";
inline constexpr const char* kAidStyleVariable = "SNAPSTYL";
inline constexpr const char* kLastPickVariable = "LASTPOINT";
// The style set while a second point is picked.
inline constexpr int kSecondPickAidStyle = 2;

// Tables: their own layer, so that they are shown, hidden and plotted together.
inline constexpr const char* kTableLayerName = "表格";
// ... the name of the group that ties a table's lines and cell texts together.
inline constexpr const char* kTableGroupName = "表格";
// ... cell texts as high as the host's default text (2.5 units: 5 mm on a 1:500 plan in metres).
inline constexpr double kTableCellTextHeight = 2.5;
// ... a title twice as high, a note as high as the cells.
inline constexpr double kTableTitleHeight = 5.0;
inline constexpr double kTableNoteHeight = 2.5;
// ... border lines drawn with a width that reads as a bold frame (0.8 mm at 1:500); inner lines thin.
inline constexpr double kTableBorderWidth = 0.4;
// ... the centres of the title and the note this many of their heights beyond the frame: half a height clear.
inline constexpr double kTitleOffsetFactor = 1.0;
// ... lines take their linetype from the table's layer.
inline constexpr const char* kTableLinetype = "ByLayer";

} // namespace terrain
