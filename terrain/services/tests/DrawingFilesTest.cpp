/*
 * Tests saving entities to drawing files and reading them back, either as blocks or as inserted
 * references, using a fixture drawing and a temporary folder. Each test builds entities in the
 * fixture's database and writes them with saveEntitiesToFile. It then reads the file through
 * loadBlockFromFile or insertBlock and opens the resulting records to check their names, base
 * points, members and attribute values. The helpers open block records and the block table
 * read-only, so a block count taken before and after a call shows whether anything was added. The
 * failure tests check that a refused save leaves no file, and that a refused load leaves the id
 * null and the block table unchanged.
 */
#include "terrain/services/DrawingFiles.h"

#include "host/application/Application.h"
#include "host/database/BlockTable.h"
#include "host/database/LayerTable.h"
#include "host/entities/Append.h"
#include "host/entities/AttributeDefinition.h"
#include "host/entities/BlockReference.h"
#include "host/files/drawing/DrawingFile.h"
#include "host/files/tests/FileTestSupport.h"
#include "terrain/database/Blocks.h"
#include "terrain/testing/DrawingFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace terrain {
namespace {

using testing::Drawing;

// These coordinates are far from the origin and carry many significant digits, so a round trip
// through the file that lost precision would change the points being compared.
constexpr double kX = 3512345.678901234;
constexpr double kY = 512345.6789012345;

// Keeps the given order; the first test depends on that order surviving the file, since it checks
// the loaded members by position.
IdArray idsOf(std::initializer_list<EntityId> ids)
{
    IdArray out;
    for (EntityId id : ids)
        out.append(id);
    return out;
}

// Reads the whole file in binary mode, so comparisons of saved files see every byte exactly as
// written.
std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DrawingFilesTest : public ::testing::Test {
protected:
    // Returns the block's entity ids in the record's own order. It uses EXPECT rather than ASSERT
    // because gtest's ASSERT cannot be used in a function that returns a value.
    std::vector<host::ObjectId> entitiesOf(EntityId block)
    {
        host::ObjectPtr<host::BlockTableRecord> record;
        EXPECT_EQ(d.db.openObject(record, block, host::OpenMode::Read), host::ErrorStatus::eOk);
        return record->entityIds();
    }

    // Counts the records in the block table; tests take it before and after a call to show that
    // nothing was added.
    std::size_t blockCount()
    {
        host::ObjectPtr<host::BlockTable> table;
        EXPECT_EQ(d.db.openObject(table, d.db.blockTableId(), host::OpenMode::Read), host::ErrorStatus::eOk);
        return table->recordIds().size();
    }

    Drawing d;
    // Each test builds the paths for its files inside this folder through file().
    const host::files::testing::TempFolder folder;
};

TEST_F(DrawingFilesTest, SavedEntitiesComeBackAsABlockBasedAtThePoint)
{
    const EntityId line = d.add(std::make_unique<host::Line>(host::Point3d(kX, kY, 0), host::Point3d(kX + 10, kY, 2)));
    const EntityId contour = d.lw({{kX, kY}, {kX + 5, kY + 5}, {kX + 10, kY}}, {0.5}, false, 101.25);
    const std::string path = folder.file("pit.dxf");
    // The base point equals the first vertex of both entities, so the block's origin must come
    // back as exactly that point.
    ASSERT_EQ(d.closed(saveEntitiesToFile(path, {kX, kY, 0}, idsOf({line, contour}))), 1);

    EntityId block;
    // The new block is named PIT, and its id comes back through the last argument.
    ASSERT_EQ(d.closed(loadBlockFromFile(path, "PIT", block)), 1);
    ASSERT_FALSE(block.isNull());
    const std::vector<host::ObjectId> members = entitiesOf(block);
    // Both saved entities come back as members, the line first and the polyline second, as they
    // were given.
    ASSERT_EQ(members.size(), 2u);
    {
        host::ObjectPtr<host::BlockTableRecord> record;
        ASSERT_EQ(d.db.openObject(record, block, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(record->name(), "PIT");
        EXPECT_EQ(record->origin(), host::Point3d(kX, kY, 0));
    }
    host::ObjectPtr<host::Line> copy;
    ASSERT_EQ(d.db.openObject(copy, members[0], host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_EQ(copy->endPoint(), host::Point3d(kX + 10, kY, 2)); // exact through the file
    copy.close();
    host::ObjectPtr<host::LightweightPolyline> polyline;
    ASSERT_EQ(d.db.openObject(polyline, members[1], host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_EQ(polyline->numVerts(), 3u);
    EXPECT_EQ(polyline->elevation(), 101.25);
    polyline.close();

    // The name is taken now: nothing is read or added.
    const std::size_t blocks = blockCount();
    // Passing in the existing id shows that a refused load clears the id instead of leaving it as
    // it was.
    EntityId again = block;
    // The lowercase name still collides with PIT, so block names are compared without regard to
    // case.
    EXPECT_EQ(d.closed(loadBlockFromFile(path, "pit", again)), 0);
    EXPECT_TRUE(again.isNull());
    EXPECT_EQ(blockCount(), blocks);
}

TEST_F(DrawingFilesTest, SavingOverAFileKeepsTheOldOneAsBackup)
{
    const EntityId line = d.add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    const std::string path = folder.file("out.dxf");
    ASSERT_EQ(d.closed(saveEntitiesToFile(path, {0, 0, 0}, idsOf({line}))), 1);
    const std::string first = contentsOf(path);
    // The second save uses another base point, so the written contents change, and the first
    // contents must reappear under the same stem with a .bak extension.
    ASSERT_EQ(d.closed(saveEntitiesToFile(path, {5, 5, 0}, idsOf({line}))), 1);
    EXPECT_EQ(contentsOf(folder.file("out.bak")), first);
    EXPECT_NE(contentsOf(path), first);
}

TEST_F(DrawingFilesTest, EntitiesThatDoNotOpenWriteNoFile)
{
    const EntityId line = d.add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    const EntityId gone = d.add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(2, 0, 0)));
    ASSERT_EQ(d.db.erase(gone), host::ErrorStatus::eOk);
    // Each case contains something the saver cannot use as an entity: no ids at all, an erased
    // line, or a layer record. Each must refuse the whole save rather than write the good line
    // alone.
    const std::pair<const char*, IdArray> cases[] = {{"no ids", IdArray()},
                                                     {"an erased entity", idsOf({line, gone})},
                                                     {"a layer", idsOf({line, d.db.layerZeroId()})}};
    for (const auto& [name, ids] : cases) {
        SCOPED_TRACE(name);
        const std::string path = folder.file(std::string(name) + ".dxf");
        EXPECT_EQ(d.closed(saveEntitiesToFile(path, {0, 0, 0}, ids)), 0);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // A path inside a folder that does not exist must also give 0.
    EXPECT_EQ(d.closed(saveEntitiesToFile(folder.file("no/such/folder.dxf"), {0, 0, 0}, idsOf({line}))), 0);
}

TEST_F(DrawingFilesTest, FilesThatCannotBeReadAddNothing)
{
    const EntityId line = d.add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    const std::string good = folder.file("good.dxf");
    ASSERT_EQ(d.closed(saveEntitiesToFile(good, {0, 0, 0}, idsOf({line}))), 1);
    const std::string text = contentsOf(good);
    const std::string truncated = folder.file("truncated.dxf");
    // Cuts the text twenty characters past the first line-entity marker, so the file starts
    // validly but ends in the middle of an entity.
    std::ofstream(truncated) << text.substr(0, text.find("AcDbLine") + 20);
    const std::size_t blocks = blockCount();
    for (const std::string& path : {truncated, folder.file("missing.dxf")}) {
        SCOPED_TRACE(path);
        // The command line is cleared before each path, so the message checks below see only this
        // load's report.
        host::application().commandLine().clear();
        // The id starts out real, so a null value afterwards proves that the failed load cleared
        // it.
        EntityId id = line;
        EXPECT_EQ(d.closed(loadBlockFromFile(path, "B", id)), 0);
        EXPECT_TRUE(id.isNull());
        EXPECT_EQ(blockCount(), blocks);
        // The failure is reported on the command line together with the path. For the truncated
        // file the report also carries the position where reading stopped, marked by ": line ".
        EXPECT_NE(host::application().commandLine().text().find(path), std::string::npos);
        if (path == truncated) {
            EXPECT_NE(host::application().commandLine().text().find(": line "), std::string::npos);
        }
    }
}

// A block SPOT (a tick and the definition of ELEV) in `db`, and a reference to it with ELEV = `value` on `layer`
// in model space; gives the reference.
host::ObjectId addSpot(host::Database& db, const std::string& layer, const std::string& value)
{
    host::ObjectId spot;
    {
        // Each table is opened in its own scope, so its pointer is closed before the next table or
        // model space is touched.
        host::ObjectPtr<host::BlockTable> blocks;
        EXPECT_EQ(db.openObject(blocks, db.blockTableId(), host::OpenMode::Write), host::ErrorStatus::eOk);
        auto record = std::make_unique<host::BlockTableRecord>();
        record->setName("SPOT");
        std::unique_ptr<host::Entity> tick =
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 1, 0));
        auto definition = std::make_unique<host::AttributeDefinition>();
        definition->setTag("ELEV");
        definition->setPosition({1, 0, 0});
        std::unique_ptr<host::Entity> defined = std::move(definition);
        // The ids of the block's own members are not needed.
        host::ObjectId ignored;
        EXPECT_EQ(host::appendEntity(*record, tick, ignored), host::ErrorStatus::eOk);
        EXPECT_EQ(host::appendEntity(*record, defined, ignored), host::ErrorStatus::eOk);
        EXPECT_EQ(blocks->add(record, spot), host::ErrorStatus::eOk);
    }
    host::ObjectId layerId;
    {
        host::ObjectPtr<host::LayerTable> layers;
        EXPECT_EQ(db.openObject(layers, db.layerTableId(), host::OpenMode::Write), host::ErrorStatus::eOk);
        auto record = std::make_unique<host::LayerTableRecord>();
        record->setName(layer);
        EXPECT_EQ(layers->add(record, layerId), host::ErrorStatus::eOk);
    }
    // The reference sits at (kX + 2, kY + 3) and its attribute at (kX + 3, kY + 3), which is the
    // definition's offset of (1, 0) from the insertion point.
    auto reference = std::make_unique<host::BlockReference>(host::Point3d(kX + 2, kY + 3, 0), spot);
    auto attribute = std::make_unique<host::Attribute>();
    attribute->setTag("ELEV");
    attribute->setTextString(value);
    attribute->setPosition({kX + 3, kY + 3, 0});
    // The attribute lies on a layer that a drawing reading the file does not yet have, which lets
    // the insert test check that the layer travels with the block.
    attribute->setLayer(layerId);
    host::ObjectId ignored;
    EXPECT_EQ(reference->appendAttribute(attribute, ignored), host::ErrorStatus::eOk);
    std::unique_ptr<host::Entity> entity = std::move(reference);
    host::ObjectId id;
    EXPECT_EQ(host::appendToModelSpace(db, entity, id), host::ErrorStatus::eOk);
    return id;
}

// The block a reference of `db` shows, and its attributes' values.
std::pair<std::string, std::vector<std::string>> shownBy(host::Database& db, host::ObjectId referenceId)
{
    host::ObjectPtr<host::BlockReference> reference;
    EXPECT_EQ(db.openObject(reference, referenceId, host::OpenMode::Read), host::ErrorStatus::eOk);
    // A reference that fails to open gives an empty name and no values.
    if (!reference)
        return {};
    host::ObjectPtr<host::BlockTableRecord> block;
    EXPECT_EQ(db.openObject(block, reference->blockTableRecord(), host::OpenMode::Read), host::ErrorStatus::eOk);
    std::vector<std::string> values;
    for (host::ObjectId id : reference->attributeIds()) {
        host::ObjectPtr<host::Attribute> attribute;
        EXPECT_EQ(db.openObject(attribute, id, host::OpenMode::Read), host::ErrorStatus::eOk);
        values.push_back(attribute->textString());
    }
    // If the block record fails to open, the name is empty but the values are still filled in.
    return {block ? block->name() : std::string(), values};
}

// A drawing file with block references is inserted by its name: the file's blocks come with it when the drawing
// lacks them (with the layers their attributes lie on), and the drawing's own definition wins when it has one.
// Saved out, the references take their blocks into the file.
TEST_F(DrawingFilesTest, BlockReferencesTravelThroughFilesWithTheirBlocks)
{
    // A second database holding only SPOT and one reference to it is written to its own file.
    host::Database side;
    addSpot(side, "\xE9\xAB\x98\xE7\xA8\x8B\xE7\x82\xB9", "112.25"); // 高程点
    const std::string path = folder.file("spots.dxf");
    host::dxf::writeDrawingFile(side, path);

    EntityId placed;
    // Inserting the file makes a block named SPOTS from the file's model space. The placed
    // reference has no attributes of its own, because SPOTS defines none.
    ASSERT_EQ(d.closed(insertBlock(path, "SPOTS", Point3(10, 20, 0), 1.0, 0.0, placed)), 1);
    const auto [block, values] = shownBy(d.db, placed);
    EXPECT_EQ(block, "SPOTS");
    EXPECT_TRUE(values.empty());
    EntityId spots;
    ASSERT_EQ(blockId("SPOTS", spots), 1);
    const std::vector<host::ObjectId> members = entitiesOf(spots);
    // SPOTS holds the file's one SPOT reference, and that reference keeps its ELEV value.
    ASSERT_EQ(members.size(), 1u);
    const auto [nested, nestedValues] = shownBy(d.db, members[0]);
    EXPECT_EQ(nested, "SPOT");
    EXPECT_EQ(nestedValues, std::vector<std::string>{"112.25"});
    EntityId spot;
    ASSERT_EQ(blockId("SPOT", spot), 1);
    // SPOT arrives with both of its members: the tick and the attribute definition.
    EXPECT_EQ(entitiesOf(spot).size(), 2u);
    host::ObjectPtr<host::BlockReference> reference;
    ASSERT_EQ(d.db.openObject(reference, members[0], host::OpenMode::Read), host::ErrorStatus::eOk);
    host::ObjectPtr<host::Attribute> attribute;
    ASSERT_EQ(d.db.openObject(attribute, reference->attributeIds().front(), host::OpenMode::Read),
              host::ErrorStatus::eOk);
    host::ObjectPtr<host::LayerTableRecord> layer;
    ASSERT_EQ(d.db.openObject(layer, attribute->layerId(), host::OpenMode::Read), host::ErrorStatus::eOk);
    // The layer is created in the drawing under the same name it had in the file.
    EXPECT_EQ(layer->name(), "\xE9\xAB\x98\xE7\xA8\x8B\xE7\x82\xB9");
    layer.close();
    attribute.close();
    reference.close();

    // Saved out, the reference takes SPOT into the file; inserted again under another name, the drawing's own SPOT
    // is shown and no second one is made.
    const std::string saved = folder.file("saved.dxf");
    // Only the nested reference is saved, yet SPOT's definition must be written into the file with
    // it.
    ASSERT_EQ(d.closed(saveEntitiesToFile(saved, {0, 0, 0}, idsOf({members[0]}))), 1);
    const host::dxf::DrawingRead back = host::dxf::readDrawingFile(saved);
    host::ObjectId savedSpot;
    // The saved file is read into its own database and peeked at without opening objects, to check
    // that SPOT is there with two members.
    ASSERT_EQ(static_cast<const host::BlockTable&>(*back.database->peek(back.database->blockTableId()))
                  .getAt("SPOT", savedSpot),
              host::ErrorStatus::eOk);
    EXPECT_EQ(static_cast<const host::BlockTableRecord&>(*back.database->peek(savedSpot)).entityIds().size(), 2u);
    const std::size_t blocks = blockCount();
    EntityId again;
    ASSERT_EQ(d.closed(insertBlock(saved, "AGAIN", Point3(), 1.0, 0.0, again)), 1);
    // Only AGAIN is added, because the file's SPOT matches the drawing's by name and is not copied
    // a second time.
    EXPECT_EQ(blockCount(), blocks + 1);
    EntityId copied;
    ASSERT_EQ(blockId("AGAIN", copied), 1);
    // AGAIN's one member is a reference to the drawing's existing SPOT, still carrying its value.
    const auto [againBlock, againValues] = shownBy(d.db, entitiesOf(copied).front());
    EXPECT_EQ(againBlock, "SPOT");
    EXPECT_EQ(againValues, std::vector<std::string>{"112.25"});
}

} // namespace
} // namespace terrain
