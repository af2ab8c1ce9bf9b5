/*
 * Checks loading linetypes from the module's linetype files on demand. linetypeAvailable looks for
 * a name in the drawing and then in the files found on the host's support path, the first file
 * before the second, and loads the linetype only when a file has it. setLinetypeByName uses this
 * to give an entity a linetype the drawing does not yet have. The WithModuleFiles fixture points
 * the support path at the module's folder for one test and clears it afterwards, so the setting
 * does not reach other tests.
 */
#include "terrain/database/Linetypes.h"

#include "host/application/Application.h"
#include "host/database/LinetypeTable.h"
#include "terrain/database/DatabaseConstants.h"
#include "terrain/database/EntityProperties.h"
#include "terrain/testing/DrawingFixture.h"

namespace terrain {
namespace {

using testing::Drawing;

// The host finds the module's linetype files on its support path, as the product's profile sets it.
struct WithModuleFiles : Drawing {
    WithModuleFiles() { host::application().supportPath().setFolders({MODULE_SUPPORT_FOLDER}); }
    ~WithModuleFiles() { host::application().supportPath().setFolders({}); }
};

int linetypeCount()
{
    TextList names;
    linetypeNames(names);
    return names.count();
}

TEST(Linetypes, AvailableLoadsFromTheFirstFileThenTheSecond)
{
    WithModuleFiles d;
    // The count is taken before loading, so each load can be checked as an exact increment.
    const int standard = linetypeCount();
    EntityId id;
    EXPECT_EQ(d.closed(linetypeExists("DASHED")), 0);
    // The lookup ignores case.
    EXPECT_EQ(d.closed(linetypeAvailable("dashed", id)), 1);   // in the first file
    EXPECT_EQ(d.closed(linetypeAvailable("CUT_LINE", id)), 1); // only in the second
    EXPECT_EQ(linetypeCount(), standard + 2);
    EntityId found;
    EXPECT_EQ(d.closed(linetypeId("CUT_LINE", found)), 1);
    EXPECT_EQ(found, id);
    host::ObjectPtr<host::LinetypeTableRecord> cut;
    ASSERT_EQ(d.db.openObject(cut, id, host::OpenMode::Read), host::ErrorStatus::eOk);
    // The dashes and the single text shape come from CUT_LINE's definition in the second file; the
    // shape uses the drawing's standard text style.
    EXPECT_EQ(cut->dashes(), (std::vector<double>{3, -0.6, -0.6}));
    ASSERT_EQ(cut->shapes().size(), 1u);
    EXPECT_EQ(cut->shapes()[0].text, "挖");
    EXPECT_EQ(cut->shapes()[0].styleId, d.db.standardTextStyleId());
    cut.close();
    // Present already: nothing loaded again.
    EXPECT_EQ(d.closed(linetypeAvailable("Continuous", id)), 1);
    // A linetype already present comes back by its id without reading any file.
    EXPECT_EQ(id, d.db.continuousLinetypeId());
    EXPECT_EQ(linetypeCount(), standard + 2);
}

TEST(Linetypes, WhatNoFileHasIsNotAvailableAndLoadsNothing)
{
    WithModuleFiles d;
    const int standard = linetypeCount();
    EntityId id(3);
    // Wildcard patterns and the empty name find nothing, and the id keeps its seeded value.
    for (const char* name : {"NO_SUCH_LINETYPE", "*", "DASH*", ""})
        EXPECT_EQ(d.closed(linetypeAvailable(name, id)), 0) << name;
    EXPECT_EQ(id, EntityId(3));
    EXPECT_EQ(linetypeCount(), standard);
    // With the support path cleared inside the test, the files can no longer be found.
    host::application().supportPath().setFolders({});
    EXPECT_EQ(d.closed(linetypeAvailable("DASHED", id)), 0); // the files are not found
}

TEST(Linetypes, SetByNameLoadsWhatIsMissing)
{
    WithModuleFiles d;
    const EntityId line = d.line({0, 0, 0}, {5, 0, 0});
    EXPECT_EQ(d.closed(setLinetypeByName(line, "FENCE")), 1);
    std::string name;
    ASSERT_EQ(entityLinetypeName(line, name), 1);
    EXPECT_EQ(name, "FENCE");
    // A name in neither file fails, and the entity keeps FENCE.
    EXPECT_EQ(d.closed(setLinetypeByName(line, "NOT_IN_ANY_FILE")), 0);
    ASSERT_EQ(entityLinetypeName(line, name), 1);
    EXPECT_EQ(name, "FENCE");
}

} // namespace
} // namespace terrain
