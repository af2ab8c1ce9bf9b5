/*
 * Tests listing, setting, deleting and looking up named user coordinate systems, and reading the
 * current one. Records are built either directly in the UCS table or through setNamedUcs, which
 * takes parallel lists of names, origins and angles in degrees. listNamedUcs and listNamedUcsPlan
 * read the records back, turning each x axis into an angle. Name lookups ignore case, and a set
 * call that cannot do all it is asked changes nothing. The current-system calls succeed only once
 * the host's coordinates point at a named record.
 */
#include "terrain/services/NamedUcs.h"

#include "host/database/UcsTable.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::Drawing;

TextList textList(std::initializer_list<const char*> texts)
{
    TextList list;
    for (const char* t : texts)
        list.add(t);
    return list;
}

PointArray points(std::initializer_list<Point3> list)
{
    PointArray a;
    for (const Point3& p : list)
        a.append(p);
    return a;
}

// Writes a record with origin (1, 2, 3) and the given axes straight into the UCS table, so the
// listing can be fed axes in any direction.
EntityId addRecord(Drawing& d, const char* name, const host::Vector3d& x, const host::Vector3d& y)
{
    host::ObjectPtr<host::UcsTable> table;
    EXPECT_EQ(d.db.openObject(table, d.db.ucsTableId(), host::OpenMode::Write), host::ErrorStatus::eOk);
    auto record = std::make_unique<host::UcsTableRecord>();
    record->setName(name);
    record->setOrigin({1, 2, 3});
    record->setXAxis(x);
    record->setYAxis(y);
    host::ObjectId id;
    EXPECT_EQ(table->add(record, id), host::ErrorStatus::eOk);
    return id;
}

// The listed angle is the one-argument arc tangent: it never leaves (-90, 90), so axes half a turn apart list alike.
TEST(NamedUcs, ListedAnglesAreArcTangentsInDegrees)
{
    Drawing d;
    const double h = std::sqrt(0.5);
    addRecord(d, "North", {0, 1, 0}, {-1, 0, 0});
    addRecord(d, "West", {-1, 0, 0}, {0, -1, 0});
    addRecord(d, "South", {0, -1, 0}, {1, 0, 0});
    addRecord(d, "NorthEast", {h, h, 0}, {-h, h, 0});
    addRecord(d, "SouthWest", {-h, -h, 0}, {h, -h, 0});
    TextList names;
    PointArray origins;
    DoubleArray angles;
    ASSERT_EQ(d.closed(listNamedUcs(names, origins, angles)), 1);
    ASSERT_EQ(names.count(), 5);
    // North's x axis (0, 1) gives 90; West's (-1, 0) gives atan(0 / -1) = 0; South's gives -90.
    // NorthEast gives 45, and SouthWest's (-h, -h) gives atan(1) = 45 as well.
    const double expected[] = {90, 0, -90, 45, 45};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(angles[i], expected[i], 1e-12) << names.at(i);
    EXPECT_EQ(origins[0], Point3(1, 2, 3));

    Point2Array plan;
    ASSERT_EQ(d.closed(listNamedUcsPlan(names, plan, angles)), 1);
    EXPECT_EQ(plan.count(), 5);
    // The plan listing drops z, so SouthWest's origin (1, 2, 3) lists as (1, 2).
    EXPECT_EQ(plan[4], Point2(1, 2));
}

TEST(NamedUcs, SetUpdatesByNameAndRefusesShortLists)
{
    Drawing d;
    TextList names;
    PointArray origins;
    DoubleArray angles;
    EXPECT_EQ(d.closed(listNamedUcs(names, origins, angles)), 0); // none yet

    ASSERT_EQ(d.closed(setNamedUcs(textList({"Site", "Road"}), points({{3.5e6, 5e5, 0}, {10, 0, 0}}),
                                   testing::doubles({30, -120}))),
              1);
    // The lowercase "site" matches Site, so that record is updated in place and keeps the name as
    // first written.
    ASSERT_EQ(d.closed(setNamedUcs(textList({"site"}), points({{1, 1, 0}}), testing::doubles({60}))), 1);
    ASSERT_EQ(d.closed(listNamedUcs(names, origins, angles)), 1);
    ASSERT_EQ(names.count(), 2); // updated, not added again
    EXPECT_EQ(names.at(0), "Site");
    EXPECT_EQ(origins[0], Point3(1, 1, 0));
    EXPECT_NEAR(angles[0], 60, 1e-12);
    EXPECT_NEAR(angles[1], 60, 1e-12); // -120 lists as its arc tangent

    EntityId road;
    ASSERT_EQ(d.closed(ucsIdByName("ROAD", road)), 1);
    host::ObjectPtr<host::UcsTableRecord> record;
    ASSERT_EQ(d.db.openObject(record, road, host::OpenMode::Read), host::ErrorStatus::eOk);
    // -120 degrees gives an x axis of (cos, sin) of the angle, and a y axis that is the x axis
    // turned a quarter turn left, so the y axis's x component is -sin(-120).
    EXPECT_NEAR(record->xAxis().x, std::cos(-120 * host::kPi / 180), 1e-15);
    EXPECT_NEAR(record->yAxis().x, -std::sin(-120 * host::kPi / 180), 1e-15);
    record.close();

    ASSERT_EQ(d.closed(setNamedUcsPlan(
                  textList({"Plan"}),
                  [] {
                      Point2Array a;
                      a.append(Point2(5, 6));
                      return a;
                  }(),
                  testing::doubles({0}))),
              1);

    // Nothing is changed by a call that cannot do all it is asked.
    const struct {
        const char* what;
        int result;
    } refused[] = {
        {"fewer origins than names", setNamedUcs(textList({"A", "B"}), points({{0, 0, 0}}), testing::doubles({0, 0}))},
        {"fewer angles than names",
         setNamedUcs(textList({"A", "B"}), points({{0, 0, 0}, {1, 1, 0}}), testing::doubles({0}))},
        {"an empty name", setNamedUcs(textList({"A", ""}), points({{0, 0, 0}, {1, 1, 0}}), testing::doubles({0, 0}))},
        {"an angle not finite", setNamedUcs(textList({"A"}), points({{0, 0, 0}}), testing::doubles({std::nan("")}))},
        {"an origin not finite", setNamedUcs(textList({"A"}), points({{HUGE_VAL, 0, 0}}), testing::doubles({0}))},
    };
    for (const auto& c : refused)
        EXPECT_EQ(d.closed(c.result), 0) << c.what;
    // The listing still finds three records, Site, Road and Plan; no refused call added an A.
    ASSERT_EQ(listNamedUcs(names, origins, angles), 1);
    EXPECT_EQ(names.count(), 3);
    EXPECT_EQ(d.closed(ucsIdByName("A", road)), 0);
}

TEST(NamedUcs, DeleteAndTheCurrentSystem)
{
    Drawing d;
    // Two's angle of 200 lies outside the listing's (-90, 90), so the current-angle check below
    // can show the full turn.
    ASSERT_EQ(setNamedUcs(textList({"One", "Two"}), points({{0, 0, 0}, {0, 0, 0}}), testing::doubles({30, 200})), 1);
    double angle = -1;
    Point3 x, y;
    EXPECT_EQ(d.closed(currentUcsAngle(angle)), 0); // world has no record
    EXPECT_EQ(d.closed(currentUcsAxes(x, y)), 0);

    EntityId two;
    ASSERT_EQ(ucsIdByName("Two", two), 1);
    host::ObjectPtr<host::UcsTableRecord> record;
    ASSERT_EQ(d.db.openObject(record, two, host::OpenMode::Read), host::ErrorStatus::eOk);
    // Makes Two the host's current system and passes its record id, so the current system has a
    // named record behind it.
    ASSERT_EQ(host::application().coordinates().setUcs(record->origin(), record->xAxis(), record->yAxis(), two),
              host::ErrorStatus::eOk);
    record.close();
    ASSERT_EQ(d.closed(currentUcsAngle(angle)), 1);
    EXPECT_NEAR(angle, 200 * host::kPi / 180, 1e-12); // the host's angle, all the way round
    ASSERT_EQ(d.closed(currentUcsAxes(x, y)), 1);
    EXPECT_NEAR(x.x, std::cos(200 * host::kPi / 180), 1e-15);
    // The y axis is the x axis turned a quarter turn, so its y component equals the cosine of the
    // angle.
    EXPECT_NEAR(y.y, std::cos(200 * host::kPi / 180), 1e-15);

    // Neither name exists, so nothing is deleted and the call gives 0.
    EXPECT_EQ(d.closed(deleteNamedUcs(textList({"None", "nothing"}))), 0);
    // One matching name is enough for success, and the lowercase "two" finds Two.
    EXPECT_EQ(d.closed(deleteNamedUcs(textList({"None", "two"}))), 1);
    EXPECT_EQ(d.closed(currentUcsAngle(angle)), 0); // its record is erased
    EXPECT_EQ(d.closed(ucsIdByName("Two", two)), 0);
    // An empty list also gives 0.
    EXPECT_EQ(d.closed(deleteNamedUcs(TextList())), 0);
}

} // namespace
} // namespace terrain
