#include "host/files/dxf/DxfObject.h"

#include "host/files/dxf/DxfError.h"

#include <string>

namespace host::dxf {

namespace {

constexpr int kSubclassMarker = 100;
constexpr int kAppGroupMarker = 102;
constexpr int kXdataApplication = 1001;

TagSpan named(const DxfObject& o, const std::vector<NamedRange>& parts, std::string_view name)
{
    for (const NamedRange& p : parts)
        if (p.name == name)
            return o.span(p.range);
    return {};
}

} // namespace

void DxfObject::index()
{
    common_ = {};
    appGroups_.clear();
    subclasses_.clear();
    xdata_.clear();
    const auto n = static_cast<std::uint32_t>(tags.size());
    std::uint32_t i = 0;
    // The part being filled; its end is set when the next part starts.
    TagRange* open = &common_;
    for (; i < n; ++i) {
        const Tag& t = tags[i];
        if (t.code == kXdataApplication)
            break;
        if (t.code == kSubclassMarker) {
            open->end = i;
            subclasses_.push_back({t.value, {i + 1, i + 1}});
            open = &subclasses_.back().range;
        } else if (t.code == kAppGroupMarker && !t.value.empty() && t.value.front() == '{') {
            std::uint32_t close = i + 1;
            while (close < n && !(tags[close].code == kAppGroupMarker && tags[close].value == "}"))
                ++close;
            if (close == n)
                throw DxfError(t.line, "application group " + std::string(t.value) + " of " + std::string(type) +
                                           " never closes (no 102 })");
            appGroups_.push_back({t.value, {i + 1, close}});
            i = close;
        }
    }
    open->end = i;
    for (; i < n; ++i) {
        if (tags[i].code == kXdataApplication) {
            if (!xdata_.empty())
                xdata_.back().range.end = i;
            xdata_.push_back({tags[i].value, {i + 1, n}});
        }
    }
}

TagSpan DxfObject::subclass(std::string_view name) const { return named(*this, subclasses_, name); }
TagSpan DxfObject::appGroup(std::string_view name) const { return named(*this, appGroups_, name); }
TagSpan DxfObject::xdataOf(std::string_view application) const { return named(*this, xdata_, application); }

const Tag* DxfObject::commonTag(int code) const
{
    for (std::uint32_t i = common_.begin; i < common_.end; ++i) {
        const Tag& t = tags[i];
        if (t.code == kAppGroupMarker && !t.value.empty() && t.value.front() == '{') {
            while (i < common_.end && !(tags[i].code == kAppGroupMarker && tags[i].value == "}"))
                ++i;
            continue;
        }
        if (t.code == code)
            return &t;
    }
    return nullptr;
}

std::uint64_t DxfObject::handle() const
{
    const Tag* t = commonTag(type == "DIMSTYLE" ? 105 : 5);
    return t ? t->asHandle() : 0;
}

std::uint64_t DxfObject::owner() const
{
    const Tag* t = commonTag(330);
    return t ? t->asHandle() : 0;
}

} // namespace host::dxf
