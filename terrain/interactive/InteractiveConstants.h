#pragma once
// Texts and values of the drag tools, each with its reason. Texts are the product's Chinese, in UTF-8 as the
// host's texts are.

#include "host/application/DragTool.h"

namespace terrain {

// Both tools sample plan points (they draw in plan), refuse a sample on their base (a zero-length segment has
// no direction) and hand any typed text back as a keyword: the flags value 224.
inline constexpr int kToolInputControls = host::kDragPlanPoints | host::kDragNotOnBase | host::kDragAnyKeyword;
static_assert(kToolInputControls == 224, "the tools' input controls");

// The prompts of the two drags.
inline constexpr const char* kArcEndPrompt = "指定圆弧的端点: ";
inline constexpr const char* kTangentEndPrompt = "指定切线段的端点: ";
// Said when the user accepts where no arc can be drawn: the points are in a line or on each other.
inline constexpr const char* kArcRefusal = "三点共线或重合，无法作圆弧，请另选端点。\n";
// Said when the user accepts on the start, or behind it on the tangent line without permission.
inline constexpr const char* kTangentRefusal = "端点不能在起点上或起点后方的切线上，请另选端点。\n";
// The tangent tool's preview starts as a unit segment along +x until the first sample: one drawing unit is
// visible at every survey scale and is replaced at once.
inline constexpr double kPlaceholderOffset = 1.0;

} // namespace terrain
