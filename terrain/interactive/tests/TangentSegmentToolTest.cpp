#include "terrain/interactive/TangentSegmentTool.h"

#include "host/geometry/Tolerance.h"
#include "terrain/interactive/InteractiveConstants.h"
#include "terrain/testing/ScriptedDrawing.h"

#include <gtest/gtest.h>

#include <random>

namespace terrain {
namespace {

using host::drag::kCancel;
using host::drag::kNoChange;
using host::drag::kNormal;

constexpr double kQuarter = host::kPi / 2.0;

using TangentSegmentToolTest = testing::ScriptedDrawing;

// The analytic tangent arc, built another way than the tool builds it: its centre C lies on the normal n at S,
// as far from S as from P (r = |SP|^2 / (2 n.SP)); the bulge is tan of a quarter of the sweep around C.
double analyticBulge(const host::Point2d& s, double direction, const host::Point2d& p)
{
    const host::Vector2d n = host::Vector2d::fromAngle(direction).perpendicular();
    const host::Vector2d sp = p - s;
    const double r = sp.lengthSquared() / (2.0 * dot(n, sp));
    const host::Point2d c = s + n * r;
    const double from = (s - c).angle(), to = (p - c).angle();
    const double sweep = r > 0.0 ? host::normalizeAngle(to - from) : -host::normalizeAngle(from - to);
    return std::tan(sweep / 4.0);
}

TEST_F(TangentSegmentToolTest, TheBulgeIsTheAnalyticTangentArcsAtTheOriginAndAtSurveyCoordinates)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> coordinate(-40.0, 40.0), angle(-host::kPi, host::kPi);
    for (const host::Vector2d offset : {host::Vector2d(0, 0), host::Vector2d(3.5e6, 5e5)}) {
        for (int i = 0; i < 40; ++i) {
            const Point3 s(offset.x + coordinate(rng), offset.y + coordinate(rng));
            const Point3 p(offset.x + coordinate(rng), offset.y + coordinate(rng));
            const double direction = angle(rng);
            TangentSegmentTool tool(direction, s, 0);
            script.moveThrough({{s.x + 1, s.y - 2, 0}}).point(toHost(p));
            ASSERT_EQ(tool.run(), kNormal);
            const Made made = polyline(tool.resultId());
            ASSERT_EQ(made.vertices.size(), 2u);
            EXPECT_EQ(made.vertices[1], host::Point2d(p.x, p.y));
            const double bulge = made.bulges[0];
            const double expected = analyticBulge({s.x, s.y}, direction, {p.x, p.y});
            EXPECT_NEAR(bulge, expected, 1e-9 * (1.0 + std::fabs(expected)) + 1e-12 * offset.length());
            EXPECT_EQ(bulge, tool.bulge());
        }
    }
}

TEST_F(TangentSegmentToolTest, CasesOfTheCursorAgainstTheTangent)
{
    struct Case {
        const char* name;
        double tangentIn;
        int allowBehind;
        Point3 cursor;
        bool follows;
        int valid;
        double bulge;
        double tangentOut;
    };
    const double eighth = std::tan(host::kPi / 8.0);
    const Case cases[] = {
        {"ahead on the line", 0.0, 0, {5, 0}, true, 1, 0.0, 0.0},
        {"behind on the line", 0.0, 0, {-5, 0}, false, 0, 0.0, 0.0},
        {"behind, allowed", 0.0, 1, {-5, 0}, true, 1, 0.0, host::kPi},
        {"up and ahead: counter-clockwise", 0.0, 0, {5, 5}, true, 1, eighth, kQuarter},
        {"down and ahead: clockwise", 0.0, 0, {5, -5}, true, 1, -eighth, -kQuarter},
        {"heading up, left: counter-clockwise", kQuarter, 0, {-2, 2}, true, 1, eighth, host::kPi},
        {"heading up, right: clockwise", kQuarter, 0, {2, 2}, true, 1, -eighth, 0.0},
        {"heading down, behind", -kQuarter, 0, {0, 3}, false, 0, 0.0, -kQuarter},
        {"heading left, ahead", host::kPi, 0, {-3, 0}, true, 1, 0.0, host::kPi},
        {"on the start", 1.0, 1, {0, 0}, false, 1, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TangentSegmentTool tool(c.tangentIn, {0, 0}, c.allowBehind);
        script.moveThrough({toHost(c.cursor)}).cancel();
        EXPECT_EQ(tool.run(), kCancel);
        EXPECT_EQ(tool.valid(), c.valid);
        EXPECT_NEAR(tool.bulge(), c.bulge, 1e-15);
        EXPECT_NEAR(tool.tangentOut(), c.tangentOut, 1e-15);
        EXPECT_GT(tool.tangentOut(), -host::kPi);
        EXPECT_LE(tool.tangentOut(), host::kPi);
        const host::Point2d end = tool.polyline().vertices()[1].point;
        EXPECT_EQ(end, c.follows ? host::Point2d(c.cursor.x, c.cursor.y) : host::Point2d(kPlaceholderOffset, 0));
    }
}

TEST_F(TangentSegmentToolTest, RefusedAcceptancesAreSaidAndTheDragGoesOnToAValidEnd)
{
    TangentSegmentTool tool(0.0, {10, 10}, 0);
    script.point({10, 10, 0}).point({4, 10, 0}).point({20, 10, 0});
    ASSERT_EQ(tool.run(), kNormal);
    // On the start, then behind it: both said.
    const std::string& text = host::application().commandLine().text();
    const std::size_t first = text.find(kTangentRefusal);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find(kTangentRefusal, first + 1), std::string::npos) << text;
    const Made made = polyline(tool.resultId());
    EXPECT_EQ(made.vertices, (std::vector<host::Point2d>{{10, 10}, {20, 10}}));
    EXPECT_EQ(made.bulges, (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(tool.valid(), 1);
}

TEST_F(TangentSegmentToolTest, ASampleEqualToTheLastIsNoChangeAndANewToolStartsAfresh)
{
    TangentSegmentTool first(0.0, {0, 0}, 0);
    script.point({5, 5, 0}).point({5, 5, 0});
    EXPECT_EQ(first.sampler(), kNormal);
    EXPECT_EQ(first.sampler(), kNoChange);
    // Another tool's first sample there is a change: it must draw its own preview.
    TangentSegmentTool second(host::kPi, {0, 0}, 0);
    script.point({5, 5, 0});
    EXPECT_EQ(second.sampler(), kNormal);
}

TEST_F(TangentSegmentToolTest, ACancelledDragLeavesTheDrawingAsItWas)
{
    drawing.line({0, 0, 0}, {9, 9, 0});
    const std::string before = drawing.dump();
    TangentSegmentTool tool(0.3, {1, 1}, 1);
    script.moveThrough({{5, 0, 0}, {6, 1, 0}}).cancel();
    EXPECT_EQ(tool.run(), kCancel);
    EXPECT_TRUE(tool.resultId().isNull());
    EXPECT_EQ(drawing.dump(), before);
}

} // namespace
} // namespace terrain
