/*
 * Tests AttributeValues, a table of tag and value pairs, and the block-insertion services that
 * create block references with attributes. SetUp builds a block MARK with origin (1, 0, 0), a line
 * and three attribute definitions, one of them constant, and attributesOf reads back a reference's
 * attributes in their order. The tests insert MARK at each of testing::kPlaces and check the
 * attribute texts, visibility, placement and height. They round-trip values through
 * readAttributeValues and writeAttributeValues, and check that failing calls answer non-zero and
 * leave the drawing's dump unchanged.
 */
#include "terrain/services/BlockInsertion.h"

#include "host/database/BlockTable.h"
#include "host/entities/AttributeDefinition.h"
#include "host/entities/BlockReference.h"
#include "host/entities/DrawingDump.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::Drawing;

TEST(AttributeValues, TableByTag)
{
    // Building from a tag list gives one pair per tag, each with an empty value.
    AttributeValues values(testing::textList({"LEVEL", "NAME"}));
    EXPECT_EQ(values.count(), 2);
    EXPECT_EQ(values.valueAt(0), "");
    values.setValue("NAME", "BM1");
    values.setValue("NAME", "BM2"); // replaces the first pair with that tag; count stays
    EXPECT_EQ(values.count(), 2);
    values.setValue("level", "12.5"); // tags compare with their letter case
    EXPECT_EQ(values.count(), 3);
    std::string value = "stale";
    EXPECT_EQ(values.getValue("NAME", value), 1);
    EXPECT_EQ(value, "BM2");
    // An absent tag answers -1 and also empties the value that came in as "stale".
    EXPECT_EQ(values.getValue("ABSENT", value), -1);
    EXPECT_EQ(value, "");
    EXPECT_EQ(values.indexOfTag("level"), 2);
    // Indices past the end or below zero answer an empty text rather than failing.
    EXPECT_EQ(values.valueAt(values.count()), "");
    EXPECT_EQ(values.valueAt(-1), "");
    // The copy is independent: clearing values afterwards leaves BM2 at index 1 of the copy.
    AttributeValues copy = values;
    values.clear();
    EXPECT_EQ(values.count(), 0);
    EXPECT_EQ(values.indexOfTag("NAME"), -1);
    EXPECT_EQ(copy.valueAt(1), "BM2");
}

// A block "MARK" with its origin at (1, 0): a line, attribute definitions LEVEL and NAME, and a constant one.
class BlockInsertionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto block = std::make_unique<host::BlockTableRecord>();
        block->setName("MARK");
        // The origin is (1, 0, 0), so the definitions are placed relative to it when the block is
        // inserted.
        block->setOrigin({1, 0, 0});
        std::unique_ptr<host::DbObject> line =
            std::make_unique<host::Line>(host::Point3d(1, 0, 0), host::Point3d(2, 0, 0));
        host::ObjectId none;
        ASSERT_EQ(block->appendObject(line, none), host::ErrorStatus::eOk);
        addDefinition(*block, "LEVEL", {1, 1, 0}, false, true);
        addDefinition(*block, "NAME", {3, 0, 0}, false, false);
        // FIXED is constant, so references made from MARK are expected to carry no attribute for
        // it.
        addDefinition(*block, "FIXED", {1, 2, 0}, true, false);
        host::ObjectPtr<host::BlockTable> blocks;
        ASSERT_EQ(d.db.openObject(blocks, d.db.blockTableId(), host::OpenMode::Write), host::ErrorStatus::eOk);
        // The table takes ownership of the block, and the new block's id is written to mark.
        ASSERT_EQ(blocks->add(block, mark), host::ErrorStatus::eOk);
    }
    static void addDefinition(host::BlockTableRecord& block, const char* tag, const host::Point3d& at, bool constant,
                              bool invisible)
    {
        auto definition = std::make_unique<host::AttributeDefinition>();
        definition->setTag(tag);
        definition->setPosition(at);
        definition->setHeight(2.0);
        definition->setConstant(constant);
        definition->setInvisible(invisible);
        definition->setFieldLength(8);
        // appendObject takes a unique_ptr to DbObject, so the definition is released into one.
        std::unique_ptr<host::DbObject> object(definition.release());
        host::ObjectId none;
        ASSERT_EQ(block.appendObject(object, none), host::ErrorStatus::eOk);
    }
    struct Seen {
        std::string tag, text;
        host::Point3d position;
        double height;
        bool invisible;
    };
    // EXPECT is used rather than ASSERT because googletest allows ASSERT only in functions that
    // return void.
    std::vector<Seen> attributesOf(EntityId reference)
    {
        std::vector<Seen> seen;
        host::ObjectPtr<host::BlockReference> r;
        EXPECT_EQ(d.db.openObject(r, reference, host::OpenMode::Read), host::ErrorStatus::eOk);
        for (host::ObjectId id : r->attributeIds()) {
            host::ObjectPtr<host::Attribute> a;
            EXPECT_EQ(d.db.openObject(a, id, host::OpenMode::Read), host::ErrorStatus::eOk);
            seen.push_back({a->tag(), a->textString(), a->position(), a->height(), a->isInvisible()});
        }
        return seen;
    }

    Drawing d;
    EntityId mark;
};

TEST_F(BlockInsertionTest, AttributesFollowTheDefinitionsAndTheTable)
{
    AttributeValues values;
    values.setValue("LEVEL", "12.50");
    // OTHER matches no definition, so it must not produce an attribute.
    values.setValue("OTHER", "unused");
    for (const Point3& at : testing::kPlaces) {
        EntityId made;
        const Point3 position(at.x + 10, at.y + 20, 0);
        // The insertion answers 0 on success. Each insertion uses scale 2 and a quarter turn, at a
        // place shifted by (10, 20).
        ASSERT_EQ(d.closed(insertBlockInto(mark, values, "*Model_Space", position, 2.0, M_PI / 2, made)), 0);
        const std::vector<Seen> seen = attributesOf(made);
        ASSERT_EQ(seen.size(), 2u); // none for the constant definition
        EXPECT_EQ(seen[0].tag, "LEVEL");
        EXPECT_EQ(seen[0].text, "12.50");
        // LEVEL's invisibility comes from its definition.
        EXPECT_TRUE(seen[0].invisible);
        EXPECT_EQ(seen[1].tag, "NAME");
        EXPECT_EQ(seen[1].text, ""); // absent from the table
        // Placed as the reference shows the block: (3, 0) is 2 from the origin, scaled by 2 and turned a right angle.
        EXPECT_NEAR(seen[1].position.x, position.x, 1e-6);
        // The offset (2, 0) becomes (4, 0) at scale 2 and (0, 4) after the quarter turn, so x
        // stays at the position and y gains 4.
        EXPECT_NEAR(seen[1].position.y, position.y + 4.0, 1e-6);
        // The definition's height of 2 times the scale of 2 gives 4.
        EXPECT_DOUBLE_EQ(seen[1].height, 4.0);

        AttributeValues read = values;
        // Reading starts from a copy holding LEVEL and OTHER; afterwards the count is 2 and LEVEL
        // keeps 12.50 at index 0.
        ASSERT_EQ(d.closed(readAttributeValues(made, read)), 0);
        EXPECT_EQ(read.count(), 2);
        EXPECT_EQ(read.valueAt(0), "12.50");

        AttributeValues rewrite;
        rewrite.setValue("NAME", "BM7");
        ASSERT_EQ(d.closed(writeAttributeValues(made, rewrite)), 0);
        const std::vector<Seen> after = attributesOf(made);
        EXPECT_EQ(after[0].text, ""); // the table lacks LEVEL: emptied
        EXPECT_EQ(after[1].text, "BM7");
    }
}

TEST_F(BlockInsertionTest, AFailedInsertionLeavesTheDrawingAsItWas)
{
    const EntityId line = d.line({0, 0, 0}, {1, 0, 0});
    const std::string before = host::dumpDrawing(d.db);
    AttributeValues values;
    // made starts as the line's id, so the test can tell that a failed insertion leaves it
    // untouched.
    EntityId made = line;
    struct Case {
        const char* why;
        EntityId definition;
        double scale;
        EntityId owner;
    };
    const Case cases[] = {
        {"not a block", line, 1.0, d.db.modelSpaceId()},
        {"scale zero", mark, 0.0, d.db.modelSpaceId()},
        {"scale not a number", mark, std::nan(""), d.db.modelSpaceId()},
        {"owner not a block", mark, 1.0, line},
        {"a block inside itself", mark, 1.0, mark},
    };
    for (const Case& c : cases) {
        // Each failure only has to answer non-zero; the particular code is not checked here.
        EXPECT_NE(d.closed(insertBlockRef(c.definition, values, c.owner, Point3(), c.scale, 0.0, made)), 0) << c.why;
        EXPECT_EQ(made, line) << c.why;
        EXPECT_EQ(host::dumpDrawing(d.db), before) << c.why;
    }
    // An owner name that matches no block answers eKeyNotFound as an int.
    EXPECT_EQ(d.closed(insertBlockInto(mark, values, "NO SUCH BLOCK", Point3(), 1.0, 0.0, made)),
              static_cast<int>(host::ErrorStatus::eKeyNotFound));
    // Writing attribute values to an entity that is not a block reference is expected to answer 3
    // and to change nothing in the dump.
    EXPECT_EQ(d.closed(writeAttributeValues(line, values)), 3);
    EXPECT_EQ(host::dumpDrawing(d.db), before);
    AttributeValues kept;
    kept.setValue("A", "a");
    // Reading from a line fails and leaves the one pair already in kept.
    EXPECT_NE(d.closed(readAttributeValues(line, kept)), 0);
    EXPECT_EQ(kept.count(), 1);
}

} // namespace
} // namespace terrain
