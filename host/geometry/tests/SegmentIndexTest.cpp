#include "host/geometry/SegmentIndex.h"

#include "host/geometry/Intersect2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace host {
namespace {

TEST(SegmentIndex, SegmentsWithoutAFiniteBoxAreKeptApart)
{
    // An R-tree may hold no box that is not finite (Boost's asserts on one; without assertions it holds it and
    // answers nothing sensible): a circle with a NaN centre and an arc whose box overflows go with the unbounded.
    const double nan = std::nan("");
    const std::vector<Curve2d> segments = {
        Linear2d::segment({0, 0}, {1, 0}), Arc2d::circle({nan, 0}, 1.0),      Linear2d::ray({0, 1}, {1, 0}),
        Arc2d::circle({1e308, 0}, 1e308),  Linear2d::segment({5, 5}, {6, 6}),
    };
    const SegmentIndex index(segments);
    EXPECT_EQ(index.unbounded(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(std::isfinite(index.bounds().min.x) && std::isfinite(index.bounds().max.y));
    std::vector<int> found;
    index.query(Extents2d{{-1, -1}, {10, 10}}, [&](int i) { found.push_back(i); });
    EXPECT_EQ(found.size(), 2u);
}

// A few segments are scanned as a list, many searched in a tree: either way a search finds every segment whose box
// meets the searched box or the straight piece's box along it, and none whose box stays clear of the piece's.
TEST(SegmentIndex, ListAndTreeFindTheSameSegments)
{
    for (int n : {1, 5, 32, 33, 200}) {
        for (const Vector2d at : {Vector2d(0, 0), Vector2d(3.5e6, 5e5)}) {
            // A wavy chain of lines and arcs along x.
            std::vector<Curve2d> segments;
            for (int i = 0; i < n; ++i) {
                const Point2d a = Point2d(i, (i % 3) * 0.7) + at, b = Point2d(i + 1, ((i + 1) % 3) * 0.7) + at;
                if (i % 4 == 3)
                    segments.push_back(Arc2d::circle(a + (b - a) * 0.5, 0.2));
                else
                    segments.push_back(Linear2d::segment(a, b));
            }
            const SegmentIndex index(segments);
            const double pad = indexPadding(index.bounds());
            const auto check = [&](const Extents2d& searched, const std::set<int>& found, const char* what) {
                for (size_t i = 0; i < segments.size(); ++i) {
                    const Extents2d box = extents(segments[i]);
                    const bool isFound = found.count(static_cast<int>(i)) > 0;
                    EXPECT_TRUE(isFound || !box.overlaps(searched)) << what << " n " << n << " misses " << i;
                    EXPECT_TRUE(!isFound || box.overlaps(searched, 2 * pad)) << what << " n " << n << " finds " << i;
                }
            };
            for (const Extents2d& box : {Extents2d{Point2d(0.5, 0.1) + at, Point2d(2.5, 0.3) + at},
                                         Extents2d{Point2d(n * 0.5, -1) + at, Point2d(n * 0.5 + 0.1, 2) + at}}) {
                std::set<int> found;
                index.query(box, [&](int i) { found.insert(i); });
                check(box, found, "box");
            }
            // A long slanted piece is searched as a segment; found ones must at least meet its box.
            const Point2d from = Point2d(-1, -1) + at, to = Point2d(n * 0.5, 0.5) + at;
            const Linear2d slanted = Linear2d::segment(from, to);
            std::set<int> found;
            index.query(slanted, [&](int i) { found.insert(i); });
            Extents2d box;
            box.add(from);
            box.add(to);
            for (int i : found)
                EXPECT_TRUE(extents(segments[static_cast<size_t>(i)]).overlaps(box, 2 * pad)) << "n " << n;
            for (size_t i = 0; i < segments.size(); ++i)
                EXPECT_TRUE(found.count(static_cast<int>(i)) > 0 || intersect(segments[i], Curve2d(slanted)).count == 0)
                    << "n " << n << " misses crossing " << i;
        }
    }
}

} // namespace
} // namespace host
