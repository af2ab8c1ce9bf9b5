#pragma once
// Builds one object the way a codec emits it: type, handle, owner, application groups, subclass markers, typed
// fields and extended data, in file order. For example
//     ObjectBuilder(doc, "LINE").handle(doc.newHandle()).owner(modelSpace)
//         .subclass("AcDbEntity").text(8, "0").subclass("AcDbLine").point(10, 0, 0, 0).point(11, 1, 1, 0)
//         .build();

#include "host/files/dxf/TagBuilder.h"

namespace host::dxf {

class ObjectBuilder : public BasicTagBuilder<ObjectBuilder> {
public:
    ObjectBuilder(DxfDocument& doc, std::string_view type);

    // Group 5 (105 for a DIMSTYLE); the document's new handles stay above it.
    ObjectBuilder& handle(std::uint64_t value);
    using BasicTagBuilder::handle;
    ObjectBuilder& owner(std::uint64_t value) { return handle(330, value); }
    ObjectBuilder& subclass(std::string_view name) { return rawText(100, name); }
    // "102 {NAME" (name without the brace) up to endAppGroup()'s "102 }".
    ObjectBuilder& appGroup(std::string_view name);
    ObjectBuilder& endAppGroup();
    // Extended data of an application: 1001 and its name; the application's groups follow.
    ObjectBuilder& xdata(std::string_view application) { return rawText(1001, application); }
    // A tag as a file had it (kept data): its text goes out as it stands.
    ObjectBuilder& copy(const Tag& tag);

    // The object, indexed. DxfError for an application group left open.
    DxfObject build();

private:
    ObjectBuilder& rawText(int code, std::string_view value);

    DxfObject object_;
};

} // namespace host::dxf
