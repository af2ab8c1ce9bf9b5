#include "terrain/tools/RepeatedSteps.h"

#include "host/text/Numbers.h"

#include <cmath>

namespace terrain::detail {

namespace {

StepsRequest refused(StepsReading why)
{
    StepsRequest request;
    request.reading = why;
    return request;
}

// A count as typed: whole steps only, fewer than one means one.
std::optional<int> countOf(double value, int maximumSteps)
{
    if (value > maximumSteps)
        return std::nullopt;
    return value < 1.0 ? 1 : static_cast<int>(value);
}

StepsRequest taken(double count, std::optional<double> step, int maximumSteps)
{
    if (step && *step == 0.0)
        return refused(StepsReading::ZeroStep);
    const std::optional<int> whole = countOf(count, maximumSteps);
    if (!whole)
        return refused(StepsReading::TooMany);
    StepsRequest request;
    request.count = *whole;
    request.step = step;
    return request;
}

} // namespace

StepsRequest readSteps(const std::string& text, char separator, int maximumSteps)
{
    if (text.empty())
        return {};
    const std::size_t at = text.find(separator);
    double a = 0.0;
    if (at == std::string::npos)
        return host::text::parseReal(text, a) ? taken(1.0, std::fabs(a), maximumSteps)
                                              : refused(StepsReading::NotANumber);
    double b = 0.0;
    if (!host::text::parseReal(std::string_view(text).substr(at + 1), b))
        return refused(StepsReading::NotANumber);
    if (at == 0)
        return taken(b, std::nullopt, maximumSteps);
    if (!host::text::parseReal(std::string_view(text).substr(0, at), a))
        return refused(StepsReading::NotANumber);
    return b < a ? taken(b, std::fabs(a), maximumSteps) : taken(a, std::fabs(b), maximumSteps);
}

} // namespace terrain::detail
