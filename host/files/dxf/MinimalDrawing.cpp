#include "host/files/dxf/MinimalDrawing.h"

#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/ObjectBuilder.h"

#include <cctype>
#include <string>

namespace host::dxf {

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Makes the drawing in the order of its file; handles are given out as the objects are made, and the few that
// are needed before their object exists (owners, layouts) are taken ahead.
class DrawingMaker {
public:
    explicit DrawingMaker(DxfDocument& doc) : doc_(doc) {}

    void make(std::string_view version, std::string_view codePage)
    {
        TagBuilder(doc_, doc_.resetHeaderVariable("$ACADVER")).text(1, version);
        TagBuilder(doc_, doc_.resetHeaderVariable("$DWGCODEPAGE")).text(3, codePage);
        TagBuilder(doc_, doc_.resetHeaderVariable("$HANDSEED")).handle(5, 1);
        doc_.sectionOrNew("CLASSES");
        root_ = doc_.newHandle();
        modelRecord_ = doc_.newHandle();
        paperRecord_ = doc_.newHandle();
        modelLayout_ = doc_.newHandle();
        paperLayout_ = doc_.newHandle();
        tables();
        blocks();
        doc_.sectionOrNew("ENTITIES");
        objects();
    }

private:
    ObjectBuilder entry(const char* type, std::uint64_t table, std::string_view recordClass, std::string_view name)
    {
        ObjectBuilder b(doc_, type);
        b.handle(doc_.newHandle()).owner(table).subclass("AcDbSymbolTableRecord").subclass(recordClass);
        b.text(2, name).integer(70, 0);
        return b;
    }

    // A table with its entries made by `fill(tableHandle, entries)`.
    template <typename Fill>
    void table(const char* name, Fill fill)
    {
        DxfTable t;
        const std::uint64_t h = doc_.newHandle();
        ObjectBuilder head(doc_, "TABLE");
        head.text(2, name).handle(h).owner(0).subclass("AcDbSymbolTable").integer(70, 0);
        if (std::string_view(name) == "DIMSTYLE")
            head.subclass("AcDbDimStyleTable").integer(71, 0);
        t.head = head.build();
        fill(h, t.entries);
        t.end = ObjectBuilder(doc_, "ENDTAB").build();
        doc_.sectionOrNew("TABLES").tables.push_back(std::move(t));
    }

    void tables()
    {
        table("VPORT", [&](std::uint64_t h, std::vector<DxfObject>& e) {
            e.push_back(entry("VPORT", h, "AcDbViewportTableRecord", "*Active")
                            .point(10, 0, 0)
                            .point(11, 1, 1)
                            .point(12, 0, 0)
                            .point(13, 0, 0)
                            .point(14, 10, 10)
                            .point(15, 10, 10)
                            .point(16, 0, 0, 1)
                            .point(17, 0, 0, 0)
                            .real(40, 1000)
                            .real(41, 1.34)
                            .real(42, 50)
                            .real(43, 0)
                            .real(44, 0)
                            .real(50, 0)
                            .real(51, 0)
                            .integer(71, 0)
                            .integer(72, 1000)
                            .integer(73, 1)
                            .integer(74, 3)
                            .integer(75, 0)
                            .integer(76, 0)
                            .integer(77, 0)
                            .integer(78, 0)
                            .build());
        });
        table("LTYPE", [&](std::uint64_t h, std::vector<DxfObject>& e) {
            for (const char* name : {"ByBlock", "ByLayer", "Continuous"})
                e.push_back(entry("LTYPE", h, "AcDbLinetypeTableRecord", name)
                                .text(3, std::string_view(name) == "Continuous" ? "Solid line" : "")
                                .integer(72, 65)
                                .integer(73, 0)
                                .real(40, 0)
                                .build());
        });
        table("LAYER", [&](std::uint64_t h, std::vector<DxfObject>& e) {
            e.push_back(entry("LAYER", h, "AcDbLayerTableRecord", "0")
                            .integer(62, 7)
                            .text(6, "Continuous")
                            .integer(370, -3)
                            .handle(390, placeholder_)
                            .build());
        });
        table("STYLE", [&](std::uint64_t h, std::vector<DxfObject>& e) {
            e.push_back(entry("STYLE", h, "AcDbTextStyleTableRecord", "Standard")
                            .real(40, 0)
                            .real(41, 1)
                            .real(50, 0)
                            .integer(71, 0)
                            .real(42, 2.5)
                            .text(3, "txt")
                            .text(4, "")
                            .build());
        });
        table("VIEW", [](std::uint64_t, std::vector<DxfObject>&) {});
        table("UCS", [](std::uint64_t, std::vector<DxfObject>&) {});
        table("APPID", [&](std::uint64_t h, std::vector<DxfObject>& e) {
            e.push_back(entry("APPID", h, "AcDbRegAppTableRecord", "ACAD").build());
        });
        table("DIMSTYLE", [&](std::uint64_t h, std::vector<DxfObject>& e) {
            e.push_back(entry("DIMSTYLE", h, "AcDbDimStyleTableRecord", "Standard").build());
        });
        table("BLOCK_RECORD", [&](std::uint64_t h, std::vector<DxfObject>& e) {
            e.push_back(blockRecord(h, modelRecord_, "*Model_Space", modelLayout_));
            e.push_back(blockRecord(h, paperRecord_, "*Paper_Space", paperLayout_));
        });
    }

    DxfObject blockRecord(std::uint64_t table, std::uint64_t h, const char* name, std::uint64_t layout)
    {
        return ObjectBuilder(doc_, "BLOCK_RECORD")
            .handle(h)
            .owner(table)
            .subclass("AcDbSymbolTableRecord")
            .subclass("AcDbBlockTableRecord")
            .text(2, name)
            .handle(340, layout)
            .build();
    }

    void blocks()
    {
        for (const auto& [record, name] : {std::pair{modelRecord_, "*Model_Space"}, {paperRecord_, "*Paper_Space"}}) {
            DxfBlock b;
            ObjectBuilder begin(doc_, "BLOCK");
            begin.handle(doc_.newHandle()).owner(record).subclass("AcDbEntity");
            if (record == paperRecord_)
                begin.integer(67, 1);
            b.begin = begin.text(8, "0")
                          .subclass("AcDbBlockBegin")
                          .text(2, name)
                          .integer(70, 0)
                          .point(10, 0, 0, 0)
                          .text(3, name)
                          .text(1, "")
                          .build();
            ObjectBuilder end(doc_, "ENDBLK");
            end.handle(doc_.newHandle()).owner(record).subclass("AcDbEntity");
            if (record == paperRecord_)
                end.integer(67, 1);
            b.end = end.text(8, "0").subclass("AcDbBlockEnd").build();
            doc_.sectionOrNew("BLOCKS").blocks.push_back(std::move(b));
        }
    }

    // A dictionary owned by `owner` (with the owner as its reactor, as dictionaries have) and its entries.
    DxfObject dictionary(const char* type, std::uint64_t h, std::uint64_t owner,
                         std::initializer_list<std::pair<const char*, std::uint64_t>> entries)
    {
        ObjectBuilder b(doc_, type);
        b.handle(h);
        if (owner)
            b.appGroup("ACAD_REACTORS").handle(330, owner).endAppGroup();
        b.owner(owner).subclass("AcDbDictionary").integer(281, 1);
        for (const auto& [name, entry] : entries)
            b.text(3, name).handle(350, entry);
        return b.build();
    }

    void objects()
    {
        std::vector<DxfObject>& out = doc_.sectionOrNew("OBJECTS").objects;
        const std::uint64_t groups = doc_.newHandle();
        const std::uint64_t layouts = doc_.newHandle();
        const std::uint64_t plotStyles = doc_.newHandle();
        out.push_back(
            dictionary("DICTIONARY", root_, 0,
                       {{"ACAD_GROUP", groups}, {"ACAD_LAYOUT", layouts}, {"ACAD_PLOTSTYLENAME", plotStyles}}));
        out.push_back(dictionary("DICTIONARY", groups, root_, {}));
        out.push_back(dictionary("DICTIONARY", layouts, root_, {{"Layout1", paperLayout_}, {"Model", modelLayout_}}));
        ObjectBuilder styles(doc_, "ACDBDICTIONARYWDFLT");
        styles.handle(plotStyles)
            .appGroup("ACAD_REACTORS")
            .handle(330, root_)
            .endAppGroup()
            .owner(root_)
            .subclass("AcDbDictionary")
            .integer(281, 1)
            .text(3, "Normal")
            .handle(350, placeholder_)
            .subclass("AcDbDictionaryWithDefault")
            .handle(340, placeholder_);
        out.push_back(styles.build());
        out.push_back(ObjectBuilder(doc_, "ACDBPLACEHOLDER")
                          .handle(placeholder_)
                          .appGroup("ACAD_REACTORS")
                          .handle(330, plotStyles)
                          .endAppGroup()
                          .owner(plotStyles)
                          .build());
        out.push_back(layout(modelLayout_, layouts, "Model", 1, 0, modelRecord_));
        out.push_back(layout(paperLayout_, layouts, "Layout1", 0, 1, paperRecord_));
    }

    DxfObject layout(std::uint64_t h, std::uint64_t owner, const char* name, int flags, int order, std::uint64_t record)
    {
        ObjectBuilder b(doc_, "LAYOUT");
        b.handle(h).appGroup("ACAD_REACTORS").handle(330, owner).endAppGroup().owner(owner);
        b.subclass("AcDbPlotSettings").text(1, "").text(2, "").text(4, "").text(6, "");
        for (int code = 40; code <= 49; ++code)
            b.real(code, 0);
        b.real(140, 0)
            .real(141, 0)
            .real(142, 1)
            .real(143, 1)
            .integer(70, 688)
            .integer(72, 0)
            .integer(73, 0)
            .integer(74, 5)
            .text(7, "")
            .integer(75, 16)
            .real(147, 1)
            .real(148, 0)
            .real(149, 0);
        b.subclass("AcDbLayout")
            .text(1, name)
            .integer(70, flags)
            .integer(71, order)
            .point(10, 0, 0)
            .point(11, 420, 297)
            .point(12, 0, 0, 0)
            .point(14, 0, 0, 0)
            .point(15, 0, 0, 0)
            .real(146, 0)
            .point(13, 0, 0, 0)
            .point(16, 1, 0, 0)
            .point(17, 0, 1, 0)
            .integer(76, 0)
            .handle(330, record);
        return b.build();
    }

    DxfDocument& doc_;
    std::uint64_t root_ = 0;
    std::uint64_t modelRecord_ = 0;
    std::uint64_t paperRecord_ = 0;
    std::uint64_t modelLayout_ = 0;
    std::uint64_t paperLayout_ = 0;
    std::uint64_t placeholder_ = doc_.newHandle();
};

const DxfObject* findEntry(const DxfTable& t, std::string_view name)
{
    for (const DxfObject& e : t.entries) {
        const Tag* n = e.all().find(2);
        if (n && sameName(n->value, name))
            return &e;
    }
    return nullptr;
}

} // namespace

DxfDocument newDrawing(std::string_view acadVersion, std::string_view dwgCodePage, std::uint64_t handlesAbove)
{
    if (acadVersion != "AC1015" && acadVersion != "AC1027")
        throw DxfError(0, "cannot make a drawing of version " + std::string(acadVersion) +
                              " (AC1015 and AC1027 are made)");
    DxfDocument doc;
    doc.noteHandle(handlesAbove);
    DrawingMaker(doc).make(acadVersion, dwgCodePage);
    return doc;
}

std::uint64_t tableEntryHandle(const DxfDocument& doc, std::string_view table, std::string_view name)
{
    const DxfTable* t = doc.table(table);
    const DxfObject* e = t ? findEntry(*t, name) : nullptr;
    return e ? e->handle() : 0;
}

std::uint64_t tableHandle(const DxfDocument& doc, std::string_view table)
{
    const DxfTable* t = doc.table(table);
    return t ? t->head.handle() : 0;
}

} // namespace host::dxf
