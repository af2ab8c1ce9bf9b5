/*
 * Tests the hatch entity through its public interface. They cover the filled area of loops with
 * arcs, ellipses and islands under each hatch style, and loops gathered from curve objects in a
 * database, with refusals that leave the hatch unchanged. They also cover evaluation failures,
 * validation of pattern settings, where pattern pieces fall, how transforms carry area, pattern
 * and extents, explode results, a boundary round trip through entities, and how clone treats
 * associativity. Three small helpers build loops and hatches, and most geometric checks run once
 * for every entry of kPlacements.
 */
#include "host/entities/Hatch.h"

#include "AreaCases.h"

#include "host/entities/Ellipse.h"
#include "host/entities/HatchPatterns.h"
#include "host/entities/PointEntity.h"
#include "host/geometry/Tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace host {
namespace {

using namespace testing;
using S = ErrorStatus;

// Builds a polyline loop by OR-ing kLoopPolyline into the given type. Bulges default to none, and
// the edge list stays empty.
HatchLoop polylineLoop(std::vector<Point2d> vertices, std::vector<double> bulges = {}, int type = kLoopDefault)
{
    return {type | kLoopPolyline, std::move(vertices), std::move(bulges), {}};
}
// Builds an edge loop: the type is passed through unchanged, without kLoopPolyline, and the vertex
// and bulge lists stay empty.
HatchLoop edgeLoop(std::vector<Curve2d> edges, int type = kLoopDefault) { return {type, {}, {}, std::move(edges)}; }

// Sets the ANSI31 pattern and the style before appending the loops. It uses EXPECT rather than
// ASSERT because gtest's ASSERT macros can only be used in functions returning void.
std::unique_ptr<Hatch> hatchOf(const std::vector<HatchLoop>& loops, HatchStyle style = HatchStyle::Normal)
{
    auto hatch = std::make_unique<Hatch>();
    EXPECT_EQ(hatch->setPattern(HatchPatternType::Predefined, "ANSI31"), S::eOk);
    EXPECT_EQ(hatch->setHatchStyle(style), S::eOk);
    for (const HatchLoop& loop : loops)
        EXPECT_EQ(hatch->appendLoop(loop), S::eOk);
    return hatch;
}

TEST(HatchArea, ExactWithArcsAndIslandsWhateverTheirOrderAndTypeWords)
{
    // Each case is checked once per placement, with a tolerance relative to its expected area.
    for (const Placement& at : kPlacements) {
        const AreaDrawing d(at);
        const HatchLoop square = polylineLoop({d.q(0, 0), d.q(10, 0), d.q(10, 10), d.q(0, 10)});
        const HatchLoop squareMarkedExternal =
            polylineLoop({d.q(0, 0), d.q(10, 0), d.q(10, 10), d.q(0, 10)}, {}, kLoopExternal);
        const HatchLoop hole = edgeLoop({Arc2d::circle(d.q(5, 5), 2)});
        // The same radius-2 hole as above, but with a negative full-turn sweep and the external
        // type bit set. The expected area shows nesting is decided by geometry, not by direction
        // or type words.
        const HatchLoop holeMarkedExternal = edgeLoop({Arc2d{d.q(5, 5), 2, 1.0, -kTwoPi}}, kLoopExternal);
        const HatchLoop inner = polylineLoop({d.q(4, 4), d.q(6, 4), d.q(6, 6), d.q(4, 6)}, {0, 0, 0, 0});
        // Two unit arcs, centred at 0 and at 1 on the x axis, each sweeping a third of a turn.
        // They meet where both circles cross and enclose the shared lens.
        const HatchLoop lens =
            edgeLoop({Arc2d{d.q(0, 0), 1, -kPi / 3, 2 * kPi / 3}, Arc2d{d.q(1, 0), 1, 2 * kPi / 3, 2 * kPi / 3}});
        // The single bulge of 1 on the second side turns it into a half circle of radius 2 bulging
        // outwards. That is why the expected area is 16 + 2π.
        const HatchLoop rounded = polylineLoop({d.q(0, 0), d.q(4, 0), d.q(4, 4), d.q(0, 4)}, {0, 1});
        struct Case {
            const char* name;
            std::vector<HatchLoop> loops;
            HatchStyle style;
            double area;
        };
        // The expected areas work out as follows. The square of 100 less a circle of radius 2
        // gives 100 − 4π. The annulus gives 25π − 4π = 21π. Normal style refills the 2 × 2 island
        // (+4). Outer style stops at the hole. Ignore style fills the whole outer loop. The
        // ellipse has semi-axes 4 and 0.25 × 4 = 1, so its area is 4π.
        const Case cases[] = {
            {"square with a circular hole", {square, hole}, HatchStyle::Normal, 100 - 4 * kPi},
            {"the hole first", {hole, square}, HatchStyle::Normal, 100 - 4 * kPi},
            {"type words say the opposite", {holeMarkedExternal, square}, HatchStyle::Normal, 100 - 4 * kPi},
            {"annulus",
             {edgeLoop({Arc2d::circle(d.q(0, 0), 5)}), edgeLoop({Arc2d::circle(d.q(0, 0), 2)})},
             HatchStyle::Normal,
             21 * kPi},
            {"island in the hole, normal", {inner, hole, square}, HatchStyle::Normal, 100 - 4 * kPi + 4},
            {"island in the hole, outer", {inner, hole, square}, HatchStyle::Outer, 100 - 4 * kPi},
            {"island in the hole, ignore", {inner, hole, squareMarkedExternal}, HatchStyle::Ignore, 100},
            {"lens of two arcs", {lens}, HatchStyle::Normal, lensArea(1, 1, 1)},
            {"lone loop not marked external", {rounded}, HatchStyle::Normal, 16 + 2 * kPi},
            {"lone clockwise loop", {edgeLoop({Arc2d{d.q(0, 0), 3, 0, -kTwoPi}})}, HatchStyle::Normal, 9 * kPi},
            {"whole ellipse", {edgeLoop({Ellipse2d{d.q(0, 0), {4, 0}, 0.25, 0, kTwoPi}})}, HatchStyle::Normal, 4 * kPi},
        };
        for (const Case& c : cases)
            EXPECT_NEAR(areaOf(*hatchOf(c.loops, c.style)), c.area, kAreaAccuracy * c.area)
                << at.name << ": " << c.name;
    }
}

TEST(HatchLoops, MadeOfBoundaryObjects)
{
    for (const Placement& at : kPlacements) {
        AreaDrawing d(at);
        // Two lines and a clockwise arc, in no order: a quarter disc of radius 4.
        const ObjectId down = d.line(0, 4, 0, 0), along = d.line(0, 0, 4, 0);
        const ObjectId arc = d.arc(0, 0, 4, 0, kPi / 2);
        const ObjectId outline = d.rectangle(10, 0, 20, 10), island = d.circle(15, 5, 2);
        const ObjectId open = d.line(30, 0, 31, 0);
        const ObjectId high = d.polyline({{40, 0}, {42, 0}, {42, 2}, {40, 2}}, {}, true, 25.0);

        Hatch hatch;
        ASSERT_EQ(hatch.setAssociative(true), S::eOk);
        ASSERT_EQ(hatch.appendLoop(kLoopExternal, {arc, along, down}, d.db), S::eOk);
        ASSERT_EQ(hatch.numLoops(), 1);
        HatchLoop loop;
        ASSERT_EQ(hatch.getLoopAt(0, loop), S::eOk);
        EXPECT_FALSE(loop.isPolyline());
        EXPECT_EQ(loop.type, kLoopExternal);
        EXPECT_EQ(loop.edges.size(), 3u);
        // A quarter of a disc of radius 4 has area 16π / 4 = 4π.
        EXPECT_NEAR(areaOf(hatch), 4 * kPi, kAreaAccuracy * 4 * kPi) << at.name;
        std::vector<ObjectId> ids;
        // Because setAssociative(true) was called first, the hatch records all three source curves
        // for its loop.
        ASSERT_EQ(hatch.getAssociatedIdsAt(0, ids), S::eOk);
        EXPECT_EQ(ids.size(), 3u);

        // An outline and its island picked together give a loop each, the polyline keeping its form.
        Hatch picked;
        // These are picked in a single call, so the call splits them into two loops, and the area
        // accounts for the island.
        ASSERT_EQ(picked.appendLoop(kLoopDefault, {island, outline}, d.db), S::eOk);
        ASSERT_EQ(picked.numLoops(), 2);
        EXPECT_NEAR(areaOf(picked), 100 - 4 * kPi, kAreaAccuracy * 100) << at.name;
        EXPECT_TRUE(picked.associatedObjectIds().empty()) << "not associative";

        // A boundary at an elevation is projected onto the hatch's plane.
        Hatch level;
        // The polyline sits at elevation 25 and is 2 × 2. Only its projected area of 4 counts.
        ASSERT_EQ(level.appendLoop(kLoopExternal, {high}, d.db), S::eOk);
        EXPECT_NEAR(areaOf(level), 4, 1e-9);

        // Nothing is appended when a curve closes no loop, cannot be opened, or is held open for write.
        struct Refusal {
            const char* name;
            std::vector<ObjectId> ids;
            S status;
        };
        ObjectPtr<Line> held;
        // Opens the `down` line for write, so the refusal below that reuses the first successful
        // curve set fails only because of this open state.
        ASSERT_EQ(d.db.openObject(held, down, OpenMode::Write), S::eOk);
        const Refusal refusals[] = {
            {"open curve with a closed one", {outline, open}, S::eInvalidInput},
            {"no curves", {}, S::eInvalidInput},
            {"null id", {outline, ObjectId()}, S::eNullObjectId},
            {"held open for write", {arc, along, down}, S::eWasOpenForWrite},
            {"not a curve", {d.db.layerZeroId()}, S::eWrongObjectType},
        };
        // Each refused call must leave the one loop appended earlier and nothing partial. The
        // status tells the kinds of failure apart.
        for (const Refusal& r : refusals) {
            EXPECT_EQ(hatch.appendLoop(kLoopDefault, r.ids, d.db), r.status) << at.name << ": " << r.name;
            EXPECT_EQ(hatch.numLoops(), 1) << r.name;
        }
        // Closes the line opened for write above.
        held.close();
    }
}

TEST(HatchEvaluation, RefusesWhatCannotBeDrawn)
{
    const HatchLoop square = polylineLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // This square overlaps the first one only partly (5..10 on each axis). It is neither disjoint
    // nor nested, so evaluation must fail.
    const HatchLoop crossing = polylineLoop({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    // The vertices are visited in an order that makes two sides cross each other.
    const HatchLoop bowTie = polylineLoop({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    struct Case {
        const char* name;
        std::unique_ptr<Hatch> hatch;
        S status;
    };
    std::vector<Case> cases;
    cases.push_back({"square", hatchOf({square}), S::eOk});
    cases.push_back({"no loops", hatchOf({}), S::eHatchEvaluationFailed});
    cases.push_back({"loops crossing", hatchOf({square, crossing}), S::eHatchEvaluationFailed});
    cases.push_back({"loop crossing itself", hatchOf({bowTie}), S::eHatchEvaluationFailed});
    auto noPattern = std::make_unique<Hatch>();
    // No pattern is ever set on this hatch; the loop is appended and its status is not checked.
    noPattern->appendLoop(square);
    cases.push_back({"no pattern", std::move(noPattern), S::eHatchEvaluationFailed});
    // A 10 000 × 10 000 square at pattern scale 0.001 would need far too many pattern lines, so
    // evaluation is refused.
    auto dense = hatchOf({polylineLoop({{0, 0}, {1e4, 0}, {1e4, 1e4}, {0, 1e4}})});
    dense->setPatternScale(1e-3);
    cases.push_back({"pattern too dense", std::move(dense), S::eHatchEvaluationFailed});
    auto solid = hatchOf({polylineLoop({{0, 0}, {1e4, 0}, {1e4, 1e4}, {0, 1e4}})});
    // The solid fill draws no pattern lines, so the same tiny scale is accepted.
    solid->setPattern(HatchPatternType::Predefined, kSolidPatternName);
    solid->setPatternScale(1e-3);
    cases.push_back({"solid at any scale", std::move(solid), S::eOk});
    for (const Case& c : cases) {
        EXPECT_EQ(c.hatch->evaluateHatch(), c.status) << c.name;
        double area = -1;
        if (c.status == S::eOk) {
            EXPECT_EQ(c.hatch->getArea(area), S::eOk) << c.name;
        }
    }
    double area = -1;
    // A failed evaluation must not write to the out parameter, so the sentinel −1 survives.
    EXPECT_EQ(hatchOf({square, crossing})->getArea(area), S::eHatchEvaluationFailed);
    EXPECT_EQ(area, -1) << "refused: the out value is left alone";
}

TEST(HatchPattern, NamesKindsAndValues)
{
    Hatch hatch;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Lookup ignores case, but the stored name takes the table's spelling.
    EXPECT_EQ(hatch.setPattern(HatchPatternType::Predefined, "ansi31"), S::eOk);
    EXPECT_EQ(hatch.patternName(), "ANSI31") << "kept as the table spells it";
    EXPECT_EQ(hatch.setPattern(HatchPatternType::Predefined, "NO-SUCH"), S::eInvalidInput);
    EXPECT_EQ(hatch.setPattern(HatchPatternType::Predefined, ""), S::eInvalidInput);
    EXPECT_EQ(hatch.patternName(), "ANSI31") << "a refused name changes nothing";
    EXPECT_FALSE(hatch.isSolidFill());
    EXPECT_EQ(hatch.setPattern(HatchPatternType::Predefined, "solid"), S::eOk);
    EXPECT_TRUE(hatch.isSolidFill());
    EXPECT_TRUE(hatch.patternLines().empty());

    // A user-defined pattern ignores the name argument, and the hatch reports kUserPatternName
    // instead.
    EXPECT_EQ(hatch.setPattern(HatchPatternType::UserDefined, ""), S::eOk);
    EXPECT_EQ(hatch.patternName(), kUserPatternName);
    hatch.setPatternSpace(2.5);
    hatch.setPatternDouble(true);
    hatch.setPatternScale(10); // no effect on user-defined lines
    // Spacing 2.5 with the double flag set gives two lines a right angle apart, the second offset
    // by the spacing.
    const std::vector<PatternLine> user = hatch.patternLines();
    ASSERT_EQ(user.size(), 2u);
    EXPECT_EQ(user[1].offset.y, 2.5);
    EXPECT_NEAR(user[1].angle - user[0].angle, kPi / 2, 1e-15);

    // A NaN in a line definition is out of range, and an empty line list is invalid input.
    EXPECT_EQ(hatch.setCustomPattern("MINE", {{0.0, {}, {0, 1}, {1, nan}}}), S::eGeometryOutOfRange);
    EXPECT_EQ(hatch.setCustomPattern("MINE", {}), S::eInvalidInput);
    EXPECT_EQ(hatch.setCustomPattern("MINE", {{0.0, {}, {0, 1}, {1, -1}}}), S::eOk);
    EXPECT_EQ(hatch.patternType(), HatchPatternType::Custom);
    // A custom pattern can be set only through setCustomPattern, not by name.
    EXPECT_EQ(hatch.setPattern(HatchPatternType::Custom, "MINE"), S::eInvalidInput);

    // A zero or negative scale counts as invalid input, but a non-finite scale is out of range.
    // Either way the scale of 10 set earlier stays.
    for (const double bad : {0.0, -1.0})
        EXPECT_EQ(hatch.setPatternScale(bad), S::eInvalidInput) << bad;
    for (const double bad : {nan, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(hatch.setPatternScale(bad), S::eGeometryOutOfRange) << bad;
    EXPECT_EQ(hatch.patternScale(), 10);
    EXPECT_EQ(hatch.setPatternAngle(nan), S::eGeometryOutOfRange);
    EXPECT_EQ(hatch.setElevation(nan), S::eGeometryOutOfRange);
    EXPECT_EQ(hatch.setHatchStyle(static_cast<HatchStyle>(7)), S::eInvalidInput);
    // A NaN vertex or a one-vertex polyline is refused, so no loop is ever added.
    EXPECT_EQ(hatch.appendLoop(polylineLoop({{0, 0}, {1, nan}, {1, 1}})), S::eGeometryOutOfRange);
    EXPECT_EQ(hatch.appendLoop(polylineLoop({{0, 0}})), S::eInvalidInput);
    EXPECT_EQ(hatch.numLoops(), 0);

    // Every predefined pattern but the fill draws lines.
    for (const std::string& name : predefinedPatternNames())
        EXPECT_EQ(predefinedPattern(name)->lines.empty(), name == kSolidPatternName) << name;
}

TEST(HatchPattern, PiecesLieInTheFilledPart)
{
    for (const Placement& at : kPlacements) {
        const AreaDrawing d(at);
        for (const std::string& name : predefinedPatternNames()) {
            // A 40 × 40 square with a hole of radius 10 in its middle.
            auto hatch = hatchOf({polylineLoop({d.q(0, 0), d.q(40, 0), d.q(40, 40), d.q(0, 40)}),
                                  edgeLoop({Arc2d::circle(d.q(20, 20), 10)})});
            ASSERT_EQ(hatch->setPattern(HatchPatternType::Predefined, name), S::eOk);
            hatch->setPatternAngle(0.3);
            std::vector<PatternPiece> pieces;
            ASSERT_EQ(hatch->getPatternPieces(pieces), S::eOk) << name;
            EXPECT_EQ(pieces.empty(), hatch->isSolidFill()) << name;
            const double slack = 1e-6;
            for (const PatternPiece& piece : pieces) {
                // Checking the midpoint as well catches a piece whose two ends lie outside the
                // hole while the piece itself crosses it.
                for (const Point2d& p : {piece.start, piece.end, midpoint(piece.start, piece.end)}) {
                    const double x = p.x - at.x, y = p.y - at.y;
                    EXPECT_TRUE(x > -slack && x < 40 + slack && y > -slack && y < 40 + slack) << name << " " << at.name;
                    EXPECT_GE(distance(p, d.q(20, 20)), 10 - slack) << name << " " << at.name;
                }
            }
        }
    }
}

TEST(HatchTransform, AreaPatternAndExtentsFollow)
{
    for (const Placement& at : kPlacements) {
        const AreaDrawing d(at);
        auto hatch = hatchOf({polylineLoop({d.q(0, 0), d.q(4, 0), d.q(4, 4), d.q(0, 4)}, {0, 1}),
                              edgeLoop({Arc2d::circle(d.q(2, 2), 1)})});
        const double before = areaOf(*hatch);
        // The product applies the scaling by 2 first, then the quarter turn, then the shift by
        // (10, −5). Only the scaling changes the area, by 2² = 4.
        const Matrix3d move = Matrix3d::translation({10, -5, 0}) *
                              Matrix3d::rotation(kPi / 2, Vector3d::zAxis(), d.p(0, 0)) *
                              Matrix3d::scaling(2.0, d.p(0, 0));
        ASSERT_EQ(hatch->transformBy(move), S::eOk);
        EXPECT_NEAR(areaOf(*hatch), 4 * before, 1e-9 * before) << at.name;
        EXPECT_NEAR(hatch->patternScale(), 2.0, 1e-12);
        EXPECT_NEAR(hatch->patternAngle(), kPi / 2, 1e-12);
        Extents3d box;
        ASSERT_EQ(hatch->getGeomExtents(box), S::eOk);
        // The square of 8 turned a quarter about its corner, the half circle (radius 4) now above it.
        EXPECT_NEAR(box.min.x - at.x, 10 - 8, 1e-8) << at.name;
        EXPECT_NEAR(box.max.x - at.x, 10, 1e-8) << at.name;
        EXPECT_NEAR(box.min.y - at.y, -5, 1e-8) << at.name;
        EXPECT_NEAR(box.max.y - at.y, -5 + 8 + 4, 1e-8) << at.name;

        // A mirror reverses orientation, but the area must stay positive and unchanged.
        EXPECT_EQ(hatch->transformBy(Matrix3d::mirroring(d.p(0, 0), Vector3d::xAxis())), S::eOk);
        EXPECT_NEAR(areaOf(*hatch), 4 * before, 1e-9 * before) << at.name << ": mirrored";
        // Setting only the x scale to 2 makes the transform non-uniform, which must be refused
        // without altering the hatch.
        Matrix3d stretch = Matrix3d::scaling(1.0, d.p(0, 0));
        stretch(0, 0) = 2.0;
        EXPECT_EQ(hatch->transformBy(stretch), S::eCannotScaleNonUniformly);
        EXPECT_NEAR(areaOf(*hatch), 4 * before, 1e-9 * before) << "refused: unchanged";
    }
}

TEST(HatchExplode, PatternLinesOrTheBoundaryOfAFill)
{
    const AreaDrawing d(kPlacements[1]);
    auto hatch = hatchOf(
        {polylineLoop({d.q(0, 0), d.q(10, 0), d.q(10, 10), d.q(0, 10)}), edgeLoop({Arc2d::circle(d.q(5, 5), 2)})});
    hatch->setColorIndex(3);
    std::vector<PatternPiece> lines;
    ASSERT_EQ(hatch->getPatternPieces(lines), S::eOk);
    std::vector<std::unique_ptr<Entity>> pieces;
    // With a line pattern, explode yields exactly one Line per pattern piece, each taking the
    // hatch's colour index.
    ASSERT_EQ(hatch->explode(pieces), S::eOk);
    ASSERT_EQ(pieces.size(), lines.size());
    for (const auto& piece : pieces) {
        EXPECT_NE(dynamic_cast<Line*>(piece.get()), nullptr);
        EXPECT_EQ(piece->colorIndex(), 3);
    }

    hatch->setPattern(HatchPatternType::Predefined, kSolidPatternName);
    pieces.clear();
    // A solid fill explodes into its boundary instead, one entity per loop in loop order: the
    // polyline loop gives a closed four-vertex polyline, and the circle gives a Circle.
    ASSERT_EQ(hatch->explode(pieces), S::eOk);
    ASSERT_EQ(pieces.size(), 2u);
    const auto* outline = dynamic_cast<LightweightPolyline*>(pieces[0].get());
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->isClosed());
    EXPECT_EQ(outline->numVerts(), 4);
    EXPECT_NE(dynamic_cast<Circle*>(pieces[1].get()), nullptr);

    auto dots = hatchOf({polylineLoop({d.q(0, 0), d.q(10, 0), d.q(10, 10), d.q(0, 10)})});
    // The dot pattern's pieces explode to point entities rather than lines.
    dots->setPattern(HatchPatternType::Predefined, "DOTS");
    pieces.clear();
    ASSERT_EQ(dots->explode(pieces), S::eOk);
    ASSERT_FALSE(pieces.empty());
    EXPECT_NE(dynamic_cast<PointEntity*>(pieces[0].get()), nullptr);
}

// The boundary as entities, made into a hatch again, covers the same area: arcs keep their sense over the same
// points (a clockwise edge becomes a counter-clockwise arc from its end to its start), ellipses too.
TEST(HatchBoundary, EntitiesAndBackKeepTheArea)
{
    for (const Placement& at : kPlacements) {
        AreaDrawing d(at);
        // The loops cover these boundary kinds: a polyline with mixed bulges, a square with a
        // clockwise arc side, a whole ellipse swept clockwise, and a half ellipse closed by a
        // segment.
        const std::vector<HatchLoop> loops{
            polylineLoop({d.q(0, 0), d.q(10, 0), d.q(10, 10), d.q(0, 10)}, {0.3, 0, -0.4}),
            edgeLoop({Linear2d::segment(d.q(2, 2), d.q(4, 2)), Arc2d{d.q(4, 3), 1, -kPi / 2, -kPi},
                      Linear2d::segment(d.q(4, 4), d.q(2, 4)), Linear2d::segment(d.q(2, 4), d.q(2, 2))}),
            edgeLoop({Ellipse2d{d.q(7, 6.5), {0, 1.5}, -2.0 / 3.0, 0.2, -kTwoPi}}),
            edgeLoop({Ellipse2d{d.q(7, 3), {1, 0}, 1.5, 0, kPi}, Linear2d::segment(d.q(6, 3), d.q(8, 3))}),
        };
        for (std::size_t k = 0; k < loops.size(); ++k) {
            std::vector<HatchLoop> one{loops[k]};
            // Every loop after the first is tested as an island inside the outer square, so the
            // outer loop comes first.
            if (k > 0)
                one.insert(one.begin(), loops[0]);
            auto hatch = hatchOf(one);
            std::vector<ObjectId> ids;
            // The entities produced are moved into the drawing, and their ids feed a fresh loop.
            for (std::unique_ptr<Entity>& entity : hatch->boundaryEntities())
                ids.push_back(d.add(std::move(entity)));
            Hatch again;
            ASSERT_EQ(again.appendLoop(kLoopDefault, ids, d.db), S::eOk) << at.name << " loop " << k;
            EXPECT_NEAR(areaOf(again), areaOf(*hatch), 1e-9 * areaOf(*hatch)) << at.name << " loop " << k;
        }
    }
}

TEST(HatchCopy, IsNotAssociative)
{
    AreaDrawing d(kPlacements[0]);
    const ObjectId square = d.rectangle(0, 0, 2, 2);
    Hatch hatch;
    hatch.setAssociative(true);
    ASSERT_EQ(hatch.appendLoop(kLoopExternal, {square}, d.db), S::eOk);
    EXPECT_EQ(hatch.associatedObjectIds(), std::vector<ObjectId>{square});
    // The copy drops associativity and its ids but keeps the 2 × 2 area.
    const std::unique_ptr<Entity> copy = hatch.clone();
    const auto& copied = static_cast<const Hatch&>(*copy);
    EXPECT_FALSE(copied.isAssociative());
    EXPECT_TRUE(copied.associatedObjectIds().empty());
    EXPECT_NEAR(areaOf(copied), 4, 1e-12);
    // Turning associativity off also empties the recorded ids.
    hatch.setAssociative(false);
    EXPECT_TRUE(hatch.associatedObjectIds().empty());
}

} // namespace
} // namespace host
