#pragma once
// One group of a DXF file: a group code and its value as text, with the line of the code in the file.
// Values are views into text owned by the document (or the buffer) the tag came from.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace host::dxf {

struct Tag {
    std::int32_t code = 0;
    // Line of the group code in the file; 0 for tags made by code.
    std::uint32_t line = 0;
    std::string_view value;

    // Typed reads by the kind of value the code carries. Each throws DxfError naming the value's line when the
    // text is not such a value (or is out of the type's range, or not finite).
    std::int16_t asInt16() const;
    std::int32_t asInt32() const;
    std::int64_t asInt64() const;
    bool asBool() const;
    double asReal() const;
    // Hexadecimal, up to 16 digits; "0" is the null handle.
    std::uint64_t asHandle() const;
    // Appends the bytes of a hexadecimal chunk (310-319, 1004).
    void appendBinary(std::vector<std::uint8_t>& out) const;
};

bool operator==(const Tag& a, const Tag& b); // code and value; lines are where, not what

// A run of tags inside a list that outlives it.
class TagSpan {
public:
    TagSpan() = default;
    TagSpan(const Tag* first, const Tag* last) : first_(first), last_(last) {}

    const Tag* begin() const { return first_; }
    const Tag* end() const { return last_; }
    std::size_t size() const { return static_cast<std::size_t>(last_ - first_); }
    bool empty() const { return first_ == last_; }
    const Tag& operator[](std::size_t i) const { return first_[i]; }

    // The first tag with the code, or null.
    const Tag* find(int code) const;
    std::size_t count(int code) const;
    // The tags after `tag` (a tag of this span) to the end.
    TagSpan after(const Tag* tag) const { return {tag + 1, last_}; }

private:
    const Tag* first_ = nullptr;
    const Tag* last_ = nullptr;
};

// The count that `countTag` gives for the items starting with `itemCode` in `following` (a polyline's 90 and its
// 10 groups, a hatch path's 93 and its edges): refused with a DxfError when the file cannot hold that many, so
// that no reader reserves room for a count it was merely told.
std::size_t checkedCount(const Tag& countTag, TagSpan following, int itemCode);

} // namespace host::dxf
