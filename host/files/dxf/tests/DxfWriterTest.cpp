#include "host/files/dxf/DxfWriter.h"

#include "DocumentTags.h"
#include "DxfText.h"

#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/DxfReader.h"
#include "host/files/dxf/MinimalDrawing.h"
#include "host/files/dxf/ObjectBuilder.h"
#include "host/files/tests/FileTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace host::dxf {
namespace {

using namespace testing;

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DxfWriterTest, ReadWriteReadGivesTheSameTags)
{
    for (const char* lineEnd : {"\n", "\r\n"}) {
        const DxfDocument first = readDxf(dxfText(sampleDrawing(), lineEnd));
        const std::string written = writeDxf(first);
        const DxfDocument second = readDxf(written);
        expectSameTags(first, second);
        EXPECT_EQ(writeDxf(second), written) << "writing is stable";
    }
}

TEST(DxfWriterTest, TextsAreWrittenInTheEncodingOfTheVersion)
{
    const std::string elevation = "\xE9\xAB\x98\xE7\xA8\x8B"; // 高程, in code page 936
    const std::string check = "\xE2\x9C\x93";                 // ✓, not in code page 936
    struct Case {
        const char* version;
        const char* codePage;
        std::string expectedBytes;
    };
    const Case cases[] = {
        {"AC1015", "ANSI_936", "\xB8\xDF\xB3\xCC\\U+2713"},
        {"AC1015", "ANSI_1252", "\\U+9AD8\\U+7A0B\\U+2713"},
        {"AC1027", "ANSI_936", elevation + check},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.codePage);
        DxfDocument doc = newDrawing(c.version, c.codePage);
        doc.section("ENTITIES")
            ->objects.push_back(ObjectBuilder(doc, "TEXT").handle(doc.newHandle()).text(1, elevation + check).build());
        const std::string written = writeDxf(doc);
        EXPECT_NE(written.find("\n" + c.expectedBytes + "\n"), std::string::npos);
        const DxfDocument back = readDxf(written);
        EXPECT_EQ(back.section("ENTITIES")->objects[0].all().find(1)->value, elevation + check);
    }
}

TEST(DxfWriterTest, HandleSeedStaysAboveEveryHandle)
{
    DxfDocument doc = newDrawing("AC1015");
    const std::uint64_t big = 0xABCDEF;
    doc.section("ENTITIES")->objects.push_back(ObjectBuilder(doc, "POINT").handle(big).build());
    const DxfDocument back = readDxf(writeDxf(doc));
    EXPECT_EQ(back.headerVariable("$HANDSEED")->values.at(0).asHandle(), big + 1);
    DxfDocument again = readDxf(writeDxf(back));
    EXPECT_EQ(again.newHandle(), big + 1) << "a read document gives out handles above its seed";
}

TEST(DxfWriterTest, BuilderRefusesValuesTheFileCannotHold)
{
    DxfDocument doc;
    struct Case {
        const char* name;
        void (*build)(DxfDocument&);
    };
    const Case cases[] = {
        {"a text for a real", [](DxfDocument& d) { ObjectBuilder(d, "LINE").text(10, "1"); }},
        {"a real for a text", [](DxfDocument& d) { ObjectBuilder(d, "LINE").real(8, 1.0); }},
        {"a real for a handle", [](DxfDocument& d) { ObjectBuilder(d, "LINE").real(330, 1.0); }},
        {"an integer for a real", [](DxfDocument& d) { ObjectBuilder(d, "LINE").integer(40, 1); }},
        {"16-bit overflow", [](DxfDocument& d) { ObjectBuilder(d, "LINE").integer(62, 40000); }},
        {"boolean 2", [](DxfDocument& d) { ObjectBuilder(d, "LINE").integer(290, 2); }},
        {"not finite", [](DxfDocument& d) { ObjectBuilder(d, "LINE").real(10, std::nan("")); }},
        {"line break", [](DxfDocument& d) { ObjectBuilder(d, "TEXT").text(1, "a\nb"); }},
        {"not UTF-8", [](DxfDocument& d) { ObjectBuilder(d, "TEXT").text(1, "\xB8\xDF"); }},
        {"code out of range", [](DxfDocument& d) { ObjectBuilder(d, "TEXT").text(1200, "x"); }},
        {"open application group", [](DxfDocument& d) { ObjectBuilder(d, "LINE").appGroup("ACAD_REACTORS").build(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.build(doc), DxfError);
    }
}

TEST(DxfWriterTest, BuiltObjectIsIndexedLikeARead)
{
    DxfDocument doc;
    const DxfObject line = ObjectBuilder(doc, "LINE")
                               .handle(0x2A)
                               .appGroup("ACAD_XDICTIONARY")
                               .handle(360, 0x2B)
                               .endAppGroup()
                               .owner(0x1F)
                               .subclass("AcDbEntity")
                               .text(8, "0")
                               .subclass("AcDbLine")
                               .point(10, 1, 2, 3)
                               .point(11, 4, 5, 6)
                               .xdata("ORVEX")
                               .text(1000, "x")
                               .real(1040, 0.5)
                               .build();
    EXPECT_EQ(line.handle(), 0x2Au);
    EXPECT_EQ(line.owner(), 0x1Fu);
    EXPECT_EQ(line.appGroup("{ACAD_XDICTIONARY").find(360)->asHandle(), 0x2Bu);
    EXPECT_EQ(line.subclass("AcDbLine").find(21)->asReal(), 5.0);
    EXPECT_EQ(line.xdataOf("ORVEX").find(1040)->asReal(), 0.5);
    EXPECT_EQ(doc.newHandle(), 0x2Bu) << "new handles stay above those given";
}

TEST(DxfFileTest, FileIsReplacedWholeOrNotAtAll)
{
    const files::testing::TempFolder folder;
    const std::string path = folder.file("drawing.dxf");
    writeDxfFile(newDrawing("AC1027"), path);
    const std::string before = fileText(path);
    EXPECT_EQ(readDxfFile(path).version(), "AC1027");

    DxfDocument bad = newDrawing("AC1015");
    // Past the builder's checks, as a codec bug could do.
    bad.section("ENTITIES")->objects.push_back(DxfObject());
    bad.section("ENTITIES")->objects.back().type = "TEXT";
    bad.section("ENTITIES")->objects.back().tags.push_back({1, 0, "two\nlines"});
    EXPECT_THROW(writeDxfFile(bad, path), DxfError);
    EXPECT_EQ(fileText(path), before) << "the old drawing is untouched";
    EXPECT_NE(access((path + ".writing").c_str(), F_OK), 0) << "no half-written file is left";

    EXPECT_THROW(writeDxfFile(newDrawing("AC1015"), folder.file("no/such/folder/x.dxf")), DxfError);
}

TEST(MinimalDrawingTest, HandlesAndOwnersAreConsistent)
{
    for (const char* version : {"AC1015", "AC1027"}) {
        SCOPED_TRACE(version);
        const DxfDocument doc = newDrawing(version);
        std::vector<const DxfObject*> objects;
        for (const DxfSection& s : doc.sections) {
            for (const DxfTable& t : s.tables) {
                objects.push_back(&t.head);
                for (const DxfObject& e : t.entries)
                    objects.push_back(&e);
            }
            for (const DxfBlock& b : s.blocks) {
                objects.push_back(&b.begin);
                objects.push_back(&b.end);
            }
            for (const DxfObject& o : s.objects)
                objects.push_back(&o);
        }
        std::map<std::uint64_t, const DxfObject*> byHandle;
        for (const DxfObject* o : objects) {
            ASSERT_NE(o->handle(), 0u) << o->type;
            EXPECT_TRUE(byHandle.emplace(o->handle(), o).second) << "handle used twice: " << o->type;
        }
        for (const DxfObject* o : objects) {
            for (const Tag& t : o->tags) {
                const bool reference =
                    t.code == 330 || t.code == 340 || t.code == 350 || t.code == 360 || t.code == 390;
                if (reference && t.asHandle() != 0) {
                    EXPECT_TRUE(byHandle.count(t.asHandle())) << o->type << " names a missing " << t.value;
                }
            }
        }
        EXPECT_NE(tableEntryHandle(doc, "BLOCK_RECORD", "*model_space"), 0u);
        EXPECT_NE(tableEntryHandle(doc, "LAYER", "0"), 0u);
        EXPECT_EQ(tableEntryHandle(doc, "LAYER", "missing"), 0u);
    }
    EXPECT_THROW(newDrawing("AC1009"), DxfError);
}

} // namespace
} // namespace host::dxf
