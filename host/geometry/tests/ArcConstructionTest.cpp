#include "host/geometry/ArcConstruction.h"

#include "GeometryCases.h"

#include "host/geometry/Bulge.h"
#include "host/geometry/Tolerance.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using testing::CurveGenerator;
using testing::kPlacements;
using testing::onCurveSlack;

// Whether the arc, walked from its start through its sweep, passes the point.
bool sweepsOver(const Arc2d& arc, const Point2d& p)
{
    const double turned = arc.sense() * ((p - arc.centre).angle() - arc.startAngle);
    return normalizeAngle(turned) <= std::fabs(arc.sweep);
}

// Runs check(generator, slack) on many random figures at each placement.
template <class Check>
void forRandomFigures(unsigned seed, Check check)
{
    for (const auto& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        CurveGenerator gen(seed, placement.offset);
        const double slack = onCurveSlack(placement.offset);
        for (int i = 0; i < 300; ++i)
            check(gen, slack);
    }
}

TEST(ArcConstruction, ThreePointArcsPassTheirPointsInOrderAndTheirBulgeDrawsThem)
{
    forRandomFigures(7, [](CurveGenerator& gen, double slack) {
        const Point2d p1 = gen.point(), p2 = gen.point(), p3 = gen.point();
        const ThreePointArc a = arcThroughPoints(p1, p2, p3);
        ASSERT_EQ(a.kind, ThreePointCase::Arc);
        for (const Point2d& p : {p1, p2, p3})
            EXPECT_NEAR(distance(a.arc.centre, p), a.arc.radius, slack * (1.0 + a.arc.radius));
        EXPECT_LE(distance(a.arc.pointAt(0.0), p1), slack * (1.0 + a.arc.radius));
        EXPECT_LE(distance(a.arc.pointAt(a.arc.uEnd()), p3), slack * (1.0 + a.arc.radius));
        EXPECT_TRUE(sweepsOver(a.arc, p2));
        // The polyline segment of that bulge is the same arc: major arcs included.
        const BulgeSegment s = segmentFromBulge(p1, p3, a.bulge);
        ASSERT_EQ(s.kind, BulgeSegmentCase::Arc);
        const Arc2d& drawn = std::get<Arc2d>(s.curve);
        EXPECT_LE(distance(drawn.centre, a.arc.centre), slack * (1.0 + a.arc.radius));
        EXPECT_NEAR(drawn.sweep, a.arc.sweep, 1e-9);
    });
}

TEST(ArcConstruction, ThreePointCases)
{
    struct Case {
        const char* name;
        Point2d p1, p2, p3;
        ThreePointCase kind;
        double bulge;
    };
    const double major = std::tan((kTwoPi - std::atan2(0.8, 0.6)) / 4.0); // from (1, 0) through (0, 1) to (0.6, -0.8)
    const Case cases[] = {
        {"half circle counter-clockwise", {1, 0}, {0, 1}, {-1, 0}, ThreePointCase::Arc, 1.0},
        {"half circle clockwise", {-1, 0}, {0, 1}, {1, 0}, ThreePointCase::Arc, -1.0},
        {"major arc", {1, 0}, {0, 1}, {0.6, -0.8}, ThreePointCase::Arc, major},
        {"collinear, middle between", {0, 0}, {1, 1}, {2, 2}, ThreePointCase::Collinear, 0.0},
        {"collinear, middle beyond", {0, 0}, {3, 3}, {2, 2}, ThreePointCase::Collinear, 0.0},
        {"collinear within rounding", {0, 0}, {1, 1e-13}, {2, 0}, ThreePointCase::Collinear, 0.0},
        {"second on first", {1, 1}, {1, 1}, {2, 0}, ThreePointCase::Coincident, 0.0},
        {"third on first", {1, 1}, {2, 0}, {1, 1}, ThreePointCase::Coincident, 0.0},
    };
    for (const auto& placement : kPlacements)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(placement.name) + ": " + c.name);
            const ThreePointArc a =
                arcThroughPoints(c.p1 + placement.offset, c.p2 + placement.offset, c.p3 + placement.offset);
            EXPECT_EQ(a.kind, c.kind);
            EXPECT_NEAR(a.bulge, c.bulge, 1e-9);
            EXPECT_TRUE(std::isfinite(a.bulge));
        }
}

TEST(ArcConstruction, TangentArcsLeaveAlongTheDirectionAndEndAtThePoint)
{
    forRandomFigures(11, [](CurveGenerator& gen, double slack) {
        const Point2d start = gen.point(), end = gen.point();
        const double direction = gen.uniform(-kTwoPi, kTwoPi);
        const TangentArc t = tangentArc(start, direction, end);
        ASSERT_TRUE(t.kind == TangentArcCase::Left || t.kind == TangentArcCase::Right);
        const BulgeSegment s = segmentFromBulge(start, end, t.bulge);
        ASSERT_EQ(s.kind, BulgeSegmentCase::Arc);
        const Arc2d& arc = std::get<Arc2d>(s.curve);
        // The analytic tangent arc: its centre on the normal at the start, as far from the start as from the end.
        const Vector2d normal = Vector2d::fromAngle(direction).perpendicular();
        EXPECT_LE(std::fabs(cross(normal, arc.centre - start)), slack * (1.0 + arc.radius));
        EXPECT_NEAR(distance(arc.centre, start), distance(arc.centre, end), slack * (1.0 + arc.radius));
        EXPECT_NEAR(tangentAt(Curve2d(arc), 0.0).signedAngleTo(Vector2d::fromAngle(direction)), 0.0, 1e-9);
        EXPECT_NEAR(tangentAt(Curve2d(arc), arc.uEnd()).signedAngleTo(t.endDirection), 0.0, 1e-9);
        EXPECT_EQ(t.kind == TangentArcCase::Left, t.bulge > 0.0);
    });
}

TEST(ArcConstruction, TangentCases)
{
    struct Case {
        const char* name;
        double direction;
        Point2d end;
        TangentArcCase kind;
        double bulge;
        double endAngle;
    };
    const double quarter = kPi / 2.0;
    const Case cases[] = {
        {"ahead", 0.0, {5, 0}, TangentArcCase::Ahead, 0.0, 0.0},
        {"behind", 0.0, {-5, 0}, TangentArcCase::Behind, 0.0, kPi},
        {"up and left: a quarter turn", 0.0, {5, 5}, TangentArcCase::Left, std::tan(kPi / 8.0), quarter},
        {"down and right", 0.0, {5, -5}, TangentArcCase::Right, -std::tan(kPi / 8.0), -quarter},
        {"heading up, end to the left", quarter, {-2, 2}, TangentArcCase::Left, std::tan(kPi / 8.0), kPi},
        {"heading up, end to the right", quarter, {2, 2}, TangentArcCase::Right, -std::tan(kPi / 8.0), 0.0},
        {"heading up, end ahead", quarter, {0, 3}, TangentArcCase::Ahead, 0.0, quarter},
        {"heading down, end behind", -quarter, {0, 3}, TangentArcCase::Behind, 0.0, quarter},
        {"beside, a half turn", 0.0, {0, 4}, TangentArcCase::Left, 1.0, kPi},
        {"on the start", 1.0, {0, 0}, TangentArcCase::ZeroLength, 0.0, 0.0},
    };
    for (const auto& placement : kPlacements)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(placement.name) + ": " + c.name);
            const Point2d start = Point2d() + placement.offset;
            const TangentArc t = tangentArc(start, c.direction, c.end + placement.offset);
            EXPECT_EQ(t.kind, c.kind);
            EXPECT_NEAR(t.bulge, c.bulge, 1e-12);
            if (c.kind != TangentArcCase::ZeroLength)
                EXPECT_NEAR(Vector2d::fromAngle(c.endAngle).signedAngleTo(t.endDirection), 0.0, 1e-12);
            else
                EXPECT_EQ(t.endDirection, Vector2d());
        }
}

} // namespace
} // namespace host
