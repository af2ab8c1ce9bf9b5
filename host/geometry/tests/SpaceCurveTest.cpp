#include "host/geometry/SpaceCurve.h"

#include "GeometryCases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

constexpr double kNear = 1e-9;

using testing::expectPoint;

// Survey-sized offsets for every case; 0 keeps the case at the origin.
const Vector3d kOffsets[] = {{0, 0, 0}, {3.5e6, 5e5, 0}};

TEST(SpaceCurve, EntityParametersAndQueries)
{
    for (const Vector3d& o : kOffsets) {
        const double eps = kNear + 1e-13 * o.length();
        const SpaceCurve line = SpaceCurve::line(Point3d(0, 0, 0) + o, Point3d(3, 4, 0) + o);
        EXPECT_EQ(line.startParam(), 0.0);
        EXPECT_NEAR(line.endParam(), 5.0, eps);
        expectPoint(line.pointAtParam(2.5), Point3d(1.5, 2, 0) + o, eps, "line midpoint");
        EXPECT_NEAR(line.paramAtPoint(Point3d(3, 4, 7) + o), 5.0, eps);

        const SpaceCurve arc = SpaceCurve::arc(Point3d(1, 1, 2) + o, Vector3d::zAxis(), 2.0, kPi / 2, kPi);
        EXPECT_NEAR(arc.startParam(), kPi / 2, 1e-15);
        EXPECT_NEAR(arc.endParam(), kPi, 1e-15);
        expectPoint(arc.startPoint(), Point3d(1, 3, 2) + o, eps, "arc start");
        expectPoint(arc.pointAtParam(3 * kPi / 4), Point3d(1 - std::sqrt(2.0), 1 + std::sqrt(2.0), 2) + o, eps,
                    "arc mid");
        EXPECT_NEAR(arc.length(), kPi, eps);
        double param = 0.0;
        ASSERT_TRUE(arc.paramAtDistance(kPi / 2, param));
        EXPECT_NEAR(param, 3 * kPi / 4, 1e-9);
        EXPECT_NEAR(arc.area(), kPi - 2.0, 1e-6);

        // Seen from below (normal -z) the object x axis is world -x: angle 0 lies at world -x.
        const SpaceCurve below = SpaceCurve::circle(Point3d(0, 0, 0) + o, -Vector3d::zAxis(), 1.0);
        expectPoint(below.pointAtParam(0.0), Point3d(-1, 0, 0) + o, eps, "circle from below");
        EXPECT_TRUE(below.isClosed());
        EXPECT_NEAR(below.area(), kPi, 1e-6);

        const auto pl = SpaceCurve::planarPolyline(
            Vector3d::zAxis(), 5.0,
            {Point2d(0, 0) + o.toPlan(), Point2d(2, 0) + o.toPlan(), Point2d(2, 2) + o.toPlan()}, {0.0, 1.0}, false);
        ASSERT_TRUE(pl.has_value());
        EXPECT_NEAR(pl->endParam(), 2.0, 1e-15);
        expectPoint(pl->pointAtParam(1.0), Point3d(2, 0, 5) + o, eps, "polyline vertex");
        EXPECT_NEAR(pl->length(), 2.0 + kPi, eps);
        const Extents3d box = pl->extents();
        EXPECT_NEAR(box.max.x - o.x, 3.0, eps); // the half circle bulges to x = 3
        EXPECT_NEAR(box.min.z, 5.0, 1e-12);

        const auto p3 =
            SpaceCurve::polyline3d({Point3d(0, 0, 0) + o, Point3d(0, 0, 3) + o, Point3d(4, 0, 3) + o}, false);
        ASSERT_TRUE(p3.has_value());
        EXPECT_NEAR(p3->length(), 7.0, eps);
        ASSERT_TRUE(p3->paramAtDistance(5.0, param));
        EXPECT_NEAR(param, 1.5, 1e-9);
        expectPoint(p3->closestPoint(Point3d(9, 1, 3) + o, true), Point3d(9, 0, 3) + o, eps, "3D polyline extended");
        expectPoint(p3->closestPoint(Point3d(9, 1, 3) + o, false), Point3d(4, 0, 3) + o, eps, "3D polyline");
    }
    EXPECT_FALSE(SpaceCurve::planarPolyline(Vector3d::zAxis(), 0.0, {}, {}, false).has_value());
    EXPECT_FALSE(SpaceCurve::planarPolyline(Vector3d::zAxis(), 0.0, {{0, 0}, {1, 0}}, {INFINITY}, false).has_value());
    EXPECT_FALSE(SpaceCurve::polyline3d({{0, 0, NAN}}, false).has_value());
}

} // namespace
} // namespace host
