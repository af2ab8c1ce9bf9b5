#include "host/entities/Region.h"

#include "AreaCases.h"

#include "host/geometry/exact/LoopArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace host {
namespace {

using namespace testing;
using S = ErrorStatus;

// The regions built from curves of the drawing, each curve opened for read while the regions are built.
std::vector<std::unique_ptr<Region>> regionsOf(Database& db, const std::vector<ObjectId>& ids)
{
    std::vector<ObjectPtr<Curve>> open(ids.size());
    std::vector<const Curve*> curves;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        EXPECT_EQ(db.openObject(open[k], ids[k], OpenMode::Read), S::eOk);
        curves.push_back(open[k].get());
    }
    std::vector<std::unique_ptr<Region>> regions;
    EXPECT_EQ(Region::createFromCurves(curves, regions), S::eOk);
    return regions;
}

// Closed loops of curves in any order and direction, each a region in the order of the earliest curve it uses;
// curves that close nothing, curves off the level plane and loops at mixed elevations are left out.
TEST(RegionFromCurves, LoopsInAnyOrderAndDirection)
{
    for (const Placement& at : kPlacements) {
        AreaDrawing d(at);
        const ObjectId open = d.line(20, 20, 25, 25);
        const ObjectId side1 = d.line(4, 2, 0, 2), end1 = d.arc(0, 1, 1, kPi / 2, 3 * kPi / 2);
        const ObjectId disc = d.circle(10, 10, 2);
        const ObjectId end2 = d.arc(4, 1, 1, -kPi / 2, kPi / 2), side2 = d.line(0, 0, 4, 0);
        const ObjectId rounded = d.polyline({{0, 5}, {4, 5}, {4, 9}}, {0, 0, 1}, true); // the last edge bulges
        const ObjectId raised = d.circle(30, 30, 1, 5.0);
        const ObjectId mixed1 = d.line(40, 0, 41, 0), mixed2 = d.arc(40.5, 0, 0.5, 0, kPi, 1.0);
        const auto regions = regionsOf(d.db, {open, side1, end1, disc, end2, side2, rounded, raised, mixed1, mixed2});
        ASSERT_EQ(regions.size(), 4u) << at.name;
        EXPECT_NEAR(areaOf(*regions[0]), 8 + kPi, kAreaAccuracy * 20) << at.name;
        EXPECT_NEAR(areaOf(*regions[1]), 4 * kPi, kAreaAccuracy * 20) << at.name;
        // A triangle (0,5) (4,5) (4,9) whose closing edge from (4,9) to (0,5) is a half circle outwards.
        EXPECT_NEAR(areaOf(*regions[2]), 8 + kPi * 8 / 2, kAreaAccuracy * 30) << at.name;
        EXPECT_NEAR(areaOf(*regions[3]), kPi, kAreaAccuracy * 10) << at.name;
        EXPECT_EQ(regions[3]->elevation(), 5.0);
        std::vector<std::unique_ptr<Region>> none;
        EXPECT_EQ(Region::createFromCurves({nullptr}, none), S::eNullEntityPointer);
    }
}

// Booleans chained on entities against exact areas: the exact form is kept between them, shared by copies, and the
// result is accepted again as input.
TEST(RegionBoolean, ChainedAgainstClosedForms)
{
    for (const Placement& at : kPlacements) {
        AreaDrawing d(at);
        auto regions =
            regionsOf(d.db, {d.circle(0, 0, 1), d.circle(1, 0, 1), d.circle(2, 0, 1), d.rectangle(-1, 0, 3, 1)});
        ASSERT_EQ(regions.size(), 4u);
        Region& r = *regions[0];
        ASSERT_EQ(r.booleanOperation(RegionOperation::Unite, *regions[1]), S::eOk);
        EXPECT_TRUE(regions[1]->isNull()); // used up
        const Region kept = r;             // shares the exact form
        ASSERT_EQ(r.booleanOperation(RegionOperation::Subtract, *regions[2]), S::eOk);
        ASSERT_EQ(r.booleanOperation(RegionOperation::Intersect, *regions[3]), S::eOk);
        const double expected = (2 * kPi - 2 * lensArea(1, 1, 1)) / 2;
        EXPECT_NEAR(areaOf(r), expected, booleanAccuracy(at) * 10) << at.name;
        EXPECT_NEAR(areaOf(kept), 2 * kPi - lensArea(1, 1, 1), booleanAccuracy(at) * 10) << at.name;
        EXPECT_EQ(r.numFaces(), 1);
        // Its loops as doubles go in again and give the same area.
        Region again;
        ASSERT_EQ(again.setShape(r.shape()), S::eOk);
        EXPECT_NEAR(areaOf(again), expected, booleanAccuracy(at) * 10) << at.name;
    }
}

TEST(RegionBoolean, RefusalsLeaveBothUnchanged)
{
    AreaDrawing d(kPlacements[0]);
    auto regions = regionsOf(d.db, {d.circle(0, 0, 1), d.circle(1, 0, 1), d.circle(0, 0, 1, 2.0)});
    ASSERT_EQ(regions.size(), 3u);
    Region& a = *regions[0];
    EXPECT_EQ(a.booleanOperation(RegionOperation::Unite, a), S::eInvalidInput);
    EXPECT_EQ(a.booleanOperation(RegionOperation::Unite, *regions[2]), S::eNotApplicable); // another plane
    EXPECT_NEAR(areaOf(a), kPi, 1e-14);
    EXPECT_NEAR(areaOf(*regions[2]), kPi, 1e-14);
    Region bowTie;
    exact::Shape crossing{{exact::Face{exact::Loop{{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}}, {}}}};
    EXPECT_EQ(bowTie.setShape(crossing), S::eInvalidInput);
    EXPECT_TRUE(bowTie.isNull());
    // A disc less the square it is inscribed in leaves nothing: no sliver of the exact form stays to be drawn.
    auto inscribed = regionsOf(d.db, {d.circle(10, 10, 1), d.rectangle(9, 9, 11, 11)});
    ASSERT_EQ(inscribed.size(), 2u);
    ASSERT_EQ(inscribed[0]->booleanOperation(RegionOperation::Subtract, *inscribed[1]), S::eOk);
    EXPECT_TRUE(inscribed[0]->isNull());
    EXPECT_EQ(inscribed[0]->numFaces(), 0);
    // A database-resident region changes only while open for write.
    const ObjectId id = d.add(std::move(regions[0]));
    ObjectPtr<Region> read;
    ASSERT_EQ(d.db.openObject(read, id, OpenMode::Read), S::eOk);
    EXPECT_EQ(read->booleanOperation(RegionOperation::Unite, *regions[1]), S::eNotOpenForWrite);
    EXPECT_FALSE(regions[1]->isNull());
}

// Explode gives each loop's edges: lines, arcs, and a circle for a loop that is one; the boundary made into regions
// again gives the same area. Moves keep the area; a mirror keeps it too, with outer loops counter-clockwise again.
TEST(RegionEntity, ExplodeExtentsAndTransforms)
{
    for (const Placement& at : kPlacements) {
        AreaDrawing d(at);
        auto regions = regionsOf(d.db, {d.rectangle(0, 0, 4, 4), d.circle(2, 2, 1)});
        ASSERT_EQ(regions.size(), 2u);
        Region& r = *regions[0];
        ASSERT_EQ(r.booleanOperation(RegionOperation::Subtract, *regions[1]), S::eOk);
        std::vector<std::unique_ptr<Entity>> pieces;
        ASSERT_EQ(r.explode(pieces), S::eOk);
        ASSERT_EQ(pieces.size(), 5u) << at.name;
        double perimeter = 0;
        ASSERT_EQ(r.getPerimeter(perimeter), S::eOk);
        EXPECT_NEAR(perimeter, 16 + 2 * kPi, booleanAccuracy(at) * 16);
        EXPECT_EQ(std::string(pieces[4]->typeName()), "CIRCLE");
        std::vector<ObjectId> ids;
        for (auto& piece : pieces)
            ids.push_back(d.add(std::move(piece)));
        auto rebuilt = regionsOf(d.db, ids);
        ASSERT_EQ(rebuilt.size(), 2u);
        ASSERT_EQ(rebuilt[0]->booleanOperation(RegionOperation::Subtract, *rebuilt[1]), S::eOk);
        EXPECT_NEAR(areaOf(*rebuilt[0]), 16 - kPi, booleanAccuracy(at) * 16);

        Extents3d box;
        ASSERT_EQ(r.getGeomExtents(box), S::eOk);
        EXPECT_LT(distance(box.min, d.p(0, 0)), 1e-9);
        EXPECT_LT(distance(box.max, d.p(4, 4)), 1e-9);
        ASSERT_EQ(r.transformBy(Matrix3d::translation({10, -5, 2})), S::eOk);
        EXPECT_NEAR(areaOf(r), 16 - kPi, booleanAccuracy(at) * 16);
        EXPECT_EQ(r.elevation(), 2.0);
        ASSERT_EQ(r.transformBy(Matrix3d::mirroring(d.p(0, 0), {0, 1, 0})), S::eOk);
        EXPECT_NEAR(areaOf(r), 16 - kPi, booleanAccuracy(at) * 16);
        for (const exact::Face& face : r.shape().faces)
            EXPECT_GT(exact::signedArea(face.outer), 0.0);
        Matrix3d stretch;
        stretch(0, 0) = 2.0;
        EXPECT_EQ(r.transformBy(stretch), S::eCannotScaleNonUniformly);
    }
}

} // namespace
} // namespace host
