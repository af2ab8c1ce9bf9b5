#pragma once
// The extended data an object carries: per registered application a group that starts with (1001, name), in the
// order the applications first stored data. The size rules of a drawing host hold: texts (1000, 1003) of at most
// 255 bytes, binary chunks (1004) of at most 127, handles (1005) in hexadecimal, braces (1002) "{" and "}" that
// pair up within a group, and at most 16383 bytes in all (how bytes are counted: elementBytes).

#include "host/core/Status.h"
#include "host/database/DataList.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace host {

inline constexpr std::size_t kMaxExtendedDataBytes = 16383;
inline constexpr std::size_t kMaxExtendedDataText = 255;
inline constexpr std::size_t kMaxExtendedDataChunk = 127;

// The bytes one element counts towards the limit: 2 for its code and its value's size (a text or chunk its length
// and one, a point 24, a real 8, a short 2, a long 4; an application name its length and one).
std::size_t elementBytes(const DataValue& element);

class ExtendedData {
public:
    // The group of that application, (1001, name) first; empty when there is none. With an empty name, every group.
    DataList get(const std::string& application) const;
    // Takes a chain of one or more groups: each replaces what is kept for its application, and a group of only
    // (1001, name) removes it. The whole chain is checked first and nothing changes on a refusal: eInvalidInput
    // for a malformed chain, eRegappNotRegistered when `registered` refuses a name, eXdataSizeExceeded.
    ErrorStatus set(const DataList& chain, const std::function<bool(const std::string&)>& registered);
    std::vector<std::string> applications() const;
    bool isEmpty() const { return groups_.empty(); }
    // Bytes counted towards the limit.
    std::size_t bytes() const { return bytesOf(groups_); }

private:
    using Group = std::pair<std::string, DataList>; // application name, the elements after (1001, name)
    static std::size_t bytesOf(const std::vector<Group>& groups);
    std::vector<Group> groups_;
};

} // namespace host
