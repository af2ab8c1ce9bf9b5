/*
 * Builds DXF objects directly into the document it owns. It makes table records for layers and
 * text styles, and block definitions with their BLOCK and ENDBLK markers. Entities go either into
 * the ENTITIES section or into one block's entity list. Each entity method first calls start for
 * the handle, owner and layer, then adds its subclass fields and passes the builder to add, which
 * routes it by the Space's block index. Texts, attribute definitions and attributes share
 * textFields, and each of them checks its style by name before it is written. Blocks must be made
 * through block before insert names them, because insert looks the record up by name.
 */
#include "shell/samples/SampleBuilder.h"

#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/MinimalDrawing.h"

#include <cmath>

namespace shell::samples {

using host::dxf::DxfObject;
using host::dxf::ObjectBuilder;

namespace {

// Turns the radians used by TextPlacement and insert into the degrees written in code 50; for
// example, a rotation of π/2 becomes 90.
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
constexpr int kBlockHasAttributes = 2;
constexpr int kAttributeInvisible = 1;
constexpr int kClosedPolyline = 1;

} // namespace

// The model space record exists only once newDrawing has returned, so its handle is looked up
// afterwards. model_ keeps the default block index of -1, which is what sends its entities to
// ENTITIES.
SampleBuilder::SampleBuilder() : doc_(host::dxf::newDrawing("AC1027", "ANSI_936"))
{
    model_.owner = host::dxf::tableEntryHandle(doc_, "BLOCK_RECORD", "*Model_Space");
}

// The common head of every symbol table record: a fresh handle, the owning table's handle, the
// record subclass, the name in code 2 and zero flags in code 70. Callers append their own fields
// after it and push the built object into the table themselves.
void SampleBuilder::tableEntry(ObjectBuilder& b, const char* table, const char* recordClass, const std::string& name)
{
    b.handle(doc_.newHandle()).owner(host::dxf::tableHandle(doc_, table)).subclass("AcDbSymbolTableRecord");
    b.subclass(recordClass).text(2, name).integer(70, 0);
}

// A negative block index means model space and the ENTITIES section. Any other index picks an
// entry of the BLOCKS section in creation order, so it must be the value block returned on this
// same builder.
void SampleBuilder::add(Space space, ObjectBuilder& b)
{
    std::vector<DxfObject>& entities =
        space.block < 0 ? doc_.section("ENTITIES")->objects : doc_.section("BLOCKS")->blocks[space.block].entities;
    entities.push_back(b.build());
}

void SampleBuilder::layer(const std::string& name, int color, const std::string& linetype)
{
    ObjectBuilder b(doc_, "LAYER");
    tableEntry(b, "LAYER", "AcDbLayerTableRecord", name);
    b.integer(62, color).text(6, linetype).integer(370, -3);
    doc_.table("LAYER")->entries.push_back(b.build());
}

void SampleBuilder::textStyle(const std::string& name, const std::string& font, const std::string& bigFont,
                              double widthFactor)
{
    ObjectBuilder b(doc_, "STYLE");
    tableEntry(b, "STYLE", "AcDbTextStyleTableRecord", name);
    b.real(40, 0).real(41, widthFactor).real(50, 0).integer(71, 0).real(42, 2.5).text(3, font).text(4, bigFont);
    doc_.table("STYLE")->entries.push_back(b.build());
}

// The record is pushed first so that its new handle can own the BLOCK and ENDBLK markers. The
// returned Space pairs that handle with the block's position in BLOCKS; for example, the first
// block made gets index 0.
SampleBuilder::Space SampleBuilder::block(const std::string& name)
{
    const std::uint64_t record = doc_.newHandle();
    doc_.table("BLOCK_RECORD")
        ->entries.push_back(ObjectBuilder(doc_, "BLOCK_RECORD")
                                .handle(record)
                                .owner(host::dxf::tableHandle(doc_, "BLOCK_RECORD"))
                                .subclass("AcDbSymbolTableRecord")
                                .subclass("AcDbBlockTableRecord")
                                .text(2, name)
                                .handle(340, 0)
                                .build());
    // The block's own BLOCK and ENDBLK belong to its record.
    const Space own{record, -1};
    // own is passed only to start, which reads just the owner, so its -1 index never routes these
    // markers to model space.
    ObjectBuilder begin(doc_, "BLOCK");
    start(begin, own, "0");
    begin.subclass("AcDbBlockBegin").text(2, name).integer(70, kBlockHasAttributes).point(10, 0, 0, 0);
    begin.text(3, name).text(1, "");
    ObjectBuilder end(doc_, "ENDBLK");
    start(end, own, "0");
    end.subclass("AcDbBlockEnd");
    host::dxf::DxfBlock b;
    b.begin = begin.build();
    b.end = end.build();
    std::vector<host::dxf::DxfBlock>& blocks = doc_.section("BLOCKS")->blocks;
    blocks.push_back(std::move(b));
    // The index is taken after the push, so size minus one is the new block's position.
    return {record, static_cast<int>(blocks.size()) - 1};
}

void SampleBuilder::start(ObjectBuilder& b, Space space, const std::string& layer)
{
    b.handle(doc_.newHandle()).owner(space.owner).subclass("AcDbEntity").text(8, layer);
}

// A handle of 0 from the lookup means the table has no record of that name. The error is raised
// before anything naming the style is added.
std::uint64_t SampleBuilder::styleHandle(const std::string& name) const
{
    const std::uint64_t h = host::dxf::tableEntryHandle(doc_, "STYLE", name);
    if (h == 0)
        throw host::dxf::DxfError(0, "the sample names a text style it does not have: " + name);
    return h;
}

// Every entity method keeps this order: start, then the subclass fields, then add. AcDbEntity
// therefore always precedes the entity's own subclass.
void SampleBuilder::line(Space space, const std::string& layer, double x1, double y1, double x2, double y2)
{
    ObjectBuilder b(doc_, "LINE");
    start(b, space, layer);
    b.subclass("AcDbLine").point(10, x1, y1, 0).point(11, x2, y2, 0);
    add(space, b);
}

void SampleBuilder::circle(Space space, const std::string& layer, double x, double y, double radius)
{
    ObjectBuilder b(doc_, "CIRCLE");
    start(b, space, layer);
    b.subclass("AcDbCircle").point(10, x, y, 0).real(40, radius);
    add(space, b);
}

// The colour in code 62 is written only when it differs from the default 256. The elevation in
// code 38 is written only when it is non-zero, so only raised polylines carry a 38; the test
// relies on this to pick out contours.
void SampleBuilder::polyline(Space space, const std::string& layer, const std::vector<PlanVertex>& vertices,
                             bool closed, double width, double elevation, int color)
{
    ObjectBuilder b(doc_, "LWPOLYLINE");
    start(b, space, layer);
    if (color != 256)
        b.integer(62, color);
    // The count in code 90 is taken from the same vector the loop below writes, so it matches the
    // number of points.
    b.subclass("AcDbPolyline").integer(90, static_cast<std::int64_t>(vertices.size()));
    b.integer(70, closed ? kClosedPolyline : 0).real(43, width);
    if (elevation != 0.0)
        b.real(38, elevation);
    // Each vertex is a two-value point, and a code 42 follows it only for a non-zero bulge.
    for (const PlanVertex& v : vertices) {
        b.point(10, v.x, v.y);
        if (v.bulge != 0.0)
            b.real(42, v.bulge);
    }
    add(space, b);
}

// This is called right after start, so AcDbText follows AcDbEntity. The style is checked and its
// handle discarded; only the name goes into code 7. A non-zero horizontal alignment adds code 72
// and repeats the insertion point as point 11, so left-aligned texts carry point 10 alone.
void SampleBuilder::textFields(ObjectBuilder& b, const TextPlacement& at, const std::string& text)
{
    styleHandle(at.style);
    b.subclass("AcDbText").point(10, at.x, at.y, 0).real(40, at.height).text(1, text);
    b.real(50, at.rotation * kDegreesPerRadian).text(7, at.style);
    if (at.horizontal != 0)
        b.integer(72, at.horizontal).point(11, at.x, at.y, 0);
}

void SampleBuilder::text(Space space, const std::string& layer, const TextPlacement& at, const std::string& text)
{
    ObjectBuilder b(doc_, "TEXT");
    start(b, space, layer);
    textFields(b, at, text);
    // TEXT repeats the AcDbText subclass marker after the shared fields, at the place where ATTDEF
    // and ATTRIB write their own subclass.
    b.subclass("AcDbText");
    add(space, b);
}

void SampleBuilder::mtext(Space space, const std::string& layer, const TextPlacement& at, double width, int attachment,
                          const std::string& contents)
{
    // The style is checked before any builder or handle exists, so an unknown style throws with
    // nothing added. at.horizontal is not used here; placement comes from attachment.
    styleHandle(at.style);
    ObjectBuilder b(doc_, "MTEXT");
    start(b, space, layer);
    b.subclass("AcDbMText").point(10, at.x, at.y, 0).real(40, at.height).real(41, width);
    b.integer(71, attachment).integer(72, 1).text(1, contents).text(7, at.style);
    b.real(50, at.rotation * kDegreesPerRadian);
    add(space, b);
}

void SampleBuilder::attributeDefinition(Space block, const std::string& layer, const AttributeText& attribute)
{
    ObjectBuilder b(doc_, "ATTDEF");
    start(b, block, layer);
    textFields(b, attribute.placement, attribute.text);
    // Codes 3 and 2 both carry the tag; attribute.text has already gone into code 1 through
    // textFields.
    b.subclass("AcDbAttributeDefinition").text(3, attribute.tag).text(2, attribute.tag);
    b.integer(70, attribute.invisible ? kAttributeInvisible : 0);
    add(block, b);
}

void SampleBuilder::insert(const std::string& block, const std::string& layer, double x, double y, double scale,
                           double rotation, const std::vector<AttributeText>& attributes)
{
    // The check comes before any handle is taken, so a failed insert leaves the document
    // unchanged. References always go to model space, through model_.owner.
    if (host::dxf::tableEntryHandle(doc_, "BLOCK_RECORD", block) == 0)
        throw host::dxf::DxfError(0, "the sample inserts a block it does not define: " + block);
    const std::uint64_t handle = doc_.newHandle();
    ObjectBuilder b(doc_, "INSERT");
    b.handle(handle).owner(model_.owner).subclass("AcDbEntity").text(8, layer);
    b.subclass("AcDbBlockReference");
    // Code 66 and the closing SEQEND are written only when there are attributes, so a reference
    // without any has an empty sequence.
    if (!attributes.empty())
        b.integer(66, 1);
    b.text(2, block).point(10, x, y, 0).real(41, scale).real(42, scale).real(43, scale);
    b.real(50, rotation * kDegreesPerRadian);
    DxfObject reference = b.build();
    // Its attributes and their end belong to the reference.
    const Space owned{handle, -1};
    // c and s fold the scale into the rotation, so each definition offset is rotated and scaled in
    // one step. With scale 2 and rotation π/2, c is 0 and s is 2, and a definition at (1.2, 0.4)
    // lands at (x - 0.8, y + 2.4).
    const double c = std::cos(rotation) * scale;
    const double s = std::sin(rotation) * scale;
    for (const AttributeText& a : attributes) {
        // Definitions are placed relative to the base; the reference's attributes in the world.
        TextPlacement at = a.placement;
        at.x = x + c * a.placement.x - s * a.placement.y;
        at.y = y + s * a.placement.x + c * a.placement.y;
        // Height and rotation follow the reference as well, so the attribute keeps its place
        // relative to the block's geometry.
        at.height *= scale;
        at.rotation += rotation;
        ObjectBuilder attribute(doc_, "ATTRIB");
        start(attribute, owned, layer);
        textFields(attribute, at, a.text);
        attribute.subclass("AcDbAttribute").text(2, a.tag).integer(70, a.invisible ? kAttributeInvisible : 0);
        // Attributes live in the reference's sequence, owned by its handle, not in the section's
        // entity list.
        reference.sequence.push_back(attribute.build());
    }
    // SEQEND is pushed after every ATTRIB so it is always the last entry of the sequence.
    if (!attributes.empty()) {
        ObjectBuilder end(doc_, "SEQEND");
        start(end, owned, layer);
        reference.sequence.push_back(end.build());
    }
    doc_.section("ENTITIES")->objects.push_back(std::move(reference));
}

} // namespace shell::samples
