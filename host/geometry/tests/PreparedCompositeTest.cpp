#include "host/geometry/PreparedComposite.h"

#include "GeometryCases.h"

#include "host/geometry/CompositeMeet.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace host {
namespace {

using testing::CurveGenerator;
using testing::kPlacements;
using testing::randomWalk;

// Rays from random points along the probe directions, both ways, and along a direction without a band index.
std::vector<Linear2d> probes(CurveGenerator& gen, const std::vector<Vector2d>& directions)
{
    std::vector<Linear2d> rays;
    for (int i = 0; i < 200; ++i) {
        const Point2d from = gen.point();
        for (const Vector2d& d : directions) {
            rays.push_back(Linear2d::ray(from, d));
            rays.push_back(Linear2d::ray(from, -d));
        }
        rays.push_back(Linear2d::ray(from, gen.direction()));
    }
    return rays;
}

// Probes answered through the band indexes find exactly what the R-tree alone finds.
TEST(PreparedComposite, BandIndexesChangeNoProbeResult)
{
    const std::vector<Vector2d> directions{Vector2d(1.0, 0.41421356237309503), Vector2d(-0.41421356237309503, -1.0)};
    for (const auto& place : kPlacements) {
        CurveGenerator gen(31, place.offset);
        const PreparedComposite plain(randomWalk(gen, 400, true, 0.3));
        const PreparedComposite banded(plain, directions);
        EXPECT_EQ(&banded.composite(), &plain.composite()) << "the composite is shared, not copied";
        ASSERT_EQ(banded.probeDirections().size(), 2u);
        for (const Linear2d& ray : probes(gen, directions)) {
            EXPECT_EQ(rayCrossingCount(banded, ray), rayCrossingCount(plain, ray)) << place.name;
            const std::vector<ProbeHit> expected = probeComposite(plain, false, ray);
            const std::vector<ProbeHit> got = probeComposite(banded, false, ray);
            ASSERT_EQ(got.size(), expected.size()) << place.name;
            for (size_t k = 0; k < got.size(); ++k)
                EXPECT_EQ(got[k].point, expected[k].point) << place.name;
        }
    }
}

// Once made, a prepared composite is only read: threads probing it at once get what one thread gets.
TEST(PreparedComposite, ProbesFromSeveralThreadsAgree)
{
    CurveGenerator gen(5, {3.5e6, 5e5});
    const Vector2d direction(1.0, 0.41421356237309503);
    const PreparedComposite prepared(PreparedComposite(randomWalk(gen, 2000, true, 0.2)), {direction});
    const std::vector<Linear2d> rays = probes(gen, {direction});
    std::vector<int> expected;
    for (const Linear2d& ray : rays)
        expected.push_back(rayCrossingCount(prepared, ray));
    constexpr int kThreads = 4;
    std::vector<std::vector<int>> counts(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (const Linear2d& ray : rays)
                counts[t].push_back(rayCrossingCount(prepared, ray));
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(counts[t], expected) << "thread " << t;
}

} // namespace
} // namespace host
