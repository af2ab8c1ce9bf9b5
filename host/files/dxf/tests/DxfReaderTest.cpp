#include "host/files/dxf/DxfReader.h"

#include "DxfText.h"

#include "host/files/dxf/DxfError.h"
#include "host/files/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace host::dxf {
namespace {

using namespace testing;

TEST(DxfReaderTest, KeepsEachPartOfTheFileApart)
{
    const DxfDocument doc = readDxf(dxfText(sampleDrawing(), "\r\n"));
    EXPECT_TRUE(doc.notes.empty());
    ASSERT_EQ(doc.comments.size(), 1u);
    EXPECT_EQ(doc.comments[0].value, "made by a test \xE6\xB5\x8B\xE8\xAF\x95") << "decoded once the header is read";
    EXPECT_EQ(doc.version(), "AC1015");
    EXPECT_EQ(doc.largestHandle(), 0x38u) << "the largest handle of an object";

    ASSERT_EQ(doc.sections.size(), 8u);
    EXPECT_EQ(doc.section("CLASSES")->objects.at(0).type, "CLASS");
    const DxfTable* layers = doc.table("LAYER");
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->entries.size(), 1u);
    EXPECT_EQ(layers->entries[0].subclass("AcDbLayerTableRecord").find(62)->asInt16(), 7);
    EXPECT_EQ(layers->end.type, "ENDTAB");

    const DxfBlock& block = doc.section("BLOCKS")->blocks.at(0);
    EXPECT_EQ(block.begin.handle(), 0x20u);
    ASSERT_EQ(block.entities.size(), 1u);
    EXPECT_EQ(block.entities[0].type, "ATTDEF");
    EXPECT_EQ(block.end.type, "ENDBLK");

    const std::vector<DxfObject>& entities = doc.section("ENTITIES")->objects;
    ASSERT_EQ(entities.size(), 4u) << "vertices and attributes belong to their polyline and block reference";
    const DxfObject& line = entities[0];
    EXPECT_EQ(line.handle(), 0x30u);
    EXPECT_EQ(line.owner(), 0x1Fu) << "not the reactor's 330";
    EXPECT_EQ(line.appGroup("{ACAD_REACTORS").find(330)->asHandle(), 0x40u);
    EXPECT_EQ(line.appGroup("{ACAD_XDICTIONARY").find(360)->asHandle(), 0x41u);
    EXPECT_EQ(line.subclass("AcDbEntity").find(8)->value, "\xE7\xAD\x89\xE9\xAB\x98\xE7\xBA\xBF")
        << "texts are UTF-8 inside";
    const TagSpan lineData = line.subclass("AcDbLine");
    ASSERT_EQ(lineData.size(), 6u) << "extended data is not part of the last subclass";
    EXPECT_EQ(lineData.find(10)->asReal(), 3500000.125);
    ASSERT_EQ(line.xdata().size(), 2u);
    EXPECT_EQ(line.xdataOf("ORVEX").size(), 2u);
    EXPECT_EQ(line.xdataOf("ORVEX").find(1040)->asReal(), 2.5);
    EXPECT_EQ(line.xdataOf("OTHER").find(1070)->asInt16(), 3);
    EXPECT_EQ(line.subclass("AcDbCircle").size(), 0u);

    const DxfObject& polyline = entities[1];
    ASSERT_EQ(polyline.sequence.size(), 3u);
    EXPECT_EQ(polyline.sequence[1].subclass("AcDb2dVertex").find(10)->asReal(), 2.0);
    EXPECT_EQ(polyline.sequence.back().type, "SEQEND");
    const DxfObject& insert = entities[2];
    ASSERT_EQ(insert.sequence.size(), 2u);
    EXPECT_EQ(insert.sequence[0].subclass("AcDbText").find(1)->value, "12.5");
    EXPECT_EQ(entities[3].type, "CIRCLE");

    EXPECT_EQ(doc.section("THUMBNAILIMAGE")->rawTags.size(), 2u);
    const DxfSection* other = doc.section("ACDSDATA");
    ASSERT_NE(other, nullptr) << "a section this layer does not know is kept whole";
    EXPECT_EQ(other->rawTags.size(), 3u);
}

TEST(DxfReaderTest, SkipsOtherSectionsWithANoteWhenAsked)
{
    ReadOptions options;
    options.keepOtherSections = false;
    const DxfDocument doc = readDxf(dxfText(sampleDrawing()), options);
    EXPECT_EQ(doc.section("ACDSDATA"), nullptr);
    EXPECT_EQ(doc.section("THUMBNAILIMAGE"), nullptr);
    ASSERT_EQ(doc.notes.size(), 2u);
    EXPECT_NE(doc.notes[1].find("ACDSDATA skipped"), std::string::npos) << doc.notes[1];
    EXPECT_EQ(doc.section("ENTITIES")->objects.size(), 4u);
}

TEST(DxfReaderTest, TextEncodingsByVersionAndCodePage)
{
    struct Case {
        const char* name;
        std::string version;
        std::string codePage;
        std::string fileBytes;
        std::string expected;
        bool noted; // read in the other encoding, with a note
    };
    const Case cases[] = {
        {"GBK in AC1015", "AC1015", "ANSI_936", "\xB8\xDF\xB3\xCC", "\xE9\xAB\x98\xE7\xA8\x8B", false},
        {"code page 1252", "AC1015", "ANSI_1252", "caf\xE9", "caf\xC3\xA9", false},
        {"UTF-8 in AC1027", "AC1027", "ANSI_936", "\xE9\xAB\x98\xE7\xA8\x8B", "\xE9\xAB\x98\xE7\xA8\x8B", false},
        {"escape in AC1015", "AC1015", "ANSI_1252", "x\\U+9AD8y", "x\xE9\xAB\x98y", false},
        {"escape in AC1027", "AC1027", "ANSI_1252", "\\U+00e9", "\xC3\xA9", false},
        {"surrogate pair", "AC1015", "ANSI_1252", "\\U+D83D\\U+DE00", "\xF0\x9F\x98\x80", false},
        {"lone surrogate kept", "AC1015", "ANSI_1252", "\\U+D83D!", "\\U+D83D!", false},
        {"short escape kept", "AC1015", "ANSI_1252", "\\U+12", "\\U+12", false},
        {"MTEXT codes untouched", "AC1027", "ANSI_1252", "a\\Pb\\~", "a\\Pb\\~", false},
        {"GBK in AC1027", "AC1027", "ANSI_936", "\xB8\xDF\xB3\xCC", "\xE9\xAB\x98\xE7\xA8\x8B", true},
        {"UTF-8 in AC1015", "AC1015", "ANSI_936", "\xE9\xAB\x98", "\xE9\xAB\x98", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DxfDocument doc =
            readDxf(dxfText(header(c.version, c.codePage) + entities({{0, "TEXT"}, {5, "A"}, {1, c.fileBytes}})));
        EXPECT_EQ(doc.section("ENTITIES")->objects[0].all().find(1)->value, c.expected);
        EXPECT_EQ(doc.notes.size(), c.noted ? 1u : 0u);
    }
}

TEST(DxfReaderTest, UnknownCodePageIsReadAsWesternWithANote)
{
    const DxfDocument doc = readDxf(dxfText(header("AC1015", "ANSI_99999") + entities({{0, "TEXT"}, {1, "\xE9"}})));
    EXPECT_EQ(doc.section("ENTITIES")->objects[0].all().find(1)->value, "\xC3\xA9");
    ASSERT_EQ(doc.notes.size(), 1u);
    EXPECT_NE(doc.notes[0].find("ANSI_99999"), std::string::npos);
}

TEST(DxfReaderTest, BadFilesGiveTheirErrorAndLine)
{
    const std::string good = dxfText(sampleDrawing());
    const auto cut = [&](const std::string& after) { return good.substr(0, good.find(after) + after.size()); };
    const auto lines = [](const std::string& text) {
        return static_cast<std::uint32_t>(std::count(text.begin(), text.end(), '\n'));
    };
    const std::string small = dxfText(entities({{0, "LINE"}}));
    const files::testing::ErrorCase cases[] = {
        {"empty file", "", 0, "ends inside the drawing"},
        {"truncated inside an entity", cut("3500000.125\n"), lines(cut("3500000.125\n")),
         "ends inside section ENTITIES"},
        {"truncated after a code", cut("3500000.125\n20\n"), lines(cut("3500000.125\n20\n")), "no value line"},
        {"odd number of lines", small.substr(0, small.size() - 4), 9, "no value line"},
        {"non-numeric group code", small.substr(0, small.size() - 6) + "x\nEOF\n", 9, "expected a group code"},
        {"missing EOF", small.substr(0, small.size() - 6), 8, "no 0 EOF"},
        {"handle that is no number", dxfText(entities({{0, "LINE"}, {5, "G1"}})), 8, "needs a handle"},
        {"seed that is no number",
         dxfText(Pairs{{0, "SECTION"}, {2, "HEADER"}, {9, "$HANDSEED"}, {5, "xyz"}, {0, "ENDSEC"}, {0, "EOF"}}), 8,
         "needs a handle"},
        {"thumbnail counting more bytes than follow",
         dxfText(Pairs{
             {0, "SECTION"}, {2, "THUMBNAILIMAGE"}, {90, "2000000000"}, {310, "0102"}, {0, "ENDSEC"}, {0, "EOF"}}),
         6, "counts 2000000000 bytes"},
        {"reactors never close", dxfText(entities({{0, "LINE"}, {102, "{ACAD_REACTORS"}, {330, "1"}})), 7,
         "{ACAD_REACTORS of LINE never closes"},
        {"polyline without SEQEND", dxfText(entities({{0, "POLYLINE"}, {0, "VERTEX"}, {0, "LINE"}})), 9,
         "POLYLINE from line 5 (no SEQEND)"},
        {"attributes without SEQEND", dxfText(entities({{0, "INSERT"}, {66, "1"}, {0, "ATTRIB"}})), 11,
         "INSERT from line 5 (no SEQEND)"},
        {"attribute flag that is no number", dxfText(entities({{0, "INSERT"}, {66, "yes"}})), 8, "needs a 16-bit"},
        {"table without ENDTAB",
         dxfText(
             Pairs{{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {0, "ENDSEC"}, {0, "EOF"}}),
         11, "table LAYER from line 5 (no ENDTAB)"},
        {"block without ENDBLK",
         dxfText(Pairs{{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {0, "LINE"}, {0, "ENDSEC"}, {0, "EOF"}}), 9,
         "BLOCK from line 5 (no ENDBLK)"},
        {"section without ENDSEC", dxfText(Pairs{{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {0, "EOF"}}), 7,
         "section ENTITIES from line 1 (no ENDSEC)"},
        {"header without ENDSEC", dxfText(Pairs{{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}}), 8,
         "section HEADER from line 1 (no ENDSEC)"},
        {"value before any header variable", dxfText(Pairs{{0, "SECTION"}, {2, "HEADER"}, {1, "AC1015"}}), 5,
         "before any variable"},
        {"section without a name", dxfText(Pairs{{0, "SECTION"}, {8, "X"}}), 3, "needs its name"},
        {"stray group between sections", dxfText(Pairs{{8, "X"}, {0, "EOF"}}), 1, "expected 0 SECTION"},
        {"section twice", dxfText(Pairs{{0, "SECTION"}, {2, "OBJECTS"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}}),
         9, "appears twice"},
        {"text neither GBK nor UTF-8", dxfText(header("AC1015", "ANSI_936") + entities({{0, "TEXT"}, {1, "\xFF\xFF"}})),
         22, "neither CP936 nor UTF-8"},
        {"text neither UTF-8 nor GBK", dxfText(header("AC1027", "ANSI_936") + entities({{0, "TEXT"}, {1, "\xFF\xFF"}})),
         22, "neither UTF-8 nor CP936"},
        {"binary file", "AutoCAD Binary DXF\r\n\x1a", 1, "binary DXF"},
    };
    for (const files::testing::ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        files::testing::expectErrorAt<DxfError>([&] { readDxf(c.text); }, c.line, c.message);
    }
}

// Damaged copies of a good file (a line dropped, doubled or changed) either read or give a DxfError; under the
// sanitizers this also shows that no damage makes the reader step outside its buffer.
TEST(DxfReaderTest, DamagedFilesReadOrFailCleanly)
{
    int failures = 0;
    files::testing::forEachDamagedCopy(dxfText(sampleDrawing()), 2024, 3000,
                                       {"", "0", "SEQEND", "ENDSEC", "EOF", "102", "{ACAD_REACTORS", "}", "1001",
                                        "99999999", "-5", "x", "\xFF", "SECTION", "90", "4000000000"},
                                       [&](const std::string& text) {
                                           try {
                                               readDxf(text);
                                           } catch (const DxfError& e) {
                                               ++failures;
                                               EXPECT_NE(std::string(e.what()).find("line"), std::string::npos)
                                                   << e.what();
                                           }
                                       });
    EXPECT_GT(failures, 0);
}

TEST(DxfReaderTest, MissingFileIsAnError) { EXPECT_THROW(readDxfFile("/nonexistent/folder/drawing.dxf"), DxfError); }

} // namespace
} // namespace host::dxf
