#pragma once
// Plan segments as one word, so that the offset steps can be typed and their results typed again:
// "line/x,y/x,y" (start, end) or "arc/cx,cy/radius/start angle/end angle/ccw|cw" (angles in radians), and "-" for
// nothing (an entry an offset dropped, an end left where it is).

#include "shell/commands/Tokens.h"
#include "terrain/curves/PlanSegment.h"

#include <string>

namespace shell {

// The word for nothing.
inline constexpr const char* kNothing = "-";

// ArgumentError saying what was expected.
terrain::PlanSegment parsePlanSegment(const Token& token);
std::string formatPlanSegment(const terrain::PlanSegment& segment);
bool isNothing(const Token& token);

} // namespace shell
