#include "host/files/dxf/ObjectBuilder.h"

#include <string>

namespace host::dxf {

ObjectBuilder::ObjectBuilder(DxfDocument& doc, std::string_view type) : BasicTagBuilder(doc, object_.tags)
{
    object_.type = doc.keep(type);
}

ObjectBuilder& ObjectBuilder::handle(std::uint64_t value)
{
    doc_.noteHandle(value);
    return handle(object_.type == "DIMSTYLE" ? 105 : 5, value);
}

ObjectBuilder& ObjectBuilder::appGroup(std::string_view name) { return rawText(102, "{" + std::string(name)); }

ObjectBuilder& ObjectBuilder::endAppGroup() { return rawText(102, "}"); }

ObjectBuilder& ObjectBuilder::copy(const Tag& tag)
{
    object_.tags.push_back({tag.code, tag.line, doc_.keep(tag.value)});
    return *this;
}

ObjectBuilder& ObjectBuilder::rawText(int code, std::string_view value)
{
    tags::text(doc_, object_.tags, code, value);
    return *this;
}

DxfObject ObjectBuilder::build()
{
    object_.index();
    return std::move(object_);
}

} // namespace host::dxf
