#include "host/files/dxf/TagBuilder.h"

#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/GroupCode.h"
#include "host/files/dxf/ValueFormat.h"
#include "host/text/Utf8.h"

#include <cmath>
#include <limits>
#include <string>

namespace host::dxf::tags {

namespace {

void require(int code, bool ok, const char* what)
{
    if (!ok)
        throw DxfError(0, "group code " + std::to_string(code) + " cannot take " + what + " (it takes " +
                              valueTypeName(valueType(code)) + ")");
}

void append(DxfDocument& doc, std::vector<Tag>& out, int code, std::string_view value)
{
    require(code, code >= kFirstGroupCode && code <= kLastGroupCode, "anything: outside the group codes");
    out.push_back({code, 0, doc.keep(value)});
}

} // namespace

void text(DxfDocument& doc, std::vector<Tag>& out, int code, std::string_view value)
{
    require(code, valueType(code) == ValueType::Text, "a text");
    require(code, value.find_first_of("\r\n") == std::string_view::npos, "a text with a line break");
    require(code, text::isValidUtf8(value), "a text that is not UTF-8");
    append(doc, out, code, value);
}

void integer(DxfDocument& doc, std::vector<Tag>& out, int code, std::int64_t value)
{
    std::int64_t low = std::numeric_limits<std::int64_t>::min();
    std::int64_t high = std::numeric_limits<std::int64_t>::max();
    switch (valueType(code)) {
    case ValueType::Int16:
        low = std::numeric_limits<std::int16_t>::min(), high = std::numeric_limits<std::int16_t>::max();
        break;
    case ValueType::Int32:
        low = std::numeric_limits<std::int32_t>::min(), high = std::numeric_limits<std::int32_t>::max();
        break;
    case ValueType::Bool:
        low = 0, high = 1;
        break;
    case ValueType::Int64:
        break;
    default:
        require(code, false, "an integer");
    }
    require(code, value >= low && value <= high, ("the integer " + std::to_string(value)).c_str());
    char buffer[32];
    append(doc, out, code, formatInteger(value, buffer));
}

void real(DxfDocument& doc, std::vector<Tag>& out, int code, double value)
{
    require(code, valueType(code) == ValueType::Real, "a real");
    require(code, std::isfinite(value), "a number that is not finite");
    char buffer[32];
    append(doc, out, code, formatReal(value, buffer));
}

void handle(DxfDocument& doc, std::vector<Tag>& out, int code, std::uint64_t value)
{
    require(code, valueType(code) == ValueType::Handle, "a handle");
    char buffer[32];
    append(doc, out, code, formatHandle(value, buffer));
}

void binary(DxfDocument& doc, std::vector<Tag>& out, int code, const std::vector<std::uint8_t>& bytes)
{
    require(code, valueType(code) == ValueType::Binary, "binary data");
    static const char digits[] = "0123456789ABCDEF";
    constexpr std::size_t kChunk = 127;
    std::string chunk;
    for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
        chunk.clear();
        for (std::size_t i = at; i < bytes.size() && i < at + kChunk; ++i) {
            chunk.push_back(digits[bytes[i] >> 4]);
            chunk.push_back(digits[bytes[i] & 15]);
        }
        append(doc, out, code, chunk);
    }
}

} // namespace host::dxf::tags
