/*
 * Each factory sets the code and one value field and leaves the others at their defaults. Equality
 * compares codes first and then only the field that the code's kind selects, so fields outside
 * that kind never affect the result.
 */
#include "host/database/DataList.h"

namespace host {

// Nothing checks that the field fits the code: ofReal(8, 1.0) gives a value whose kind is Text and
// whose text is empty.
DataValue DataValue::ofText(int code, const std::string& text)
{
    DataValue v;
    v.code = code;
    v.text = text;
    return v;
}

DataValue DataValue::ofReal(int code, double real)
{
    DataValue v;
    v.code = code;
    v.real = real;
    return v;
}

DataValue DataValue::ofPoint(int code, const Point3d& point)
{
    DataValue v;
    v.code = code;
    v.point = point;
    return v;
}

DataValue DataValue::ofInteger(int code, std::int32_t integer)
{
    DataValue v;
    v.code = code;
    v.integer = integer;
    return v;
}

DataValue DataValue::ofId(int code, ObjectId id)
{
    DataValue v;
    v.code = code;
    v.id = id;
    return v;
}

DataValue DataValue::ofBytes(int code, const std::vector<std::uint8_t>& bytes)
{
    DataValue v;
    v.code = code;
    v.bytes = bytes;
    return v;
}

bool DataValue::operator==(const DataValue& other) const
{
    if (code != other.code)
        return false;
    // Two values with code 40 and equal reals are equal even when their text fields differ.
    switch (kind()) {
    case ValueKind::Real:
        return real == other.real;
    case ValueKind::Point:
        return point == other.point;
    case ValueKind::Short:
    case ValueKind::Long:
        return integer == other.integer;
    case ValueKind::Text:
        return text == other.text;
    case ValueKind::Name:
        return id == other.id;
    case ValueKind::Binary:
        return bytes == other.bytes;
    // None and Unknown codes compare equal on the code alone.
    default:
        return true;
    }
}

} // namespace host
