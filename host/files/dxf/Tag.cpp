#include "host/files/dxf/Tag.h"

#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/GroupCode.h"
#include "host/text/Numbers.h"

#include <charconv>
#include <string>

namespace host::dxf {

namespace {

std::string_view trimmed(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
        v.remove_suffix(1);
    return v;
}

// The line of the value, one after its code.
std::uint32_t valueLine(const Tag& tag) { return tag.line ? tag.line + 1 : 0; }

[[noreturn]] void refuse(const Tag& tag, const char* expected)
{
    std::string shown(tag.value.substr(0, 40));
    throw DxfError(valueLine(tag), "group code " + std::to_string(tag.code) + " needs " + expected + ", found '" +
                                       shown + (tag.value.size() > 40 ? "...'" : "'"));
}

template <typename T>
T parseInteger(const Tag& tag, const char* expected)
{
    std::string_view v = trimmed(tag.value);
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    T result{};
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), result);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size())
        refuse(tag, expected);
    return result;
}

} // namespace

std::int16_t Tag::asInt16() const { return parseInteger<std::int16_t>(*this, valueTypeName(ValueType::Int16)); }
std::int32_t Tag::asInt32() const { return parseInteger<std::int32_t>(*this, valueTypeName(ValueType::Int32)); }
std::int64_t Tag::asInt64() const { return parseInteger<std::int64_t>(*this, valueTypeName(ValueType::Int64)); }

bool Tag::asBool() const
{
    const auto v = parseInteger<std::int16_t>(*this, valueTypeName(ValueType::Bool));
    if (v != 0 && v != 1)
        refuse(*this, valueTypeName(ValueType::Bool));
    return v == 1;
}

double Tag::asReal() const
{
    double result = 0.0;
    if (!text::parseReal(value, result))
        refuse(*this, "a finite real number");
    return result;
}

std::uint64_t Tag::asHandle() const
{
    const std::string_view v = trimmed(value);
    if (v.empty() || v.size() > 16)
        refuse(*this, valueTypeName(ValueType::Handle));
    std::uint64_t h = 0;
    for (char c : v) {
        const int d = text::hexDigitValue(c);
        if (d < 0)
            refuse(*this, valueTypeName(ValueType::Handle));
        h = (h << 4) | static_cast<std::uint64_t>(d);
    }
    return h;
}

void Tag::appendBinary(std::vector<std::uint8_t>& out) const
{
    const std::string_view v = trimmed(value);
    if (v.size() % 2 != 0)
        refuse(*this, valueTypeName(ValueType::Binary));
    for (std::size_t i = 0; i < v.size(); i += 2) {
        const int hi = text::hexDigitValue(v[i]);
        const int lo = text::hexDigitValue(v[i + 1]);
        if (hi < 0 || lo < 0)
            refuse(*this, valueTypeName(ValueType::Binary));
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
}

bool operator==(const Tag& a, const Tag& b) { return a.code == b.code && a.value == b.value; }

const Tag* TagSpan::find(int code) const
{
    for (const Tag& t : *this)
        if (t.code == code)
            return &t;
    return nullptr;
}

std::size_t TagSpan::count(int code) const
{
    std::size_t n = 0;
    for (const Tag& t : *this)
        n += t.code == code;
    return n;
}

std::size_t checkedCount(const Tag& countTag, TagSpan following, int itemCode)
{
    const std::int64_t told = countTag.asInt64();
    const std::size_t present = following.count(itemCode);
    if (told < 0 || static_cast<std::uint64_t>(told) > present)
        throw DxfError(countTag.line ? countTag.line + 1 : 0, "group code " + std::to_string(countTag.code) +
                                                                  " counts " + std::to_string(told) +
                                                                  " items, but only " + std::to_string(present) +
                                                                  " groups " + std::to_string(itemCode) + " follow");
    return static_cast<std::size_t>(told);
}

} // namespace host::dxf
