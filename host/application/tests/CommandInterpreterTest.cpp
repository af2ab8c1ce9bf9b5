#include "host/application/Application.h"
#include "host/database/DrawOrderTable.h"
#include "host/entities/Append.h"
#include "host/entities/Line.h"

#include <gtest/gtest.h>

namespace host {
namespace {

class CommandInterpreterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application().newDrawing();
        for (ObjectId& id : ids) {
            std::unique_ptr<Entity> line = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 1, 0));
            ASSERT_EQ(appendToModelSpace(db(), line, id), ErrorStatus::eOk);
        }
        ASSERT_EQ(nameFromId(db(), ids[2], last), ErrorStatus::eOk);
    }
    void TearDown() override { EXPECT_EQ(db().openObjectCount(), 0); }
    static Database& db() { return application().workingDatabase(); }
    std::vector<ObjectId> order()
    {
        ObjectId tableId;
        if (drawOrderTableOf(db(), db().modelSpaceId(), false, tableId) != ErrorStatus::eOk)
            return {};
        ObjectPtr<DrawOrderTable> table;
        EXPECT_EQ(db().openObject(table, tableId, OpenMode::Read), ErrorStatus::eOk);
        return table->drawOrder();
    }
    int run(ResultBuffer* command)
    {
        const int status = application().commands().run(command);
        freeList(command);
        return status;
    }

    ObjectId ids[3];
    EntityName last;
};

TEST_F(CommandInterpreterTest, DrawOrderTakesObjectsAndAnOption)
{
    ASSERT_EQ(
        run(buildList(kind::kText, "draworder", kind::kEntityName, last.value, kind::kText, "", kind::kText, "b", 0)),
        rt::kNormal);
    EXPECT_EQ(order(), (std::vector<ObjectId>{ids[2], ids[0], ids[1]}));
    EXPECT_NE(application().commandLine().text().find("Command: DRAWORDER"), std::string::npos); // echo is on

    EntityName first;
    ASSERT_EQ(nameFromId(db(), ids[0], first), ErrorStatus::eOk);
    ASSERT_EQ(run(buildList(kind::kText, "_DRAWORDER", kind::kEntityName, first.value, kind::kText, "", kind::kText,
                            "_Under", kind::kEntityName, last.value, kind::kText, "", 0)),
              rt::kNormal);
    EXPECT_EQ(order(), (std::vector<ObjectId>{ids[0], ids[2], ids[1]}));
}

TEST_F(CommandInterpreterTest, BadAnswersChangeNothing)
{
    const std::uint64_t noSet[2] = {999, 999};
    ResultBuffer* refused[] = {
        buildList(kind::kText, "NOSUCHCOMMAND", 0),
        buildList(kind::kText, "DRAWORDER", kind::kText, "", kind::kText, "F", 0),               // no objects
        buildList(kind::kText, "DRAWORDER", kind::kEntityName, last.value, kind::kText, "F", 0), // no Enter
        buildList(kind::kText, "DRAWORDER", kind::kEntityName, last.value, kind::kText, "", 0),  // no option
        buildList(kind::kText, "DRAWORDER", kind::kSelectionSet, noSet, kind::kText, "", kind::kText, "F", 0),
        buildList(kind::kText, "DRAWORDER", kind::kEntityName, last.value, kind::kText, "", kind::kText, "Sideways", 0),
        buildList(kind::kText, "DRAWORDER", kind::kEntityName, last.value, kind::kText, "", kind::kText, "A", 0),
        buildList(kind::kText, "DRAWORDER", kind::kEntityName, last.value, kind::kText, "", kind::kText, "F",
                  kind::kText, "extra", 0),
        nullptr,
    };
    for (ResultBuffer* command : refused)
        EXPECT_EQ(run(command), rt::kError);
    EXPECT_EQ(order(), std::vector<ObjectId>());
}

} // namespace
} // namespace host
