// Extended data, extension dictionaries, the named-object dictionary and records in drawing files: what the host
// holds is what comes back, ezdxf reads the same values, and bad or dangling parts give their error or a note.
#include "SampleDrawing.h"

#include "host/database/Dictionary.h"
#include "host/database/Group.h"
#include "host/database/Xrecord.h"
#include "host/entities/Line.h"
#include "host/files/drawing/DrawingFile.h"
#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/DxfWriter.h"
#include "host/files/dxf/tests/DxfText.h"
#include "host/files/tests/FileTestSupport.h"
#include "host/files/tests/PeerRun.h"

#include <gtest/gtest.h>

namespace host::dxf {
namespace {

using namespace testing;
using S = ErrorStatus;

// Covers each kind of extended data: the application name, a UTF-8 string, a brace pair around a
// real and a point, a 16-bit and a 32-bit integer, a layer name, bytes that include 0x00 and 0xFF,
// a handle, and a distance. The 1/3 tests that a real survives to its last digit.
const DataList kLineXData = {
    DataValue::ofText(1001, "ORVEX"),
    DataValue::ofText(1000, "\xE6\xB5\x8B\xE7\xAB\x99 A"), // 测站 A
    DataValue::ofText(1002, "{"),
    DataValue::ofReal(1040, 1.0 / 3.0),
    DataValue::ofPoint(1010, {kSurveyX, kSurveyY, 12.25}),
    DataValue::ofText(1002, "}"),
    DataValue::ofInteger(1070, -7),
    DataValue::ofInteger(1071, 123456789),
    DataValue::ofText(1003, "0"),
    DataValue::ofBytes(1004, {0x00, 0xAB, 0xFF}),
    DataValue::ofText(1005, "1F"),
    DataValue::ofReal(1041, 2.5),
};

// The 330 reference is built from whatever line id is passed. The list compares equal after
// reading only when the reference has been resolved to the read line.
DataList recordData(ObjectId line)
{
    return {DataValue::ofText(1, "station"),
            DataValue::ofReal(40, 2.0 / 3.0),
            DataValue::ofPoint(10, {kSurveyX, kSurveyY, 101.5}),
            DataValue::ofInteger(70, 3),
            DataValue::ofInteger(90, 42),
            DataValue::ofId(330, line)};
}

// Gives the null id when the object is not a dictionary or has no entry under the key.
ObjectId dictionaryEntry(const Database& db, ObjectId dictionaryId, const std::string& key)
{
    const auto* dictionary = dynamic_cast<const Dictionary*>(db.peek(dictionaryId));
    ObjectId id;
    if (dictionary == nullptr || dictionary->getAt(key, id) != S::eOk)
        return ObjectId();
    return id;
}

const Xrecord* recordAt(const Database& db, ObjectId dictionaryId, const std::string& key)
{
    return dynamic_cast<const Xrecord*>(db.peek(dictionaryEntry(db, dictionaryId, key)));
}

// A drawing whose line carries extended data and an extension dictionary with a record, whose layer "0" carries
// extended data, and whose named-object dictionary has an application's dictionary with a record.
struct AttachedDrawing {
    std::unique_ptr<Database> db = std::make_unique<Database>();
    ObjectId line;

    // The application is registered before any extended data names it. Each opened object is
    // closed before the next one is opened.
    AttachedDrawing()
    {
        EXPECT_EQ(db->registerApplication("ORVEX"), S::eOk);
        auto made = std::make_unique<Line>(Point3d(kSurveyX, kSurveyY, 0), Point3d(kSurveyX + 10, kSurveyY, 0));
        EXPECT_EQ(made->setXData(kLineXData), S::eOk);
        line = append(*db, std::move(made));
        ObjectPtr<Line> opened;
        EXPECT_EQ(db->openObject(opened, line, OpenMode::Write), S::eOk);
        EXPECT_EQ(opened->createExtensionDictionary(), S::eOk);
        addRecord(opened->extensionDictionary(), "ORVEX_DATA", recordData(line));
        opened.close();

        ObjectPtr<DbObject> layer;
        EXPECT_EQ(db->openObject(layer, db->layerZeroId(), OpenMode::Write), S::eOk);
        EXPECT_EQ(layer->setXData({DataValue::ofText(1001, "ORVEX"), DataValue::ofInteger(1070, 1)}), S::eOk);
        layer.close();

        ObjectPtr<Dictionary> root;
        EXPECT_EQ(db->openObject(root, db->namedObjectsDictionaryId(), OpenMode::Write), S::eOk);
        auto survey = std::make_unique<Dictionary>();
        ObjectId surveyId;
        // setAt takes over the new dictionary and reports its id, under which the record is then
        // added.
        EXPECT_EQ(root->setAt("ORVEX_SURVEY", survey, surveyId), S::eOk);
        root.close();
        addRecord(surveyId, "STATION_A", recordData(line));

        ObjectPtr<Dictionary> groups;
        EXPECT_EQ(db->openObject(groups, db->groupDictionaryId(), OpenMode::Write), S::eOk);
        auto group = std::make_unique<Group>();
        EXPECT_EQ(group->setDescription("\xE7\xAB\x99\xE7\x82\xB9"), S::eOk); // 站点
        EXPECT_EQ(group->append(line), S::eOk);
        ObjectId groupId;
        EXPECT_EQ(groups->setAt("SITE", group, groupId), S::eOk);
    }

    // Opens the dictionary for writing and puts a new record holding data under key.
    void addRecord(ObjectId dictionaryId, const std::string& key, const DataList& data)
    {
        ObjectPtr<Dictionary> dictionary;
        EXPECT_EQ(db->openObject(dictionary, dictionaryId, OpenMode::Write), S::eOk);
        auto record = std::make_unique<Xrecord>();
        EXPECT_EQ(record->setData(data), S::eOk);
        ObjectId id;
        EXPECT_EQ(dictionary->setAt(key, record, id), S::eOk);
    }
};

// What the read drawing holds is what was written: values equal, the record's reference naming the read line.
void expectSameAttachedData(const Database& read, std::uint64_t lineHandle)
{
    // The reference is checked against the read database's id for the line's handle, not the id it
    // had when written.
    const ObjectId line = read.idOfHandle(lineHandle);
    const DbObject* readLine = read.peek(line);
    ASSERT_NE(readLine, nullptr);
    EXPECT_EQ(readLine->xData("ORVEX"), kLineXData);
    ASSERT_FALSE(readLine->extensionDictionary().isNull());
    const Xrecord* data = recordAt(read, readLine->extensionDictionary(), "ORVEX_DATA");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data(), recordData(line));
    // The key is asked in lower case though it was set as ORVEX_SURVEY, so this expects the lookup
    // to ignore case.
    const ObjectId survey = dictionaryEntry(read, read.namedObjectsDictionaryId(), "orvex_survey");
    const Xrecord* station = recordAt(read, survey, "STATION_A");
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->data(), recordData(line));
    EXPECT_EQ(read.peek(read.layerZeroId())->xData("ORVEX").size(), 2u);
    const auto* group = dynamic_cast<const Group*>(read.peek(dictionaryEntry(read, read.groupDictionaryId(), "SITE")));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->entityIds(), std::vector<ObjectId>{line});
    EXPECT_EQ(group->description(), "\xE7\xAB\x99\xE7\x82\xB9");
    // Reading leaves no object open.
    EXPECT_EQ(read.openObjectCount(), 0);
}

class AttachedDataTest : public ::testing::Test {
protected:
    const files::testing::TempFolder folder;
};

TEST_F(AttachedDataTest, WhatTheHostHoldsComesBackAndSavesAgainUnchanged)
{
    const AttachedDrawing drawing;
    const std::uint64_t lineHandle = drawing.db->peek(drawing.line)->handle();
    for (const char* version : {"AC1015", "AC1027"}) {
        SCOPED_TRACE(version);
        const std::string first = writeDxf(drawingDocument(*drawing.db, {version, ""}));
        const DrawingRead read = readDrawingText(first);
        EXPECT_TRUE(read.notes.empty()) << read.notes.front();
        expectSameAttachedData(*read.database, lineHandle);
        // Saved again, the drawing is the same file: nothing added, no handle moved.
        EXPECT_EQ(writeDxf(drawingDocument(*read.database, {version, ""})), first);
    }
}

// The peer's report on one line: its indentation gone, so that lists read as they are written here.
std::string oneLine(const std::string& report)
{
    std::string out;
    bool lineStart = false;
    for (char c : report) {
        if (c == '\n') {
            lineStart = true;
            continue;
        }
        if (lineStart && c == ' ')
            continue;
        lineStart = false;
        out += c;
    }
    return out;
}

// Writes at AC1027 and searches ezdxf's flattened report for the values. The bytes come back as
// hex text and 1/3 as 17 digits. The record's fragment stops at its 330 because the handle the
// writer gave the line is not fixed here.
TEST_F(AttachedDataTest, EzdxfReadsTheSameValues)
{
    const AttachedDrawing drawing;
    const std::string path = folder.file("attached.dxf");
    writeDrawingFile(*drawing.db, path, {"AC1027", ""});
    const std::string report = peer("audit " + path);
    expectCleanAudit(report);
    const std::string values = oneLine(report);
    for (const std::string& expected :
         {std::string("\"ORVEX\": [[1001,\"ORVEX\"],[1000,\"\xE6\xB5\x8B\xE7\xAB\x99 "
                      "A\"],[1002,\"{\"],[1040,0.3333333333333333],"
                      "[1010,[3512345.678901234,512345.6789012345,12.25]],[1002,\"}\"],[1070,-7],[1071,123456789],"
                      "[1003,\"0\"],[1004,\"00ABFF\"],[1005,\"1F\"],[1041,2.5]]"),
          std::string("\"ORVEX_DATA\": [[1,\"station\"],[40,0.6666666666666666],"
                      "[10,[3512345.678901234,512345.6789012345,101.5]],[70,3],[90,42],[330,"),
          std::string("\"ORVEX_SURVEY\": {\"STATION_A\": [[1,\"station\"]"),
          std::string("\"groups\": {\"SITE\": [\"") + drawing.db->peek(drawing.line)->handleText() + "\"]}"})
        EXPECT_NE(values.find(expected), std::string::npos) << expected << "\n" << values.substr(0, 3000);
}

// Changes a record in the read database and saves again. Asking to remove a key that is absent
// must fail with eKeyNotFound and leave the dictionary as it was.
TEST_F(AttachedDataTest, ARecordTheHostChangesIsSavedAsChanged)
{
    const AttachedDrawing drawing;
    const DrawingRead read = readDrawingText(writeDxf(drawingDocument(*drawing.db, {"AC1015", ""})));
    Database& db = *read.database;
    const ObjectId survey = dictionaryEntry(db, db.namedObjectsDictionaryId(), "ORVEX_SURVEY");
    {
        ObjectPtr<Xrecord> station;
        ASSERT_EQ(db.openObject(station, dictionaryEntry(db, survey, "STATION_A"), OpenMode::Write), S::eOk);
        ASSERT_EQ(station->setData({DataValue::ofText(1, "moved")}), S::eOk);
        ObjectPtr<Dictionary> dictionary;
        ASSERT_EQ(db.openObject(dictionary, survey, OpenMode::Write), S::eOk);
        ObjectId removed;
        ASSERT_EQ(dictionary->remove("ORVEX_GONE", removed), S::eKeyNotFound);
    }
    const DrawingRead again = readDrawingText(writeDxf(drawingDocument(db, {"AC1015", ""})));
    const Xrecord* station = recordAt(
        *again.database, dictionaryEntry(*again.database, again.database->namedObjectsDictionaryId(), "ORVEX_SURVEY"),
        "STATION_A");
    ASSERT_NE(station, nullptr);
    // The saved record holds the new data, not the groups the file first gave it.
    EXPECT_EQ(station->data(), DataList{DataValue::ofText(1, "moved")});
}

// Reads a drawing ezdxf made: the record's four values, the reference at index 3 resolved to a
// LINE, and that line's extended data and extension dictionary.
TEST_F(AttachedDataTest, EzdxfsExtendedDataAndRecordsComeBackAsTheHostsOwn)
{
    const std::string theirs = folder.file("theirs.dxf");
    peer("make R2013 " + theirs);
    const DrawingRead read = readDrawingFile(theirs);
    const Database& db = *read.database;
    const ObjectId survey = dictionaryEntry(db, db.namedObjectsDictionaryId(), "ORVEX_SURVEY");
    const Xrecord* station = recordAt(db, survey, "STATION_A");
    ASSERT_NE(station, nullptr);
    ASSERT_EQ(station->data().size(), 4u);
    EXPECT_EQ(station->data()[0], DataValue::ofText(1, "\xE6\xB5\x8B\xE7\xAB\x99 A"));
    EXPECT_EQ(station->data()[1], DataValue::ofPoint(10, {3500000.125, 500000.5, 12.25}));
    // The reference names the line that carries the application's extended data.
    const DbObject* tagged = db.peek(station->data()[3].id);
    ASSERT_NE(tagged, nullptr);
    EXPECT_STREQ(tagged->typeName(), "LINE");
    const DataList xdata = tagged->xData("ORVEX");
    ASSERT_EQ(xdata.size(), 5u);
    EXPECT_EQ(xdata[2], DataValue::ofReal(1040, 1.0 / 3.0));
    EXPECT_EQ(xdata[4], DataValue::ofPoint(1010, {1, 2, 3}));
    const Xrecord* data = recordAt(db, tagged->extensionDictionary(), "ORVEX_DATA");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data()[2], DataValue::ofInteger(90, 42));
}

// A drawing of one line (handle A0) with the given groups after its handle and at its end, and an OBJECTS section.
std::string lineDrawing(const Pairs& afterHandle, const Pairs& atEnd, const Pairs& objects = {})
{
    // afterHandle lands right after the 5 group, where reactors, an extension dictionary and an
    // owner go. atEnd follows the geometry, where extended data goes.
    const Pairs line = Pairs{{0, "LINE"}, {5, "A0"}} + afterHandle +
                       Pairs{{100, "AcDbEntity"}, {8, "0"},  {100, "AcDbLine"}, {10, "1"}, {20, "2"},
                             {30, "0"},           {11, "5"}, {21, "6"},         {31, "0"}} +
                       atEnd;
    Pairs body = Pairs{{0, "SECTION"}, {2, "ENTITIES"}} + line + Pairs{{0, "ENDSEC"}};
    if (!objects.empty())
        body = body + Pairs{{0, "SECTION"}, {2, "OBJECTS"}} + objects + Pairs{{0, "ENDSEC"}};
    return dxfText(body + Pairs{{0, "EOF"}});
}

TEST_F(AttachedDataTest, MalformedExtendedDataGivesItsErrorAndLine)
{
    const files::testing::ErrorCase cases[] = {
        {"point without its y", lineDrawing({}, {{1001, "ORVEX"}, {1010, "1"}, {1040, "2"}}), 29, "1020"},
        {"code extended data cannot hold", lineDrawing({}, {{1001, "ORVEX"}, {1099, "1"}}), 29, "1099"},
        {"real that is no number", lineDrawing({}, {{1001, "ORVEX"}, {1040, "x"}}), 30, "x"},
        {"short out of range", lineDrawing({}, {{1001, "ORVEX"}, {1070, "70000"}}), 30, "70000"},
    };
    for (const files::testing::ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        files::testing::expectErrorAt<DxfError>([&] { readDrawingText(c.text); }, c.line, c.message);
    }
}

TEST_F(AttachedDataTest, DanglingPartsAreDroppedWithANoteAndReactorsStayWhereTheyWere)
{
    // The line names an extension dictionary the file lacks; a dictionary entry names no object; an application
    // of extended data has no APPID entry; the line's reactors come before its owner.
    const Pairs reactors = {{102, "{ACAD_REACTORS"}, {330, "B0"}, {102, "}"}};
    const Pairs xdict = {{102, "{ACAD_XDICTIONARY"}, {360, "C0"}, {102, "}"}};
    const Pairs root = {{0, "DICTIONARY"}, {5, "D0"},   {330, "0"},  {100, "AcDbDictionary"},
                        {3, "LOST"},       {350, "E0"}, {3, "KEPT"}, {350, "F0"},
                        {0, "XRECORD"},    {5, "F0"},   {330, "D0"}, {100, "AcDbXrecord"},
                        {280, "1"},        {1, "kept"}};
    const DrawingRead read =
        readDrawingText(lineDrawing(reactors + xdict + Pairs{{330, "1F"}}, {{1001, "SURVEYOR"}, {1000, "x"}}, root));
    std::string notes;
    for (const std::string& note : read.notes)
        notes += note + "\n";
    for (const char* expected : {"extension dictionary (360)", "LOST names no object", "SURVEYOR"})
        EXPECT_NE(notes.find(expected), std::string::npos) << expected << "\n" << notes;
    const Database& db = *read.database;
    const DbObject* line = db.peek(db.idOfHandle(0xA0));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->extensionDictionary().isNull());
    // Extended data of an application the file never registered is still kept, and the application
    // becomes registered.
    EXPECT_EQ(line->xData("SURVEYOR").size(), 2u);
    EXPECT_TRUE(db.isApplicationRegistered("SURVEYOR"));
    const Xrecord* kept = recordAt(db, db.namedObjectsDictionaryId(), "KEPT");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->data(), DataList{DataValue::ofText(1, "kept")});

    const std::string saved = writeDxf(drawingDocument(db, {"AC1015", ""}));
    // The reactors group stays whole and before the owner, which is the line's block, not the reactor.
    const std::string expectedOrder = "102\n{ACAD_REACTORS\n330\nB0\n102\n}\n330\n";
    // The reactor group must follow the handle directly. The owner after it is checked only for
    // its code, since its value is the writer's.
    EXPECT_NE(saved.find("5\nA0\n" + expectedOrder), std::string::npos) << saved.substr(0, 2000);
    // The dangling extension dictionary is not written back.
    EXPECT_EQ(saved.find("ACAD_XDICTIONARY"), std::string::npos);
}

} // namespace
} // namespace host::dxf
