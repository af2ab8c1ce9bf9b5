/*
 * Tests two ways of copying entities between databases: insertDrawingAsBlock brings a source
 * drawing's model space into a working drawing as a named block, and writeBlockOut copies chosen
 * entities into a new database. The fixture builds the source drawing, with records of its own,
 * before each test. The helpers addRecord, names and recordName reach symbol tables and their
 * records through Database::openObject. Every ObjectPtr must be released before TearDown, which
 * checks that neither database still holds an open object.
 */
#include "host/entities/DrawingCopy.h"

#include "host/database/LayerTable.h"
#include "host/database/LinetypeTable.h"
#include "host/database/TextStyleTable.h"
#include "host/entities/Append.h"
#include "host/entities/Line.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Text.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using S = ErrorStatus;

// Opens the table for write and adds one new record named `name`; the colour is applied only to
// layer records (the if constexpr), so other kinds ignore it. Failures are only reported through
// EXPECT, so the returned id may then be null. The table stays open until `opened` goes out of
// scope at the return.
template <class Record>
ObjectId addRecord(Database& db, ObjectId table, const std::string& name, short color = 7)
{
    ObjectPtr<SymbolTable> opened;
    EXPECT_EQ(db.openObject(opened, table, OpenMode::Write), S::eOk);
    auto record = std::make_unique<Record>();
    record->setName(name);
    if constexpr (std::is_same_v<Record, LayerTableRecord>)
        record->setColorIndex(color);
    ObjectId id;
    EXPECT_EQ(opened->add(record, id), S::eOk);
    return id;
}

// Collects record names in the order recordIds gives them, so tests can compare two snapshots to
// see that nothing was added, removed or renamed.
template <class Record>
std::vector<std::string> names(Database& db, ObjectId table)
{
    ObjectPtr<SymbolTable> opened;
    EXPECT_EQ(db.openObject(opened, table, OpenMode::Read), S::eOk);
    std::vector<std::string> out;
    for (ObjectId id : opened->recordIds()) {
        ObjectPtr<Record> record;
        EXPECT_EQ(db.openObject(record, id, OpenMode::Read), S::eOk);
        out.push_back(record->name());
    }
    return out;
}

// Gives an empty name when the id does not open, so a comparison with an expected name fails
// instead of dereferencing an unopened record.
std::string recordName(Database& db, ObjectId id)
{
    ObjectPtr<SymbolTableRecord> record;
    return db.openObject(record, id, OpenMode::Read) == S::eOk ? record->name() : std::string();
}

// A site drawing: a dashed line on its own layer (x ~ 3.5e6), a text in its own style, a polyline on layer "0",
// an erased line, and its insertion base away from the origin.
class DrawingCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Records of its own in the working drawing first, so that an id of the site names another record there.
        addRecord<LinetypeTableRecord>(working, working.linetypeTableId(), "CENTER");
        // "CENTER" and "Roman" take the first slots in the working drawing's tables, so a site id
        // left unmapped in a copy would point at one of them instead of failing to open.
        addRecord<TextStyleTableRecord>(working, working.textStyleTableId(), "Roman");
        dashed = addRecord<LinetypeTableRecord>(site, site.linetypeTableId(), "DASHED");
        // The site's layer gets colour 3 and, just below, the site's own DASHED linetype;
        // MissingRecordsAreCopiedWithTheirOwnReferences checks both on the copy.
        pits = addRecord<LayerTableRecord>(site, site.layerTableId(), "Pits", 3);
        {
            // The braces close the layer at once, so it is not still held open when more records
            // and entities are added.
            ObjectPtr<LayerTableRecord> layer;
            ASSERT_EQ(site.openObject(layer, pits, OpenMode::Write), S::eOk);
            layer->setLinetypeId(dashed);
        }
        song = addRecord<TextStyleTableRecord>(site, site.textStyleTableId(), "Song");
        // Line far from the origin, on Pits and dashed; its end has z = 1 so the copy tests can
        // see that z is carried over.
        auto line = std::make_unique<Line>(Point3d(3.5e6, 5e5, 0), Point3d(3.5e6 + 10, 5e5 + 5, 1));
        line->setLayer(pits);
        line->setLinetype(dashed);
        ASSERT_EQ(appendToModelSpace(site, line, lineId), S::eOk);
        auto text = std::make_unique<Text>(Point3d(3.5e6, 5e5, 0), "P1", song);
        ASSERT_EQ(appendToModelSpace(site, text, textId), S::eOk);
        // Three vertices at (0,0), (1,1) and (2,4); no layer is set, so the copy is expected on
        // the working drawing's layer "0".
        auto polyline = std::make_unique<Polyline2d>();
        for (double x : {0.0, 1.0, 2.0}) {
            auto vertex = std::make_unique<Vertex2d>(Point2d(x, x * x));
            ObjectId ignored;
            polyline->appendVertex(vertex, ignored);
        }
        ASSERT_EQ(appendToModelSpace(site, polyline, polylineId), S::eOk);
        // An erased entity stays in the database but must not be copied, which is why the tests
        // expect three entities, not four.
        auto erased = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
        ObjectId erasedId;
        ASSERT_EQ(appendToModelSpace(site, erased, erasedId), S::eOk);
        ASSERT_EQ(site.erase(erasedId), S::eOk);
        // Moves the insertion base of model space; `model` closes when SetUp returns, before any
        // test runs.
        ObjectPtr<BlockTableRecord> model;
        ASSERT_EQ(site.openObject(model, site.modelSpaceId(), OpenMode::Write), S::eOk);
        model->setOrigin({3.5e6, 5e5, 0});
    }

    void TearDown() override
    {
        EXPECT_EQ(site.openObjectCount(), 0);
        EXPECT_EQ(working.openObjectCount(), 0);
    }

    // The block record is closed when this returns; the caller gets its own copy of the ids, in
    // block order.
    std::vector<ObjectId> blockEntities(Database& db, ObjectId block)
    {
        ObjectPtr<BlockTableRecord> record;
        EXPECT_EQ(db.openObject(record, block, OpenMode::Read), S::eOk);
        return record->entityIds();
    }

    Database site, working;
    ObjectId dashed, pits, song, lineId, textId, polylineId;
};

TEST_F(DrawingCopyTest, DrawingInsertedAsBlockNamesItsRecordsInTheWorkingDrawing)
{
    // The working drawing has its own "PITS": the copies use it as it is.
    const ObjectId ownPits = addRecord<LayerTableRecord>(working, working.layerTableId(), "PITS", 1);
    ObjectId block;
    ASSERT_EQ(insertDrawingAsBlock(working, site, "SITE", block), S::eOk);
    ObjectPtr<BlockTableRecord> record;
    ASSERT_EQ(working.openObject(record, block, OpenMode::Read), S::eOk);
    EXPECT_EQ(record->name(), "SITE");
    // The new block's base is the site's model-space origin set in SetUp.
    EXPECT_EQ(record->origin(), Point3d(3.5e6, 5e5, 0));
    // Released now so the block record is not still held while blockEntities opens it again.
    record.close();

    const std::vector<ObjectId> copies = blockEntities(working, block);
    // Three copies in model-space order (line, text, polyline); the erased line is left out.
    ASSERT_EQ(copies.size(), 3u);
    ObjectPtr<Line> line;
    ASSERT_EQ(working.openObject(line, copies[0], OpenMode::Read), S::eOk);
    EXPECT_EQ(line->startPoint(), Point3d(3.5e6, 5e5, 0));
    EXPECT_EQ(line->layerId(), ownPits);
    EXPECT_EQ(recordName(working, line->linetypeId()), "DASHED");
    line.close();
    ObjectPtr<Text> text;
    ASSERT_EQ(working.openObject(text, copies[1], OpenMode::Read), S::eOk);
    EXPECT_EQ(recordName(working, text->textStyle()), "Song");
    text.close();
    ObjectPtr<Polyline2d> polyline;
    ASSERT_EQ(working.openObject(polyline, copies[2], OpenMode::Read), S::eOk);
    EXPECT_EQ(polyline->vertexIds().size(), 3u);
    EXPECT_EQ(polyline->layerId(), working.layerZeroId());
    polyline.close();

    ObjectPtr<LayerTableRecord> layer;
    ASSERT_EQ(working.openObject(layer, ownPits, OpenMode::Read), S::eOk);
    EXPECT_EQ(layer->colorIndex(), 1);
    // The source drawing is left as it was.
    EXPECT_EQ(blockEntities(site, site.modelSpaceId()).size(), 3u);
}

// Records that the working drawing lacks are copied, and the references inside them are remapped
// too: the copied layer's linetype must name the working drawing's DASHED, not the site's id.
TEST_F(DrawingCopyTest, MissingRecordsAreCopiedWithTheirOwnReferences)
{
    ObjectId block;
    ASSERT_EQ(insertDrawingAsBlock(working, site, "SITE", block), S::eOk);
    ObjectId pitsHere;
    {
        // The braces close the layer table before the layer itself is opened.
        ObjectPtr<SymbolTable> layers;
        ASSERT_EQ(working.openObject(layers, working.layerTableId(), OpenMode::Read), S::eOk);
        ASSERT_EQ(layers->getAt("Pits", pitsHere), S::eOk);
    }
    ObjectPtr<LayerTableRecord> layer;
    ASSERT_EQ(working.openObject(layer, pitsHere, OpenMode::Read), S::eOk);
    EXPECT_EQ(layer->colorIndex(), 3);
    EXPECT_EQ(recordName(working, layer->linetypeId()), "DASHED"); // the working drawing's own record
}

// A first insertion succeeds, then two refused ones must leave both tables exactly as snapshotted
// after it.
TEST_F(DrawingCopyTest, RefusedInsertionsChangeNothing)
{
    ObjectId block;
    ASSERT_EQ(insertDrawingAsBlock(working, site, "SITE", block), S::eOk);
    const auto blocks = names<BlockTableRecord>(working, working.blockTableId());
    const auto layers = names<LayerTableRecord>(working, working.layerTableId());
    for (const char* name : {"", "site"}) {
        SCOPED_TRACE(name);
        // Preset to a real id so the test can see that a refusal clears it.
        ObjectId again = block;
        // `*name` is false only for the empty name, which is invalid input; "site" clashes with
        // "SITE" already in the block table, so names are compared without regard to case.
        EXPECT_EQ(insertDrawingAsBlock(working, site, name, again), *name ? S::eDuplicateRecordName : S::eInvalidInput);
        EXPECT_TRUE(again.isNull());
        EXPECT_EQ(names<BlockTableRecord>(working, working.blockTableId()), blocks);
        EXPECT_EQ(names<LayerTableRecord>(working, working.layerTableId()), layers);
    }
    // The block table held open by another writer: refused before anything is added.
    ObjectPtr<SymbolTable> held;
    // With the block table held for write, the insertion must fail (any status) and must not have
    // copied layers first.
    ASSERT_EQ(working.openObject(held, working.blockTableId(), OpenMode::Write), S::eOk);
    EXPECT_NE(insertDrawingAsBlock(working, site, "OTHER", block), S::eOk);
    held.close();
    EXPECT_EQ(names<LayerTableRecord>(working, working.layerTableId()), layers);
}

// Entities are passed text first, then line, and the copies keep that order, so copies[1] is the
// line; coordinates stay as they were and only the new drawing's base is set to (1,2,3).
TEST_F(DrawingCopyTest, EntitiesWrittenOutMakeADrawingBasedAtThePoint)
{
    std::unique_ptr<Database> out;
    ASSERT_EQ(writeBlockOut(site, {textId, lineId}, {1, 2, 3}, out), S::eOk);
    ASSERT_NE(out, nullptr);
    const std::vector<ObjectId> copies = blockEntities(*out, out->modelSpaceId());
    ASSERT_EQ(copies.size(), 2u);
    ObjectPtr<Line> line;
    ASSERT_EQ(out->openObject(line, copies[1], OpenMode::Read), S::eOk);
    EXPECT_EQ(line->endPoint(), Point3d(3.5e6 + 10, 5e5 + 5, 1));
    EXPECT_EQ(recordName(*out, line->layerId()), "Pits");
    line.close();
    ObjectPtr<BlockTableRecord> model;
    ASSERT_EQ(out->openObject(model, out->modelSpaceId(), OpenMode::Read), S::eOk);
    EXPECT_EQ(model->origin(), Point3d(1, 2, 3));
    model.close();
    EXPECT_EQ(out->openObjectCount(), 0);
    // The originals stay in the site drawing.
    EXPECT_EQ(blockEntities(site, site.modelSpaceId()).size(), 3u);
}

TEST_F(DrawingCopyTest, EntitiesThatDoNotOpenMakeNoDrawing)
{
    // Each list holds at least one id that is no entity to copy: none at all, a null id, or a
    // layer record.
    const std::pair<const char*, std::vector<ObjectId>> cases[] = {
        {"no ids", {}},
        {"a null id among them", {lineId, ObjectId()}},
        {"a table record", {lineId, pits}},
    };
    for (const auto& [name, ids] : cases) {
        SCOPED_TRACE(name);
        // Starts non-null so the test can see that a failed write resets `out` to null.
        std::unique_ptr<Database> out = std::make_unique<Database>();
        EXPECT_NE(writeBlockOut(site, ids, {}, out), S::eOk);
        EXPECT_EQ(out, nullptr);
    }
}

} // namespace
} // namespace host
