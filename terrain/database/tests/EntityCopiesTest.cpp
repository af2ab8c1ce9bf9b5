/*
 * Checks the copy helpers of the entity database module against a real drawing. copyEntity and
 * copyEntityMoved append a copy to model space and hand back its id, while explodeToModelSpace
 * appends the pieces of a compound entity and lists their ids. Each test builds its own Drawing,
 * calls only the module's functions, and then opens the results read-only to compare geometry,
 * colour and owner. The failure cases take a dumpDrawing snapshot first and require the dump to be
 * unchanged afterwards, so any partly appended copy or stray piece would show up.
 */
#include "terrain/database/EntityCopies.h"

#include "host/entities/Arc.h"
#include "host/entities/DrawingDump.h"
#include "host/entities/Line.h"
#include "terrain/database/EntityKinds.h"
#include "terrain/database/EntityProperties.h"
#include "terrain/testing/DrawingFixture.h"

namespace terrain {
namespace {

using testing::Drawing;

TEST(EntityCopies, CopiesKeepGeometryAndPropertiesAndMove)
{
    // Runs once at the origin and once far from it, as in survey coordinates, so copying and
    // moving are also checked at large x and y.
    for (const host::Vector3d o : {host::Vector3d(0, 0, 0), host::Vector3d(3.5e6, 5e5, 0)}) {
        Drawing d;
        const EntityId source = d.arc(host::Point3d(1, 2, 0) + o, 3.0, 0.5, 2.0);
        // The colour is set before copying so the copies can show that they carry it.
        ASSERT_EQ(setColorIndex(source, 6), 1);
        EntityId copy, moved;
        ASSERT_EQ(d.closed(copyEntity(source, copy)), 1);
        ASSERT_EQ(d.closed(copyEntityMoved(source, Point3(10, -4, 2), moved)), 1);
        host::ObjectPtr<host::Arc> a, b, c;
        ASSERT_EQ(d.db.openObject(a, source, host::OpenMode::Read), host::ErrorStatus::eOk);
        ASSERT_EQ(d.db.openObject(b, copy, host::OpenMode::Read), host::ErrorStatus::eOk);
        ASSERT_EQ(d.db.openObject(c, moved, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_NE(copy, source);
        EXPECT_EQ(b->center(), a->center());
        EXPECT_EQ(b->colorIndex(), 6);
        // The move is (10, -4, 2), so an arc centred at (1, 2, 0) + o lands at (11, -2, 2) + o.
        EXPECT_EQ(c->center(), a->center() + host::Vector3d(10, -4, 2));
        EXPECT_NEAR(c->startAngle(), a->startAngle(), 1e-9); // found again from the moved end point
        EXPECT_EQ(c->ownerId(), d.db.modelSpaceId());
    }
}

TEST(EntityCopies, FailedCopiesAppendNothingAndGiveNull)
{
    Drawing d;
    const EntityId source = d.line({0, 0, 0}, {1, 0, 0});
    const std::string before = host::dumpDrawing(d.db);
    // Seeded with a non-null id so the test can see that a failed copy resets it to null.
    EntityId copy(77);
    EXPECT_EQ(d.closed(copyEntity(EntityId(), copy)), 0);
    EXPECT_TRUE(copy.isNull());
    // A NaN displacement must be refused rather than append a line with NaN coordinates.
    EXPECT_EQ(d.closed(copyEntityMoved(source, Point3(std::nan(""), 0, 0), copy)), 0);
    {
        // Model space held open by someone else: the copy cannot be appended.
        host::ObjectPtr<host::BlockTableRecord> modelSpace;
        ASSERT_EQ(d.db.openObject(modelSpace, d.db.modelSpaceId(), host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(copyEntity(source, copy), 0);
    }
    // Together, the failed copies and the blocked append must leave the dump identical.
    EXPECT_EQ(host::dumpDrawing(d.db), before);
}

// A closed polyline with an arc explodes into a line per straight segment and an arc per bulge, all on its layer
// and in its colour; what cannot explode (a line) or cannot be opened appends nothing.
TEST(EntityCopies, ExplodeAppendsEveryPieceOrNone)
{
    Drawing d;
    // Bulge 1.0 on the second segment, from (4, 0) to (4, 4), makes a half circle. Its centre is
    // that segment's midpoint (4, 2), and the other three segments stay straight.
    const EntityId polyline = d.lw({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {0.0, 1.0, 0.0, 0.0}, true, 2.0);
    ASSERT_EQ(setColorIndex(polyline, 2), 1);
    IdArray pieces;
    ASSERT_EQ(d.closed(explodeToModelSpace(polyline, pieces)), 1);
    ASSERT_EQ(pieces.count(), 4);
    int lines = 0, arcs = 0;
    for (int i = 0; i < pieces.count(); ++i) {
        lines += isLine(pieces[i]);
        arcs += isArc(pieces[i]);
        int color = 0, weight = 0;
        std::string linetype;
        ASSERT_EQ(entityProps(pieces[i], color, linetype, weight), 1);
        EXPECT_EQ(color, 2);
    }
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(arcs, 1);
    host::ObjectPtr<host::Arc> arc;
    for (int i = 0; i < pieces.count(); ++i) {
        if (isArc(pieces[i])) {
            ASSERT_EQ(d.db.openObject(arc, pieces[i], host::OpenMode::Read), host::ErrorStatus::eOk);
        }
    }
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->center().x, 4.0, 1e-12);
    EXPECT_NEAR(arc->center().y, 2.0, 1e-12);
    EXPECT_EQ(arc->center().z, 2.0); // the polyline's elevation
    arc.close();

    const EntityId line = d.line({0, 0, 0}, {1, 1, 0});
    const std::string before = host::dumpDrawing(d.db);
    // The three ids are a plain line, a null id and an id of nothing. A stale id is put in first
    // each time so the test shows that a failure empties the list.
    for (const EntityId id : {line, EntityId(), EntityId(123456)}) {
        pieces.append(EntityId(1));
        EXPECT_EQ(d.closed(explodeToModelSpace(id, pieces)), 0);
        EXPECT_EQ(pieces.count(), 0);
    }
    EXPECT_EQ(host::dumpDrawing(d.db), before);
}

} // namespace
} // namespace terrain
