#include "terrain/services/DrawingFiles.h"

#include "host/application/Application.h"
#include "host/database/BlockTable.h"
#include "host/files/tests/FileTestSupport.h"
#include "terrain/testing/DrawingFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace terrain {
namespace {

using testing::Drawing;

constexpr double kX = 3512345.678901234;
constexpr double kY = 512345.6789012345;

IdArray idsOf(std::initializer_list<EntityId> ids)
{
    IdArray out;
    for (EntityId id : ids)
        out.append(id);
    return out;
}

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DrawingFilesTest : public ::testing::Test {
protected:
    std::vector<host::ObjectId> entitiesOf(EntityId block)
    {
        host::ObjectPtr<host::BlockTableRecord> record;
        EXPECT_EQ(d.db.openObject(record, block, host::OpenMode::Read), host::ErrorStatus::eOk);
        return record->entityIds();
    }

    std::size_t blockCount()
    {
        host::ObjectPtr<host::BlockTable> table;
        EXPECT_EQ(d.db.openObject(table, d.db.blockTableId(), host::OpenMode::Read), host::ErrorStatus::eOk);
        return table->recordIds().size();
    }

    Drawing d;
    const host::files::testing::TempFolder folder;
};

TEST_F(DrawingFilesTest, SavedEntitiesComeBackAsABlockBasedAtThePoint)
{
    const EntityId line = d.add(std::make_unique<host::Line>(host::Point3d(kX, kY, 0), host::Point3d(kX + 10, kY, 2)));
    const EntityId contour = d.lw({{kX, kY}, {kX + 5, kY + 5}, {kX + 10, kY}}, {0.5}, false, 101.25);
    const std::string path = folder.file("pit.dxf");
    ASSERT_EQ(d.closed(saveEntitiesToFile(path, {kX, kY, 0}, idsOf({line, contour}))), 1);

    EntityId block;
    ASSERT_EQ(d.closed(loadBlockFromFile(path, "PIT", block)), 1);
    ASSERT_FALSE(block.isNull());
    const std::vector<host::ObjectId> members = entitiesOf(block);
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
    EntityId again = block;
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
    ASSERT_EQ(d.closed(saveEntitiesToFile(path, {5, 5, 0}, idsOf({line}))), 1);
    EXPECT_EQ(contentsOf(folder.file("out.bak")), first);
    EXPECT_NE(contentsOf(path), first);
}

TEST_F(DrawingFilesTest, EntitiesThatDoNotOpenWriteNoFile)
{
    const EntityId line = d.add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    const EntityId gone = d.add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(2, 0, 0)));
    ASSERT_EQ(d.db.erase(gone), host::ErrorStatus::eOk);
    const std::pair<const char*, IdArray> cases[] = {{"no ids", IdArray()},
                                                     {"an erased entity", idsOf({line, gone})},
                                                     {"a layer", idsOf({line, d.db.layerZeroId()})}};
    for (const auto& [name, ids] : cases) {
        SCOPED_TRACE(name);
        const std::string path = folder.file(std::string(name) + ".dxf");
        EXPECT_EQ(d.closed(saveEntitiesToFile(path, {0, 0, 0}, ids)), 0);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(d.closed(saveEntitiesToFile(folder.file("no/such/folder.dxf"), {0, 0, 0}, idsOf({line}))), 0);
}

TEST_F(DrawingFilesTest, FilesThatCannotBeReadAddNothing)
{
    const EntityId line = d.add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    const std::string good = folder.file("good.dxf");
    ASSERT_EQ(d.closed(saveEntitiesToFile(good, {0, 0, 0}, idsOf({line}))), 1);
    const std::string text = contentsOf(good);
    const std::string truncated = folder.file("truncated.dxf");
    std::ofstream(truncated) << text.substr(0, text.find("AcDbLine") + 20);
    const std::size_t blocks = blockCount();
    for (const std::string& path : {truncated, folder.file("missing.dxf")}) {
        SCOPED_TRACE(path);
        host::application().commandLine().clear();
        EntityId id = line;
        EXPECT_EQ(d.closed(loadBlockFromFile(path, "B", id)), 0);
        EXPECT_TRUE(id.isNull());
        EXPECT_EQ(blockCount(), blocks);
        EXPECT_NE(host::application().commandLine().text().find(path), std::string::npos);
        if (path == truncated) {
            EXPECT_NE(host::application().commandLine().text().find(": line "), std::string::npos);
        }
    }
}

} // namespace
} // namespace terrain
