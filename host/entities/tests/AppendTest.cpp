#include "host/entities/Append.h"

#include "host/entities/Circle.h"
#include "host/entities/Line.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using S = ErrorStatus;

class AppendTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(db.openObjectCount(), 0); }
    Database db;
};

TEST_F(AppendTest, AppendToModelSpaceGivesIdOfRightKind)
{
    auto circle = std::make_unique<Circle>(Point3d(3, 4, 0), Vector3d::zAxis(), 2.0);
    ObjectId id;
    ASSERT_EQ(appendToModelSpace(db, circle, id), S::eOk);
    EXPECT_EQ(circle, nullptr);
    EXPECT_FALSE(id.isNull());
    ObjectPtr<Circle> opened;
    ASSERT_EQ(db.openObject(opened, id, OpenMode::Read), S::eOk);
    EXPECT_EQ(opened->radius(), 2.0);
    EXPECT_EQ(opened->ownerId(), db.modelSpaceId());
    EXPECT_EQ(opened->layerId(), db.layerZeroId());
    EXPECT_EQ(opened->linetypeId(), db.byLayerLinetypeId());
    EXPECT_FALSE(opened->handleText().empty());
    opened.close();

    ObjectPtr<Line> wrong;
    EXPECT_EQ(db.openObject(wrong, id, OpenMode::Read), S::eWrongObjectType);
}

TEST_F(AppendTest, AppendFailureLeavesEntityWithCaller)
{
    std::unique_ptr<Line> nothing;
    ObjectId id(7);
    EXPECT_EQ(appendToModelSpace(db, nothing, id), S::eNullEntityPointer);
    EXPECT_TRUE(id.isNull());

    ObjectPtr<BlockTableRecord> reader;
    ASSERT_EQ(db.openObject(reader, db.modelSpaceId(), OpenMode::Read), S::eOk);
    auto line = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
    EXPECT_EQ(appendToModelSpace(db, line, id), S::eWasOpenForRead);
    ASSERT_NE(line, nullptr); // still the caller's
    reader.close();
    EXPECT_EQ(appendToModelSpace(db, line, id), S::eOk);
}

TEST_F(AppendTest, TypedAppendTakesEntitiesIntoABlock)
{
    ObjectPtr<BlockTableRecord> modelSpace;
    ASSERT_EQ(db.openObject(modelSpace, db.modelSpaceId(), OpenMode::Write), S::eOk);
    std::unique_ptr<Entity> circle = std::make_unique<Circle>(Point3d(0, 0, 0), Vector3d::zAxis(), 1.0);
    ObjectId id;
    ASSERT_EQ(appendEntity(*modelSpace, circle, id), S::eOk);
    EXPECT_EQ(circle, nullptr);
    EXPECT_FALSE(id.isNull());
    std::unique_ptr<Entity> nothing;
    EXPECT_EQ(appendEntity(*modelSpace, nothing, id), S::eNullEntityPointer);
    modelSpace.close();
    ObjectPtr<Circle> member;
    ASSERT_EQ(db.openObject(member, id, OpenMode::Read), S::eOk);
    EXPECT_EQ(member->ownerId(), db.modelSpaceId());
    EXPECT_EQ(member->layerId(), db.layerZeroId()); // an entity gets its defaults on joining
}

} // namespace
} // namespace host
