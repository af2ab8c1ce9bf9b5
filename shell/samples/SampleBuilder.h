#pragma once
// Writes a drawing straight into DXF objects: layers, text styles, blocks with attribute definitions, and
// entities (lines, circles, lightweight polylines, texts, multi-line texts, block references with attributes) in
// model space or in a block. The sample drawings are written at this level because they hold kinds the host's
// database does not have (block references and attributes); every value passes the tag layer's checks.

#include "host/files/dxf/DxfDocument.h"
#include "host/files/dxf/ObjectBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace shell::samples {

struct TextPlacement {
    double x = 0.0;
    double y = 0.0;
    double height = 2.5;
    double rotation = 0.0; // radians
    int horizontal = 0;    // 0 left, 1 centre, 2 right (aligned at the point when not 0)
    std::string style = "Standard";
};

// A vertex of a lightweight polyline; the bulge is that of the segment it starts.
struct PlanVertex {
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
};

// An attribute of a block: its tag, prompt and default in the definition; the value in a reference.
struct AttributeText {
    std::string tag;
    std::string text;
    TextPlacement placement; // relative to the block's base in a definition
    bool invisible = false;
};

class SampleBuilder {
public:
    // Where entities go: model space or a block's entities.
    struct Space {
        std::uint64_t owner = 0;
        int block = -1; // in the BLOCKS section; -1 for model space
    };

    // An AC1027 drawing (texts in UTF-8), of a Chinese code page for programs that write it back older.
    SampleBuilder();

    void layer(const std::string& name, int color, const std::string& linetype = "Continuous");
    void textStyle(const std::string& name, const std::string& font, const std::string& bigFont, double widthFactor);
    // A block with its base at the origin; its attribute definitions (prompt = text) are added with `attribute`.
    Space block(const std::string& name);
    Space modelSpace() const { return model_; }

    void line(Space space, const std::string& layer, double x1, double y1, double x2, double y2);
    void circle(Space space, const std::string& layer, double x, double y, double radius);
    void polyline(Space space, const std::string& layer, const std::vector<PlanVertex>& vertices, bool closed,
                  double width = 0.0, double elevation = 0.0, int color = 256);
    void text(Space space, const std::string& layer, const TextPlacement& at, const std::string& text);
    // `contents` with the format codes of multi-line text ("\P" a new paragraph); attachment 1-9, top left first.
    void mtext(Space space, const std::string& layer, const TextPlacement& at, double width, int attachment,
               const std::string& contents);
    void attributeDefinition(Space block, const std::string& layer, const AttributeText& attribute);
    void insert(const std::string& block, const std::string& layer, double x, double y, double scale, double rotation,
                const std::vector<AttributeText>& attributes);

    host::dxf::DxfDocument& document() { return doc_; }

private:
    void tableEntry(host::dxf::ObjectBuilder& b, const char* table, const char* recordClass, const std::string& name);
    // The common start of an entity (handle, owner, layer), and the fields texts and attributes share.
    void start(host::dxf::ObjectBuilder& b, Space space, const std::string& layer);
    void textFields(host::dxf::ObjectBuilder& b, const TextPlacement& at, const std::string& text);
    std::uint64_t styleHandle(const std::string& name) const;
    void add(Space space, host::dxf::ObjectBuilder& b);

    host::dxf::DxfDocument doc_;
    Space model_;
};

} // namespace shell::samples
