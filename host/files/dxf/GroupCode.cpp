#include "host/files/dxf/GroupCode.h"

namespace host::dxf {

namespace {

bool within(int code, int first, int last) { return code >= first && code <= last; }

} // namespace

ValueType valueType(int code)
{
    if (code == 5 || code == 105 || within(code, 320, 369) || within(code, 390, 399) || within(code, 480, 481) ||
        code == 1005)
        return ValueType::Handle;
    if (within(code, 10, 59) || within(code, 110, 149) || within(code, 210, 239) || within(code, 460, 469) ||
        within(code, 1010, 1059))
        return ValueType::Real;
    if (within(code, 60, 79) || within(code, 170, 179) || within(code, 270, 289) || within(code, 370, 389) ||
        within(code, 400, 409) || within(code, 1060, 1070))
        return ValueType::Int16;
    if (within(code, 90, 99) || within(code, 420, 429) || within(code, 440, 459) || code == 1071)
        return ValueType::Int32;
    if (within(code, 160, 169))
        return ValueType::Int64;
    if (within(code, 290, 299))
        return ValueType::Bool;
    if (within(code, 310, 319) || code == 1004)
        return ValueType::Binary;
    return ValueType::Text;
}

const char* valueTypeName(ValueType type)
{
    switch (type) {
    case ValueType::Text:
        return "a text";
    case ValueType::Int16:
        return "a 16-bit integer";
    case ValueType::Int32:
        return "a 32-bit integer";
    case ValueType::Int64:
        return "a 64-bit integer";
    case ValueType::Bool:
        return "a boolean (0 or 1)";
    case ValueType::Real:
        return "a real number";
    case ValueType::Handle:
        return "a handle (hexadecimal)";
    case ValueType::Binary:
        return "binary data (hexadecimal)";
    }
    return "a value";
}

} // namespace host::dxf
