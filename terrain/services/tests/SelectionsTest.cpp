/*
 * Checks the selection services against three lines drawn in the constructor: one inside every
 * test window, one crossing the window edges, and one far outside them all. Each test runs once
 * for each place in kPlaces, and every point goes through that offset in at and p, so the figures
 * and the query windows move together. The constructor sends host input to a scripted source, so
 * prompted selections are answered by script instead of a user. The destructor detaches that
 * source and checks that every selection set the services opened was released. Each service must
 * overwrite the IdArray it is given.
 */
#include "terrain/services/Selections.h"

#include "host/database/ObjectPtr.h"
#include "terrain/database/EntityProperties.h"
#include "terrain/database/Layers.h"
#include "terrain/testing/DrawingFixture.h"

namespace terrain {
namespace {

using testing::Drawing;
using testing::idsOf;
using testing::kPlaces;
using testing::points;

// A stale entry the services must replace.
IdArray stale()
{
    IdArray ids;
    // A null id is never among the selected entities, so if a service appends to the array instead
    // of replacing it, the id shows up in idsOf and the comparison fails.
    ids.append(EntityId());
    return ids;
}

// The parameter is a plan offset, so each figure is checked both near the origin and far from it.
class SelectionsTest : public ::testing::TestWithParam<Point3> {
protected:
    SelectionsTest()
    {
        // inside spans x 1..2, crossing runs from x 3 to x 20 and so leaves any 0..10 window, and
        // far lies beyond x 30.
        inside = d.line(at(1, 1), at(2, 2));
        crossing = d.line(at(3, 3), at(20, 3));
        far = d.line(at(30, 30), at(40, 40));
        // Prompted selections read their picks and keywords from script until the destructor
        // detaches it.
        host::application().input().setSource(&script);
    }
    ~SelectionsTest() override
    {
        host::application().input().setSource(nullptr);
        // The selection sets that any service opened must all be freed by the end of each test.
        EXPECT_EQ(host::application().selectionSets().openCount(), 0);
    }
    // at builds host points for the drawing and p builds the module's Point3 for the services, so
    // both kinds of point carry the same offset.
    host::Point3d at(double x, double y) const { return host::Point3d(GetParam().x + x, GetParam().y + y, 0); }
    Point3 p(double x, double y, double z = 0) const { return Point3(GetParam().x + x, GetParam().y + y, z); }

    Drawing d;
    host::ScriptedInput script;
    EntityId inside, crossing, far;
};

TEST_P(SelectionsTest, BetweenCornersNormalisesTheCallersPoints)
{
    // The corners are given the wrong way round and with different z. Afterwards p1 holds the
    // smaller x and y and p2 the larger, both with z 0: (10,1,7) and (0,10,3) become (0,1,0) and
    // (10,10,0).
    Point3 p1 = p(10, 1, 7), p2 = p(0, 10, 3);
    IdArray ids = stale();
    selectBetween(p1, p2, ids);
    EXPECT_EQ(d.db.openObjectCount(), 0);
    // The window selects by crossing, so the line that only partly lies in x 0..10 is found as
    // well.
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{inside, crossing}));
    EXPECT_EQ(p1, p(0, 1));
    EXPECT_EQ(p2, p(10, 10));

    Point3 q1 = p(5, 1), q2 = p(2, 4); // the Part's own example
    // Here only the x values are swapped, so (5,1) and (2,4) become (2,1) and (5,4).
    selectBetween(q1, q2, ids);
    EXPECT_EQ(q1, p(2, 1));
    EXPECT_EQ(q2, p(5, 4));
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{inside, crossing}));

    // A window that touches nothing empties the array rather than keeping the previous result.
    Point3 e1 = p(100, 100), e2 = p(101, 101);
    selectBetween(e1, e2, ids);
    EXPECT_EQ(ids.count(), 0);
}

TEST_P(SelectionsTest, FiltersByLayerAndByAttachedData)
{
    ASSERT_EQ(setLayerByName(crossing, "A#1"), 1);
    ASSERT_EQ(setLayerByName(far, "A51"), 1); // what "A#1" would match as a pattern
    ASSERT_EQ(d.db.registerApplication("SURVEY"), host::ErrorStatus::eOk);
    {
        host::ObjectPtr<host::Entity> e;
        ASSERT_EQ(d.db.openObject(e, inside, host::OpenMode::Write), host::ErrorStatus::eOk);
        ASSERT_EQ(e->setXData({host::DataValue::ofText(1001, "SURVEY"), host::DataValue::ofText(1000, "x")}),
                  host::ErrorStatus::eOk);
    }
    Point3 p1 = p(-1, -1), p2 = p(50, 50);
    IdArray ids;
    // The layer name is matched ignoring case but literally, so "a#1" finds the line on "A#1" and
    // not the one on "A51".
    selectBetweenOnLayer(p1, p2, "a#1", ids);
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{crossing}));
    // Only the entity with extended data under the registered SURVEY application passes. That name
    // is also matched literally, so "S*" finds nothing.
    selectBetweenWithData(p1, p2, "SURVEY", ids);
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{inside}));
    selectBetweenWithData(p1, p2, "S*", ids);
    EXPECT_EQ(ids.count(), 0);

    // These return 1 when something is found and 0 when nothing is, and d.closed checks that each
    // left nothing open.
    EXPECT_EQ(d.closed(selectOnLayer("A#1", ids)), 1);
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{crossing}));
    EXPECT_EQ(d.closed(selectTypeOnLayer("LINE", "A51", ids)), 1);
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{far}));
    EXPECT_EQ(d.closed(selectTypeOnLayer("CIRCLE", "A51", ids)), 0);
    EXPECT_EQ(ids.count(), 0);
    // A layer that holds no entities gives 0. selectOnLayerOf takes a layer's id; an id of
    // anything else gives 0 and clears the array.
    EntityId empty, a51;
    ASSERT_EQ(layerIdCreate("Empty", empty), 1);
    EXPECT_EQ(d.closed(selectOnLayer("Empty", ids)), 0);
    ASSERT_EQ(layerId("A51", a51), 1);
    EXPECT_EQ(d.closed(selectOnLayerOf(a51, ids)), 1);
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{far}));
    ids = stale();
    EXPECT_EQ(d.closed(selectOnLayerOf(far, ids)), 0); // not a layer
    EXPECT_EQ(ids.count(), 0);
}

TEST_P(SelectionsTest, PolygonsAndTheFenceFallback)
{
    IdArray ids = stale();
    // An empty point list selects nothing but still clears the stale entry.
    selectCrossingPolygon(PointArray(), ids);
    EXPECT_EQ(ids.count(), 0);
    selectInPolygon(PointArray(), ids);
    EXPECT_EQ(ids.count(), 0);

    const PointArray square = points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, GetParam());
    selectCrossingPolygon(square, ids);
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{inside, crossing}));
    selectInPolygon(square, ids);
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{inside}));
    // Mode "F" treats the square as a fence along its edges, so only the line crossing an edge is
    // found; an unknown mode selects nothing.
    selectPolygonWithMode(square, "F", ids);
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{crossing}));
    selectPolygonWithMode(square, "nonsense", ids);
    EXPECT_EQ(ids.count(), 0);

    // Points on one line enclose nothing: the fence along them still finds what they cross.
    const PointArray flat = points({{5, -1}, {5, 2}, {5, 5}}, GetParam());
    // The points run up x 5 from y −1 to y 5. The crossing line at y 3 meets them there, while
    // inside ends at x 2 and never reaches them.
    selectCrossingPolygon(flat, ids);
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{crossing}));
    EXPECT_EQ(d.db.openObjectCount(), 0);
}

TEST_P(SelectionsTest, AroundAPointAndByTheUser)
{
    IdArray ids = stale();
    // (1.5,1.6) lies about 0.07 units off the line from (1,1) to (2,2), yet the line is still
    // picked; (5,5) is near no line, so the result is 0 and an empty array.
    EXPECT_EQ(d.closed(selectAroundPoint(p(1.5, 1.6), ids)), 1); // near the line, not on it
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{inside}));
    EXPECT_EQ(d.closed(selectAroundPoint(p(5, 5), ids)), 0);
    EXPECT_EQ(ids.count(), 0);

    // The script picks the far line and then presses Enter to end the selection; the prompt text
    // must then appear on the command line.
    script.pick(far, at(35, 35)).enter();
    EXPECT_EQ(d.closed(selectWithPrompt("Pick the boundary: ", ids)), 1);
    EXPECT_EQ(idsOf(ids), (std::vector<EntityId>{far}));
    EXPECT_NE(host::application().commandLine().text().find("Pick the boundary: "), std::string::npos);

    // A cancelled selection returns 0 and clears the array. The ALL keyword then selects all three
    // lines.
    script.cancel();
    EXPECT_EQ(d.closed(selectWithDefaultPrompt(ids)), 0);
    EXPECT_EQ(ids.count(), 0);
    script.keyword("ALL").enter();
    EXPECT_EQ(d.closed(selectWithPrompt("", ids)), 1);
    EXPECT_EQ(ids.count(), 3);
}

// Runs every SelectionsTest once near the origin and once at survey coordinates.
INSTANTIATE_TEST_SUITE_P(Places, SelectionsTest, ::testing::ValuesIn(kPlaces));

} // namespace
} // namespace terrain
