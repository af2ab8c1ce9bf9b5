#pragma once
// The host's predefined hatch patterns: the names drawing hosts and files use, each with line families of our
// own drawing, in millimetres at pattern scale 1.

#include "host/geometry/PatternFill.h"

#include <string>
#include <vector>

namespace host {

// The fill: a solid hatch has no lines.
inline constexpr const char* kSolidPatternName = "SOLID";

struct PredefinedPattern {
    std::string name; // as the table spells it
    std::vector<PatternLine> lines;
};

// A predefined pattern by name (ignoring ASCII case); null for a name the host does not know.
const PredefinedPattern* predefinedPattern(const std::string& name);
// Every predefined name, in the table's order.
std::vector<std::string> predefinedPatternNames();

} // namespace host
