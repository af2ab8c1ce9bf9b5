#include "host/text/Numbers.h"

#include <charconv>
#include <cmath>

namespace host::text {

bool parseReal(std::string_view v, double& value)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
        v.remove_suffix(1);
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    double result = 0.0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), result);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || !std::isfinite(result))
        return false;
    value = result;
    return true;
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace host::text
