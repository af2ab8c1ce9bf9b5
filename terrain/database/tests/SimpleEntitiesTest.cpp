#include "terrain/database/SimpleEntities.h"

#include "host/entities/DrawingDump.h"
#include "host/entities/Line.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::Drawing;

TEST(SimpleEntities, LinesTakeTheDefaultLinetypeThenColourAndWeight)
{
    Drawing d;
    EntityId plain, plan, colored, full;
    ASSERT_EQ(d.closed(makeLine(Point3(3.5e6, 5e5, 2), Point3(3.5e6 + 1, 5e5, 2), plain)), 1);
    ASSERT_EQ(d.closed(makeLine2d(Point2(1, 2), Point2(3, 4), plan)), 1);
    ASSERT_EQ(d.closed(makeLineColored(Point3(0, 0), Point3(1, 0), 1, 30, colored)), 1);
    ASSERT_EQ(d.closed(makeLineColorValue(Point3(0, 0), Point3(1, 0), 0xFF8000, 50, full)), 1);
    host::ObjectPtr<host::Line> a, b, c;
    ASSERT_EQ(d.db.openObject(a, plain, host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_EQ(a->linetypeId(), d.db.byLayerLinetypeId());
    EXPECT_EQ(a->startPoint(), host::Point3d(3.5e6, 5e5, 2));
    ASSERT_EQ(d.db.openObject(b, colored, host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_EQ(b->colorIndex(), 1);
    EXPECT_EQ(b->lineweight(), 30);
    ASSERT_EQ(d.db.openObject(c, full, host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_EQ(c->color().rgb(), 0xFF8000u);
    a.close();
    b.close();
    c.close();
    Point3 start, end;
    EXPECT_EQ(d.closed(lineEnds(plan, start, end)), 1);
    EXPECT_EQ(start, Point3(1, 2, 0));
    EXPECT_EQ(end, Point3(3, 4, 0));
}

TEST(SimpleEntities, RefusedPropertiesOrPointsAppendNothing)
{
    Drawing d;
    const EntityId circle = d.circle({0, 0, 0}, 1);
    const std::string before = d.closed(0) == 0 ? host::dumpDrawing(d.db) : "";
    EntityId id(9);
    const double nan = std::nan("");
    EXPECT_EQ(d.closed(makeLineColored(Point3(0, 0), Point3(1, 0), 300, 30, id)), 0);
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(d.closed(makeLineColored(Point3(0, 0), Point3(1, 0), 1, 31, id)), 0);
    EXPECT_EQ(d.closed(makeLineColorValue(Point3(0, 0), Point3(1, 0), 0x1000000, 30, id)), 0);
    EXPECT_EQ(d.closed(makeLine(Point3(nan, 0), Point3(1, 0), id)), 0);
    EXPECT_EQ(d.closed(makeLine2d(Point2(0, 0), Point2(HUGE_VAL, 0), id)), 0);
    EXPECT_EQ(host::dumpDrawing(d.db), before);
    Point3 start(7, 7, 7), end;
    EXPECT_EQ(d.closed(lineEnds(circle, start, end)), 0);
    EXPECT_EQ(start, Point3(7, 7, 7));
}

} // namespace
} // namespace terrain
