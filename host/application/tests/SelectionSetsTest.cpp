#include "host/application/Application.h"
#include "host/entities/Append.h"
#include "host/entities/Line.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

class SelectionSetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application().newDrawing();
        application().input().setSource(&script);
        a = line({0, 0, 0}, {1, 1, 0});
        b = line({5, 5, 0}, {6, 6, 0});
        c = line({-5, 5, 0}, {-4, 6, 0});
    }
    void TearDown() override
    {
        EXPECT_EQ(db().openObjectCount(), 0);
        application().input().setSource(nullptr);
        EXPECT_EQ(sets().openCount(), 0);
    }
    static Database& db() { return application().workingDatabase(); }
    static SelectionSets& sets() { return application().selectionSets(); }
    static ObjectId line(const Point3d& from, const Point3d& to)
    {
        std::unique_ptr<Entity> entity = std::make_unique<Line>(from, to);
        ObjectId id;
        EXPECT_EQ(appendToModelSpace(db(), entity, id), ErrorStatus::eOk);
        return id;
    }
    // The set's members, and the set freed.
    static std::vector<ObjectId> take(const SelectionSetName& set)
    {
        std::vector<ObjectId> ids;
        long count = 0;
        EXPECT_EQ(sets().length(set, count), rt::kNormal);
        for (long i = 0; i < count; ++i) {
            EntityName name;
            ObjectId id;
            EXPECT_EQ(sets().name(set, i, name), rt::kNormal);
            EXPECT_EQ(idFromName(db(), name, id), ErrorStatus::eOk);
            ids.push_back(id);
        }
        EXPECT_EQ(sets().free(set), rt::kNormal);
        return ids;
    }

    ScriptedInput script;
    ObjectId a, b, c;
};

TEST_F(SelectionSetsTest, ModesByTextAndTheirErrors)
{
    const Point3d low(-1, -1, 0), high(7, 7, 0);
    SelectionSetName set;
    ASSERT_EQ(sets().select("_w", &high, &low, nullptr, set), rt::kNormal);
    EXPECT_EQ(take(set), (std::vector<ObjectId>{a, b}));
    ASSERT_EQ(sets().select("X", nullptr, nullptr, nullptr, set), rt::kNormal);
    EXPECT_EQ(take(set), (std::vector<ObjectId>{a, b, c}));
    ASSERT_EQ(sets().select("l", nullptr, nullptr, nullptr, set), rt::kNormal);
    EXPECT_EQ(take(set), (std::vector<ObjectId>{c}));

    const Point3d empty(100, 100, 0);
    EXPECT_EQ(sets().select("C", &empty, &empty, nullptr, set), rt::kError); // nothing there: no set
    EXPECT_TRUE(set.isNull());
    EXPECT_EQ(sets().select("W", &low, nullptr, nullptr, set), rt::kError);
    EXPECT_EQ(sets().select("Q", &low, &high, nullptr, set), rt::kError);
    ResultBuffer* badFilter = buildList(1, "x", 0);
    EXPECT_EQ(sets().select("X", nullptr, nullptr, badFilter, set), rt::kError);
    freeList(badFilter);

    const double square[][3] = {{-1, -1, 0}, {7, -1, 0}, {7, 7, 0}, {-1, 7, 0}};
    ResultBuffer* points = buildList(kind::kPoint, square[0], kind::kPoint, square[1], kind::kPoint, square[2],
                                     kind::kPoint, square[3], 0);
    ASSERT_EQ(sets().selectByPoints("WP", points, nullptr, set), rt::kNormal);
    EXPECT_EQ(take(set), (std::vector<ObjectId>{a, b}));
    EXPECT_EQ(sets().selectByPoints("W", points, nullptr, set), rt::kError); // not a polygon mode
    freeList(points);
    ResultBuffer* texts = buildList(kind::kText, "1,2", 0);
    EXPECT_EQ(sets().selectByPoints("CP", texts, nullptr, set), rt::kError);
    freeList(texts);
}

TEST_F(SelectionSetsTest, SetsAreLimitedNamedPerDrawingAndFreedOnce)
{
    std::vector<SelectionSetName> open;
    SelectionSetName set;
    while (sets().select("X", nullptr, nullptr, nullptr, set) == rt::kNormal)
        open.push_back(set);
    EXPECT_EQ(open.size(), static_cast<std::size_t>(kMaxSelectionSets));
    EXPECT_EQ(sets().free(open.front()), rt::kNormal);
    EXPECT_EQ(sets().free(open.front()), rt::kError);
    long count = 0;
    EntityName name;
    EXPECT_EQ(sets().length(open.front(), count), rt::kError);
    EXPECT_EQ(sets().name(open[1], 3, name), rt::kError);
    EXPECT_EQ(sets().name(open[1], -1, name), rt::kError);
    for (std::size_t i = 1; i < open.size(); ++i)
        EXPECT_EQ(sets().free(open[i]), rt::kNormal);

    // add: a new set, then more to it, each entity once.
    EntityName na, nb;
    ASSERT_EQ(nameFromId(db(), a, na), ErrorStatus::eOk);
    ASSERT_EQ(nameFromId(db(), b, nb), ErrorStatus::eOk);
    SelectionSetName made;
    ASSERT_EQ(sets().add(na, SelectionSetName(), made), rt::kNormal);
    ASSERT_EQ(sets().add(nb, made, made), rt::kNormal);
    ASSERT_EQ(sets().add(na, made, made), rt::kNormal);
    const SelectionSetName kept = made;
    EXPECT_EQ(take(made), (std::vector<ObjectId>{a, b}));
    EXPECT_EQ(sets().add(na, kept, made), rt::kError); // freed

    // A set does not outlive its drawing.
    ASSERT_EQ(sets().select("X", nullptr, nullptr, nullptr, set), rt::kNormal);
    application().newDrawing();
    EXPECT_EQ(sets().length(set, count), rt::kError);
}

TEST_F(SelectionSetsTest, TheUserPicksWindowsKeywordsAndRemoves)
{
    script.pick(a, {0.5, 0.5, 0})
        .point({7, 7, 0}) // right to left: a crossing
        .point({5.5, 5.5, 0})
        .keyword("r")
        .pick(a, {0.5, 0.5, 0})
        .keyword("nonsense")
        .enter();
    SelectionSetName set;
    ASSERT_EQ(sets().select(nullptr, nullptr, nullptr, nullptr, set), rt::kNormal);
    EXPECT_EQ(take(set), (std::vector<ObjectId>{b}));
    EXPECT_NE(application().commandLine().text().find("*Invalid selection*"), std::string::npos);

    script.keyword("ALL").enter();
    ASSERT_EQ(sets().select("", nullptr, nullptr, nullptr, set), rt::kNormal);
    EXPECT_EQ(take(set), (std::vector<ObjectId>{a, b, c}));

    // Left to right: a window, which takes only what lies wholly inside.
    script.point({-1, -1, 0}).point({5.5, 5.5, 0}).enter();
    ASSERT_EQ(sets().select(nullptr, nullptr, nullptr, nullptr, set), rt::kNormal);
    EXPECT_EQ(take(set), (std::vector<ObjectId>{a}));

    script.enter();
    EXPECT_EQ(sets().select(nullptr, nullptr, nullptr, nullptr, set), rt::kError); // nothing selected
    script.pick(a, {0.5, 0.5, 0}).cancel();
    EXPECT_EQ(sets().select(nullptr, nullptr, nullptr, nullptr, set), rt::kCancel);
}

TEST_F(SelectionSetsTest, AWindowInATurnedUserSystemIsAPolygonInTheWorld)
{
    // The user's x axis along the world's y: the user window (-1..3, -3..1) is the world box (-1..3, -1..3).
    ASSERT_EQ(application().coordinates().setUcs({0, 0, 0}, {0, 1, 0}, {-1, 0, 0}), ErrorStatus::eOk);
    const Point3d first(-1, -3, 0), second(3, 1, 0);
    SelectionSetName set;
    ASSERT_EQ(sets().select("W", &first, &second, nullptr, set), rt::kNormal);
    EXPECT_EQ(take(set), (std::vector<ObjectId>{a}));
    application().coordinates().setWorldUcs();
}

} // namespace
} // namespace host
