#include "terrain/core/HostCalls.h"

#include "host/entities/Line.h"
#include "host/entities/Ray.h"
#include "terrain/testing/DrawingFixture.h"

namespace terrain {
namespace {

using testing::Drawing;

// Temporary lines and rays are the geometry that line and ray entities have, made without entities: meeting them
// with a drawing's curves gives exactly what the entities give, point for point, in every mode, in plan and in space.
TEST(HostCalls, TemporaryLinesAndRaysMeetLikeTheirEntities)
{
    for (const host::Vector3d o : {host::Vector3d(0, 0, 0), host::Vector3d(3.5e6, 5e5, 0)}) {
        Drawing d;
        const auto at = [&](double x, double y, double z = 0.0) { return host::Point3d(x, y, z) + o; };
        const auto plan = [&](double x, double y) { return host::Point2d(x, y) + o.toPlan(); };
        const EntityId curves[] = {
            d.lw({plan(0, 0), plan(4, 0), plan(4, 4), plan(0, 4)}, {0.0, 0.4, 0.0, -0.3}, true),
            d.lw({plan(-3, 1), plan(1, -2), plan(5, 2)}, {0.7}, false, 6.0),
            d.circle(at(1, 1), 2.0),
            d.arc(at(2, 0, 3), 1.5, 0.3, 2.5),
            d.poly3d({at(-1, -1, 0), at(2, 3, 5), at(6, 1, -2)}),
            d.line(at(-2, 5), at(6, -1, 4)),
        };
        struct Probe {
            host::Point3d p1, p2;
        };
        const Probe probes[] = {
            {at(-5, 2), at(9, 2.5)}, {at(1, -4, 2), at(1.5, 7, 2)}, {at(0, 0), at(4, 4)}, {at(3, 3), at(3.3, 3.1)}};
        for (EntityId id : curves) {
            const std::optional<detail::Geometry> other = detail::curveGeometry(detail::Drawing(), id);
            ASSERT_TRUE(other);
            host::ObjectPtr<host::Curve> entity;
            ASSERT_EQ(d.db.openObject(entity, id, host::OpenMode::Read), host::ErrorStatus::eOk);
            for (const Probe& probe : probes) {
                const Point3 p1 = fromHost(probe.p1), p2 = fromHost(probe.p2);
                const host::Line line(probe.p1, probe.p2);
                const host::Ray ray(probe.p1, probe.p2 - probe.p1);
                const std::optional<detail::Geometry> tempLine = detail::temporaryLine(p1, p2);
                const std::optional<detail::Geometry> tempRay = detail::rayThrough(p1, p2);
                ASSERT_TRUE(tempLine && tempRay);
                for (int mode = 0; mode <= 3; ++mode)
                    for (const detail::Seen seen : {detail::Seen::InPlan, detail::Seen::InSpace}) {
                        const host::Frame xy;
                        const host::Frame* projection = seen == detail::Seen::InPlan ? &xy : nullptr;
                        std::vector<host::Point3d> expected;
                        ASSERT_EQ(line.intersectWith(*entity, mode, expected, projection), host::ErrorStatus::eOk);
                        std::vector<Point3> got = detail::meet(**tempLine, **other, mode, seen);
                        ASSERT_EQ(got.size(), expected.size()) << "line, mode " << mode;
                        for (size_t k = 0; k < got.size(); ++k)
                            EXPECT_EQ(got[k], fromHost(expected[k])) << "line, mode " << mode;
                        ASSERT_EQ(ray.intersectWith(*entity, mode, expected, projection), host::ErrorStatus::eOk);
                        got = detail::meet(**tempRay, **other, mode, seen);
                        ASSERT_EQ(got.size(), expected.size()) << "ray, mode " << mode;
                        for (size_t k = 0; k < got.size(); ++k)
                            EXPECT_EQ(got[k], fromHost(expected[k])) << "ray, mode " << mode;
                    }
                EXPECT_EQ(fromHost((*tempLine)->closestPoint(probe.p1 + host::Vector3d(1, 2, 3), true)), [&] {
                    host::Point3d foot;
                    line.getClosestPointTo(probe.p1 + host::Vector3d(1, 2, 3), foot, true);
                    return fromHost(foot);
                }());
            }
        }
        EXPECT_EQ(d.db.openObjectCount(), 0);
    }
}

TEST(HostCalls, TemporaryGeometryNeedsADirection)
{
    const Point3 p(3.5e6, 5e5, 1.0);
    EXPECT_FALSE(detail::temporaryLine(p, p));
    EXPECT_FALSE(detail::rayThrough(p, p));
    EXPECT_FALSE(detail::temporaryRay(p, host::Vector3d()));
    EXPECT_TRUE(detail::temporaryRay(p, host::Vector3d(0, 1e-30, 0)));
}

TEST(HostCalls, CurveGeometryOutlivesTheOpening)
{
    Drawing d;
    const EntityId line = d.line({0, 0, 0}, {10, 0, 0});
    const std::optional<detail::Geometry> geometry = detail::curveGeometry(detail::Drawing(), line);
    EXPECT_EQ(d.db.openObjectCount(), 0);
    ASSERT_TRUE(geometry);
    EXPECT_EQ((*geometry)->length(), 10.0);
    // An entity held open for write by someone else has no geometry to give, and nothing is left open.
    host::ObjectPtr<host::Line> held;
    ASSERT_EQ(d.db.openObject(held, line, host::OpenMode::Write), host::ErrorStatus::eOk);
    EXPECT_FALSE(detail::curveGeometry(detail::Drawing(), line));
    EXPECT_FALSE(detail::curveGeometry(detail::Drawing(), EntityId()));
    EXPECT_EQ(d.db.openObjectCount(), 1);
}

} // namespace
} // namespace terrain
