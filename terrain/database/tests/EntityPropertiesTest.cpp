/*
 * Checks the property setters and readers for single entities: colour, lineweight, linetype and
 * its scale, visibility, layer, handle and extents, plus copying properties between entities and
 * erasing. The Styled fixture supplies a line and a 2D polyline; the polyline's vertices are
 * entities of their own, and a setter must update them too. The refusal test compares a
 * dumpDrawing snapshot after every call, so it catches a setter that changes one property before
 * rejecting another, or one that creates a layer before failing. The reader tests also check what
 * each out parameter holds after a failure, not just the return value.
 */
#include "terrain/database/EntityProperties.h"

#include "host/database/LayerTable.h"
#include "host/entities/DrawingDump.h"
#include "terrain/database/EntityCopies.h"
#include "terrain/database/Layers.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::Drawing;

// A line and a 2D polyline, whose vertices are entities of their own that follow its properties.
struct Styled : Drawing {
    // Members are initialised after the Drawing base, so they can call its line and poly2d
    // helpers.
    EntityId segment = line({5, 1, 0}, {2, 7, 0});
    EntityId polyline = poly2d({{0, 0}, {4, 0}, {4, 3}});

    host::ObjectPtr<host::Entity> open(EntityId id)
    {
        host::ObjectPtr<host::Entity> entity;
        // Uses EXPECT rather than ASSERT because gtest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_EQ(db.openObject(entity, id, host::OpenMode::Read), host::ErrorStatus::eOk);
        return entity;
    }
};

TEST(EntityProperties, SettersReachTheEntityAndItsVertices)
{
    Styled d;
    for (const EntityId id : {d.segment, d.polyline}) {
        EXPECT_EQ(d.closed(setColorIndex(id, 3)), 1);
        EXPECT_EQ(d.closed(setLineweight(id, 50)), 1);
        EXPECT_EQ(d.closed(setLinetypeScale(id, 2.5)), 1);
        EXPECT_EQ(d.closed(setVisible(id, 0)), 1);
        // ROAD does not exist yet, so the setter creates it.
        EXPECT_EQ(d.closed(setLayerByName(id, "ROAD")), 1);
        auto e = d.open(id);
        EXPECT_EQ(e->colorIndex(), 3);
        EXPECT_EQ(e->lineweight(), 50);
        EXPECT_EQ(e->linetypeScale(), 2.5);
        EXPECT_FALSE(e->isVisible());
    }
    host::ObjectPtr<host::Polyline2d> polyline;
    ASSERT_EQ(d.db.openObject(polyline, d.polyline, host::OpenMode::Read), host::ErrorStatus::eOk);
    // Each vertex must follow the polyline's colour and layer.
    for (host::ObjectId vertex : polyline->vertexIds()) {
        auto v = d.open(vertex);
        EXPECT_EQ(v->colorIndex(), 3);
        EXPECT_EQ(v->layerId(), polyline->layerId());
    }
    polyline.close();

    int color = 0, weight = 0;
    std::string linetype, layer;
    EXPECT_EQ(d.closed(entityProps(d.segment, color, linetype, weight)), 1);
    EXPECT_EQ(color, 3);
    // The linetype was never set, so it reads as ByLayer.
    EXPECT_EQ(linetype, "ByLayer");
    EXPECT_EQ(weight, 50);
    EXPECT_EQ(d.closed(entityLayerName(d.segment, layer)), 1);
    EXPECT_EQ(layer, "ROAD");
    EXPECT_EQ(d.closed(setEntityProps(d.segment, 5, "Continuous", 25)), 1);
    EXPECT_EQ(d.closed(entityLinetypeName(d.segment, linetype)), 1);
    EXPECT_EQ(linetype, "Continuous");
    EXPECT_EQ(d.closed(setColorValue(d.segment, 0x123456)), 1);
    // A 24-bit value is stored as a true colour, not as an index.
    EXPECT_TRUE(d.open(d.segment)->color().isTrueColor);
    EXPECT_EQ(d.open(d.segment)->color().rgb(), 0x123456u);
}

// Values the host refuses, an int that would wrap into a valid short, and entities that cannot be opened: 0, and the
// entity is as it was.
TEST(EntityProperties, RefusalsChangeNothing)
{
    Styled d;
    const EntityId erased = d.line({0, 0, 0}, {1, 1, 0});
    // The line is erased before the snapshot, so it is part of the "before" dump and stands for an
    // id that exists but cannot be changed.
    ASSERT_EQ(eraseEntity(erased), 1);
    const std::string before = host::dumpDrawing(d.db);
    struct Case {
        const char* what;
        int (*call)(EntityId);
    };
    // ByLayer, 256, is the upper bound for a colour index. 65537 is 0x10001, whose low 16 bits are
    // 1, a valid index if the int were narrowed before checking. 0x1000000 is one past the largest
    // 24-bit colour. In the lineweight case, the colour set in the same call must not stay.
    const Case cases[] = {
        {"colour above ByLayer", [](EntityId id) { return setColorIndex(id, 257); }},
        {"colour that wraps to 1", [](EntityId id) { return setColorIndex(id, 65537); }},
        {"negative colour", [](EntityId id) { return setColorIndex(id, -1); }},
        {"full colour beyond 24 bits", [](EntityId id) { return setColorValue(id, 0x1000000); }},
        {"lineweight not standard", [](EntityId id) { return setLineweight(id, 7); }},
        {"linetype scale 0", [](EntityId id) { return setLinetypeScale(id, 0.0); }},
        {"linetype scale NaN", [](EntityId id) { return setLinetypeScale(id, std::nan("")); }},
        {"absent linetype", [](EntityId id) { return setEntityProps(id, 1, "NO_SUCH_TYPE", 25); }},
        {"colour set, lineweight refused", [](EntityId id) { return setEntityProps(id, 1, "Continuous", 7); }},
        {"layer id that is no layer", [](EntityId id) { return setLayerById(id, id); }},
        {"layer name too long", [](EntityId id) { return setLayerByName(id, std::string(300, 'L')); }},
    };
    // Every case runs on both live entities, the erased line and a null id, and the dump is
    // compared after each call.
    for (const Case& c : cases)
        for (const EntityId id : {d.segment, d.polyline, erased, EntityId()}) {
            EXPECT_EQ(d.closed(c.call(id)), 0) << c.what;
            EXPECT_EQ(host::dumpDrawing(d.db), before) << c.what;
        }
    for (const EntityId id : {erased, EntityId()}) {
        EXPECT_EQ(d.closed(setColorIndex(id, 1)), 0);
        EXPECT_EQ(d.closed(setLayerByName(id, "NEW")), 0); // and the layer is not left behind
        EXPECT_EQ(layerExists("NEW"), 0);
        // copyProperties fails in either direction when the source or the target is erased or
        // null.
        EXPECT_EQ(d.closed(copyProperties(d.segment, id)), 0);
        EXPECT_EQ(d.closed(copyProperties(id, d.segment)), 0);
    }
    EXPECT_EQ(host::dumpDrawing(d.db), before);
}

TEST(EntityProperties, ReadersSetTheirOutFirstAndFailOnBadIds)
{
    Styled d;
    std::string name = "stale";
    double scale = 7.0;
    EXPECT_EQ(d.closed(entityLinetypeName(EntityId(), name)), 0);
    // A failed read clears the name and sets the scale to the default 1.0 rather than keeping the
    // stale 7.0.
    EXPECT_EQ(name, "");
    EXPECT_EQ(d.closed(linetypeScale(EntityId(), scale)), 0);
    EXPECT_EQ(scale, 1.0);
    Point3 lo(9, 9, 9), hi(9, 9, 9);
    // An id that refers to nothing; the lower corner keeps its old value.
    EXPECT_EQ(d.closed(entityExtents(EntityId(999999), lo, hi)), 0);
    EXPECT_EQ(lo, Point3(9, 9, 9));
    std::string handle;
    EXPECT_EQ(d.closed(entityHandle(EntityId(), handle)), 0);
    EXPECT_EQ(d.closed(entityHandle(d.segment, handle)), 1);
    // The handle text must match the host's own handleText.
    EXPECT_EQ(handle, d.open(d.segment)->handleText());
}

// A line from (5, 1) to (2, 7) has its plan corners sorted; z is 0 whatever the elevation; at survey coordinates too.
TEST(EntityProperties, ExtentsAreSortedPlanCorners)
{
    for (const host::Vector3d o : {host::Vector3d(0, 0, 0), host::Vector3d(3.5e6, 5e5, 0)}) {
        Drawing d;
        // The ends are at elevations 4 and 9, yet both corners come back with z 0.
        const EntityId id = d.line(host::Point3d(5, 1, 4) + o, host::Point3d(2, 7, 9) + o);
        Point3 lo, hi;
        ASSERT_EQ(d.closed(entityExtents(id, lo, hi)), 1);
        EXPECT_EQ(lo, Point3(2 + o.x, 1 + o.y, 0));
        EXPECT_EQ(hi, Point3(5 + o.x, 7 + o.y, 0));
    }
}

TEST(EntityProperties, CopyPropertiesTakesEveryCommonProperty)
{
    Styled d;
    ASSERT_EQ(setLayerByName(d.segment, "SOURCE"), 1);
    ASSERT_EQ(setEntityProps(d.segment, 4, "Continuous", 35), 1);
    ASSERT_EQ(setLinetypeScale(d.segment, 3.0), 1);
    // The polyline should take layer SOURCE, colour 4, Continuous, scale 3.0 and lineweight 35
    // from the line.
    ASSERT_EQ(d.closed(copyProperties(d.segment, d.polyline)), 1);
    auto from = d.open(d.segment);
    auto to = d.open(d.polyline);
    EXPECT_EQ(to->layerId(), from->layerId());
    EXPECT_EQ(to->color(), from->color());
    EXPECT_EQ(to->linetypeId(), from->linetypeId());
    EXPECT_EQ(to->linetypeScale(), 3.0);
    EXPECT_EQ(to->lineweight(), 35);
}

TEST(EntityProperties, ErasingOneOrMany)
{
    Styled d;
    EXPECT_EQ(d.closed(eraseEntity(d.segment)), 1);
    // eraseEntity returns 0 for an entity that is already erased.
    EXPECT_EQ(d.closed(eraseEntity(d.segment)), 0); // already erased
    IdArray ids;
    ids.append(d.polyline);
    ids.append(d.segment);
    ids.append(EntityId());
    // The list mixes a live polyline, the already erased line and a null id, and the call still
    // returns 1.
    EXPECT_EQ(d.closed(eraseEntities(ids)), 1);
    // Once erased, the polyline's id no longer counts as an entity in the database.
    EXPECT_FALSE(d.db.isKindOf<host::Entity>(d.polyline));
}

} // namespace
} // namespace terrain
