/*
 * Validates and stores extended data as per-application groups. set cuts a chain into groups at
 * each 1001 element, checks each element with validElement, and applies each group to a copy of
 * the stored groups. Only after a size check over that copy does it replace groups_, so a refusal
 * at any step leaves the data as it was. get rebuilds chains by putting the (1001, name) head
 * before each stored group. elementBytes and groupBytes give the byte count the limit uses.
 */
#include "host/database/ExtendedData.h"

#include "host/database/SymbolTable.h"

#include <algorithm>
#include <cctype>

namespace host {
namespace {

constexpr int kApplicationCode = 1001;
constexpr int kBraceCode = 1002;
constexpr int kChunkCode = 1004;
constexpr int kHandleCode = 1005;

bool isHexadecimal(const std::string& text)
{
    // Empty text is refused, and at most 16 digits, the width of a 64-bit handle, are allowed.
    return !text.empty() && text.size() <= 16 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// One element of a group (not its 1001 head); `depth` counts the braces open so far.
bool validElement(const DataValue& element, int& depth)
{
    if (!isExtendedDataCode(element.code) || element.code == kApplicationCode)
        return false;
    switch (element.code) {
    case kBraceCode:
        // A "{" always passes and raises depth. A "}" lowers it and fails once depth goes below
        // zero, so "}" before its "{" is refused at once. set checks that depth is back to 0 at
        // the group's end.
        if (element.text == "{")
            return ++depth > 0;
        return element.text == "}" && --depth >= 0;
    case kChunkCode:
        return !element.bytes.empty() && element.bytes.size() <= kMaxExtendedDataChunk;
    case kHandleCode:
        return isHexadecimal(element.text);
    default:
        // Other codes pass unless they hold text longer than 255 bytes.
        return element.kind() != ValueKind::Text || element.text.size() <= kMaxExtendedDataText;
    }
}

std::size_t groupBytes(const std::string& application, const DataList& elements)
{
    // The head counts as a text element: a 4-byte name adds 2 + 4 + 1 = 7.
    std::size_t bytes = elementBytes(DataValue::ofText(kApplicationCode, application));
    for (const DataValue& element : elements)
        bytes += elementBytes(element);
    return bytes;
}

} // namespace

std::size_t elementBytes(const DataValue& element)
{
    constexpr std::size_t codeBytes = 2;
    switch (element.kind()) {
    case ValueKind::Text:
        // Example: the text "abc" counts 2 + 3 + 1 = 6.
        return codeBytes + element.text.size() + 1;
    case ValueKind::Binary:
        return codeBytes + element.bytes.size() + 1;
    case ValueKind::Point:
        return codeBytes + 24;
    case ValueKind::Real:
        return codeBytes + 8;
    case ValueKind::Short:
        return codeBytes + 2;
    case ValueKind::Long:
        return codeBytes + 4;
    default:
        return codeBytes;
    }
}

DataList ExtendedData::get(const std::string& application) const
{
    DataList list;
    for (const Group& group : groups_) {
        // Names compare with sameSymbolName, so a query need not match the stored spelling; the
        // head carries the stored name.
        if (!application.empty() && !sameSymbolName(group.first, application))
            continue;
        list.push_back(DataValue::ofText(kApplicationCode, group.first));
        list.insert(list.end(), group.second.begin(), group.second.end());
    }
    return list;
}

ErrorStatus ExtendedData::set(const DataList& chain, const std::function<bool(const std::string&)>& registered)
{
    if (chain.empty() || chain.front().code != kApplicationCode)
        return ErrorStatus::eInvalidInput;
    // All changes go to a copy, so every early return leaves groups_ untouched.
    std::vector<Group> merged = groups_;
    for (std::size_t i = 0; i < chain.size();) {
        const std::string& application = chain[i].text;
        if (application.empty() || application.size() > kMaxExtendedDataText)
            return ErrorStatus::eInvalidInput;
        if (!registered(application))
            return ErrorStatus::eRegappNotRegistered;
        DataList elements;
        int depth = 0;
        // The inner loop stops at the next head or the chain's end, which also advances the outer
        // loop.
        for (++i; i < chain.size() && chain[i].code != kApplicationCode; ++i) {
            if (!validElement(chain[i], depth))
                return ErrorStatus::eInvalidInput;
            elements.push_back(chain[i]);
        }
        if (depth != 0)
            return ErrorStatus::eInvalidInput;
        auto same = [&](const Group& g) { return sameSymbolName(g.first, application); };
        auto found = std::find_if(merged.begin(), merged.end(), same);
        // A head with no elements deletes the stored group. With elements, a known application is
        // replaced in its place and a new one is appended. If an application appears twice in one
        // chain, its later group wins.
        if (elements.empty()) {
            if (found != merged.end())
                merged.erase(found);
        } else if (found != merged.end()) {
            // The stored name keeps its first spelling.
            found->second = std::move(elements);
        } else {
            merged.emplace_back(application, std::move(elements));
        }
    }
    // The limit applies to the merged result, so a small chain can still fail when added to
    // existing data.
    if (bytesOf(merged) > kMaxExtendedDataBytes)
        return ErrorStatus::eXdataSizeExceeded;
    groups_ = std::move(merged);
    return ErrorStatus::eOk;
}

std::vector<std::string> ExtendedData::applications() const
{
    std::vector<std::string> names;
    for (const Group& group : groups_)
        names.push_back(group.first);
    return names;
}

std::size_t ExtendedData::bytesOf(const std::vector<Group>& groups)
{
    std::size_t total = 0;
    for (const Group& group : groups)
        total += groupBytes(group.first, group.second);
    return total;
}

} // namespace host
