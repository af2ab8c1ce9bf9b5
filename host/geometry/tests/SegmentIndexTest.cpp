#include "host/geometry/SegmentIndex.h"

#include <gtest/gtest.h>

#include <cmath>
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

} // namespace
} // namespace host
