/*
 * Tests entity geometry: extents, transforms, lightweight polyline vertex data, width checks and
 * the shared property setters. The 2D and 3D polylines keep their vertices as objects of their own
 * once in a database, and the PolylineWithVertices fixture checks how those vertices follow their
 * polyline through opening, transforming, erasing and copying. expectBox compares extents with the
 * isEqual tolerance and prints the box it got. The fixture's TearDown requires that no object is
 * left open.
 */
#include "host/database/Database.h"
#include "host/entities/Append.h"
#include "host/entities/Arc.h"
#include "host/entities/Circle.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Polyline3d.h"
#include "host/entities/Text.h"
#include "host/fonts/HostFontEngine.h"
#include "host/geometry/Tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using S = ErrorStatus;

// ASSERT here returns only from this helper; the caller goes on to its next check.
void expectBox(const Entity& entity, const Point3d& min, const Point3d& max, const char* what)
{
    Extents3d box;
    ASSERT_EQ(entity.getGeomExtents(box), S::eOk) << what;
    EXPECT_TRUE(isEqual(box.min, min) && isEqual(box.max, max))
        << what << ": (" << box.min.x << "," << box.min.y << "," << box.min.z << ") - (" << box.max.x << ","
        << box.max.y << "," << box.max.z << ")";
}

// Each vertex is inserted at the next index, 0, 1, 2…, so the polyline keeps the order given;
// closing is set after all vertices are in.
std::unique_ptr<LightweightPolyline> lwPolyline(std::initializer_list<LwVertex> vertices, bool closed = false)
{
    auto polyline = std::make_unique<LightweightPolyline>();
    int i = 0;
    for (const LwVertex& v : vertices)
        polyline->addVertexAt(i++, v.point, v.bulge, v.startWidth, v.endWidth);
    polyline->setClosed(closed);
    return polyline;
}

TEST(EntityExtents, CurvesIncludeTheirExtremePoints)
{
    // h = sqrt(0.5) is cos and sin of 45°: the arc from π/4 to 3π/4 spans x from -h to h and y
    // from h up to 1 at its top.
    const double h = std::sqrt(0.5);
    expectBox(Line({5, 1, 0}, {2, 7, 3}), {2, 1, 0}, {5, 7, 3}, "line");
    expectBox(Circle({3.5e6, 5e5, 0}, Vector3d::zAxis(), 2), {3.5e6 - 2, 5e5 - 2, 0}, {3.5e6 + 2, 5e5 + 2, 0},
              "circle at survey coordinates");
    // With the x axis as normal the circle lies in the yz plane, so its box is flat in x.
    expectBox(Circle({0, 0, 0}, Vector3d::xAxis(), 1), {0, -1, -1}, {0, 1, 1}, "circle standing in the yz plane");
    expectBox(Arc({0, 0, 0}, Vector3d::zAxis(), 1, 0, kPi / 2), {0, 0, 0}, {1, 1, 0}, "quarter arc");
    expectBox(Arc({0, 0, 0}, Vector3d::zAxis(), 1, kPi / 4, 3 * kPi / 4), {-h, h, 0}, {h, 1, 0}, "arc over the top");
    // From 3π/2 to π/2 counter-clockwise the arc passes angle 0, so it reaches x = 1 there and
    // both ends sit at x = 0.
    expectBox(Arc({0, 0, 0}, Vector3d::zAxis(), 1, 3 * kPi / 2, kPi / 2), {0, -1, 0}, {1, 1, 0}, "arc through 0");
    // Bulge 1 is a half circle on the chord (0,0)-(2,0): radius 1, centre (1,0); positive bulge
    // turns counter-clockwise, which runs below a chord going in +x.
    expectBox(*lwPolyline({{{0, 0}, 1.0}, {{2, 0}, 0.0}}), {0, -1, 0}, {2, 0, 0}, "bulge 1 runs below its chord");
    expectBox(*lwPolyline({{{0, 0}, -1.0}, {{2, 0}, 0.0}}), {0, 0, 0}, {2, 1, 0}, "bulge -1 runs above");
    // The closing segment goes from (2,0) back to (0,0) with the last vertex's bulge 1, so turning
    // counter-clockwise now runs above, to y = 1.
    expectBox(*lwPolyline({{{0, 0}, 0.0}, {{2, 0}, 1.0}}, true), {0, 0, 0}, {2, 1, 0}, "closing arc runs back above");
    expectBox(PointEntity({1, 2, 3}), {1, 2, 3}, {1, 2, 3}, "point");

    // Texts by the ink of their glyphs (the host's fonts), placed by their modes.
    const fonts::TextMeasure ab = fonts::hostFontEngine().measure("AB", {"txt", ""}, 2.0);
    Text text({10, 20, 0}, "AB", ObjectId(), 2.0);
    expectBox(text, {10 + ab.left, 20 + ab.bottom, 0}, {10 + ab.right, 20 + ab.top, 0}, "left baseline text");
    // Horizontal mode 1 and vertical mode 2 place the text around the alignment point: x shifts by
    // minus half the advance and y by minus half the height, 2 / 2 = 1.
    text.setHorizontalMode(1);
    text.setVerticalMode(2);
    text.setAlignmentPoint({0, 0, 0});
    const double x = -ab.advance / 2.0;
    expectBox(text, {x + ab.left, -1 + ab.bottom, 0}, {x + ab.right, -1 + ab.top, 0}, "middle-centred text");

    Extents3d box;
    // A lightweight polyline with no vertices has no extents.
    EXPECT_EQ(LightweightPolyline().getGeomExtents(box), S::eInvalidExtents);

    // Two Chinese characters and a digit measure alike in UTF-8 and in GBK.
    EXPECT_DOUBLE_EQ(Text({0, 0, 0},
                          "\xE5\x9C\xB0\xE5\xBD\xA2"
                          "1",
                          ObjectId(), 1.0)
                         .advance(),
                     Text({0, 0, 0},
                          "\xB5\xD8\xD0\xCE"
                          "1",
                          ObjectId(), 1.0)
                         .advance());
}

// Mirroring in the plane x = 0 maps the quarter arc 0..π/2 to π/2..π: the start (1,0) goes to
// (-1,0) at angle π, so start and end swap while the normal stays +z.
TEST(EntityTransform, MirroringAnArcKeepsItsNormalAndReversesItsEnds)
{
    Arc arc({0, 0, 0}, Vector3d::zAxis(), 1, 0, kPi / 2);
    Matrix3d mirror = Matrix3d::mirroring({0, 0, 0}, Vector3d::xAxis());
    ASSERT_EQ(arc.transformBy(mirror), S::eOk);
    EXPECT_TRUE(isEqual(arc.normal(), Vector3d::zAxis()));
    EXPECT_NEAR(arc.startAngle(), kPi / 2, 1e-12);
    EXPECT_NEAR(arc.endAngle(), kPi, 1e-12);

    // Bulge 1 on (0,0)-(2,0) with widths 0.5; after the mirror the chord runs from (0,0) to
    // (-2,0), the bulge turns to -1, and the arc still lies below.
    auto polyline = lwPolyline({{{0, 0}, 1.0, 0.5, 0.5}, {{2, 0}, 0.0, 0.5, 0.5}});
    ASSERT_EQ(polyline->transformBy(mirror), S::eOk);
    double bulge = 0;
    polyline->getBulgeAt(0, bulge);
    EXPECT_EQ(bulge, -1.0);
    expectBox(*polyline, {-2, -1, 0}, {0, 0, 0}, "mirrored polyline still runs below");

    // Uniform scaling by 2 doubles each width, 0.5 to 1.0; all widths stay equal, so a constant
    // width is still reported.
    ASSERT_EQ(polyline->transformBy(Matrix3d::scaling(2.0)), S::eOk);
    double width = 0;
    EXPECT_EQ(polyline->getConstantWidth(width), S::eOk);
    EXPECT_EQ(width, 1.0);
}

TEST(EntityTransform, RotationMovesEveryKindAlike)
{
    // A quarter turn about z through (1,0,0): (3,0,0) goes to (1,2,0) and (2,0,0) to (1,1,0); the
    // text also gains π/2 of rotation.
    const Matrix3d turn = Matrix3d::rotation(kPi / 2, Vector3d::zAxis(), {1, 0, 0});
    Line line({2, 0, 0}, {3, 0, 0});
    ASSERT_EQ(line.transformBy(turn), S::eOk);
    EXPECT_TRUE(isEqual(line.endPoint(), Point3d(1, 2, 0)));

    Text text({2, 0, 0}, "x");
    ASSERT_EQ(text.transformBy(turn), S::eOk);
    EXPECT_NEAR(text.rotation(), kPi / 2, 1e-12);
    EXPECT_TRUE(isEqual(text.position(), Point3d(1, 1, 0)));

    Circle circle({0, 0, 0}, Vector3d::zAxis(), 1);
    // Only x is stretched; a circle cannot take that, and the refusal leaves its radius at 1.
    Matrix3d stretch = Matrix3d::identity();
    stretch(0, 0) = 2.0;
    EXPECT_EQ(circle.transformBy(stretch), S::eCannotScaleNonUniformly);
    EXPECT_EQ(circle.radius(), 1.0);
}

TEST(LightweightPolylineData, VerticesWidthsAndIndexChecks)
{
    // The first vertex has widths 1 and 2, so no constant width applies until setConstantWidth
    // makes every width 0.25.
    auto polyline = lwPolyline({{{0, 0}, 0.5, 1.0, 2.0}, {{4, 0}, 0.0, 0.0, 0.0}});
    double start = 0, end = 0, width = 0, bulge = 0;
    ASSERT_EQ(polyline->getWidthsAt(0, start, end), S::eOk);
    EXPECT_EQ(start, 1.0);
    EXPECT_EQ(end, 2.0);
    EXPECT_EQ(polyline->getConstantWidth(width), S::eNotApplicable);
    ASSERT_EQ(polyline->setConstantWidth(0.25), S::eOk);
    EXPECT_EQ(polyline->getConstantWidth(width), S::eOk);
    EXPECT_EQ(width, 0.25);
    EXPECT_EQ(polyline->getBulgeAt(0, bulge), S::eOk);
    EXPECT_EQ(bulge, 0.5);

    // Reads accept indexes 0..numVerts-1; addVertexAt also accepts numVerts (2 here) but not 3; a
    // negative width is refused; removeVertexAt(2) is past the end.
    Point2d p;
    EXPECT_EQ(polyline->getPointAt(2, p), S::eInvalidInput);
    EXPECT_EQ(polyline->getPointAt(-1, p), S::eInvalidInput);
    EXPECT_EQ(polyline->setBulgeAt(5, 1.0), S::eInvalidInput);
    EXPECT_EQ(polyline->addVertexAt(3, {1, 1}), S::eInvalidInput);
    EXPECT_EQ(polyline->addVertexAt(0, {1, 1}, 0, -1, 0), S::eInvalidInput);
    EXPECT_EQ(polyline->removeVertexAt(2), S::eInvalidInput);

    // Points are in the plane of the normal at the given elevation: with normal -z that plane's x
    // axis is -x and elevation 5 along -z gives z = -5, so (4,0) becomes (-4,0,-5).
    polyline->setElevation(5.0);
    polyline->setNormal({0, 0, -1});
    Point3d world;
    ASSERT_EQ(polyline->getPointAt(1, world), S::eOk);
    EXPECT_TRUE(isEqual(world, Point3d(-4, 0, -5))) << world.x << " " << world.z; // x axis of a -z plane is -x
}

TEST(PolylineWidths, WidthsThatAreNegativeOrNotFiniteAreRefusedAndChangeNothing)
{
    // A negative width is out of a width's domain; one outside the working range is refused at the geometry door.
    const struct {
        double bad;
        ErrorStatus refusal;
    } cases[] = {{-1.0, S::eInvalidInput},
                 {std::nan(""), S::eGeometryOutOfRange},
                 {HUGE_VAL, S::eGeometryOutOfRange},
                 {1e60, S::eGeometryOutOfRange}};
    for (const auto& [bad, refusal] : cases) {
        auto lw = lwPolyline({{{0, 0}, 0.0, 1.0, 2.0}, {{4, 0}, 0.0, 1.0, 2.0}});
        EXPECT_EQ(lw->addVertexAt(0, {1, 1}, 0.0, bad, 0.0), refusal) << bad;
        EXPECT_EQ(lw->addVertexAt(0, {1, 1}, 0.0, 0.0, bad), refusal) << bad;
        EXPECT_EQ(lw->setWidthsAt(1, 0.5, bad), refusal) << bad;
        EXPECT_EQ(lw->setConstantWidth(bad), refusal) << bad;
        EXPECT_EQ(lw->numVerts(), 2) << bad;
        double start = 0, end = 0;
        ASSERT_EQ(lw->getWidthsAt(1, start, end), S::eOk);
        EXPECT_EQ(start, 1.0) << bad;
        EXPECT_EQ(end, 2.0) << bad;

        Vertex2d vertex({0, 0}, 0.0, 1.0, 2.0);
        EXPECT_EQ(vertex.setWidths(bad, 1.0), refusal) << bad;
        EXPECT_EQ(vertex.startWidth(), 1.0) << bad;
        Polyline2d polyline;
        // A first good call so that the refused one can be seen not to overwrite the default end
        // width 2.
        ASSERT_EQ(polyline.setDefaultWidths(1.0, 2.0), S::eOk);
        EXPECT_EQ(polyline.setDefaultWidths(1.0, bad), refusal) << bad;
        EXPECT_EQ(polyline.defaultEndWidth(), 2.0) << bad;
    }
}

class PolylineWithVertices : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(db.openObjectCount(), 0); }

    // Builds a closed triangle (0,0), (4,0), (4,3) whose first vertex has bulge 1; before the
    // append the vertices have values but no ids, and appendToModelSpace makes them objects owned
    // by the polyline.
    ObjectId appendPolyline2d()
    {
        auto polyline = std::make_unique<Polyline2d>();
        for (const Point2d& p : {Point2d(0, 0), Point2d(4, 0), Point2d(4, 3)}) {
            auto vertex = std::make_unique<Vertex2d>(p, p.x == 0 ? 1.0 : 0.0);
            ObjectId none;
            EXPECT_EQ(polyline->appendVertex(vertex, none), S::eOk);
            EXPECT_TRUE(none.isNull()); // not in a database yet
        }
        polyline->setClosed(true);
        EXPECT_TRUE(polyline->vertexIds().empty()); // in memory: no ids yet
        EXPECT_EQ(polyline->vertexValues().size(), 3u);
        ObjectId id;
        EXPECT_EQ(appendToModelSpace(db, polyline, id), S::eOk);
        return id;
    }

    Database db;
};

TEST_F(PolylineWithVertices, VerticesBecomeObjectsOwnedByThePolyline)
{
    const ObjectId id = appendPolyline2d();
    ObjectPtr<Polyline2d> polyline;
    ASSERT_EQ(db.openObject(polyline, id, OpenMode::Read), S::eOk);
    const std::vector<ObjectId> vertexIds = polyline->vertexIds();
    ASSERT_EQ(vertexIds.size(), 3u);
    for (ObjectId vertexId : vertexIds) {
        ObjectPtr<Vertex2d> vertex;
        ASSERT_EQ(db.openObject(vertex, vertexId, OpenMode::Read), S::eOk);
        EXPECT_EQ(vertex->ownerId(), id);
    }
    // Bulge 1 on (0,0)-(4,0) is a half circle of radius 2 below the chord, so y reaches -2; the
    // other edges stay inside (4,3).
    expectBox(*polyline, {0, -2, 0}, {4, 3, 0}, "2D polyline with a bulge");

    // Appending to a resident polyline needs write access; the new vertex gets an id at once.
    ASSERT_EQ(polyline.upgradeOpen(), S::eOk);
    auto fourth = std::make_unique<Vertex2d>(Point2d(0, 3));
    ObjectId fourthId;
    ASSERT_EQ(polyline->appendVertex(fourth, fourthId), S::eOk);
    EXPECT_FALSE(fourthId.isNull());
    EXPECT_EQ(polyline->vertexIds().size(), 4u);
}

TEST_F(PolylineWithVertices, TransformMovesVerticesUnlessOneIsHeldOpen)
{
    const ObjectId id = appendPolyline2d();
    ObjectPtr<Polyline2d> polyline;
    ASSERT_EQ(db.openObject(polyline, id, OpenMode::Write), S::eOk);
    ObjectPtr<Vertex2d> held;
    // A vertex held open for read stops the transform with eWasOpenForRead, and vertex 0 shows
    // that nothing moved.
    ASSERT_EQ(db.openObject(held, polyline->vertexIds()[1], OpenMode::Read), S::eOk);
    const Matrix3d move = Matrix3d::translation({3.5e6, 5e5, 0});
    EXPECT_EQ(polyline->transformBy(move), S::eWasOpenForRead);
    EXPECT_EQ(polyline->vertexValues()[0].position(), Point2d(0, 0));
    held.close();

    ASSERT_EQ(polyline->transformBy(move), S::eOk);
    // After the transform only the polyline itself is still open; the vertices it moved were
    // closed again.
    EXPECT_EQ(db.openObjectCount(), 1);
    const std::vector<Vertex2d> moved = polyline->vertexValues();
    EXPECT_TRUE(isEqual(moved[2].position(), Point2d(3.5e6 + 4, 5e5 + 3)));
    // A translation keeps the bulge of 1 as it was.
    EXPECT_EQ(moved[0].bulge(), 1.0);
}

TEST_F(PolylineWithVertices, ErasingThePolylineErasesItsVerticesAndCopiesAreIndependent)
{
    const ObjectId id = appendPolyline2d();
    std::unique_ptr<Entity> copy;
    {
        ObjectPtr<Polyline2d> polyline;
        ASSERT_EQ(db.openObject(polyline, id, OpenMode::Read), S::eOk);
        // The copy is an in-memory entity with its own vertex values, moved 10 up; it is appended
        // as a separate polyline.
        ASSERT_EQ(polyline->getTransformedCopy(Matrix3d::translation({0, 10, 0}), copy), S::eOk);
    }
    ObjectId copyId;
    ASSERT_EQ(appendToModelSpace(db, copy, copyId), S::eOk);

    std::vector<ObjectId> vertexIds;
    {
        ObjectPtr<Polyline2d> polyline;
        ASSERT_EQ(db.openObject(polyline, id, OpenMode::Read), S::eOk);
        vertexIds = polyline->vertexIds();
    }
    {
        // A vertex held open by someone else stops the erase: polyline and vertices stay as they are.
        ObjectPtr<Vertex2d> held;
        ASSERT_EQ(db.openObject(held, vertexIds[1], OpenMode::Read), S::eOk);
        // The erase is refused while a vertex is open, and the polyline and every vertex stay in
        // the database.
        EXPECT_EQ(db.erase(id), S::eWasOpenForRead);
        EXPECT_TRUE(db.isKindOf<Polyline2d>(id));
        for (ObjectId vertexId : vertexIds)
            EXPECT_TRUE(db.isKindOf<Vertex2d>(vertexId));
    }
    ASSERT_EQ(db.erase(id), S::eOk);
    for (ObjectId vertexId : vertexIds) {
        ObjectPtr<Vertex2d> vertex;
        // After the erase each vertex is erased with its polyline, so opening one gives
        // eWasErased.
        EXPECT_EQ(db.openObject(vertex, vertexId, OpenMode::Read), S::eWasErased);
    }
    ObjectPtr<Polyline2d> survivor;
    ASSERT_EQ(db.openObject(survivor, copyId, OpenMode::Read), S::eOk);
    ASSERT_EQ(survivor->vertexValues().size(), 3u);
    // The copy is untouched: (4,3) moved by (0,10) is (4,13).
    EXPECT_EQ(survivor->vertexValues()[2].position(), Point2d(4, 13));
}

TEST_F(PolylineWithVertices, ThreeDimensionalPolyline)
{
    auto polyline = std::make_unique<Polyline3d>();
    for (const Point3d& p : {Point3d(0, 0, 5), Point3d(3, 4, -1)}) {
        auto vertex = std::make_unique<Vertex3d>(p);
        ObjectId none;
        ASSERT_EQ(polyline->appendVertex(vertex, none), S::eOk);
    }
    ObjectId id;
    ASSERT_EQ(appendToModelSpace(db, polyline, id), S::eOk);
    ObjectPtr<Polyline3d> opened;
    ASSERT_EQ(db.openObject(opened, id, OpenMode::Write), S::eOk);
    // The box spans z from -1 to 5 across the two vertices; the translation by (1,1,1) then moves
    // (3,4,-1) to (4,5,0).
    expectBox(*opened, {0, 0, -1}, {3, 4, 5}, "3D polyline");
    ASSERT_EQ(opened->transformBy(Matrix3d::translation({1, 1, 1})), S::eOk);
    EXPECT_EQ(opened->vertexPositions()[1], Point3d(4, 5, 0));
}

TEST_F(PolylineWithVertices, CommonPropertiesAreChecked)
{
    const ObjectId polylineId = appendPolyline2d();
    auto line = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
    // Colour index 257 is out of range, lineweight 17 is not an accepted value (35 is), and a
    // linetype scale of 0 is refused.
    EXPECT_EQ(line->setColorIndex(257), S::eInvalidInput);
    EXPECT_EQ(line->setLineweight(17), S::eInvalidInput);
    EXPECT_EQ(line->setLinetypeScale(0.0), S::eInvalidInput);
    ASSERT_EQ(line->setColor(Color::fromRgb(10, 20, 30)), S::eOk);
    ASSERT_EQ(line->setLineweight(35), S::eOk);
    ASSERT_EQ(line->setVisibility(false), S::eOk);
    ObjectId lineId;
    ASSERT_EQ(appendToModelSpace(db, line, lineId), S::eOk);

    ObjectPtr<Line> opened;
    ASSERT_EQ(db.openObject(opened, lineId, OpenMode::Write), S::eOk);
    // The ids name objects of the wrong kind: a polyline as layer, a layer as linetype.
    EXPECT_EQ(opened->setLayer(polylineId), S::eWrongObjectType);
    EXPECT_EQ(opened->setLinetype(db.layerZeroId()), S::eWrongObjectType);
    EXPECT_EQ(opened->setLinetype(db.continuousLinetypeId()), S::eOk);
    // RGB 10, 20, 30 packed as 0x0A, 0x14, 0x1E.
    EXPECT_EQ(opened->color().rgb(), 0x0A141Eu);

    ObjectPtr<Polyline2d> target;
    ASSERT_EQ(db.openObject(target, polylineId, OpenMode::Write), S::eOk);
    // The polyline takes the line's lineweight, visibility and linetype; a colour then set on the
    // polyline is expected on each of its vertices.
    ASSERT_EQ(target->setPropertiesFrom(*opened), S::eOk);
    EXPECT_EQ(target->lineweight(), 35);
    EXPECT_FALSE(target->isVisible());
    EXPECT_EQ(target->linetypeId(), db.continuousLinetypeId());
    ASSERT_EQ(target->setColorIndex(3), S::eOk);
    // The vertices follow their polyline.
    for (ObjectId vertexId : target->vertexIds()) {
        ObjectPtr<Vertex2d> vertex;
        ASSERT_EQ(db.openObject(vertex, vertexId, OpenMode::Read), S::eOk);
        EXPECT_EQ(vertex->colorIndex(), 3);
        EXPECT_EQ(vertex->lineweight(), 35);
    }
}

} // namespace
} // namespace host
