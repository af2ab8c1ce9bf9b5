/*
 * Reads and writes host system variables through a tagged VariableValue, whose kind selects the
 * member that carries the value, and types text at the command line. Setters check the range where
 * the host's storage is narrower, then build the value. Getters empty the out value, read the
 * variable, and accept it only when its kind fits, through readAs.
 */
#include "terrain/services/HostSettings.h"

#include "host/core/Status.h"
#include "terrain/core/HostCallsSettings.h"
#include "terrain/core/Results.h"
#include "terrain/services/ServiceConstants.h"

#include <limits>

namespace terrain {

using detail::VariableValue;

namespace {

// Only the kind is set; the caller fills the one member that kind uses.
VariableValue valueOf(int kind)
{
    VariableValue value;
    value.kind = kind;
    return value;
}

bool isPoint(const VariableValue& value)
{
    return value.kind == host::kind::kPoint || value.kind == host::kind::kPoint3;
}

// The variable's value when the host gives one that `fits`.
template <class Fits>
std::optional<VariableValue> readAs(const std::string& name, Fits fits)
{
    std::optional<VariableValue> value = detail::readVariable(name);
    // A missing variable and one of another kind both give nothing, so getters cannot tell them
    // apart.
    return value && fits(*value) ? value : std::nullopt;
}

bool hasKind(const VariableValue& value, int kind) { return value.kind == kind; }

} // namespace

int setShortVariable(const std::string& name, int value)
{
    // An int outside the short range, 40000 for example, is refused before anything is written.
    if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
        return 0;
    VariableValue v = valueOf(host::kind::kShort);
    v.shortValue = value;
    return detail::succeeded(detail::writeVariable(name, v));
}

int setPointVariable(const std::string& name, const Point3& value)
{
    VariableValue v = valueOf(host::kind::kPoint3);
    v.point = value;
    return detail::succeeded(detail::writeVariable(name, v));
}

int setPlanPointVariable(const std::string& name, const Point2& value)
{
    VariableValue v = valueOf(host::kind::kPoint);
    // The plan point is sent with z set to 0.
    v.point = {value.x, value.y, 0.0};
    return detail::succeeded(detail::writeVariable(name, v));
}

int setTextVariable(const std::string& name, const std::string& value)
{
    // The limit is on bytes: a text whose size equals kVariableTextBuffer is already refused.
    if (value.size() >= kVariableTextBuffer)
        return 0;
    VariableValue v = valueOf(host::kind::kText);
    v.text = value;
    return detail::succeeded(detail::writeVariable(name, v));
}

int setRealVariable(const std::string& name, double value)
{
    VariableValue v = valueOf(host::kind::kReal);
    v.real = value;
    return detail::succeeded(detail::writeVariable(name, v));
}

int getShortVariable(const std::string& name, int& value)
{
    value = 0;
    const auto v = readAs(name, [](const VariableValue& x) { return hasKind(x, host::kind::kShort); });
    return detail::deliver(v ? std::optional<int>(v->shortValue) : std::nullopt, value);
}

int getPointVariable(const std::string& name, Point3& value)
{
    value = Point3();
    const auto v = readAs(name, isPoint);
    return detail::deliver(v ? std::optional<Point3>(v->point) : std::nullopt, value);
}

int getPlanPointVariable(const std::string& name, Point2& value)
{
    value = Point2();
    const auto v = readAs(name, isPoint);
    // Only x and y are kept, from either point kind.
    return detail::deliver(v ? std::optional<Point2>(Point2(v->point.x, v->point.y)) : std::nullopt, value);
}

int getTextVariable(const std::string& name, std::string& value)
{
    value.clear();
    const auto v = readAs(name, [](const VariableValue& x) { return hasKind(x, host::kind::kText); });
    return detail::deliver(v ? std::optional<std::string>(v->text) : std::nullopt, value);
}

int getRealVariable(const std::string& name, double& value)
{
    value = 0.0;
    const auto v = readAs(name, [](const VariableValue& x) { return hasKind(x, host::kind::kReal); });
    return detail::deliver(v ? std::optional<double>(v->real) : std::nullopt, value);
}

void sendCommandText(const std::string& text)
{
    const char* blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    std::string command = first == std::string::npos ? std::string() : text.substr(first);
    // On an empty or all-blank text, find_last_not_of gives npos and npos + 1 wraps to 0, so the
    // erase leaves an empty command. For example "  zoom e\n" becomes "ZOOM E" before the
    // terminator is added.
    command.erase(command.find_last_not_of(blanks) + 1);
    for (char& c : command)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    detail::postCharacters(command + kCommandTerminator);
}

} // namespace terrain
