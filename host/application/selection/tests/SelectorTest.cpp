/*
 * Tests the wildcard matcher, filter parsing, and selectEntities with its spatial index on small
 * drawings. The SelectorTest fixture builds a database with two layers and appends entities under
 * readable names. It turns a selection's ids back into a space-joined string of those names, so
 * each expectation reads as a list. Every fixture test runs twice, near the origin and at large
 * survey coordinates, and its teardown checks that no object was left open.
 */
#include "host/application/selection/Selector.h"

#include "host/application/selection/SelectionFilter.h"
#include "host/application/selection/SpatialIndex.h"
#include "host/application/selection/Wildcard.h"
#include "host/database/LayerTable.h"
#include "host/database/ObjectPtr.h"
#include "host/entities/Append.h"
#include "host/entities/BlockReference.h"
#include "host/entities/Circle.h"
#include "host/entities/Line.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace host {
namespace {

using S = ErrorStatus;

// Each case gives a text, a pattern and whether they match. "A#1" fails against "A#1" because "#"
// needs a digit, while "A`#1" takes "#" as it is. "a-b" matches "a.b" because "-" is neither
// letter nor digit. The empty text passes "*" but not "?", which needs one character.
TEST(Wildcard, MatchesAsDrawingHostsMatchNames)
{
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"Contours", "cont*", true},
        {"Contours", "*OURS", true},
        {"Contours", "c?ntours", true},
        {"Contours", "contour", false},
        {"A51", "A#1", true},
        {"A#1", "A#1", false},
        {"A#1", "A`#1", true},
        {"Ab", "A@", true},
        {"A1", "A@", false},
        {"a-b", "a.b", true},
        {"b", "[a-c]", true},
        {"d", "[~a-c]", true},
        {"b", "[~a-c]", false},
        {"x", "a,x", true},
        {"Walls", "~W*", false},
        {"Roads", "~W*", true},
        {"", "*", true},
        {"", "?", false},
        {"ab", "a**b", true},
        {"aXbYc", "a*b*c", true},
        {"aXbY", "a*b*c", false},
    };
    // The text and pattern are printed with any failure, so the failing case can be told among the
    // others.
    for (const Case& c : cases)
        EXPECT_EQ(matchesWildcard(c.text, c.pattern), c.matches) << c.text << " ~ " << c.pattern;
    // Many stars against a long text that fails only at its end: a backtracking matcher would never finish.
    EXPECT_FALSE(matchesWildcard(std::string(4000, 'a'), "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b"));
}

// Short builders for filter lists: text and integer values with their group codes.
DataList list(std::initializer_list<DataValue> values) { return DataList(values); }
DataValue text(int code, const char* t) { return DataValue::ofText(code, t); }
DataValue number(int code, int n) { return DataValue::ofInteger(code, n); }

TEST(SelectionFilterParse, RefusesMalformedFilters)
{
    // Each malformed filter is paired with a reason that is printed if parse accepts it.
    const std::pair<const char*, DataList> refused[] = {
        {"unknown code", list({text(1, "x")})},
        {"group never closed", list({text(-4, "<OR"), text(8, "A")})},
        {"group closed by another kind", list({text(-4, "<OR"), text(8, "A"), text(-4, "AND>")})},
        {"closing without opening", list({text(8, "A"), text(-4, "OR>")})},
        {"NOT of two", list({text(-4, "<NOT"), text(8, "A"), text(8, "B"), text(-4, "NOT>")})},
        {"XOR of one", list({text(-4, "<XOR"), text(8, "A"), text(-4, "XOR>")})},
        {"empty group", list({text(-4, "<AND"), text(-4, "AND>")})},
        {"unknown operator", list({text(-4, "~="), number(62, 1)})},
        {"ordering a text", list({text(-4, "<"), text(8, "A")})},
        {"operator left over", list({text(8, "A"), text(-4, "=")})},
        {"extended data without an application", list({number(-3, 0)})},
    };
    for (const auto& [why, filter] : refused)
        EXPECT_FALSE(SelectionFilter::parse(filter)) << why;
    // An empty list parses to the empty filter.
    EXPECT_TRUE(SelectionFilter::parse({}));
}

// A drawing with layers A (on) and Off (off), and its entities by name.
class SelectorTest : public ::testing::TestWithParam<Point2d> {
protected:
    void SetUp() override
    {
        base = GetParam();
        // Both layers start on; ModesTakeWhatLiesInsideOrCrosses turns layer Off off only after
        // drawing on it.
        layerA = addLayer("A", false);
        layerOff = addLayer("Off", false);
    }
    // Every ObjectPtr must have closed its object by the end of a test, hence the scoped blocks
    // around each open.
    void TearDown() override { EXPECT_EQ(db.openObjectCount(), 0); }

    ObjectId addLayer(const char* name, bool off)
    {
        ObjectPtr<LayerTable> layers;
        EXPECT_EQ(db.openObject(layers, db.layerTableId(), OpenMode::Write), S::eOk);
        auto record = std::make_unique<LayerTableRecord>();
        record->setName(name);
        record->setIsOff(off);
        ObjectId id;
        EXPECT_EQ(layers->add(record, id), S::eOk);
        return id;
    }
    // Offsets by the parameter base, so one drawing is tested both at the origin and at (3.5e6,
    // 5e5).
    Point3d at(double x, double y) const { return Point3d(base.x + x, base.y + y, 0.0); }
    Point2d plan(double x, double y) const { return Point2d(base.x + x, base.y + y); }
    ObjectId add(const std::string& name, std::unique_ptr<Entity> entity, ObjectId layer = ObjectId())
    {
        // A null layer id leaves the entity on its default layer.
        if (!layer.isNull())
            entity->setLayer(layer);
        ObjectId id;
        EXPECT_EQ(appendToModelSpace(db, entity, id), S::eOk);
        names[id] = name;
        return id;
    }
    ObjectId line(const std::string& name, double x0, double y0, double x1, double y1, ObjectId layer = ObjectId())
    {
        return add(name, std::make_unique<Line>(at(x0, y0), at(x1, y1)), layer);
    }
    // Parse is expected to succeed for every filter a test passes, and the empty default filter
    // passes everything. The expected strings list names in the order they were added.
    std::string select(SelectionMode mode, const std::vector<Point2d>& points, const DataList& filter = {})
    {
        std::optional<SelectionFilter> parsed = SelectionFilter::parse(filter);
        EXPECT_TRUE(parsed);
        std::string found;
        for (ObjectId id : selectEntities(db, mode, points, *parsed))
            found += (found.empty() ? "" : " ") + names[id];
        return found;
    }
    std::vector<Point2d> box(double x0, double y0, double x1, double y1) const { return {plan(x0, y0), plan(x1, y1)}; }

    Database db;
    Point2d base;
    ObjectId layerA, layerOff;
    std::map<ObjectId, std::string> names;
};

TEST_P(SelectorTest, ModesTakeWhatLiesInsideOrCrosses)
{
    line("inside", 1, 1, 2, 2);
    line("level", 1, 8, 4, 8); // a flat box, which a window must still cover
    line("crossing", 3, 3, 20, 3);
    line("outside", 30, 30, 40, 40);
    add("circle", std::make_unique<Circle>(at(5, 5), Vector3d::zAxis(), 1.0));
    // A diagonal whose box meets the window, the line itself passing by its corner.
    line("diagonal", 9, 12, 12, 9);
    line("hidden", 2, 2, 3, 3, layerOff);
    {
        ObjectPtr<LayerTableRecord> off;
        ASSERT_EQ(db.openObject(off, layerOff, OpenMode::Write), S::eOk);
        off->setIsOff(true);
    }
    // The window spans 0..10 both ways. It covers inside, the flat box of level and the circle's
    // box 4..6. crossing reaches x 20, the diagonal's box spans 9..12, and hidden sits on a layer
    // that is off.
    const std::vector<Point2d> window = box(10, 10, 0, 0); // corners in any order
    EXPECT_EQ(select(SelectionMode::Window, window), "inside level circle");
    // Crossing adds the line that leaves the window. The diagonal x+y=21 only meets the window's
    // box near corner (10,10), where x+y is 20, so it stays out.
    EXPECT_EQ(select(SelectionMode::Crossing, window), "inside level crossing circle");
    const std::vector<Point2d> square = {plan(0, 0), plan(10, 0), plan(10, 10), plan(0, 10)};
    EXPECT_EQ(select(SelectionMode::WindowPolygon, square), "inside level circle");
    EXPECT_EQ(select(SelectionMode::CrossingPolygon, square), "inside level crossing circle");
    // The triangle's hypotenuse is x+y=10. level runs from sum 9 to 12, crossing goes past it, and
    // the circle's centre lies on it, so all three cross. Only inside, at sums 2..4, lies wholly
    // within.
    const std::vector<Point2d> triangle = {plan(0, 0), plan(10, 0), plan(0, 10)};
    EXPECT_EQ(select(SelectionMode::CrossingPolygon, triangle), "inside level crossing circle");
    EXPECT_EQ(select(SelectionMode::WindowPolygon, triangle), "inside");
    // The fence at x 5 from y -1 to 4.5 cuts the line at y 3 and reaches the circle's bottom at y
    // 4.
    EXPECT_EQ(select(SelectionMode::Fence, {plan(5, -1), plan(5, 4.5)}), "crossing circle");
    // All and Last include hidden despite its layer being off.
    EXPECT_EQ(select(SelectionMode::All, {}), "inside level crossing outside circle diagonal hidden");
    EXPECT_EQ(select(SelectionMode::Last, {}), "hidden");
}

// Window gets one point, CrossingPolygon two of the three it needs, Fence one, and Crossing a NaN
// coordinate.
TEST_P(SelectorTest, TooFewOrBadPointsSelectNothing)
{
    line("a", 0, 0, 1, 1);
    const double nan = std::nan("");
    EXPECT_EQ(select(SelectionMode::Window, {plan(-1, -1)}), "");
    EXPECT_EQ(select(SelectionMode::CrossingPolygon, {plan(-1, -1), plan(2, 2)}), "");
    EXPECT_EQ(select(SelectionMode::Fence, {plan(-1, 0)}), "");
    EXPECT_EQ(select(SelectionMode::Crossing, {plan(-1, -1), Point2d(nan, 2)}), "");
}

TEST_P(SelectorTest, FiltersByTypeLayerDataAndNumbers)
{
    ASSERT_EQ(db.registerApplication("SURVEY"), S::eOk);
    line("plain", 0, 0, 1, 1);
    const ObjectId onA = line("onA", 1, 1, 2, 2, layerA);
    add("circle", std::make_unique<Circle>(at(1, 1), Vector3d::zAxis(), 0.5), layerA);
    {
        ObjectPtr<Entity> entity;
        ASSERT_EQ(db.openObject(entity, onA, OpenMode::Write), S::eOk);
        ASSERT_EQ(entity->setXData({text(1001, "SURVEY"), text(1000, "station")}), S::eOk);
        ASSERT_EQ(entity->setColorIndex(3), S::eOk);
    }
    const std::vector<Point2d> all = box(-1, -1, 3, 3);
    // Layer "a" matches A regardless of case. plain, on the default layer, matches layer "0". Only
    // onA was given colour 3, so the other two fail one of the two colour comparisons. Extended
    // data selects by application name alone.
    const std::pair<DataList, const char*> cases[] = {
        {list({text(8, "a")}), "onA circle"},
        {list({text(0, "LINE")}), "plain onA"},
        {list({text(0, "LINE"), text(8, "A")}), "onA"},
        {list({number(-3, 0), text(1001, "SURVEY")}), "onA"},
        {list({number(-3, 0), text(1001, "OTHER")}), ""},
        {list({text(-4, "<OR"), text(0, "CIRCLE"), text(8, "0"), text(-4, "OR>")}), "plain circle"},
        {list({text(-4, "<NOT"), text(8, "A"), text(-4, "NOT>")}), "plain"},
        {list({text(-4, ">="), number(62, 3), text(-4, "<"), number(62, 256)}), "onA"},
        {list({text(-4, "!="), text(8, "A")}), "plain"},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(select(SelectionMode::Crossing, all, filter), expected) << expected;
}

TEST_P(SelectorTest, IndexFollowsChangesErasuresAndBlocks)
{
    // The first window builds the index. Every later change must reach it through the observer
    // callbacks.
    const ObjectId moved = line("moved", 0, 0, 1, 1);
    const ObjectId erased = line("erased", 0, 1, 1, 0);
    const std::vector<Point2d> near = box(-1, -1, 2, 2), far = box(99, 99, 102, 102);
    EXPECT_EQ(select(SelectionMode::Window, near), "moved erased"); // the index is built here
    {
        ObjectPtr<Line> l;
        ASSERT_EQ(db.openObject(l, moved, OpenMode::Write), S::eOk);
        l->setStartPoint(at(100, 100));
        l->setEndPoint(at(101, 101));
        ObjectPtr<Entity> e;
        ASSERT_EQ(db.openObject(e, erased, OpenMode::Write), S::eOk);
        ASSERT_EQ(e->erase(), S::eOk);
    }
    // The moved line now lies at 100..101 and the erased one has left the tree, so the near window
    // finds nothing.
    EXPECT_EQ(select(SelectionMode::Window, near), "");
    EXPECT_EQ(select(SelectionMode::Window, far), "moved");
    // A line added after the build reaches the tree through objectAdded.
    line("new", 100, 101, 101, 100);
    EXPECT_EQ(select(SelectionMode::Window, far), "moved new");

    // A reference's box is its block's: a change inside the definition moves what the reference covers.
    auto block = std::make_unique<BlockTableRecord>();
    block->setName("Mark");
    ObjectId blockId, member;
    {
        ObjectPtr<BlockTable> blocks;
        ASSERT_EQ(db.openObject(blocks, db.blockTableId(), OpenMode::Write), S::eOk);
        ASSERT_EQ(blocks->add(block, blockId), S::eOk);
        ObjectPtr<BlockTableRecord> record;
        ASSERT_EQ(db.openObject(record, blockId, OpenMode::Write), S::eOk);
        std::unique_ptr<Entity> small = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
        ASSERT_EQ(appendEntity(*record, small, member), S::eOk);
    }
    add("reference", std::make_unique<BlockReference>(at(50, 50), blockId));
    // The reference at (50,50) shows the member line from 0 to 1, so its box lies inside 49..52.
    EXPECT_EQ(select(SelectionMode::Window, box(49, 49, 52, 52)), "reference");
    {
        ObjectPtr<Line> l;
        ASSERT_EQ(db.openObject(l, member, OpenMode::Write), S::eOk);
        // Only the block member changes; the reference is reindexed because its block was marked
        // stale.
        l->setEndPoint(Point3d(10, 0, 0));
    }
    // The member now runs to x 10, so the reference spans x 50..60: no longer covered by 49..52,
    // but met by a window at 55..56.
    EXPECT_EQ(select(SelectionMode::Window, box(49, 49, 52, 52)), "");
    EXPECT_EQ(select(SelectionMode::Crossing, box(55, 49, 56, 51)), "reference");
    // Three boxes remain: moved, new and reference. The erased line has left, and the block member
    // was never in model space.
    EXPECT_EQ(SpatialIndex::of(db).size(), 3u);
}

// At the origin and at survey coordinates.
INSTANTIATE_TEST_SUITE_P(Places, SelectorTest, ::testing::Values(Point2d(0, 0), Point2d(3.5e6, 5e5)));

} // namespace
} // namespace host
