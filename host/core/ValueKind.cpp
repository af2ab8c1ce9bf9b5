/*
 * Maps an element code to the ValueKind it carries. Codes at or above kind::kNone go through a
 * switch over the host's own kinds. Every other code is tested in order against fixed ranges of
 * drawing group codes, and a code matching none of them is Unknown. isExtendedDataCode is a
 * separate list of the codes allowed in extended data.
 */
#include "host/core/ValueKind.h"

#include "host/core/Status.h"

namespace host {
namespace {

// Both ends are inclusive: within(9, 0, 9) is true and within(10, 0, 9) is false.
bool within(int code, int first, int last) { return code >= first && code <= last; }

// Two host codes each fold into Point, Text and Name. A host-range code not listed is Unknown and
// never falls back to the group-code ranges.
ValueKind hostKind(int code)
{
    switch (code) {
    case kind::kNone:
        return ValueKind::None;
    case kind::kReal:
        return ValueKind::Real;
    case kind::kPoint:
    case kind::kPoint3:
        return ValueKind::Point;
    case kind::kShort:
        return ValueKind::Short;
    case kind::kLong:
        return ValueKind::Long;
    case kind::kText:
    case kind::kDxf0:
        return ValueKind::Text;
    case kind::kEntityName:
    case kind::kSelectionSet:
        return ValueKind::Name;
    default:
        return ValueKind::Unknown;
    }
}

} // namespace

ValueKind valueKindOf(int code)
{
    // This test comes first, so no code at or above kind::kNone reaches the group-code ranges
    // below.
    if (code >= kind::kNone)
        return hostKind(code);
    // The negative codes are tested one by one: -1 and -2 give Name, -3 gives None and -4 gives
    // Text.
    if (code == -1 || code == -2 || within(code, 330, 369) || within(code, 390, 399) || within(code, 480, 481))
        return ValueKind::Name;
    if (code == -3)
        return ValueKind::None;
    // For example, code 8 lies in 0..9 and gives Text, and so does 1005.
    if (code == -4 || within(code, 0, 9) || within(code, 100, 109) || within(code, 300, 309) ||
        within(code, 320, 329) || within(code, 410, 419) || within(code, 430, 439) || within(code, 470, 479) ||
        code == 999 || within(code, 1000, 1003) || code == 1005)
        return ValueKind::Text;
    // For example, 210 and 1011 both give Point.
    if (within(code, 10, 18) || within(code, 110, 112) || code == 210 || within(code, 1010, 1013))
        return ValueKind::Point;
    if (within(code, 38, 59) || within(code, 140, 149) || within(code, 460, 469) || within(code, 1040, 1042))
        return ValueKind::Real;
    // 1060..1070 are Short, but the next code, 1071, is Long on the following test.
    if (within(code, 60, 79) || within(code, 170, 179) || within(code, 270, 299) || within(code, 370, 389) ||
        within(code, 400, 409) || within(code, 1060, 1070))
        return ValueKind::Short;
    if (within(code, 90, 99) || within(code, 420, 429) || within(code, 440, 459) || code == 1071)
        return ValueKind::Long;
    if (within(code, 310, 319) || code == 1004)
        return ValueKind::Binary;
    // For example, code 19 lies between the Point range 10..18 and the Real range 38..59, so it
    // matches nothing.
    return ValueKind::Unknown;
}

// 1004 and 1005 are in the range here even though their kinds differ: Binary and Text.
bool isExtendedDataCode(int code)
{
    return within(code, 1000, 1005) || within(code, 1010, 1013) || within(code, 1040, 1042) || code == 1070 ||
           code == 1071;
}

} // namespace host
