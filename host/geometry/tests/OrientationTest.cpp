#include "host/geometry/Orientation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

TEST(Orientation, PlainCases)
{
    struct Case {
        const char* name;
        Point2d a, b, c;
        Side expected;
    };
    const Case cases[] = {
        {"left of the x axis", {0, 0}, {1, 0}, {0.5, 1}, Side::Left},
        {"right of the x axis", {0, 0}, {1, 0}, {0.5, -1}, Side::Right},
        {"on the line beyond its points", {0, 0}, {1, 1}, {7, 7}, Side::On},
        {"on the line at survey coordinates", {3.5e6, 5e5}, {3.5e6 + 1, 5e5 + 1}, {3.5e6 + 2, 5e5 + 2}, Side::On},
        {"a point repeated", {2, 3}, {2, 3}, {5, 1}, Side::On},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orientation(c.a, c.b, c.c), c.expected) << c.name;
}

// Near-collinear points on a fine lattice (steps of 2^-40 around survey-sized coordinates), where the rounded
// determinant often has the wrong sign: the answer must agree with the determinant computed exactly in integers.
TEST(Orientation, AgreesWithExactArithmeticOnNearlyCollinearPoints)
{
    constexpr double kStep = 0x1p-40;
    using Wide = __int128;
    const auto lattice = [&](double v) { return static_cast<Wide>(std::llround((v - 1024.0) / kStep)); };
    const Point2d a(1024.0 + 17 * kStep, 1024.0 + 3 * kStep), b(1024.0 + 0.5, 1024.0 + 0.25);
    int wrongWithoutFilter = 0;
    for (int i = -40; i <= 40; ++i)
        for (int j = -40; j <= 40; ++j) {
            const Point2d c(1024.0 + 1.0 + i * kStep, 1024.0 + 0.5 + 3 * kStep + j * kStep);
            const Wide det = (lattice(a.x) - lattice(c.x)) * (lattice(b.y) - lattice(c.y)) -
                             (lattice(a.y) - lattice(c.y)) * (lattice(b.x) - lattice(c.x));
            const Side exact = det > 0 ? Side::Left : det < 0 ? Side::Right : Side::On;
            ASSERT_EQ(orientation(a, b, c), exact) << i << ", " << j;
            const double naive = (a.x - c.x) * (b.y - c.y) - (a.y - c.y) * (b.x - c.x);
            const Side rounded = naive > 0 ? Side::Left : naive < 0 ? Side::Right : Side::On;
            wrongWithoutFilter += rounded != exact;
        }
    EXPECT_GT(wrongWithoutFilter, 0) << "the cases must include some that plain rounding gets wrong";
}

} // namespace
} // namespace host
