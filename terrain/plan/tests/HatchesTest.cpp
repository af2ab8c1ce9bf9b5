#include "terrain/plan/Hatches.h"

#include "host/application/Application.h"
#include "host/entities/Arc.h"
#include "host/entities/Hatch.h"
#include "host/entities/LightweightPolyline.h"
#include "terrain/testing/DrawingFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace terrain {
namespace {

using testing::Drawing;
using testing::idList;
using testing::kPlaces;

constexpr double kPi = 3.14159265358979323846;

// Areas in closed form hold to this relative accuracy at both places (the kernel computes about the loops' own
// vertices, so survey coordinates lose nothing).
constexpr double kRelativeArea = 1e-12;

// The lens two unit circles a unit apart have in common.
const double kUnitLens = 2 * kPi / 3 - std::sqrt(3.0) / 2;

// A figure drawn at a place: its boundary entities, and the area a hatch of them covers.
struct AreaCase {
    const char* name;
    std::function<std::vector<EntityId>(Drawing&, const Point3&)> draw;
    double area;
};

std::vector<AreaCase> areaCases()
{
    const auto at = [](const Point3& o, double x, double y) { return host::Point3d(o.x + x, o.y + y, 0); };
    const auto q = [](const Point3& o, double x, double y) { return host::Point2d(o.x + x, o.y + y); };
    return {
        {"circle", [=](Drawing& d, const Point3& o) { return std::vector<EntityId>{d.circle(at(o, 1, 2), 2)}; },
         4 * kPi},
        {"annulus, the island first",
         [=](Drawing& d, const Point3& o) {
             return std::vector<EntityId>{d.circle(at(o, 0, 0), 1), d.circle(at(o, 0, 0), 3)};
         },
         8 * kPi},
        {"square with a circular hole",
         [=](Drawing& d, const Point3& o) {
             return std::vector<EntityId>{d.lw({q(o, 0, 0), q(o, 4, 0), q(o, 4, 4), q(o, 0, 4)}, {}, true),
                                          d.circle(at(o, 2, 2), 1)};
         },
         16 - kPi},
        {"lens of two arcs",
         [=](Drawing& d, const Point3& o) {
             return std::vector<EntityId>{d.arc(at(o, 0, 0), 1, -kPi / 3, kPi / 3),
                                          d.arc(at(o, 1, 0), 1, 2 * kPi / 3, 4 * kPi / 3)};
         },
         kUnitLens},
        {"half disc as a polyline with a bulge",
         [=](Drawing& d, const Point3& o) {
             return std::vector<EntityId>{d.lw({q(o, -2, 0), q(o, 2, 0)}, {1.0, 0.0}, true)};
         },
         2 * kPi},
        // Islands in islands: the middle square is cut out once, the inner one filled again.
        {"three nested squares, innermost first",
         [=](Drawing& d, const Point3& o) {
             const auto square = [&](double h) {
                 return d.lw({q(o, -h, -h), q(o, h, -h), q(o, h, h), q(o, -h, h)}, {}, true);
             };
             return std::vector<EntityId>{square(1), square(5), square(3)};
         },
         100 - 36 + 4},
        // A stadium from two lines and two arcs in scrambled order and directions.
        {"stadium of pieces in any order",
         [=](Drawing& d, const Point3& o) {
             return std::vector<EntityId>{d.line(at(o, 4, 2), at(o, 0, 2)), d.arc(at(o, 0, 1), 1, kPi / 2, 3 * kPi / 2),
                                          d.arc(at(o, 4, 1), 1, -kPi / 2, kPi / 2), d.line(at(o, 0, 0), at(o, 4, 0))};
         },
         8 + kPi},
    };
}

TEST(Hatches, AreasInClosedFormAtTheOriginAndAtSurveyCoordinates)
{
    for (const Point3& place : kPlaces) {
        for (const AreaCase& c : areaCases()) {
            Drawing d;
            const std::vector<EntityId> boundary = c.draw(d, place);
            IdArray list;
            for (const EntityId id : boundary)
                list.append(id);
            EntityId hatch;
            ASSERT_EQ(d.closed(createHatchFromIds(list, "ANSI31", 1.0, 0.0, hatch)), 1) << c.name;
            double area = -1;
            EXPECT_EQ(d.closed(hatchArea(hatch, area)), 1) << c.name;
            EXPECT_NEAR(area, c.area, kRelativeArea * c.area) << c.name << " at x " << place.x;
            // The boundary made into entities and hatched again covers the same area.
            IdArray pieces;
            ASSERT_EQ(d.closed(hatchBoundaryToEntities(hatch, pieces)), 1) << c.name;
            EntityId again;
            ASSERT_EQ(d.closed(createHatchFromIds(pieces, "SOLID", 1.0, 0.0, again)), 1) << c.name;
            EXPECT_EQ(d.closed(hatchArea(again, area)), 1);
            EXPECT_NEAR(area, c.area, kRelativeArea * c.area) << c.name << " again at x " << place.x;
        }
    }
}

// A single closed boundary with every creation service: one associative hatch with the pattern, colour, scale and
// angle asked for, its loop outermost.
TEST(Hatches, CreationServicesSetWhatTheyAreGiven)
{
    Drawing d;
    const EntityId disc = d.circle({0, 0, 0}, 1);
    struct Case {
        const char* name;
        std::function<int(EntityId&)> create;
        const char* pattern;
        host::Color color;
        double scale;
    };
    const Case cases[] = {
        {"createHatch", [&](EntityId& id) { return createHatch(disc, "ansi31", 2.0, 0.5, id); }, "ANSI31",
         host::Color::fromIndex(7), 2.0},
        {"createHatchColored", [&](EntityId& id) { return createHatchColored(disc, "NET", 3, 0.5, 0.0, id); }, "NET",
         host::Color::fromIndex(3), 0.5},
        {"createSolidHatch", [&](EntityId& id) { return createSolidHatch(disc, 5, id); }, "SOLID",
         host::Color::fromIndex(5), 1.0},
        {"createSolidHatchColorValue", [&](EntityId& id) { return createSolidHatchColorValue(disc, 0x123456, id); },
         "SOLID", host::Color::fromRgb(0x12, 0x34, 0x56), 1.0},
    };
    for (const Case& c : cases) {
        EntityId id;
        ASSERT_EQ(d.closed(c.create(id)), 1) << c.name;
        host::ObjectPtr<host::Hatch> hatch;
        ASSERT_EQ(d.db.openObject(hatch, id, host::OpenMode::Read), host::ErrorStatus::eOk) << c.name;
        EXPECT_EQ(hatch->patternName(), c.pattern) << c.name;
        EXPECT_EQ(hatch->color(), c.color) << c.name;
        EXPECT_EQ(hatch->patternScale(), c.scale) << c.name;
        EXPECT_TRUE(hatch->isAssociative()) << c.name;
        EXPECT_EQ(hatch->associatedObjectIds(), std::vector<EntityId>{disc}) << c.name;
        host::HatchLoop loop;
        ASSERT_EQ(hatch->getLoopAt(0, loop), host::ErrorStatus::eOk);
        EXPECT_NE(loop.type & host::kLoopExternal, 0) << c.name;
        std::string name = "stale";
        hatch.close();
        EXPECT_EQ(d.closed(hatchPatternName(id, name)), 1);
        EXPECT_EQ(name, c.pattern);
    }
}

// What cannot be hatched appends nothing and leaves the id null; a boundary the host cannot evaluate also prints
// the module's message.
TEST(Hatches, RefusedCreationsAppendNothing)
{
    Drawing d;
    const EntityId disc = d.circle({0, 0, 0}, 1);
    const EntityId open = d.line({0, 0, 0}, {5, 0, 0});
    const EntityId bowTie = d.lw({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {}, true);
    const std::size_t before = d.modelSpace().size();
    struct Case {
        const char* name;
        std::function<int(EntityId&)> create;
    };
    const Case cases[] = {
        {"empty pattern name", [&](EntityId& id) { return createHatch(disc, "", 1, 0, id); }},
        {"unknown pattern", [&](EntityId& id) { return createHatch(disc, "NO-SUCH", 1, 0, id); }},
        {"scale 0", [&](EntityId& id) { return createHatch(disc, "ANSI31", 0, 0, id); }},
        {"angle NaN",
         [&](EntityId& id) { return createHatch(disc, "ANSI31", 1, std::numeric_limits<double>::quiet_NaN(), id); }},
        {"colour index 300", [&](EntityId& id) { return createHatchColored(disc, "ANSI31", 300, 1, 0, id); }},
        {"open boundary", [&](EntityId& id) { return createHatch(open, "ANSI31", 1, 0, id); }},
        {"self-crossing boundary", [&](EntityId& id) { return createSolidHatch(bowTie, 1, id); }},
        {"null boundary", [&](EntityId& id) { return createSolidHatch(EntityId(), 1, id); }},
        {"no boundaries", [&](EntityId& id) { return createHatchFromIds(IdArray(), "ANSI31", 1, 0, id); }},
        {"colour beyond 24 bits", [&](EntityId& id) { return createSolidHatchColorValue(disc, 0x1000000, id); }},
        // The pattern's lines over this area at this scale would be billions.
        {"pattern too dense", [&](EntityId& id) { return createHatch(disc, "ANSI31", 1e-9, 0, id); }},
    };
    for (const Case& c : cases) {
        EntityId id = disc;
        EXPECT_EQ(d.closed(c.create(id)), 0) << c.name;
        EXPECT_TRUE(id.isNull()) << c.name;
    }
    EXPECT_EQ(d.modelSpace().size(), before);
    EXPECT_NE(host::application().commandLine().text().find("\xE5\xA1\xAB\xE5\x85\x85"), std::string::npos)
        << "the evaluation message was printed";
}

// The host's edge case: a boundary of a line, a clockwise arc and another line gives three entities, the arc
// running counter-clockwise from the old end to the old start; a polyline loop comes back closed, bulges and all.
TEST(Hatches, BoundaryToEntities)
{
    Drawing d;
    auto hatch = std::make_unique<host::Hatch>();
    ASSERT_EQ(hatch->setPattern(host::HatchPatternType::Predefined, "SOLID"), host::ErrorStatus::eOk);
    host::HatchLoop edges;
    edges.type = host::kLoopExternal;
    // A quarter disc run clockwise: up the y axis, round the arc to (4, 0), back to the centre.
    edges.edges = {host::Linear2d::segment({0, 0}, {0, 4}), host::Arc2d{{0, 0}, 4, kPi / 2, -kPi / 2},
                   host::Linear2d::segment({4, 0}, {0, 0})};
    host::HatchLoop polyline;
    polyline.type = host::kLoopPolyline;
    polyline.vertices = {{10, 0}, {14, 0}, {14, 4}};
    polyline.bulges = {0.0, 0.5}; // shorter than the vertices: the last is 0
    ASSERT_EQ(hatch->appendLoop(edges), host::ErrorStatus::eOk);
    ASSERT_EQ(hatch->appendLoop(polyline), host::ErrorStatus::eOk);
    const EntityId id = d.add(std::move(hatch));

    IdArray made = idList({EntityId(), EntityId()});
    ASSERT_EQ(d.closed(hatchBoundaryToEntities(id, made)), 1);
    ASSERT_EQ(made.count(), 4);
    {
        host::ObjectPtr<host::Arc> arc;
        ASSERT_EQ(d.db.openObject(arc, made[1], host::OpenMode::Read), host::ErrorStatus::eOk);
        host::Point3d start, end;
        arc->getStartPoint(start);
        arc->getEndPoint(end);
        EXPECT_LT(distance(start, host::Point3d(4, 0, 0)), 1e-12);
        EXPECT_LT(distance(end, host::Point3d(0, 4, 0)), 1e-12);
        EXPECT_NEAR(arc->radius(), 4, 1e-15);
        host::ObjectPtr<host::LightweightPolyline> poly;
        ASSERT_EQ(d.db.openObject(poly, made[3], host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_TRUE(poly->isClosed());
        EXPECT_EQ(poly->numVerts(), 3);
    }
    EXPECT_EQ(d.closed(hatchBoundaryToEntities(made[0], made)), 0); // a line is no hatch
    EXPECT_EQ(made.count(), 0);
}

// A hatch whose loops cannot be evaluated (a loop crossing another, as a drawing file may bring) is measured by its
// associated boundary objects, nested as a hatch of them would be: the island is cut out, not added.
// The host's hatch command makes the hatch (its pattern from the hatch variables, associative) and the service
// colours it; when the command fails, the drawing's last entity, an older hatch, is left alone.
TEST(Hatches, ByCommandTheHostsCommandMakesTheHatchInTheColourGiven)
{
    for (const Point3& o : kPlaces) {
        Drawing d;
        const host::Point3d centre(o.x + 2, o.y + 2, 0);
        const EntityId square = d.lw({{o.x, o.y}, {o.x + 4, o.y}, {o.x + 4, o.y + 4}, {o.x, o.y + 4}}, {}, true);
        const EntityId hole = d.circle(centre, 1);
        const EntityId disc = d.circle(centre, 1.5);
        IdArray both;
        both.append(square);
        both.append(hole);
        struct Case {
            const char* name;
            std::function<int(EntityId&)> create;
            host::Color color;
            double area;
            std::vector<EntityId> boundary;
        };
        const Case cases[] = {
            {"hatchByCommand",
             [&](EntityId& id) { return hatchByCommand(disc, 5, id); },
             host::Color::fromIndex(5),
             2.25 * kPi,
             {disc}},
            {"hatchIdsByCommand",
             [&](EntityId& id) { return hatchIdsByCommand(both, 3, id); },
             host::Color::fromIndex(3),
             16 - kPi,
             {square, hole}},
            {"hatchIdsByCommandColorValue",
             [&](EntityId& id) { return hatchIdsByCommandColorValue(both, 0x123456, id); },
             host::Color::fromRgb(0x12, 0x34, 0x56),
             16 - kPi,
             {square, hole}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at x " + std::to_string(o.x));
            EntityId id;
            ASSERT_EQ(d.closed(c.create(id)), 1);
            EXPECT_EQ(d.modelSpace().back(), id);
            host::ObjectPtr<host::Hatch> hatch;
            ASSERT_EQ(d.db.openObject(hatch, id, host::OpenMode::Read), host::ErrorStatus::eOk);
            EXPECT_EQ(hatch->color(), c.color);
            EXPECT_EQ(hatch->patternName(), "ANSI31");
            EXPECT_TRUE(hatch->isAssociative());
            std::vector<EntityId> boundary = hatch->associatedObjectIds();
            std::sort(boundary.begin(), boundary.end());
            EXPECT_EQ(boundary, c.boundary);
            hatch.close();
            double area = 0.0;
            ASSERT_EQ(d.closed(hatchArea(id, area)), 1);
            EXPECT_NEAR(area, c.area, kRelativeArea * c.area);
        }

        const EntityId lastHatch = d.modelSpace().back();
        const EntityId open = d.line({o.x, o.y, 0}, {o.x + 5, o.y, 0});
        IdArray none, onlyOpen;
        onlyOpen.append(open);
        const std::size_t before = d.modelSpace().size();
        const Case refused[] = {
            {"null boundary", [&](EntityId& id) { return hatchByCommand(EntityId(), 1, id); }, {}, 0, {}},
            {"no boundaries", [&](EntityId& id) { return hatchIdsByCommand(none, 1, id); }, {}, 0, {}},
            {"colour index 300", [&](EntityId& id) { return hatchByCommand(disc, 300, id); }, {}, 0, {}},
            {"colour beyond 24 bits",
             [&](EntityId& id) { return hatchIdsByCommandColorValue(both, 0x1000000, id); },
             {},
             0,
             {}},
            {"open boundary: the command fails", [&](EntityId& id) { return hatchByCommand(open, 1, id); }, {}, 0, {}},
            {"open boundary by set", [&](EntityId& id) { return hatchIdsByCommand(onlyOpen, 1, id); }, {}, 0, {}},
        };
        for (const Case& c : refused) {
            SCOPED_TRACE(c.name);
            EntityId id = disc;
            EXPECT_EQ(d.closed(c.create(id)), 0);
            EXPECT_TRUE(id.isNull());
        }
        EXPECT_EQ(d.modelSpace().size(), before);
        host::ObjectPtr<host::Hatch> older;
        ASSERT_EQ(d.db.openObject(older, lastHatch, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(older->color(), host::Color::fromRgb(0x12, 0x34, 0x56)) << "the older hatch kept its colour";
    }
}

TEST(Hatches, AreaFallsBackToTheBoundaryObjectsNested)
{
    for (const Point3& o : kPlaces) {
        Drawing d;
        const EntityId outer = d.circle({o.x, o.y, 0}, 3);
        const EntityId island = d.circle({o.x, o.y, 0}, 1);
        EntityId id;
        ASSERT_EQ(d.closed(createHatchFromIds(idList({outer, island}), "ANSI31", 1, 0, id)), 1);
        {
            host::ObjectPtr<host::Hatch> hatch;
            ASSERT_EQ(d.db.openObject(hatch, id, host::OpenMode::Write), host::ErrorStatus::eOk);
            host::HatchLoop crossing;
            crossing.type = host::kLoopPolyline;
            crossing.vertices = {{o.x + 2, o.y - 5}, {o.x + 2.5, o.y - 5}, {o.x + 2.5, o.y + 5}, {o.x + 2, o.y + 5}};
            ASSERT_EQ(hatch->appendLoop(crossing), host::ErrorStatus::eOk);
            double ignored = 0;
            ASSERT_EQ(hatch->getArea(ignored), host::ErrorStatus::eHatchEvaluationFailed);
        }
        double area = 0;
        EXPECT_EQ(d.closed(hatchArea(id, area)), 1);
        EXPECT_NEAR(area, 8 * kPi, kRelativeArea * 8 * kPi);
    }
}

TEST(Hatches, ScaleNameAndAreaOfWhatIsNoHatch)
{
    Drawing d;
    const EntityId disc = d.circle({0, 0, 0}, 1);
    EntityId id;
    ASSERT_EQ(d.closed(createHatch(disc, "ANSI31", 1, 0, id)), 1);
    EXPECT_EQ(d.closed(setHatchScale(id, 2.5)), 1);
    for (const double bad : {0.0, -1.0, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(d.closed(setHatchScale(id, bad)), 0) << bad;
    {
        host::ObjectPtr<host::Hatch> hatch;
        ASSERT_EQ(d.db.openObject(hatch, id, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(hatch->patternScale(), 2.5);
    }
    double area = 5;
    std::string name = "stale";
    for (const EntityId other : {disc, EntityId()}) {
        EXPECT_EQ(d.closed(setHatchScale(other, 2)), 0);
        EXPECT_EQ(d.closed(hatchArea(other, area)), 0);
        EXPECT_EQ(area, 0.0);
        EXPECT_EQ(d.closed(hatchPatternName(other, name)), 0);
        EXPECT_TRUE(name.empty());
    }
}

} // namespace
} // namespace terrain
