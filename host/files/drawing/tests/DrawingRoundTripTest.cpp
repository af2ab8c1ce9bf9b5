// A drawing written, read and written again gives the same file; ezdxf audits what we write without a complaint
// and reads from it what the host holds.
#include "SampleDrawing.h"

#include "host/files/drawing/DrawingFile.h"
#include "host/files/dxf/DxfReader.h"
#include "host/files/dxf/DxfWriter.h"
#include "host/files/dxf/GroupCode.h"
#include "host/files/tests/FileTestSupport.h"
#include "host/files/tests/PeerRun.h"

#include <gtest/gtest.h>

namespace host::dxf {
namespace {

using namespace testing;

// Every tag of a written drawing, handles of the parts the host has no objects for (BLOCK, ENDBLK, SEQEND) left
// out: the writer gives those anew each time.
std::vector<Tag> comparable(const DxfDocument& doc)
{
    std::vector<Tag> out;
    auto add = [&](const DxfObject& o, auto& self) -> void {
        const bool fresh = o.type == "BLOCK" || o.type == "ENDBLK" || o.type == "SEQEND";
        out.push_back({0, o.line, o.type});
        for (const Tag& t : o.tags)
            if (!(fresh && (t.code == 5 || t.code == 330)) && t.code != 9)
                out.push_back(t);
        for (const DxfObject& member : o.sequence)
            self(member, self);
    };
    for (const DxfSection& s : doc.sections) {
        for (const HeaderVariable& v : s.variables)
            if (v.name != "$HANDSEED") {
                out.push_back({9, 0, v.name});
                out.insert(out.end(), v.values.begin(), v.values.end());
            }
        for (const DxfTable& t : s.tables) {
            add(t.head, add);
            for (const DxfObject& e : t.entries)
                add(e, add);
        }
        for (const DxfBlock& b : s.blocks) {
            add(b.begin, add);
            for (const DxfObject& e : b.entities)
                add(e, add);
            add(b.end, add);
        }
        for (const DxfObject& o : s.objects)
            add(o, add);
    }
    return out;
}

void expectSameDrawing(const DxfDocument& a, const DxfDocument& b)
{
    const std::vector<Tag> x = comparable(a);
    const std::vector<Tag> y = comparable(b);
    for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
        const bool same =
            x[i].code == y[i].code &&
            (valueType(x[i].code) == ValueType::Real ? x[i].asReal() == y[i].asReal() : x[i].value == y[i].value);
        ASSERT_TRUE(same) << "tag " << i << ": " << x[i].code << " '" << x[i].value << "' against " << y[i].code << " '"
                          << y[i].value << "'";
    }
    ASSERT_EQ(x.size(), y.size());
}

class DrawingRoundTripTest : public ::testing::Test {
protected:
    const files::testing::TempFolder folder;
};

TEST_F(DrawingRoundTripTest, WrittenReadAndWrittenAgainIsTheSameDrawing)
{
    const std::unique_ptr<Database> original = sampleDatabase();
    for (const char* version : {"AC1015", "AC1027"}) {
        SCOPED_TRACE(version);
        const DxfDocument first = drawingDocument(*original, {version, ""});
        const DrawingRead read = readDrawingText(writeDxf(first));
        EXPECT_TRUE(read.notes.empty()) << read.notes.front();
        EXPECT_EQ(read.database->openObjectCount(), 0);
        expectSameDrawing(first, drawingDocument(*read.database));
    }
}

TEST_F(DrawingRoundTripTest, EzdxfAuditsWhatWeWriteAndReadsTheSameValues)
{
    const std::unique_ptr<Database> original = sampleDatabase();
    for (const char* version : {"AC1015", "AC1027"}) {
        SCOPED_TRACE(version);
        const std::string path = folder.file(std::string(version) + ".dxf");
        const std::string again = folder.file(std::string(version) + "-again.dxf");
        writeDrawingFile(*original, path, {version, ""});
        const std::string report = peer("audit " + path);
        expectCleanAudit(report);
        // The multi-line text's pieces join again: no character cut, no piece lost.
        for (const std::string& expected :
             {std::string("3512345.678901234"), std::string("512345.6789012345"), kContours,
              std::string("0.414213562373095"), std::string("\xE9\xAB\x98\xE7\xA8\x8B 12.5 m"),
              std::string("Station A %%c 12"), std::string("DASHED"), std::string("OVERVIEW"),
              std::string(233, 'x') + kContours, std::string(300, 'y')})
            EXPECT_NE(report.find(expected), std::string::npos) << expected;
        writeDrawingFile(*readDrawingFile(path).database, again);
        EXPECT_EQ(peer("compare " + path + " " + again), "equal\n");
    }
}

TEST_F(DrawingRoundTripTest, WhatEzdxfWritesComesBackUnchanged)
{
    for (const char* version : {"R2000", "R2013"}) {
        SCOPED_TRACE(version);
        const std::string theirs = folder.file(std::string("ezdxf-") + version + ".dxf");
        const std::string ours = folder.file(std::string("ours-") + version + ".dxf");
        peer(std::string("make ") + version + " " + theirs);
        const DrawingRead read = readDrawingFile(theirs);
        EXPECT_EQ(read.database->openObjectCount(), 0);
        writeDrawingFile(*read.database, ours);
        expectCleanAudit(peer("audit " + ours));
        EXPECT_EQ(peer("compare " + theirs + " " + ours), "equal\n");
        // Written again from what was read back: the same drawing.
        expectSameDrawing(drawingDocument(*read.database), drawingDocument(*readDrawingFile(ours).database));
    }
}

} // namespace
} // namespace host::dxf
