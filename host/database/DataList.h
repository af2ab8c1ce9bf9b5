#pragma once
// Data that drawing objects carry for applications (extended data, records): a list of values, each under a code
// whose kind (ValueKind.h) says what the value is.

#include "host/core/ObjectId.h"
#include "host/core/ValueKind.h"
#include "host/geometry/Vectors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct DataValue {
    int code = 0;
    double real = 0.0;               // Real
    Point3d point;                   // Point
    std::int32_t integer = 0;        // Short, Long
    std::string text;                // Text
    ObjectId id;                     // Name
    std::vector<std::uint8_t> bytes; // Binary

    ValueKind kind() const { return valueKindOf(code); }

    static DataValue ofText(int code, const std::string& text);
    static DataValue ofReal(int code, double real);
    static DataValue ofPoint(int code, const Point3d& point);
    static DataValue ofInteger(int code, std::int32_t integer);
    static DataValue ofId(int code, ObjectId id);
    static DataValue ofBytes(int code, const std::vector<std::uint8_t>& bytes);

    // Equal codes and equal values of the code's kind.
    bool operator==(const DataValue& other) const;
    bool operator!=(const DataValue& other) const { return !(*this == other); }
};

using DataList = std::vector<DataValue>;

} // namespace host
