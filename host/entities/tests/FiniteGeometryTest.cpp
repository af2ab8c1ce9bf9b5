// Finite geometry at every door: what an entity keeps lies in the working range, and so does what the host derives
// from it. Setters refuse at once, appending refuses what constructors stored, transforms refuse images beyond the
// range, and nothing refused changes anything.
#include "host/database/Database.h"
#include "host/entities/Append.h"
#include "host/entities/Arc.h"
#include "host/entities/Circle.h"
#include "host/entities/Ellipse.h"
#include "host/entities/Hatch.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/entities/MText.h"
#include "host/entities/PointEntity.h"
#include "host/entities/Polyline2d.h"
#include "host/entities/Polyline3d.h"
#include "host/entities/Ray.h"
#include "host/entities/Region.h"
#include "host/entities/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace host {
namespace {

using S = ErrorStatus;

// Values no door may let in: not a number, infinite, finite but beyond the working range.
const double kRefused[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e60, -1e300};

// Three vertices of width 1, each appended at the current end, so the polyline stays open with
// them in the order given.
std::unique_ptr<LightweightPolyline> square()
{
    auto p = std::make_unique<LightweightPolyline>();
    for (const Point2d& v : {Point2d(0, 0), Point2d(4, 0), Point2d(4, 4)})
        p->addVertexAt(p->numVerts(), v, 0.0, 1.0, 1.0);
    return p;
}

// Each case gets a fresh entity for each refused value, so one value's outcome cannot affect the
// next; checkGeometry afterwards confirms nothing beyond the range was stored.
TEST(FiniteGeometry, SettersRefuseValuesOutsideTheWorkingRange)
{
    // Each setter given a refused value answers eGeometryOutOfRange, and the value it sets reads as before.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Entity>()> make;
        std::function<ErrorStatus(Entity&, double)> set;
        std::function<double(const Entity&)> read;
    };
    const auto line = [] { return std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)); };
    const auto circle = [] { return std::make_unique<Circle>(Point3d(1, 2, 0), Vector3d::zAxis(), 3.0); };
    const auto arc = [] { return std::make_unique<Arc>(Point3d(1, 2, 0), Vector3d::zAxis(), 3.0, 0.5, 2.0); };
    const auto ellipse = [] {
        return std::make_unique<Ellipse>(Point3d(1, 2, 0), Vector3d::zAxis(), Vector3d(2, 0, 0), 0.5, 0.0, 1.0);
    };
    const auto text = [] { return std::make_unique<Text>(Point3d(1, 2, 0), "A"); };
    const auto mtext = [] { return std::make_unique<MText>(Point3d(1, 2, 0), "A"); };
    const auto ray = [] { return std::make_unique<Ray>(Point3d(1, 2, 0), Vector3d(1, 0, 0)); };
    const auto lw = [] { return square(); };
    const auto p2 = [] { return std::make_unique<Polyline2d>(); };
    const auto v2 = [] { return std::make_unique<Vertex2d>(Point2d(1, 2), 0.5, 1.0, 1.0); };
    const auto v3 = [] { return std::make_unique<Vertex3d>(Point3d(1, 2, 3)); };
    const auto point = [] { return std::make_unique<PointEntity>(Point3d(1, 2, 3)); };
    const auto hatch = [] { return std::make_unique<Hatch>(); };
    const auto region = [] { return std::make_unique<Region>(); };
// A case of one setter of a kind: its call with the value v, and the field it sets.
#define HOST_CASE(name, make, Kind, setExpr, readExpr)                                                                 \
    Case                                                                                                               \
    {                                                                                                                  \
        name, make, [&](Entity& e, double v) { return static_cast<Kind&>(e).setExpr; },                                \
            [&](const Entity& e) { return static_cast<const Kind&>(e).readExpr; }                                      \
    }
    // HOST_CASE casts the Entity to the named kind in both lambdas; the make, setter and reader
    // must all belong to the same kind.
    const Case cases[] = {
        HOST_CASE("Line start", line, Line, setStartPoint({v, 0, 0}), startPoint().x),
        HOST_CASE("Line end", line, Line, setEndPoint({0, v, 0}), endPoint().y),
        HOST_CASE("Line normal", line, Line, setNormal({v, 0, 1}), normal().x),
        HOST_CASE("Circle centre", circle, Circle, setCenter({1, 2, v}), center().z),
        HOST_CASE("Circle radius", circle, Circle, setRadius(v), radius()),
        HOST_CASE("Circle normal", circle, Circle, setNormal({0, v, 1}), normal().y),
        HOST_CASE("Arc start angle", arc, Arc, setStartAngle(v), startAngle()),
        HOST_CASE("Arc end angle", arc, Arc, setEndAngle(v), endAngle()),
        HOST_CASE("Ellipse centre", ellipse, Ellipse, setCenter({v, 0, 0}), center().x),
        HOST_CASE("Ellipse axis", ellipse, Ellipse, set({1, 2, 0}, Vector3d::zAxis(), {v, 1, 0}, 0.5), majorAxis().x),
        HOST_CASE("Ellipse normal", ellipse, Ellipse, set({1, 2, 0}, {v, 0, 1}, {2, 0, 0}, 0.5), normal().x),
        HOST_CASE("Ellipse ratio", ellipse, Ellipse, set({1, 2, 0}, Vector3d::zAxis(), {2, 0, 0}, v), radiusRatio()),
        HOST_CASE("Ellipse parameters", ellipse, Ellipse, setParams(0.0, v), endParam()),
        HOST_CASE("Point position", point, PointEntity, setPosition({1, v, 3}), position().y),
        HOST_CASE("Lightweight vertex added", lw, LightweightPolyline, addVertexAt(1, {v, 0}), numVerts()),
        HOST_CASE("Lightweight bulge added", lw, LightweightPolyline, addVertexAt(1, {1, 0}, v), numVerts()),
        HOST_CASE("Lightweight width added", lw, LightweightPolyline, addVertexAt(1, {1, 0}, 0, 0, v), numVerts()),
        HOST_CASE("Lightweight point", lw, LightweightPolyline, setPointAt(1, {4, v}), vertices()[1].point.y),
        HOST_CASE("Lightweight bulge", lw, LightweightPolyline, setBulgeAt(0, v), vertices()[0].bulge),
        HOST_CASE("Lightweight widths", lw, LightweightPolyline, setWidthsAt(0, 1, v), vertices()[0].endWidth),
        HOST_CASE("Lightweight constant width", lw, LightweightPolyline, setConstantWidth(v), vertices()[2].startWidth),
        HOST_CASE("Lightweight elevation", lw, LightweightPolyline, setElevation(v), elevation()),
        HOST_CASE("Lightweight normal", lw, LightweightPolyline, setNormal({0, 0, v}), normal().z),
        HOST_CASE("2D polyline elevation", p2, Polyline2d, setElevation(v), elevation()),
        HOST_CASE("2D polyline normal", p2, Polyline2d, setNormal({v, 0, 0}), normal().x),
        HOST_CASE("2D polyline default widths", p2, Polyline2d, setDefaultWidths(v, 0), defaultStartWidth()),
        HOST_CASE("2D vertex position", v2, Vertex2d, setPosition({v, 2}), position().x),
        HOST_CASE("2D vertex bulge", v2, Vertex2d, setBulge(v), bulge()),
        HOST_CASE("2D vertex widths", v2, Vertex2d, setWidths(1, v), endWidth()),
        HOST_CASE("3D vertex position", v3, Vertex3d, setPosition({1, 2, v}), position().z),
        HOST_CASE("Text position", text, Text, setPosition({v, 2, 0}), position().x),
        HOST_CASE("Text alignment point", text, Text, setAlignmentPoint({1, v, 0}), alignmentPoint().y),
        HOST_CASE("Text height", text, Text, setHeight(v), height()),
        HOST_CASE("Text rotation", text, Text, setRotation(v), rotation()),
        HOST_CASE("Text width factor", text, Text, setWidthFactor(v), widthFactor()),
        HOST_CASE("Text slant", text, Text, setOblique(v), oblique()),
        HOST_CASE("Text normal", text, Text, setNormal({v, v, 1}), normal().x),
        HOST_CASE("Multi-line text location", mtext, MText, setLocation({1, v, 0}), location().y),
        HOST_CASE("Multi-line text height", mtext, MText, setTextHeight(v), textHeight()),
        HOST_CASE("Multi-line text width", mtext, MText, setWidth(v), width()),
        HOST_CASE("Multi-line text rotation", mtext, MText, setRotation(v), rotation()),
        HOST_CASE("Multi-line text normal", mtext, MText, setNormal({v, v, 1}), normal().x),
        HOST_CASE("Ray base", ray, Ray, setBasePoint({1, 2, v}), basePoint().z),
        HOST_CASE("Ray direction", ray, Ray, setUnitDir({v, 1, 0}), unitDir().x),
        HOST_CASE("Linetype scale", line, Line, setLinetypeScale(v), linetypeScale()),
        HOST_CASE("Hatch elevation", hatch, Hatch, setElevation(v), elevation()),
        HOST_CASE("Hatch normal", hatch, Hatch, setNormal({v, v, 1}), normal().x),
        HOST_CASE("Hatch pattern scale", hatch, Hatch, setPatternScale(v), patternScale()),
        HOST_CASE("Hatch pattern angle", hatch, Hatch, setPatternAngle(v), patternAngle()),
        HOST_CASE("Hatch pattern space", hatch, Hatch, setPatternSpace(v), patternSpace()),
        HOST_CASE("Hatch pattern origin", hatch, Hatch, setPatternOrigin({1, v}), patternOrigin().y),
        HOST_CASE("Hatch custom pattern", hatch, Hatch, setCustomPattern("MINE", {{v, {}, {0, 1}, {}}}),
                  patternLines().size()),
        HOST_CASE("Hatch loop vertex", hatch, Hatch,
                  appendLoop(HatchLoop{kLoopPolyline, {{0, 0}, {1, 0}, {1, v}}, {}, {}}), numLoops()),
        HOST_CASE("Hatch loop edge", hatch, Hatch, appendLoop(HatchLoop{0, {}, {}, {Arc2d::circle({0, v}, 1)}}),
                  numLoops()),
        HOST_CASE("Region elevation", region, Region, setElevation(v), elevation()),
        HOST_CASE("Region normal", region, Region, setNormal({v, v, 1}), normal().x),
    };
#undef HOST_CASE
    // Every case is tried with all five refused values.
    for (const Case& c : cases)
        for (const double bad : kRefused) {
            const std::unique_ptr<Entity> entity = c.make();
            // Read before the call; since each starting value is finite, comparing it after the
            // call with EXPECT_EQ also catches a stored NaN.
            const double before = c.read(*entity);
            EXPECT_EQ(c.set(*entity, bad), S::eGeometryOutOfRange) << c.name << " given " << bad;
            EXPECT_EQ(c.read(*entity), before) << c.name << " given " << bad;
            EXPECT_EQ(entity->checkGeometry(), S::eOk) << c.name << " given " << bad;
        }
}

// Each entity is built by a constructor with a value out of range; the test expects the append to
// refuse it while the extents and the database show nothing was taken in.
TEST(FiniteGeometry, AppendingRefusesWhatConstructorsStored)
{
    // Constructors cannot answer: the entity keeps what it was given, and the append refuses it, leaving it with its
    // maker and the drawing as it was.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Entity>()> make;
    };
    // One NaN shared by the lambdas that capture it.
    const double nan = std::nan("");
    const Case cases[] = {
        {"line from a point that is not a number",
         [&] { return std::make_unique<Line>(Point3d(nan, 0, 0), Point3d()); }},
        {"circle with an infinite radius",
         [] { return std::make_unique<Circle>(Point3d(), Vector3d::zAxis(), HUGE_VAL); }},
        {"circle whose radius squared overflows",
         [] { return std::make_unique<Circle>(Point3d(), Vector3d::zAxis(), 1e200); }},
        {"circle with a centre that is not a number",
         [&] { return std::make_unique<Circle>(Point3d(nan, 0, 0), Vector3d::zAxis(), 1.0); }},
        {"arc with a start angle that is not a number",
         [&] { return std::make_unique<Arc>(Point3d(), Vector3d::zAxis(), 1.0, nan, 1.0); }},
        {"arc with a normal that is not a number",
         [&] { return std::make_unique<Arc>(Point3d(), Vector3d(nan, 0, 1), 1.0, 0.0, 1.0); }},
        {"ellipse with an axis that is not a number",
         [&] { return std::make_unique<Ellipse>(Point3d(), Vector3d::zAxis(), Vector3d(nan, 1, 0), 0.5); }},
        {"ellipse with an infinite end parameter",
         [] { return std::make_unique<Ellipse>(Point3d(), Vector3d::zAxis(), Vector3d(1, 0, 0), 0.5, 0.0, HUGE_VAL); }},
        {"point at infinity", [] { return std::make_unique<PointEntity>(Point3d(HUGE_VAL, 0, 0)); }},
        {"text with an infinite height",
         [] { return std::make_unique<Text>(Point3d(), "A", ObjectId(), HUGE_VAL, 0.0); }},
        {"text turned by an angle beyond the range",
         [] { return std::make_unique<Text>(Point3d(), "A", ObjectId(), 1.0, 1e60); }},
        {"multi-line text at a point that is not a number",
         [&] { return std::make_unique<MText>(Point3d(nan, 0, 0), "A"); }},
        {"multi-line text with an infinite height",
         [] { return std::make_unique<MText>(Point3d(), "A", ObjectId(), HUGE_VAL); }},
        {"ray with a direction that is not a number",
         [&] { return std::make_unique<Ray>(Point3d(), Vector3d(nan, 1, 0)); }},
        {"infinite line through a point beyond the range",
         [] { return std::make_unique<Xline>(Point3d(0, 1e60, 0), Vector3d(1, 1, 0)); }},
        {"2D polyline whose vertex's arc would leave the range",
         [] {
             // In memory each append succeeds; only the database append sees that the bulge 1e45
             // on the chord (0,0)-(1e10,0) gives a radius of about 1e10 × 1e45 / 4 = 2.5e54.
             auto p = std::make_unique<Polyline2d>();
             ObjectId id;
             for (const auto& [at, bulge] :
                  {std::pair(Point2d(0, 0), 1e45), std::pair(Point2d(1e10, 0), 0.0), std::pair(Point2d(0, 1), 0.0)}) {
                 auto v = std::make_unique<Vertex2d>(at, bulge);
                 EXPECT_EQ(p->appendVertex(v, id), S::eOk);
             }
             return p;
         }},
    };
    for (const Case& c : cases) {
        Database db;
        std::unique_ptr<Entity> entity = c.make();
        // Preset to a non-null id so the test can see that the refused append clears it.
        ObjectId id(7);
        EXPECT_EQ(appendToModelSpace(db, entity, id), S::eGeometryOutOfRange) << c.name;
        // The refused entity stays with its maker instead of being taken by the append.
        ASSERT_NE(entity, nullptr) << c.name;
        EXPECT_TRUE(id.isNull()) << c.name;
        Extents3d box;
        // Extents are refused too, for the same stored value.
        EXPECT_NE(entity->getGeomExtents(box), S::eOk) << c.name;
        ObjectPtr<BlockTableRecord> space;
        ASSERT_EQ(db.openObject(space, db.modelSpaceId(), OpenMode::Read), S::eOk);
        EXPECT_TRUE(space->entityIds().empty()) << c.name;
    }
}

TEST(FiniteGeometry, VerticesArePassedAtTheirPolylinesDoor)
{
    // A vertex made with a refused value is refused when it is appended to its polyline, in memory or resident.
    Database db;
    auto p2 = std::make_unique<Polyline2d>();
    auto p3 = std::make_unique<Polyline3d>();
    ObjectId id;
    // Each refused value is tried in a 2D vertex's position, a 2D vertex's bulge and a 3D vertex's
    // position; none may join its polyline.
    for (const double bad : kRefused) {
        auto v2 = std::make_unique<Vertex2d>(Point2d(0, bad));
        EXPECT_EQ(p2->appendVertex(v2, id), S::eGeometryOutOfRange) << bad;
        // A refused vertex stays with the caller.
        EXPECT_NE(v2, nullptr);
        auto bulged = std::make_unique<Vertex2d>(Point2d(0, 0), bad);
        EXPECT_EQ(p2->appendVertex(bulged, id), S::eGeometryOutOfRange) << bad;
        auto v3 = std::make_unique<Vertex3d>(Point3d(bad, 0, 0));
        EXPECT_EQ(p3->appendVertex(v3, id), S::eGeometryOutOfRange) << bad;
    }
    // A negative width is invalid input rather than out of range.
    auto negative = std::make_unique<Vertex2d>(Point2d(0, 0), 0.0, -1.0, 0.0);
    EXPECT_EQ(p2->appendVertex(negative, id), S::eInvalidInput);
    ObjectId polylineId;
    // p3 has no vertices, since every append above was refused; it is appended empty so the same
    // check can be made on a resident polyline.
    ASSERT_EQ(appendToModelSpace(db, p3, polylineId), S::eOk);
    ObjectPtr<Polyline3d> resident;
    ASSERT_EQ(db.openObject(resident, polylineId, OpenMode::Write), S::eOk);
    auto far = std::make_unique<Vertex3d>(Point3d(0, 0, 1e60));
    EXPECT_EQ(resident->appendVertex(far, id), S::eGeometryOutOfRange);
    // The resident polyline refuses the far vertex and keeps no id for it.
    EXPECT_TRUE(resident->vertexIds().empty());
}

TEST(FiniteGeometry, ChangesWhoseArcWouldLeaveTheRangeAreRefused)
{
    // A bulge of 1e45 draws a fine arc on a chord of 1, but on a chord of 1e10 its radius (2.5e54) leaves the range.
    struct Case {
        const char* name;
        std::function<ErrorStatus(LightweightPolyline&)> change;
    };
    // Each change would put a huge bulge on a long chord or make a bulge overflow; each must be
    // refused and leave the vertices and closure as they were.
    const Case cases[] = {
        {"a vertex added far away after a huge bulge",
         [](LightweightPolyline& p) {
             // Inserted between (0,0) and (1,0), so the first vertex's bulge 1e45 now spans a
             // chord of about 1e10.
             return p.addVertexAt(1, {1e10, 1});
         }},
        {"a huge bulge on a long segment", [](LightweightPolyline& p) { return p.setBulgeAt(1, 1e45); }},
        {"a vertex moved far away",
         [](LightweightPolyline& p) {
             // Moves the end of the short segment, so the first bulge again spans a chord of 1e10.
             return p.setPointAt(1, {1e10, 0});
         }},
        {"the short segment's end removed", [](LightweightPolyline& p) { return p.removeVertexAt(1); }},
        {"closed with a huge closing bulge", [](LightweightPolyline& p) { return p.setClosed(true); }},
        {"a bulge whose square overflows", [](LightweightPolyline& p) { return p.setBulgeAt(0, 2e154); }},
    };
    for (const Case& c : cases) {
        // (0,0) -1e45-> (1,0) -> (1e10,0), whose last vertex carries a huge bulge for a closing segment.
        LightweightPolyline p;
        // The bulge 1e45 on the chord of 1 gives a radius of about 2.5e44, which is accepted; the
        // straight segment to (1e10,0) is fine too.
        ASSERT_EQ(p.addVertexAt(0, {0, 0}, 1e45), S::eOk);
        ASSERT_EQ(p.addVertexAt(1, {1, 0}), S::eOk);
        // The last vertex's bulge is only drawn if the polyline is closed, on the closing chord of
        // 1e10 back to (0,0).
        ASSERT_EQ(p.addVertexAt(2, {1e10, 0}, 1e45), S::eOk);
        // Snapshot of points and bulges, compared exactly after each refusal.
        const std::vector<LwVertex> before = p.vertices();
        EXPECT_EQ(c.change(p), S::eGeometryOutOfRange) << c.name;
        ASSERT_EQ(p.vertices().size(), before.size()) << c.name;
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(p.vertices()[i].point, before[i].point) << c.name;
            EXPECT_EQ(p.vertices()[i].bulge, before[i].bulge) << c.name;
        }
        // The refused setClosed case must also leave the polyline open.
        EXPECT_FALSE(p.isClosed()) << c.name;
        EXPECT_EQ(p.checkGeometry(), S::eOk) << c.name;
    }
}

TEST(FiniteGeometry, TransformsWhoseImageLeavesTheRangeChangeNothing)
{
    Database db;
    // A translation whose x part is NaN.
    auto nanMatrix = Matrix3d::translation({1, 2, 3});
    nanMatrix(0, 3) = std::nan("");
    // Each entity below has a coordinate or size of 1e10, which scaling by 1e45 takes to 1e55.
    const Matrix3d huge = Matrix3d::scaling(1e45);
    const std::function<std::unique_ptr<Entity>()> makers[] = {
        [] { return std::make_unique<Line>(Point3d(1e10, 0, 0), Point3d(0, 1, 0)); },
        [] { return std::make_unique<Circle>(Point3d(1e10, 0, 0), Vector3d::zAxis(), 1.0); },
        [] { return std::make_unique<Arc>(Point3d(0, 0, 0), Vector3d::zAxis(), 1e10, 0.0, 1.0); },
        [] { return std::make_unique<Ellipse>(Point3d(0, 0, 0), Vector3d::zAxis(), Vector3d(1e10, 0, 0), 0.5); },
        [] { return std::make_unique<PointEntity>(Point3d(1e10, 0, 0)); },
        [] { return std::make_unique<Text>(Point3d(1e10, 0, 0), "A"); },
        [] { return std::make_unique<MText>(Point3d(1e10, 0, 0), "A"); },
        [] {
            auto p = square();
            // The third vertex is moved out to (1e10,1) so the polyline has a far point.
            p->setPointAt(2, {1e10, 1});
            return p;
        },
        [] {
            auto p = std::make_unique<Polyline2d>();
            ObjectId id;
            for (const Point2d& at : {Point2d(0, 0), Point2d(1e10, 0)}) {
                auto v = std::make_unique<Vertex2d>(at);
                p->appendVertex(v, id);
            }
            return p;
        },
    };
    // Each entity is appended and opened for write, then both transforms must be refused with its
    // extents unchanged.
    for (const auto& make : makers) {
        std::unique_ptr<Entity> made = make();
        // The type name is taken before the append, for messages once the entity is reached by its
        // id.
        const std::string name = made->typeName();
        ObjectId id;
        ASSERT_EQ(appendToModelSpace(db, made, id), S::eOk) << name;
        ObjectPtr<Entity> entity;
        ASSERT_EQ(db.openObject(entity, id, OpenMode::Write), S::eOk);
        Extents3d before, after;
        ASSERT_EQ(entity->getGeomExtents(before), S::eOk) << name;
        EXPECT_EQ(entity->transformBy(nanMatrix), S::eGeometryOutOfRange) << name;
        EXPECT_EQ(entity->transformBy(huge), S::eGeometryOutOfRange) << name;
        ASSERT_EQ(entity->getGeomExtents(after), S::eOk) << name;
        EXPECT_EQ(after.min, before.min) << name;
        EXPECT_EQ(after.max, before.max) << name;
        // A modest transform still succeeds, showing the refusals left the entity usable.
        EXPECT_EQ(entity->transformBy(Matrix3d::scaling(2.0)), S::eOk) << name;
    }
    // Each ObjectPtr closed at the end of its iteration.
    EXPECT_EQ(db.openObjectCount(), 0);
}

TEST(FiniteGeometry, QueriesRefuseGivenPointsOutsideTheRange)
{
    const Line line({0, 0, 0}, {10, 0, 0});
    Point3d closest;
    double value = 0;
    // Each refused value in the point given to each query, including the closest-point query with
    // its extend flag set.
    for (const double bad : kRefused) {
        EXPECT_EQ(line.getClosestPointTo({bad, 0, 0}, closest), S::eGeometryOutOfRange) << bad;
        EXPECT_EQ(line.getClosestPointTo({0, bad, 0}, closest, true), S::eGeometryOutOfRange) << bad;
        EXPECT_EQ(line.getDistAtPoint({0, 0, bad}, value), S::eGeometryOutOfRange) << bad;
        EXPECT_EQ(line.getParamAtPoint({bad, bad, 0}, value), S::eGeometryOutOfRange) << bad;
    }
}

// A vertex changed through its own object is checked alone, without its neighbours; only the
// polyline's derived geometry sees the arc and refuses.
TEST(FiniteGeometry, A2dPolylineWhoseVertexChangedOnItsOwnAnswersNothing)
{
    // A vertex does not see its neighbours: the arc its bulge draws is checked where the polyline's geometry is made.
    Database db;
    auto polyline = std::make_unique<Polyline2d>();
    ObjectId id;
    // Straight segments of length 1e10 are in range until a bulge is put on one.
    for (const Point2d& at : {Point2d(0, 0), Point2d(1e10, 0), Point2d(1e10, 1e10)}) {
        auto v = std::make_unique<Vertex2d>(at);
        ASSERT_EQ(polyline->appendVertex(v, id), S::eOk);
    }
    ObjectId polylineId;
    ASSERT_EQ(appendToModelSpace(db, polyline, polylineId), S::eOk);
    ObjectPtr<Polyline2d> open;
    ASSERT_EQ(db.openObject(open, polylineId, OpenMode::Read), S::eOk);
    {
        ObjectPtr<Vertex2d> vertex;
        ASSERT_EQ(db.openObject(vertex, open->vertexIds()[0], OpenMode::Write), S::eOk);
        // Accepted by the vertex: a bulge of 1e45 alone is in range, but on the chord of 1e10 to
        // the next vertex it gives a radius of about 2.5e54.
        ASSERT_EQ(vertex->setBulge(1e45), S::eOk);
    }
    // The curve, extents and area are all made from the polyline's geometry, so each refuses the
    // arc.
    std::shared_ptr<const SpaceCurve> curve;
    EXPECT_EQ(open->getSpaceCurve(curve), S::eGeometryOutOfRange);
    Extents3d box;
    EXPECT_EQ(open->getGeomExtents(box), S::eGeometryOutOfRange);
    double area = 0;
    EXPECT_EQ(open->getArea(area), S::eGeometryOutOfRange);
}

} // namespace
} // namespace host
