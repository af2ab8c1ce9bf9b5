#include "host/files/dxf/TagReader.h"

#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/GroupCode.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <string>

namespace host::dxf {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";

} // namespace

TagReader::TagReader(std::string_view buffer) : rest_(buffer)
{
    if (rest_.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        rest_.remove_prefix(kByteOrderMark.size());
    if (rest_.substr(0, kBinarySentinel.size()) == kBinarySentinel)
        throw DxfError(1, "a binary DXF file; only ASCII DXF is read");
}

bool TagReader::nextLine(std::string_view& line)
{
    if (rest_.empty())
        return false;
    if (line_ == std::numeric_limits<std::uint32_t>::max())
        throw DxfError(line_, "the file has more lines than the reader counts");
    ++line_;
    const void* nl = std::memchr(rest_.data(), '\n', rest_.size());
    const std::size_t length =
        nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - rest_.data()) : rest_.size();
    line = rest_.substr(0, length);
    rest_.remove_prefix(nl ? length + 1 : length);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

bool TagReader::next(Tag& tag)
{
    std::string_view codeLine;
    if (!nextLine(codeLine))
        return false;
    const std::uint32_t codeLineNumber = line_;
    std::string_view code = codeLine;
    while (!code.empty() && (code.front() == ' ' || code.front() == '\t'))
        code.remove_prefix(1);
    while (!code.empty() && (code.back() == ' ' || code.back() == '\t'))
        code.remove_suffix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), value);
    if (code.empty() || ec != std::errc() || end != code.data() + code.size())
        throw DxfError(codeLineNumber,
                       "expected a group code (a whole number), found '" + std::string(codeLine.substr(0, 40)) + "'");
    if (value < kFirstGroupCode || value > kLastGroupCode)
        throw DxfError(codeLineNumber, "group code " + std::to_string(value) + " is outside the range of group codes");
    std::string_view valueLine;
    if (!nextLine(valueLine))
        throw DxfError(codeLineNumber, "group code " + std::to_string(value) + " has no value line (the file ends)");
    tag.code = value;
    tag.line = codeLineNumber;
    tag.value = valueLine;
    return true;
}

} // namespace host::dxf
