#include "host/geometry/InsideGrid.h"

#include "GeometryCases.h"

#include "host/geometry/Composite2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace host {
namespace {

using testing::CurveGenerator;
using testing::kPlacements;
using testing::make;
using testing::ringOf;
using testing::windingNumber;

// Inside by the parity of the winding number of the densely walked outline (ringOf): the ground truth of the tests
// below, independent of rays and of the grid; parity gives a figure crossing itself the inside parity counts.
bool insideByWinding(const std::vector<Point2d>& ring, const Point2d& p) { return windingNumber(ring, p) % 2 != 0; }

struct GridCase {
    const char* name;
    Composite2d (*boundary)(Vector2d at);
};

Composite2d wavyOutline(Vector2d at)
{
    std::vector<Point2d> v;
    std::vector<double> b;
    for (int i = 0; i < 200; ++i) {
        const double a = kTwoPi * i / 200;
        const double r = 100.0 * (0.8 + 0.12 * std::sin(7 * a));
        v.push_back({r * std::cos(a), r * std::sin(a)});
        b.push_back(i % 3 == 0 ? 0.2 : 0.0);
    }
    return make(v, b, true, at);
}
// A notched square with an arc bitten out of its bottom edge (concave).
Composite2d notchedSquare(Vector2d at)
{
    return make({{-100, -100}, {-20, -100}, {20, -100}, {100, -100}, {100, 100}, {0, 0}, {-100, 100}},
                {0, -1.0, 0, 0, 0, 0, 0}, true, at);
}
// A figure eight: two loops crossing at the origin, each inside by parity; its long edges in short steps, so that
// some cells lie clear of every segment's box.
Composite2d figureEight(Vector2d at)
{
    const Point2d corners[] = {{-100, -60}, {100, 60}, {100, -60}, {-100, 60}};
    std::vector<Point2d> v;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 20; ++k)
            v.push_back(corners[i] + (corners[(i + 1) % 4] - corners[i]) * (k / 20.0));
    return make(v, {}, true, at);
}

const GridCase kCases[] = {
    {"wavy outline", wavyOutline}, {"notched square", notchedSquare}, {"figure eight", figureEight}};

bool insideByGridOrNothing(const InsideGrid& grid, const Point2d& p, std::optional<bool>& answer)
{
    Extents2d at;
    at.add(p);
    answer = grid.sideOf(at);
    return answer.has_value();
}

// Every answer the grid gives for a point agrees with the winding number; it answers for most points away from
// the outline, and for points beyond the outline's box.
TEST(InsideGrid, PointAnswersAgreeWithTheWindingNumber)
{
    for (const auto& place : kPlacements) {
        for (const GridCase& c : kCases) {
            const Composite2d boundary = c.boundary(place.offset);
            const std::vector<Point2d> ring = ringOf(boundary);
            // The grid's cells are judged by the ground truth here: what is tested is which cells it answers for.
            const InsideGrid grid(boundary.segments(), [&](const Point2d& p) { return insideByWinding(ring, p); });
            CurveGenerator gen(5, place.offset);
            int answered = 0;
            for (int i = 0; i < 2000; ++i) {
                const Point2d p = Point2d(gen.uniform(-130, 130), gen.uniform(-130, 130)) + place.offset;
                std::optional<bool> answer;
                if (!insideByGridOrNothing(grid, p, answer))
                    continue;
                ++answered;
                ASSERT_EQ(*answer, insideByWinding(ring, p)) << place.name << ", " << c.name << " at " << i;
            }
            EXPECT_GT(answered, 1000) << place.name << ", " << c.name;
            std::optional<bool> far;
            EXPECT_TRUE(insideByGridOrNothing(grid, Point2d(500, -500) + place.offset, far));
            EXPECT_EQ(far, false);
        }
    }
}

// A box is answered only when no point of the outline lies in it, and then every point of it is on that side.
TEST(InsideGrid, BoxAnswersMeanTheBoxMissesTheOutline)
{
    for (const auto& place : kPlacements) {
        for (const GridCase& c : kCases) {
            const Composite2d boundary = c.boundary(place.offset);
            const std::vector<Point2d> ring = ringOf(boundary);
            const InsideGrid grid(boundary.segments(), [&](const Point2d& p) { return insideByWinding(ring, p); });
            CurveGenerator gen(9, place.offset);
            int inside = 0, outside = 0;
            for (int i = 0; i < 1000; ++i) {
                const Point2d corner = Point2d(gen.uniform(-130, 130), gen.uniform(-130, 130)) + place.offset;
                Extents2d box;
                box.add(corner);
                box.add(corner + Vector2d(gen.uniform(0, 40), gen.uniform(0, 40)));
                const std::optional<bool> answer = grid.sideOf(box);
                if (!answer)
                    continue;
                (*answer ? inside : outside) += 1;
                for (const Point2d& q : ring)
                    ASSERT_FALSE(q.x >= box.min.x && q.x <= box.max.x && q.y >= box.min.y && q.y <= box.max.y)
                        << place.name << ", " << c.name << " box " << i;
                for (const Point2d& q :
                     {box.min, box.max, Point2d(box.min.x, box.max.y), Point2d(box.max.x, box.min.y)})
                    ASSERT_EQ(insideByWinding(ring, q), *answer) << place.name << ", " << c.name << " box " << i;
            }
            EXPECT_GT(inside, 0) << place.name << ", " << c.name;
            EXPECT_GT(outside, 0) << place.name << ", " << c.name;
        }
    }
}

// Hostile boxes and curves: no answer that cannot be sure, no overflow far beyond the grid.
TEST(InsideGrid, HostileBoxesAndCurvesGiveNoAnswerOrOutside)
{
    const Composite2d boundary = notchedSquare({});
    const std::vector<Point2d> ring = ringOf(boundary);
    const InsideGrid grid(boundary.segments(), [&](const Point2d& p) { return insideByWinding(ring, p); });
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto boxOf = [](Point2d a, Point2d b) {
        Extents2d e;
        e.add(a);
        e.add(b);
        return e;
    };
    EXPECT_EQ(grid.sideOf(boxOf({1e300, 1e300}, {1e300, 1e300})), false);
    EXPECT_EQ(grid.sideOf(boxOf({-1e300, -1e300}, {1e300, 1e300})), std::nullopt) << "covers the outline";
    EXPECT_EQ(grid.sideOf(Extents2d{{nan, 0}, {1, 1}}), std::nullopt);
    EXPECT_EQ(grid.sideOf(Extents2d{{0, 0}, {kInfinity, 1}}), std::nullopt);
    EXPECT_EQ(grid.sideOf(Extents2d()), std::nullopt) << "empty";

    int judged = 0;
    const auto count = [&](const Point2d&) { return ++judged, true; };
    const InsideGrid withRay({Linear2d::segment({0, 0}, {1, 0}), Linear2d::ray({0, 0}, {0, 1})}, count);
    const InsideGrid withNothing({}, count);
    for (const InsideGrid* g : {&withRay, &withNothing})
        EXPECT_EQ(g->sideOf(boxOf({0.5, 0.5}, {0.5, 0.5})), std::nullopt);
    EXPECT_EQ(judged, 0);
}

} // namespace
} // namespace host
