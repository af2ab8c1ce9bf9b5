/*
 * Tests of block definitions and references against a test drawing: defining blocks from entities,
 * looking them up, listing them, placing references and changing their block and scale. Refused
 * calls are checked by comparing a dump of the whole drawing before and after, so a refusal that
 * appends or changes anything fails the test.
 */
#include "terrain/database/Blocks.h"

#include "host/database/BlockTable.h"
#include "host/entities/BlockReference.h"
#include "host/entities/DrawingDump.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::Drawing;
using testing::idArray;
using testing::textsOf;

TEST(Blocks, DefineFromEntitiesAndListByName)
{
    Drawing d;
    const EntityId a = d.line({0, 0, 0}, {1, 0, 0}), b = d.circle({5, 5, 0}, 1);
    EntityId tree, pole, again;
    ASSERT_EQ(d.closed(defineBlock("TREE", idArray({a, b, EntityId()}), tree)), 1); // what does not open is skipped
    ASSERT_EQ(d.closed(defineBlockAt("POLE", Point3(5, 5, 0), idArray({b}), pole)), 1);
    {
        host::ObjectPtr<host::BlockTableRecord> record;
        ASSERT_EQ(d.db.openObject(record, tree, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(record->entityIds().size(), 2u);
        // defineBlock leaves the origin at zero, while defineBlockAt takes the given base point.
        EXPECT_EQ(record->origin(), host::Point3d());
        record.close();
        ASSERT_EQ(d.db.openObject(record, pole, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(record->origin(), host::Point3d(5, 5, 0));
    }
    // The sources stay; a name taken or refused makes nothing.
    const std::string before = host::dumpDrawing(d.db);
    // Block names match regardless of letter case: "tree" clashes with TREE, and "Tree" finds it.
    EXPECT_EQ(d.closed(defineBlock("tree", idArray({a}), again)), 0);
    EXPECT_EQ(d.closed(defineBlock("", idArray({a}), again)), 0);
    EXPECT_EQ(host::dumpDrawing(d.db), before);

    EntityId found;
    EXPECT_EQ(d.closed(blockId("Tree", found)), 1);
    EXPECT_EQ(found, tree);
    EXPECT_EQ(d.closed(blockId("NONE", found)), 0);

    // A name starting with "*" and one holding "|" are accepted here, so the two listings below
    // can differ.
    ASSERT_EQ(defineBlock("*U1", idArray({a}), again), 1);
    ASSERT_EQ(defineBlock("SITE|TREE", idArray({a}), again), 1);
    TextList names;
    names.add("stale");
    EXPECT_EQ(d.closed(blockNames(names)), 1);
    // The stale entry is gone, and the names come in table order.
    EXPECT_EQ(textsOf(names), (std::vector<std::string>{"TREE", "POLE", "*U1", "SITE|TREE"}));
    blockNamesOther(names);
    // blockNamesOther leaves out the "*U1" and "SITE|TREE" names.
    EXPECT_EQ(textsOf(names), (std::vector<std::string>{"TREE", "POLE"}));
}

TEST(Blocks, ReferencesArePlacedReadAndChanged)
{
    Drawing d;
    EntityId tree, pole, ref, scaled;
    ASSERT_EQ(defineBlock("TREE", idArray({d.line({0, 0, 0}, {1, 0, 0})}), tree), 1);
    ASSERT_EQ(defineBlock("POLE", idArray({d.line({0, 0, 0}, {0, 1, 0})}), pole), 1);
    for (const Point3& at : testing::kPlaces) {
        // TREE is already defined, and the lowercase name still finds it.
        ASSERT_EQ(d.closed(insertBlock("unused.dwg", "tree", Point3(at.x + 1, at.y + 2, 3), 2.0, 0.5, ref)), 1);
        Point3 position;
        ASSERT_EQ(d.closed(blockPosition(ref, position)), 1);
        EXPECT_EQ(position, Point3(at.x + 1, at.y + 2, 3));
        std::string name = "stale";
        ASSERT_EQ(d.closed(blockNameOf(ref, name)), 1);
        EXPECT_EQ(name, "TREE");
        ASSERT_EQ(d.closed(setBlockOf(ref, pole)), 1);
        ASSERT_EQ(d.closed(blockNameOf(ref, name)), 1);
        EXPECT_EQ(name, "POLE");
        // A uniform scale sets all three factors to 3 and keeps the rotation of 0.5 checked below.
        ASSERT_EQ(d.closed(setUniformScale(ref, 3.0)), 1);
        ASSERT_EQ(d.closed(insertBlockScaled("", "POLE", Point3(at.x, at.y, 0), 2.0, 4.0, 0.0, scaled)), 1);
        host::ObjectPtr<host::BlockReference> r;
        ASSERT_EQ(d.db.openObject(r, ref, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(r->scaleFactors(), host::Vector3d(3, 3, 3));
        EXPECT_DOUBLE_EQ(r->rotation(), 0.5);
        r.close();
        ASSERT_EQ(d.db.openObject(r, scaled, host::OpenMode::Read), host::ErrorStatus::eOk);
        // Only two scale factors were given; z is left at 1.
        EXPECT_EQ(r->scaleFactors(), host::Vector3d(2, 4, 1));
    }
    ASSERT_EQ(d.closed(insertBlockAt2d("", "TREE", Point2(4, 5), 1.0, 0.0, ref)), 1);
    Point3 position(9, 9, 9);
    ASSERT_EQ(blockPosition(ref, position), 1);
    // The 2d insert puts the reference at z 0, overwriting the 9 set before.
    EXPECT_EQ(position, Point3(4, 5, 0));

    // Refusals: the id stays null (insert) or untouched (place), nothing is appended.
    const EntityId line = d.line({0, 0, 0}, {1, 1, 0});
    const std::string before = host::dumpDrawing(d.db);
    EntityId id = line;
    EXPECT_EQ(d.closed(insertBlock("missing.dwg", "MISSING", Point3(), 1.0, 0.0, id)), 0);
    // A failed insert nulls the id even though it held a line.
    EXPECT_TRUE(id.isNull());
    id = line;
    EXPECT_EQ(d.closed(placeBlockReference(line, Point3(), 1.0, 0.0, id)), 0); // not a block
    EXPECT_EQ(d.closed(placeBlockReference(tree, Point3(), 0.0, 0.0, id)), 0);
    EXPECT_EQ(d.closed(placeBlockReferenceScaled(tree, Point3(), 1.0, std::nan(""), 0.0, id)), 0);
    // The refused placements (a line as the block, scale 0, a NaN scale) leave the id as it was.
    EXPECT_EQ(id, line);
    EXPECT_EQ(d.closed(setUniformScale(ref, 0.0)), 0);
    EXPECT_EQ(d.closed(setBlockOf(ref, line)), 0);
    EXPECT_EQ(d.closed(setBlockOf(line, tree)), 0);
    std::string name = "stale";
    EXPECT_EQ(d.closed(blockNameOf(line, name)), 0);
    // A failed lookup empties the name.
    EXPECT_EQ(name, "");
    EXPECT_EQ(host::dumpDrawing(d.db), before);
}

} // namespace
} // namespace terrain
