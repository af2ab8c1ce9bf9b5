#pragma once
// The name of a selection set as calls and result lists pass it: the set's number and its drawing's serial number.

#include <cstdint>

namespace host {

struct SelectionSetName {
    std::uint64_t value[2] = {0, 0};

    bool isNull() const { return value[0] == 0; }
    bool operator==(const SelectionSetName& o) const { return value[0] == o.value[0] && value[1] == o.value[1]; }
};

} // namespace host
