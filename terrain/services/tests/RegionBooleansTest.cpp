/*
 * Tests the region services by building figures whose areas are known in closed form and comparing
 * each result's area against them, once at each place in kPlaces. Figures offsets every coordinate
 * by the place, so the same shapes are checked near the origin and far from it, with a looser
 * relative tolerance away from it. A successful call must append exactly one region to model space
 * and hand back its id. A failed call gives 0, appends nothing and leaves the id null.
 */
#include "terrain/services/RegionBooleans.h"

#include "host/entities/Region.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>
#include <functional>
#include <vector>

namespace terrain {
namespace {

using testing::Drawing;
using testing::idList;
using testing::kPlaces;

constexpr double kPi = 3.14159265358979323846;

// Booleans round their result's vertices once: relative accuracy 1e-12 at the origin, and at survey coordinates
// the rounding of about 5e-10 per vertex on figures of a few units.
double accuracy(const Point3& place) { return place.x == 0.0 ? 1e-12 : 1e-8; }

// The lens two unit circles a unit apart have in common.
const double kUnitLens = 2 * kPi / 3 - std::sqrt(3.0) / 2;

// Gives -1 when the id does not open as a region; no real area can match that value.
double regionArea(Drawing& d, EntityId id)
{
    host::ObjectPtr<host::Region> region;
    EXPECT_EQ(d.db.openObject(region, id, host::OpenMode::Read), host::ErrorStatus::eOk);
    double area = -1;
    if (region)
        region->getArea(area);
    return area;
}

// Figures at a place; each service's result against its area in closed form.
struct Figures {
    Drawing& d;
    // The place every figure is offset by.
    Point3 o;
    host::Point3d at(double x, double y) const { return {o.x + x, o.y + y, 0}; }
    host::Point2d q(double x, double y) const { return {o.x + x, o.y + y}; }
    EntityId disc(double x, double y, double r) const { return d.circle(at(x, y), r); }
    EntityId square(double x0, double y0, double x1, double y1) const
    {
        // The corners run counterclockwise from (x0, y0), and the polyline is closed.
        return d.lw({q(x0, y0), q(x1, y0), q(x1, y1), q(x0, y1)}, {}, true);
    }
};

TEST(RegionBooleans, ResultsInClosedForm)
{
    for (const Point3& place : kPlaces) {
        Drawing d;
        const Figures f{d, place};
        const EntityId outer = f.square(0, 0, 10, 10);
        const EntityId hole1 = f.disc(3, 3, 1), hole2 = f.disc(7, 7, 2);
        // A stadium of two lines and two half circles, given in scrambled order and directions.
        const EntityId side1 = d.line(f.at(4, 2), f.at(0, 2)), side2 = d.line(f.at(0, 0), f.at(4, 0));
        // Unit arcs centred at (0, 1) and (4, 1) join the lines y = 0 and y = 2, which run from x
        // = 0 to x = 4, into a stadium. Its area is the 4 by 2 rectangle plus one unit circle: 8 +
        // π.
        const EntityId end1 = d.arc(f.at(0, 1), 1, kPi / 2, 3 * kPi / 2),
                       end2 = d.arc(f.at(4, 1), 1, -kPi / 2, kPi / 2);
        // The discs at 20 and 21 overlap in one lens, and the strip from y = 0 to y = 5 keeps the
        // upper half of their union. The disc at 22 cuts one more lens from B's disc and only
        // touches A's, so it removes half a lens from the kept half.
        const EntityId discA = f.disc(20, 0, 1), discB = f.disc(21, 0, 1), strip = f.square(19, 0, 23, 5);
        const EntityId cutter = f.disc(22, 0, 1);
        // A 10 by 10 square region that the clip case takes as its input.
        const EntityId region = [&] {
            EntityId r;
            EXPECT_EQ(regionWithHoles(idList({outer}), r), 1);
            return r;
        }();
        struct Case {
            const char* name;
            std::function<int(EntityId&)> run;
            double area;
        };
        const Case cases[] = {
            {"one closed curve", [&](EntityId& id) { return regionWithHoles(idList({hole2}), id); }, 4 * kPi},
            {"square less two discs",
             [&](EntityId& id) {
                 // The result is the square's 100 less π for the unit hole and 4π for the radius-2
                 // hole: 100 - 5π.
                 return regionWithHoles(idList({outer, hole2, hole1}), id);
             },
             100 - 5 * kPi},
            {"outer curve first",
             [&](EntityId& id) {
                 return regionMinusCurves(outer, idList({hole1, hole2}), id);
             },
             100 - 5 * kPi},
            {"pieces in any order",
             [&](EntityId& id) {
                 return regionWithHoles(idList({side1, end2, side2, end1}), id);
             },
             8 + kPi},
            {"region clipped by a disc inside it", [&](EntityId& id) { return regionClipByCurve(region, hole1, id); },
             kPi},
            {"(A u A') n B without C",
             [&](EntityId& id) {
                 return regionCombine(idList({discA, discB}), idList({strip}), IdArray(), id);
             },
             (2 * kPi - kUnitLens) / 2},
            {"(A u A') n B - C",
             [&](EntityId& id) {
                 return regionCombine(idList({discA, discB}), idList({strip}), idList({cutter}), id);
             },
             (2 * kPi - kUnitLens - kUnitLens) / 2},
        };
        for (const Case& c : cases) {
            EntityId id;
            // Model space must grow by exactly one entity per successful call.
            const std::size_t before = d.modelSpace().size();
            ASSERT_EQ(d.closed(c.run(id)), 1) << c.name;
            EXPECT_EQ(d.modelSpace().size(), before + 1) << c.name;
            // The tolerance is relative to the expected area, scaled by the accuracy for the
            // place.
            EXPECT_NEAR(regionArea(d, id), c.area, accuracy(place) * c.area) << c.name << " at x " << place.x;
        }
    }
}

// What gives no region appends nothing and leaves the id null: the edge cases, and the failures that used to be
// reported as success (an empty result appended as a region).
TEST(RegionBooleans, NothingToAppend)
{
    Drawing d;
    const Figures f{d, {}};
    const EntityId disc = f.disc(0, 0, 1), far = f.disc(10, 0, 1), open = d.line({0, 0, 0}, {5, 5, 0});
    const EntityId square = f.square(-1, -1, 1, 1);
    EntityId region;
    // The square region is made before model space is counted, so it does not count against the
    // check at the end.
    ASSERT_EQ(regionWithHoles(idList({square}), region), 1);
    const std::size_t before = d.modelSpace().size();
    struct Case {
        const char* name;
        std::function<int(EntityId&)> run;
    };
    const Case cases[] = {
        {"no closed curve", [&](EntityId& id) { return regionWithHoles(idList({open}), id); }},
        {"nothing given", [&](EntityId& id) { return regionWithHoles(IdArray(), id); }},
        {"ids that are no curves",
         [&](EntityId& id) {
             // Neither a null id nor a region is a curve the call can use.
             return regionWithHoles(idList({EntityId(), region}), id);
         }},
        {"the hole swallows the outline", [&](EntityId& id) { return regionMinusCurves(disc, idList({square}), id); }},
        {"clip by an open curve", [&](EntityId& id) { return regionClipByCurve(region, open, id); }},
        {"clip of what is no region", [&](EntityId& id) { return regionClipByCurve(disc, disc, id); }},
        {"clip that leaves nothing", [&](EntityId& id) { return regionClipByCurve(region, far, id); }},
        {"A empty, B and C with regions",
         [&](EntityId& id) { return regionCombine(IdArray(), idList({disc}), idList({square}), id); }},
        {"B closes nothing",
         [&](EntityId& id) { return regionCombine(idList({disc}), idList({open}), IdArray(), id); }},
        {"A and B apart", [&](EntityId& id) { return regionCombine(idList({disc}), idList({far}), IdArray(), id); }},
    };
    for (const Case& c : cases) {
        // The id starts out pointing at a real disc, so a null value after the call proves it was
        // cleared.
        EntityId id = disc;
        EXPECT_EQ(d.closed(c.run(id)), 0) << c.name;
        EXPECT_TRUE(id.isNull()) << c.name;
    }
    EXPECT_EQ(d.modelSpace().size(), before);
}

} // namespace
} // namespace terrain
