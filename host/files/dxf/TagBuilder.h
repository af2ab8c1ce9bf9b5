#pragma once
// Appends typed tags to a list, their texts kept by a document. Each value is checked against its group code's
// kind (a real for 10, a handle for 330, ...); a value the file cannot hold (a text with a line break or not in
// UTF-8, a number that is not finite or out of the code's range) gives a DxfError, so the writer never makes a
// file it could not read back.

#include "host/files/dxf/DxfDocument.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace host::dxf {

// The checked appends; the builders below are their fluent faces.
namespace tags {
void text(DxfDocument& doc, std::vector<Tag>& out, int code, std::string_view value);
void integer(DxfDocument& doc, std::vector<Tag>& out, int code, std::int64_t value);
void real(DxfDocument& doc, std::vector<Tag>& out, int code, double value);
void handle(DxfDocument& doc, std::vector<Tag>& out, int code, std::uint64_t value);
// Hexadecimal chunks of at most 127 bytes, one tag each.
void binary(DxfDocument& doc, std::vector<Tag>& out, int code, const std::vector<std::uint8_t>& bytes);
} // namespace tags

template <typename Self>
class BasicTagBuilder {
public:
    Self& text(int code, std::string_view value)
    {
        tags::text(doc_, *out_, code, value);
        return self();
    }
    Self& integer(int code, std::int64_t value)
    {
        tags::integer(doc_, *out_, code, value);
        return self();
    }
    Self& real(int code, double value)
    {
        tags::real(doc_, *out_, code, value);
        return self();
    }
    // A point of the plan: code, code + 10.
    Self& point(int code, double x, double y) { return real(code, x).real(code + 10, y); }
    // code, code + 10, code + 20.
    Self& point(int code, double x, double y, double z) { return point(code, x, y).real(code + 20, z); }
    Self& handle(int code, std::uint64_t value)
    {
        tags::handle(doc_, *out_, code, value);
        return self();
    }
    Self& binary(int code, const std::vector<std::uint8_t>& bytes)
    {
        tags::binary(doc_, *out_, code, bytes);
        return self();
    }

protected:
    BasicTagBuilder(DxfDocument& doc, std::vector<Tag>& out) : doc_(doc), out_(&out) {}
    Self& self() { return static_cast<Self&>(*this); }

    DxfDocument& doc_;
    std::vector<Tag>* out_;
};

class TagBuilder : public BasicTagBuilder<TagBuilder> {
public:
    TagBuilder(DxfDocument& doc, std::vector<Tag>& out) : BasicTagBuilder(doc, out) {}
};

} // namespace host::dxf
