#pragma once
// What the user types for repeated straight steps: "step", "count,step" or "step,count" (the larger number is the
// step), ",count" (the step stays), or nothing (one step as it is).

#include <optional>
#include <string>

namespace terrain::detail {

enum class StepsReading {
    Taken,
    NotANumber, // a part is empty where a number belongs, or is no finite number
    ZeroStep,   // a step of 0 adds vertices on the last one
    TooMany     // more steps than kMaximumSteps
};

struct StepsRequest {
    StepsReading reading = StepsReading::Taken;
    int count = 1;              // at least 1
    std::optional<double> step; // not negative; none: the step stays as it is
};

StepsRequest readSteps(const std::string& text, char separator, int maximumSteps);

} // namespace terrain::detail
