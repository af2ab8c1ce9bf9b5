#pragma once
// What kind of value a group code carries, by the code ranges of the DXF reference.

namespace host::dxf {

enum class ValueType { Text, Int16, Int32, Int64, Bool, Real, Handle, Binary };

constexpr int kFirstGroupCode = 0;
constexpr int kLastGroupCode = 1071;

// Codes inside the range that the reference leaves unassigned carry text, so that newer files keep them.
ValueType valueType(int code);

const char* valueTypeName(ValueType type);

} // namespace host::dxf
