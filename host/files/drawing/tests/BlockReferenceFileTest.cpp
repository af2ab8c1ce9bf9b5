// Block references with their attributes, and the attribute definitions of blocks: read into the host's own objects
// with every value they hold, read by ezdxf as the host holds them, and what ezdxf writes read back. References the
// host cannot hold are kept as they are with a note; values the host cannot take give their error with the line.
#include "SampleDrawing.h"

#include "host/entities/ProxyEntity.h"
#include "host/files/drawing/DrawingFile.h"
#include "host/files/drawing/PlaneCoordinates.h"
#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/DxfWriter.h"
#include "host/files/dxf/tests/DxfText.h"
#include "host/files/tests/FileTestSupport.h"
#include "host/files/tests/PeerRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace host::dxf {
namespace {

using namespace testing;

// Radians in one degree: ezdxf reports a reference's rotation in degrees while the host holds
// radians, so a reported 90 becomes about 1.5708 before it is compared.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Collects the entities of one block record that are of type Kind, in the record's own order,
// skipping any other kind by dynamic_cast. The block id must name a BlockTableRecord, since the
// cast to it is unchecked. The pointers are borrowed through peek and live only as long as the
// database.
template <class Kind>
std::vector<const Kind*> entitiesOf(const Database& db, ObjectId block)
{
    std::vector<const Kind*> out;
    for (ObjectId id : static_cast<const BlockTableRecord&>(*db.peek(block)).entityIds())
        if (const auto* entity = dynamic_cast<const Kind*>(db.peek(id)))
            out.push_back(entity);
    return out;
}

// Records are compared by name because the same block or layer has different ids in two databases;
// the id must name a symbol table record.
std::string nameOf(const Database& db, ObjectId record)
{
    return static_cast<const SymbolTableRecord&>(*db.peek(record)).name();
}

// Looks the block up by name in the block table. When there is no such block, getAt leaves the id
// as constructed, and callers treat that null id as not found.
ObjectId blockNamed(const Database& db, const std::string& name)
{
    ObjectId id;
    static_cast<const SymbolTable&>(*db.peek(db.blockTableId())).getAt(name, id);
    return id;
}

// The reference's attributes, in the order of its attributeIds, read through the reference's own
// database. Each id is assumed to be an Attribute.
std::vector<const Attribute*> attributesOf(const BlockReference& reference)
{
    std::vector<const Attribute*> out;
    for (ObjectId id : reference.attributeIds())
        out.push_back(static_cast<const Attribute*>(reference.database()->peek(id)));
    return out;
}

// Points agree when they lie within 1e-9 of each other; a failure prints both points.
void expectNear(const Point3d& a, const Point3d& b)
{
    EXPECT_LT(a.distanceTo(b), 1e-9) << "(" << a.x << ", " << a.y << ", " << a.z << ") against (" << b.x << ", " << b.y
                                     << ", " << b.z << ")";
}

// Compares the fields shared by attributes and attribute definitions. The trace names the tag, so
// a failure shows which attribute differs. Height, rotation and the flags must match exactly, and
// the layer is matched by name across the two databases.
void expectSameTagged(const TaggedText& read, const TaggedText& original)
{
    SCOPED_TRACE(original.tag());
    EXPECT_EQ(read.tag(), original.tag());
    EXPECT_EQ(read.textString(), original.textString());
    expectNear(read.position(), original.position());
    expectNear(read.alignmentPoint(), original.alignmentPoint());
    EXPECT_EQ(read.height(), original.height());
    EXPECT_EQ(read.rotation(), original.rotation());
    EXPECT_EQ(read.horizontalMode(), original.horizontalMode());
    EXPECT_EQ(read.verticalMode(), original.verticalMode());
    EXPECT_EQ(read.isInvisible(), original.isInvisible());
    EXPECT_EQ(read.isConstant(), original.isConstant());
    EXPECT_EQ(read.fieldLength(), original.fieldLength());
    EXPECT_EQ(nameOf(*read.database(), read.layerId()), nameOf(*original.database(), original.layerId()));
}

// The block and the layer are matched by name. Rotation may differ by 1e-15, and the normals by a
// difference vector shorter than 1e-15. The attribute count is asserted first so that the pairwise
// loop never indexes past either list; attributes are then matched in order.
void expectSameReference(const BlockReference& read, const BlockReference& original)
{
    EXPECT_EQ(nameOf(*read.database(), read.blockTableRecord()),
              nameOf(*original.database(), original.blockTableRecord()));
    expectNear(read.position(), original.position());
    EXPECT_EQ(read.scaleFactors(), original.scaleFactors());
    EXPECT_NEAR(read.rotation(), original.rotation(), 1e-15);
    EXPECT_LT((read.normal() - original.normal()).length(), 1e-15);
    EXPECT_EQ(nameOf(*read.database(), read.layerId()), nameOf(*original.database(), original.layerId()));
    const std::vector<const Attribute*> got = attributesOf(read);
    const std::vector<const Attribute*> expected = attributesOf(original);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        expectSameTagged(*got[i], *expected[i]);
}

// The block references of the two drawings' blocks and model space, and the attribute definitions, alike.
void expectSameBlocks(const Database& read, const Database& original)
{
    // Model space and the two named blocks are each checked. References are paired by position in
    // the block, so the order of entities must survive as well as their values.
    for (const char* block : {"*Model_Space", "SPOT", "DOT"}) {
        SCOPED_TRACE(block);
        const ObjectId ours = blockNamed(read, block);
        const ObjectId theirs = blockNamed(original, block);
        ASSERT_FALSE(ours.isNull());
        const auto references = entitiesOf<BlockReference>(read, ours);
        const auto expected = entitiesOf<BlockReference>(original, theirs);
        ASSERT_EQ(references.size(), expected.size());
        for (std::size_t i = 0; i < references.size(); ++i)
            expectSameReference(*references[i], *expected[i]);
        // Definitions also carry a prompt and the verify and preset flags, which attributes do
        // not, so these are compared only here.
        const auto definitions = entitiesOf<AttributeDefinition>(read, ours);
        const auto expectedDefinitions = entitiesOf<AttributeDefinition>(original, theirs);
        ASSERT_EQ(definitions.size(), expectedDefinitions.size());
        for (std::size_t i = 0; i < definitions.size(); ++i) {
            expectSameTagged(*definitions[i], *expectedDefinitions[i]);
            EXPECT_EQ(definitions[i]->prompt(), expectedDefinitions[i]->prompt());
            EXPECT_EQ(definitions[i]->isVerifiable(), expectedDefinitions[i]->isVerifiable());
            EXPECT_EQ(definitions[i]->isPreset(), expectedDefinitions[i]->isPreset());
        }
    }
    // SPOT's base point must come back, and it is checked against (1, 0, 0) itself rather than
    // against the original.
    EXPECT_EQ(static_cast<const BlockTableRecord&>(*read.peek(blockNamed(read, "SPOT"))).origin(), Point3d(1, 0, 0));
}

// Splits a line at tabs, so "INSERT\tSPOT" gives {"INSERT", "SPOT"}. An empty line gives no
// fields, and a trailing tab adds no empty last field.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        out.push_back(field);
    return out;
}

// std::stod throws on text that is not a number, which fails the test.
double number(const std::string& text) { return std::stod(text); }

// Three consecutive fields starting at `at`, so pointAt(f, 2) reads f[2], f[3] and f[4].
Point3d pointAt(const std::vector<std::string>& f, std::size_t at)
{
    return {number(f[at]), number(f[at + 1]), number(f[at + 2])};
}

// The folder holds the files that the peer reads and writes.
class BlockReferenceFileTest : public ::testing::Test {
protected:
    const files::testing::TempFolder folder;
};

TEST_F(BlockReferenceFileTest, ReferencesAttributesAndDefinitionsComeBackWithTheirValues)
{
    const std::unique_ptr<Database> original = sampleDatabase();
    // AC1015 and AC1027 are the DXF header codes for R2000 and R2013; each version is written and
    // then read from text.
    for (const char* version : {"AC1015", "AC1027"}) {
        SCOPED_TRACE(version);
        const DrawingRead read = readDrawingText(writeDxf(drawingDocument(*original, {version, ""})));
        expectSameBlocks(*read.database, *original);
        // Zero open objects means reading left nothing open once it was done.
        EXPECT_EQ(read.database->openObjectCount(), 0);
    }
}

// ezdxf audits the drawing clean and finds in it the references and attributes the host holds.
TEST_F(BlockReferenceFileTest, EzdxfReadsTheReferencesAndAttributesWeWrite)
{
    const std::unique_ptr<Database> original = sampleDatabase();
    const std::vector<const BlockReference*> references =
        entitiesOf<BlockReference>(*original, original->modelSpaceId());
    for (const char* version : {"AC1015", "AC1027"}) {
        SCOPED_TRACE(version);
        // One file per version, so that the two runs do not share a file.
        const std::string path = folder.file(std::string(version) + ".dxf");
        writeDrawingFile(*original, path, {version, ""});
        expectCleanAudit(peer("audit " + path));
        // The peer's "inserts" output has one line per INSERT with 12 tab-separated fields, each
        // followed by one line per ATTRIB with 9 fields. These rows are walked in step with the
        // host's model-space references.
        std::istringstream lines(peer("inserts " + path));
        std::vector<std::vector<std::string>> rows;
        for (std::string line; std::getline(lines, line);)
            rows.push_back(fieldsOf(line));
        std::size_t row = 0;
        for (const BlockReference* reference : references) {
            ASSERT_LT(row, rows.size());
            const std::vector<std::string>& f = rows[row++];
            ASSERT_EQ(f.size(), 12u);
            EXPECT_EQ(f[0], "INSERT");
            EXPECT_EQ(f[1], nameOf(*original, reference->blockTableRecord()));
            // ezdxf gives the insertion point in the reference's plane coordinates, so the host's
            // world position is first mapped with the reference's normal.
            expectNear(pointAt(f, 2), worldToPlane(reference->position(), reference->normal()));
            EXPECT_EQ(Vector3d(number(f[5]), number(f[6]), number(f[7])), reference->scaleFactors());
            EXPECT_NEAR(number(f[8]) * kDegree, reference->rotation(), 1e-12);
            EXPECT_LT((Vector3d(number(f[9]), number(f[10]), number(f[11])) - reference->normal()).length(), 1e-15);
            // A reference's attributes take the rows that directly follow its own row.
            for (const Attribute* attribute : attributesOf(*reference)) {
                ASSERT_LT(row, rows.size());
                const std::vector<std::string>& a = rows[row++];
                ASSERT_EQ(a.size(), 9u);
                EXPECT_EQ(a[0], "ATTRIB");
                EXPECT_EQ(a[1], attribute->tag());
                EXPECT_EQ(a[2], attribute->textString());
                // An attribute's position is compared as it stands, without mapping it to a plane.
                expectNear(pointAt(a, 3), attribute->position());
                EXPECT_EQ(number(a[6]), attribute->height());
                EXPECT_EQ(a[7], attribute->isInvisible() ? "1" : "0");
                EXPECT_EQ(a[8], std::to_string(attribute->fieldLength()));
            }
        }
        // Every row has been used, so ezdxf found no reference or attribute that the host does not
        // hold.
        EXPECT_EQ(row, rows.size());
    }
}

TEST_F(BlockReferenceFileTest, WhatEzdxfWritesBecomesTheHostsReferences)
{
    // R2000 and R2013 are ezdxf's names for the same two versions as AC1015 and AC1027.
    for (const char* version : {"R2000", "R2013"}) {
        SCOPED_TRACE(version);
        const std::string theirs = folder.file(std::string("ezdxf-") + version + ".dxf");
        // The peer's "make" command writes a drawing holding the block SURVEY_POINT and one
        // reference to it; the expected values below are the ones that drawing holds.
        peer(std::string("make ") + version + " " + theirs);
        const DrawingRead read = readDrawingFile(theirs);
        const Database& db = *read.database;
        const ObjectId block = blockNamed(db, "SURVEY_POINT");
        ASSERT_FALSE(block.isNull());
        const auto definitions = entitiesOf<AttributeDefinition>(db, block);
        ASSERT_EQ(definitions.size(), 1u);
        EXPECT_EQ(definitions[0]->tag(), "ELEV");
        EXPECT_EQ(definitions[0]->position(), Point3d(0.7, 0, 0));
        EXPECT_EQ(definitions[0]->height(), 0.5);
        const auto references = entitiesOf<BlockReference>(db, db.modelSpaceId());
        ASSERT_EQ(references.size(), 1u);
        EXPECT_EQ(references[0]->blockTableRecord(), block);
        EXPECT_EQ(references[0]->position(), Point3d(100, 200, 0));
        EXPECT_NEAR(references[0]->rotation(), 15 * kDegree, 1e-15);
        const std::vector<const Attribute*> attributes = attributesOf(*references[0]);
        ASSERT_EQ(attributes.size(), 1u);
        EXPECT_EQ(attributes[0]->tag(), "ELEV");
        EXPECT_EQ(attributes[0]->textString(), "123.45");
        EXPECT_EQ(attributes[0]->position(), Point3d(100.7, 200, 0));
        // Some model-space entity is a host object rather than a kept proxy, and no kept proxy is
        // an INSERT, so the reference was read into a BlockReference.
        EXPECT_TRUE(entitiesOf<ProxyEntity>(db, db.modelSpaceId()).size() <
                    static_cast<const BlockTableRecord&>(*db.peek(db.modelSpaceId())).entityIds().size());
        for (const ProxyEntity* kept : entitiesOf<ProxyEntity>(db, db.modelSpaceId()))
            EXPECT_NE(std::string(kept->typeName()), "INSERT");
    }
}

// A drawing with the block MARK (an attribute definition, a line) and the given model-space entities.
Pairs withMark(const Pairs& entities)
{
    // Flag 70 = 2 marks MARK as a block with attribute definitions. Its ATTDEF holds the default
    // "x", the prompt "Value", the tag TAG and the flags 0. The given entities are appended after
    // this section.
    return Pairs{{0, "SECTION"},
                 {2, "BLOCKS"},
                 {0, "BLOCK"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbBlockBegin"},
                 {2, "MARK"},
                 {70, "2"},
                 {10, "0"},
                 {20, "0"},
                 {30, "0"},
                 {0, "LINE"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbLine"},
                 {10, "0"},
                 {20, "0"},
                 {11, "1"},
                 {21, "1"},
                 {0, "ATTDEF"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbText"},
                 {10, "0"},
                 {20, "0"},
                 {40, "1"},
                 {1, "x"},
                 {100, "AcDbAttributeDefinition"},
                 {3, "Value"},
                 {2, "TAG"},
                 {70, "0"},
                 {0, "ENDBLK"},
                 {100, "AcDbEntity"},
                 {8, "0"},
                 {100, "AcDbBlockEnd"},
                 {0, "ENDSEC"}} +
           entities;
}

// An INSERT of `block` at (x, 2, 0). The 66 group and a closing SEQEND are added only when
// attributes are given, and the extra fields come after the position and before the attributes.
// With no arguments beyond the name it yields 8 pairs.
Pairs reference(const std::string& block, const Pairs& fields = {}, const Pairs& attributes = {},
                const std::string& x = "1")
{
    return Pairs{{0, "INSERT"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockReference"}} +
           (attributes.empty() ? Pairs{} : Pairs{{66, "1"}}) + Pairs{{2, block}, {10, x}, {20, "2"}, {30, "0"}} +
           fields + attributes + (attributes.empty() ? Pairs{} : Pairs{{0, "SEQEND"}, {100, "AcDbEntity"}, {8, "0"}});
}

// An ATTRIB: `text` among its AcDbText fields, `fields` among its AcDbAttribute fields.
Pairs attribute(const Pairs& fields = {}, const std::string& tag = "TAG", const std::string& height = "1",
                const Pairs& text = {})
{
    // An ATTRIB at (1, 2) with the text "v". The extra text fields are placed after the text
    // value, inside AcDbText, and the extra attribute fields after the tag.
    return Pairs{{0, "ATTRIB"}, {100, "AcDbEntity"}, {8, "0"},     {100, "AcDbText"},
                 {10, "1"},     {20, "2"},           {40, height}, {1, "v"}} +
           text + Pairs{{100, "AcDbAttribute"}, {2, tag}} + fields;
}

// The line of the last pair with that value: its value line, or its code line for an object (0 group) or when
// `ofCode`.
long lineOf(const Pairs& pairs, const std::string& value, bool ofCode = false)
{
    for (std::size_t i = pairs.size(); i-- > 0;)
        if (pairs[i].second == value)
            return static_cast<long>(2 * i) + (pairs[i].first == 0 || ofCode ? 1 : 2);
    ADD_FAILURE() << value << " is not in the drawing";
    return 0;
}

TEST_F(BlockReferenceFileTest, ReferencesTheHostCannotHoldAreKeptWithANote)
{
    struct Case {
        const char* name;
        Pairs entities;
        std::string at; // the value whose line the note names
        const char* note;
        const char* keptType;
    };
    // In the array case, 70 and 71 give 3 columns and 2 rows, and 44 and 45 give their spacings.
    const Case cases[] = {
        {"a block the file does not define", reference("NOWHERE", {}, attribute()), "NOWHERE",
         "\"NOWHERE\" is not defined in the file", "INSERT"},
        {"a layout", reference("*Model_Space"), "*Model_Space", "is a layout", "INSERT"},
        {"an array of rows and columns",
         Pairs{{0, "INSERT"},
               {100, "AcDbEntity"},
               {8, "0"},
               {100, "AcDbMInsertBlock"},
               {2, "MARK"},
               {10, "0"},
               {20, "0"},
               {70, "3"},
               {71, "2"},
               {44, "5"},
               {45, "5"}},
         "INSERT", "an array of references", "INSERT"},
        {"an attribute after no reference", attribute(), "ATTRIB", "follows no block reference", "ATTRIB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pairs pairs = withMark(entities(c.entities));
        const DrawingRead read = readDrawingText(dxfText(pairs));
        // A note must start with "line N: ", where N is the code line of the pair holding `at`,
        // because ofCode is true.
        const std::string expected = "line " + std::to_string(lineOf(pairs, c.at, true)) + ": ";
        bool noted = false;
        // A note matches when it begins with that prefix and contains the expected text anywhere
        // after it.
        for (const std::string& note : read.notes)
            noted = noted || (note.rfind(expected, 0) == 0 && note.find(c.note) != std::string::npos);
        // On failure, the first note is shown, or "no notes" when there are none.
        EXPECT_TRUE(noted) << (read.notes.empty() ? std::string("no notes") : read.notes.front());
        const auto kept = entitiesOf<ProxyEntity>(*read.database, read.database->modelSpaceId());
        // Exactly one kept proxy, and it keeps the DXF type it was read as.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(std::string(kept[0]->typeName()), c.keptType);
        // Written back whole: read again, it is the same kept object with the same note.
        const DrawingRead again = readDrawingText(writeDxf(drawingDocument(*read.database)));
        EXPECT_EQ(entitiesOf<ProxyEntity>(*again.database, again.database->modelSpaceId()).size(), 1u);
    }
}

// An attribute's verification and preset bits belong to definitions: the host does not hold them on an attribute,
// and the file gets them back. A reference read with attributes writes them and its 66 again; in paper space its
// attributes and their end say so as it does.
TEST_F(BlockReferenceFileTest, WhatAttributesSayOfThemselvesIsWrittenBack)
{
    // Flags 13 are 1 + 4 + 8: invisible, verify and preset. Group 73 sets the field length to 6.
    const Pairs pairs = withMark(entities(reference("MARK", {}, attribute({{70, "13"}, {73, "6"}}))));
    const DrawingRead read = readDrawingText(dxfText(pairs));
    const auto references = entitiesOf<BlockReference>(*read.database, read.database->modelSpaceId());
    ASSERT_EQ(references.size(), 1u);
    const std::vector<const Attribute*> attributes = attributesOf(*references[0]);
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_TRUE(attributes[0]->isInvisible());
    // Only the invisible bit shows on the host's attribute, but the writer must still put 13 back
    // in the attribute's 70 group.
    EXPECT_FALSE(attributes[0]->isConstant());
    EXPECT_EQ(attributes[0]->fieldLength(), 6);
    const DxfDocument written = drawingDocument(*read.database);
    // The written INSERT is the first entity. Its sequence holds the ATTRIB and then the SEQEND,
    // and the ATTRIB's owner is the INSERT's handle.
    const DxfObject& insert = written.section("ENTITIES")->objects.front();
    EXPECT_EQ(insert.type, "INSERT");
    ASSERT_NE(insert.all().find(66), nullptr);
    EXPECT_EQ(insert.all().find(66)->value, "1");
    ASSERT_EQ(insert.sequence.size(), 2u);
    EXPECT_EQ(insert.sequence.back().type, "SEQEND");
    EXPECT_EQ(insert.sequence.front().subclass("AcDbAttribute").find(70)->value, "13");
    EXPECT_EQ(insert.sequence.front().owner(), insert.handle());

    // A reference in paper space: its attribute says so too.
    const Pairs paper{{0, "INSERT"},
                      {100, "AcDbEntity"},
                      {67, "1"},
                      {8, "0"},
                      {100, "AcDbBlockReference"},
                      {66, "1"},
                      {2, "MARK"},
                      {10, "0"},
                      {20, "0"},
                      {0, "ATTRIB"},
                      {100, "AcDbEntity"},
                      {67, "1"},
                      {8, "0"},
                      {100, "AcDbText"},
                      {10, "0"},
                      {20, "0"},
                      {40, "1"},
                      {1, "v"},
                      {100, "AcDbAttribute"},
                      {2, "TAG"},
                      {70, "0"},
                      {0, "SEQEND"},
                      {100, "AcDbEntity"},
                      {67, "1"},
                      {8, "0"}};
    // Group 67 = 1 places the reference in paper space, so it must be read into the paper-space
    // block.
    const DrawingRead inPaper = readDrawingText(dxfText(withMark(entities(paper))));
    ASSERT_EQ(entitiesOf<BlockReference>(*inPaper.database, inPaper.database->paperSpaceId()).size(), 1u);
    const DxfDocument again = drawingDocument(*inPaper.database);
    const DxfObject& paperInsert = again.section("ENTITIES")->objects.front();
    ASSERT_EQ(paperInsert.sequence.size(), 2u);
    // The INSERT, its ATTRIB and its SEQEND must each be written with 67 = 1.
    for (const DxfObject& o : {paperInsert, paperInsert.sequence.front(), paperInsert.sequence.back()}) {
        ASSERT_NE(o.subclass("AcDbEntity").find(67), nullptr) << o.type;
        EXPECT_EQ(o.subclass("AcDbEntity").find(67)->value, "1") << o.type;
    }
}

TEST_F(BlockReferenceFileTest, BadReferencesAndAttributesGiveTheirErrorAndLine)
{
    struct Case {
        const char* name;
        Pairs entities;
        std::string at; // the value (or object) whose line the error names
        const char* message;
    };
    // Each case must throw a DxfError whose text contains `message`, at the value line of the last
    // pair holding `at`, or at the code line when that pair starts an object. In the zero-scale
    // case the x scale of 2.5 is accepted, and the error points at the value line of the 42 group.
    const Case cases[] = {
        {"attributes without SEQEND",
         Pairs{{0, "INSERT"}, {100, "AcDbBlockReference"}, {66, "1"}, {2, "MARK"}, {10, "0"}, {20, "0"}} + attribute(),
         "ENDSEC", "no SEQEND"},
        {"attributes-follow flag that is no number", reference("MARK", {{66, "yes"}}), "yes", "yes"},
        {"attributes-follow flag beyond its range", reference("MARK", {{66, "70000"}}), "70000", "70000"},
        {"a reference without a block name", Pairs{{0, "INSERT"}, {100, "AcDbBlockReference"}, {10, "0"}, {20, "0"}},
         "INSERT", "block name"},
        {"position that is no number", reference("MARK", {}, {}, "q"), "q", "q"},
        {"a zero scale", reference("MARK", {{41, "2.5"}, {42, "0"}}), "0", "scale factors"},
        {"a scale that is not finite", reference("MARK", {{43, "inf"}}), "inf", "inf"},
        {"rotation that is no number", reference("MARK", {{50, "north"}}), "north", "north"},
        {"an attribute without a tag", reference("MARK", {}, attribute({}, "")), "", "the tag"},
        {"a tag of two words", reference("MARK", {}, attribute({}, "TWO WORDS")), "TWO WORDS", "the tag"},
        {"a negative field length", reference("MARK", {}, attribute({{73, "-3"}})), "-3", "field length"},
        {"a field length beyond its range", reference("MARK", {}, attribute({{73, "99999999"}})), "99999999",
         "99999999"},
        {"attribute flags that are no number", reference("MARK", {}, attribute({{70, "hidden"}})), "hidden", "hidden"},
        {"an attribute of zero height", reference("MARK", {}, attribute({}, "TAG", "0.0")), "0.0", "height"},
        {"an attribute's alignment point outside the host's working range",
         reference("MARK", {}, attribute({}, "TAG", "1", {{11, "1e60"}, {21, "0"}})), "1e60", "the alignment point"},
        {"an attribute's rotation outside the host's working range",
         reference("MARK", {}, attribute({}, "TAG", "1", {{50, "1e300"}})), "1e300", "the rotation"},
        {"a reference's position outside the host's working range", reference("MARK", {}, {}, "1e60"), "INSERT",
         "refuses to append"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pairs pairs = withMark(entities(c.entities));
        // The whole read is wrapped, so an error that surfaces only when the reference is
        // appended, as in the last case, is caught too.
        files::testing::expectErrorAt<DxfError>([&] { readDrawingText(dxfText(pairs)); }, lineOf(pairs, c.at),
                                                c.message);
    }
}

} // namespace
} // namespace host::dxf
