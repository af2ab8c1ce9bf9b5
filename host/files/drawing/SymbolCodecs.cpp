// Linetypes, layers, text styles, registered applications and block records.
#include "host/database/BlockTable.h"
#include "host/database/LayerTable.h"
#include "host/database/LinetypeTable.h"
#include "host/database/RegAppTable.h"
#include "host/database/TextStyleTable.h"
#include "host/files/drawing/KeptDxf.h"
#include "host/files/drawing/TableCodec.h"

#include <cmath>

namespace host::dxf {

namespace {

constexpr int kLayerFrozen = 1;
constexpr int kLayerLocked = 4;
// The alignment of every linetype: 'A'.
constexpr int kLinetypeAlignment = 65;

// Linetypes: a description and simple dashes. A pattern with complex elements (texts or shapes in the line) is
// left whole to the kept groups, which write it back as it was; the host holds its dash lengths.
void readLinetype(FieldReader& f, SymbolTableRecord& record, ReadContext&)
{
    auto& linetype = static_cast<LinetypeTableRecord&>(record);
    readFlags(f, 0);
    linetype.setDescription(std::string(f.text(3)));
    f.take(72);
    f.keepExactInteger(72, kLinetypeAlignment);
    bool complex = false;
    for (const Tag& t : f.span())
        complex = complex || (t.code == 74 && t.asInt16() != 0);
    std::vector<double> dashes;
    for (const Tag& t : f.span())
        if (t.code == 49)
            dashes.push_back(t.asReal());
    if (const Tag* count = f.span().find(73); count && checkedCount(*count, f.span(), 49) != dashes.size())
        f.fail(count, "group 73 counts " + std::string(count->value) + " dashes, but " + std::to_string(dashes.size()) +
                          " follow");
    linetype.setDashes(dashes);
    if (complex)
        return;
    f.take(73);
    f.take(40);
    for (const Tag& t : f.span())
        if (t.code == 49 || t.code == 74)
            f.taken(t);
}

void writeLinetype(const SymbolTableRecord& record, ObjectBuilder& out, WriteContext&)
{
    const auto& linetype = static_cast<const LinetypeTableRecord&>(record);
    out.integer(70, 0).text(3, linetype.description()).integer(72, kLinetypeAlignment);
    const auto* kept = linetype.keptData().get();
    if (kept && keptHasGroup(kept, "LTYPE", 49))
        return; // a complex pattern, written back by its kept groups
    out.integer(73, static_cast<std::int64_t>(linetype.dashes().size())).real(40, linetype.patternLength());
    for (double dash : linetype.dashes())
        out.real(49, dash).integer(74, 0);
}

// Layers: colour (negative when off), flags, linetype, lineweight.
void readLayer(FieldReader& f, SymbolTableRecord& record, ReadContext& context)
{
    auto& layer = static_cast<LayerTableRecord&>(record);
    const std::int64_t flags = f.integer(70, 0);
    layer.setIsFrozen((flags & kLayerFrozen) != 0);
    layer.setIsLocked((flags & kLayerLocked) != 0);
    f.keepExactInteger(70, flags & (kLayerFrozen | kLayerLocked));
    if (const Tag* color = f.take(62)) {
        const std::int16_t index = color->asInt16();
        layer.setIsOff(index < 0);
        f.check(layer.setColorIndex(static_cast<short>(std::abs(index))), color, "the layer colour");
    }
    if (const Tag* linetype = f.take(6))
        layer.setLinetypeId(context.linetype(linetype->value, *linetype, true));
    layer.setLineweight(static_cast<int>(f.integer(370, layer.lineweight())));
}

void writeLayer(const SymbolTableRecord& record, ObjectBuilder& out, WriteContext& context)
{
    const auto& layer = static_cast<const LayerTableRecord&>(record);
    out.integer(70, (layer.isFrozen() ? kLayerFrozen : 0) | (layer.isLocked() ? kLayerLocked : 0));
    out.integer(62, layer.isOff() ? -layer.colorIndex() : layer.colorIndex());
    out.text(6, context.nameOf(layer.linetypeId())).integer(370, layer.lineweight());
}

// Text styles: fonts, fixed height, width factor, slant, and the height last used.
void readTextStyle(FieldReader& f, SymbolTableRecord& record, ReadContext&)
{
    auto& style = static_cast<TextStyleTableRecord&>(record);
    readFlags(f, 0);
    const Tag* size = f.span().find(40);
    f.check(style.setTextSize(f.real(40, 0.0)), size, "the fixed height");
    const Tag* scale = f.span().find(41);
    f.check(style.setXScale(f.real(41, 1.0)), scale, "the width factor");
    style.setObliquingAngle(f.degrees(50));
    f.keepExactDegrees(50, style.obliquingAngle());
    // A last height of 0 (some writers leave it so) the host cannot take; the file keeps it.
    const double prior = f.span().find(42) ? f.span().find(42)->asReal() : 0.0;
    if (prior > 0.0) {
        f.take(42);
        style.setPriorSize(prior);
    }
    style.setFileName(std::string(f.text(3)));
    style.setBigFontFileName(std::string(f.text(4)));
}

void writeTextStyle(const SymbolTableRecord& record, ObjectBuilder& out, WriteContext&)
{
    const auto& style = static_cast<const TextStyleTableRecord&>(record);
    out.integer(70, 0).real(40, style.textSize()).real(41, style.xScale());
    fields::degrees(out, 50, style.obliquingAngle());
    out.real(42, style.priorSize()).text(3, style.fileName()).text(4, style.bigFontFileName());
}

void readRegApp(FieldReader& f, SymbolTableRecord&, ReadContext&) { readFlags(f, 0); }

void writeRegApp(const SymbolTableRecord&, ObjectBuilder& out, WriteContext&) { out.integer(70, 0); }

// Block records: their name; layout, units and the rest are kept. Their BLOCK and ENDBLK are the blocks' codec's.
void readBlockRecord(FieldReader&, SymbolTableRecord&, ReadContext&) {}

// The layout of a layout record made by the writer (a drawing that never had one from a file).
void writeBlockRecord(const SymbolTableRecord& record, ObjectBuilder& out, WriteContext& context)
{
    if (const std::uint64_t layout = context.layoutOf(record.id()))
        out.handle(340, layout);
}

} // namespace

void addSymbolCodecs(std::vector<TableCodec>& table)
{
    table.push_back({"LTYPE", "AcDbLinetypeTableRecord", &Database::linetypeTableId, makeRecord<LinetypeTableRecord>,
                     readLinetype, writeLinetype});
    table.push_back({"LAYER", "AcDbLayerTableRecord", &Database::layerTableId, makeRecord<LayerTableRecord>, readLayer,
                     writeLayer});
    table.push_back({"STYLE", "AcDbTextStyleTableRecord", &Database::textStyleTableId, makeRecord<TextStyleTableRecord>,
                     readTextStyle, writeTextStyle});
    table.push_back({"APPID", "AcDbRegAppTableRecord", &Database::regAppTableId, makeRecord<RegAppTableRecord>,
                     readRegApp, writeRegApp});
    table.push_back({"BLOCK_RECORD", "AcDbBlockTableRecord", &Database::blockTableId, makeRecord<BlockTableRecord>,
                     readBlockRecord, writeBlockRecord});
}

} // namespace host::dxf
