// ezdxf as the peer: it must open and audit what we write without errors, and what it writes we read and
// write back without changing a tag.
#include "DocumentTags.h"

#include "host/files/dxf/DxfReader.h"
#include "host/files/dxf/DxfWriter.h"
#include "host/files/dxf/MinimalDrawing.h"
#include "host/files/dxf/ObjectBuilder.h"
#include "host/files/tests/FileTestSupport.h"
#include "host/files/tests/PeerRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace host::dxf {
namespace {

using namespace testing;

class DxfPeerTest : public ::testing::Test {
protected:
    const files::testing::TempFolder folder;
};

// A drawing as a codec would make it: a Chinese layer, a line at survey coordinates, a polyline with bulges and
// widths, a text, extended data of a registered application and an extension dictionary with a record.
DxfDocument sampleSite(const char* version)
{
    DxfDocument doc = newDrawing(version);
    const std::uint64_t layers = tableHandle(doc, "LAYER");
    doc.table("LAYER")->entries.push_back(ObjectBuilder(doc, "LAYER")
                                              .handle(doc.newHandle())
                                              .owner(layers)
                                              .subclass("AcDbSymbolTableRecord")
                                              .subclass("AcDbLayerTableRecord")
                                              .text(2, "\xE7\xAD\x89\xE9\xAB\x98\xE7\xBA\xBF") // 等高线
                                              .integer(70, 0)
                                              .integer(62, 3)
                                              .text(6, "Continuous")
                                              .build());
    doc.table("APPID")->entries.push_back(ObjectBuilder(doc, "APPID")
                                              .handle(doc.newHandle())
                                              .owner(tableHandle(doc, "APPID"))
                                              .subclass("AcDbSymbolTableRecord")
                                              .subclass("AcDbRegAppTableRecord")
                                              .text(2, "ORVEX")
                                              .integer(70, 0)
                                              .build());
    const std::uint64_t model = tableEntryHandle(doc, "BLOCK_RECORD", "*Model_Space");
    std::vector<DxfObject>& entities = doc.section("ENTITIES")->objects;
    std::vector<DxfObject>& objects = doc.section("OBJECTS")->objects;

    const std::uint64_t line = doc.newHandle();
    const std::uint64_t dictionary = doc.newHandle();
    const std::uint64_t record = doc.newHandle();
    entities.push_back(ObjectBuilder(doc, "LINE")
                           .handle(line)
                           .appGroup("ACAD_XDICTIONARY")
                           .handle(360, dictionary)
                           .endAppGroup()
                           .owner(model)
                           .subclass("AcDbEntity")
                           .text(8, "\xE7\xAD\x89\xE9\xAB\x98\xE7\xBA\xBF")
                           .subclass("AcDbLine")
                           .point(10, 3500000.123456789, 500000.987654321, 12.5)
                           .point(11, 3500100.1, 500050.2, 0)
                           .xdata("ORVEX")
                           .text(1000, "\xE6\xB5\x8B\xE7\xAB\x99 A")
                           .real(1040, 1.0 / 3.0)
                           .integer(1070, 7)
                           .build());
    objects.push_back(ObjectBuilder(doc, "DICTIONARY")
                          .handle(dictionary)
                          .appGroup("ACAD_REACTORS")
                          .handle(330, line)
                          .endAppGroup()
                          .owner(line)
                          .subclass("AcDbDictionary")
                          .integer(281, 1)
                          .text(3, "ORVEX_DATA")
                          .handle(350, record)
                          .build());
    objects.push_back(ObjectBuilder(doc, "XRECORD")
                          .handle(record)
                          .appGroup("ACAD_REACTORS")
                          .handle(330, dictionary)
                          .endAppGroup()
                          .owner(dictionary)
                          .subclass("AcDbXrecord")
                          .integer(280, 1)
                          .text(1, "text")
                          .real(40, 2.0 / 3.0)
                          .integer(90, 42)
                          .build());
    entities.push_back(ObjectBuilder(doc, "LWPOLYLINE")
                           .handle(doc.newHandle())
                           .owner(model)
                           .subclass("AcDbEntity")
                           .text(8, "0")
                           .subclass("AcDbPolyline")
                           .integer(90, 3)
                           .integer(70, 1)
                           .real(43, 0)
                           .point(10, 0, 0)
                           .real(40, 0.5)
                           .real(41, 0.25)
                           .real(42, 0.414213562373095)
                           .point(10, 10, 0)
                           .point(10, 10, 10)
                           .real(42, -1)
                           .build());
    entities.push_back(ObjectBuilder(doc, "TEXT")
                           .handle(doc.newHandle())
                           .owner(model)
                           .subclass("AcDbEntity")
                           .text(8, "0")
                           .subclass("AcDbText")
                           .point(10, 5, 5, 0)
                           .real(40, 2.5)
                           .text(1, "\xE9\xAB\x98\xE7\xA8\x8B 12.5 m")
                           .subclass("AcDbText")
                           .build());
    return doc;
}

TEST_F(DxfPeerTest, EzdxfOpensAndAuditsWhatWeWrite)
{
    for (const char* version : {"AC1015", "AC1027"}) {
        SCOPED_TRACE(version);
        const std::string path = folder.file(std::string(version) + ".dxf");
        writeDxfFile(sampleSite(version), path);
        const std::string report = peer("audit " + path);
        expectCleanAudit(report);
        EXPECT_NE(report.find("\"dxfversion\": \"" + std::string(version) + "\""), std::string::npos);
        // Values as ezdxf reads them: survey coordinates to the last digit, Chinese texts, extended data.
        for (const char* expected :
             {"3500000.123456789", "500000.987654321", "0.3333333333333333", "\xE7\xAD\x89\xE9\xAB\x98\xE7\xBA\xBF",
              "\xE9\xAB\x98\xE7\xA8\x8B 12.5 m", "\xE6\xB5\x8B\xE7\xAB\x99 A", "ORVEX_DATA", "0.414213562373095"})
            EXPECT_NE(report.find(expected), std::string::npos) << expected;
    }
}

TEST_F(DxfPeerTest, WhatEzdxfWritesRoundTrips)
{
    for (const char* version : {"R2000", "R2013"}) {
        SCOPED_TRACE(version);
        const std::string original = folder.file(std::string("ezdxf-") + version + ".dxf");
        const std::string ours = folder.file(std::string("ours-") + version + ".dxf");
        peer(std::string("make ") + version + " " + original);
        const DxfDocument read = readDxfFile(original);
        EXPECT_TRUE(read.notes.empty()) << read.notes.front();
        EXPECT_EQ(read.table("LAYER")->entries.size(), 4u) << "0, Defpoints and the two the peer adds";
        writeDxfFile(read, ours);
        expectSameTags(read, readDxfFile(ours));
        expectCleanAudit(peer("audit " + ours));
        EXPECT_EQ(peer("compare " + original + " " + ours), "equal\n");
    }
}

} // namespace
} // namespace host::dxf
