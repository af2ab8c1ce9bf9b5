#include "host/files/dxf/ValueFormat.h"

#include <charconv>
#include <cstring>

namespace host::dxf {

std::string_view formatReal(double value, char (&buffer)[32])
{
    const auto end = std::to_chars(buffer, buffer + sizeof buffer - 2, value).ptr;
    std::size_t length = static_cast<std::size_t>(end - buffer);
    if (!std::memchr(buffer, '.', length) && !std::memchr(buffer, 'e', length)) {
        buffer[length++] = '.';
        buffer[length++] = '0';
    }
    return {buffer, length};
}

std::string_view formatHandle(std::uint64_t handle, char (&buffer)[32])
{
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, handle, 16).ptr;
    for (char* c = buffer; c != end; ++c)
        if (*c >= 'a' && *c <= 'f')
            *c = static_cast<char>(*c - 'a' + 'A');
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

std::string_view formatInteger(std::int64_t value, char (&buffer)[32])
{
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

} // namespace host::dxf
