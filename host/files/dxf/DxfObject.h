#pragma once
// One object of a DXF file (an entity, a table entry, an object of the OBJECTS section, a class...): its type
// (the 0 group) and its tags in file order, with the parts a codec reads kept apart:
// - the common part: the tags before the first subclass marker (handle 5, owner 330, ...);
// - application groups: "102 {ACAD_REACTORS" ... "102 }" (the tags between the markers);
// - subclasses: each "100 AcDbXxx" marker and the tags after it up to the next marker;
// - extended data: each "1001 APPNAME" and the tags after it up to the next 1001 (always at the end).

#include "host/files/dxf/Tag.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace host::dxf {

struct TagRange {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

// A named part of an object: the subclass name, the application group's name with its brace ("{ACAD_REACTORS")
// or the application of extended data; the range is that of its tags without the marker.
struct NamedRange {
    std::string_view name;
    TagRange range;
};

class DxfObject {
public:
    std::string_view type;
    // Line of the 0 group; 0 for objects made by code.
    std::uint32_t line = 0;
    std::vector<Tag> tags;
    // The vertices and their SEQEND that follow a POLYLINE, or the attributes and SEQEND that follow an INSERT
    // that has them (66 = 1). Empty for every other object.
    std::vector<DxfObject> sequence;

    // Finds the parts again after the tags changed. Throws DxfError for an application group that never closes.
    void index();

    TagSpan all() const { return {tags.data(), tags.data() + tags.size()}; }
    TagSpan span(TagRange r) const { return {tags.data() + r.begin, tags.data() + r.end}; }
    TagSpan common() const { return span(common_); }
    const std::vector<NamedRange>& appGroups() const { return appGroups_; }
    const std::vector<NamedRange>& subclasses() const { return subclasses_; }
    const std::vector<NamedRange>& xdata() const { return xdata_; }

    // The tags of a part by name; an empty span when there is none.
    TagSpan subclass(std::string_view name) const;
    TagSpan appGroup(std::string_view name) const;
    TagSpan xdataOf(std::string_view application) const;

    // A tag of the common part outside application groups, or null.
    const Tag* commonTag(int code) const;
    // The handle (5; 105 for a DIMSTYLE) and the owner (330 of the common part); 0 when absent.
    std::uint64_t handle() const;
    std::uint64_t owner() const;

private:
    TagRange common_;
    std::vector<NamedRange> appGroups_;
    std::vector<NamedRange> subclasses_;
    std::vector<NamedRange> xdata_;
};

} // namespace host::dxf
