#include "host/database/LayerTable.h"
#include "host/entities/Append.h"
#include "host/entities/AttributeDefinition.h"
#include "host/entities/BlockReference.h"
#include "host/entities/Text.h"
#include "terrain/core/HostCallsBlocks.h"
#include "terrain/curves/BoundaryTrim.h"
#include "terrain/testing/DrawingFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace terrain {
namespace {

using host::Point2d;
using host::Point3d;
using host::Vector2d;

constexpr Vector2d kPlaces[] = {{0, 0}, {3.5e6, 5e5}};

// Counter-clockwise boundaries with arcs: a square whose top bulges out to y 12.5 (convex), and a square with an arc
// notch in its bottom and a straight notch into its right side, apex (6, 5) (concave).
const std::vector<Point2d> kConvex{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<double> kConvexBulges{0, 0, 0.5, 0};
const std::vector<Point2d> kConcave{{0, 0}, {4, 0}, {6, 0}, {10, 0}, {10, 4}, {6, 5}, {10, 6}, {10, 10}, {0, 10}};
const std::vector<double> kConcaveBulges{0, -1.0, 0, 0, 0, 0, 0, 0, 0};

std::vector<Point2d> at(std::vector<Point2d> points, Vector2d by)
{
    for (Point2d& p : points)
        p += by;
    return points;
}

// What a call made, by kind: lines by length, circles by radius, texts by their text, references and others counted.
struct Made {
    std::vector<double> lines;
    std::vector<double> circles;
    std::vector<std::string> texts;
    int references = 0;
    int constantDefinitions = 0;
    int definitionsShowingTags = 0; // never: a reference shows its attributes' values
};

// Blocks in block coordinates: "PART" a line (0, 0) to (2, 4), a circle of radius 0.3 round its start, a visible
// attribute LEVEL and an invisible one NOTE at (-2, 0), a constant definition FIXED at (0.5, -0.6); "TOUCH" two lines
// from the origin, 3 along x and 1 back; "NEST" a reference to PART at its origin and one at (-5, 0).
class BlockCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        part = defineBlock("PART", [](host::BlockTableRecord& b) {
            append(b, std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(2, 4, 0)));
            append(b, std::make_unique<host::Circle>(Point3d(0, 0, 0), host::Vector3d::zAxis(), 0.3));
            append(b, definition("LEVEL", {-2, 0, 0}, false, false));
            append(b, definition("NOTE", {-2, 0.5, 0}, false, true));
            append(b, definition("FIXED", {0.5, -0.6, 0}, true, false));
        });
        touch = defineBlock("TOUCH", [](host::BlockTableRecord& b) {
            append(b, std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(3, 0, 0)));
            append(b, std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(-1, 0, 0)));
        });
        const EntityId inner = part;
        nest = defineBlock("NEST", [inner](host::BlockTableRecord& b) {
            append(b, std::make_unique<host::BlockReference>(Point3d(0, 0, 0), inner));
            append(b, std::make_unique<host::BlockReference>(Point3d(-5, 0, 0), inner));
        });
    }

    template <class Fill>
    EntityId defineBlock(const char* name, Fill fill)
    {
        auto block = std::make_unique<host::BlockTableRecord>();
        block->setName(name);
        host::ObjectId id;
        {
            host::ObjectPtr<host::BlockTable> blocks;
            EXPECT_EQ(d.db.openObject(blocks, d.db.blockTableId(), host::OpenMode::Write), host::ErrorStatus::eOk);
            EXPECT_EQ(blocks->add(block, id), host::ErrorStatus::eOk);
        }
        host::ObjectPtr<host::BlockTableRecord> open;
        EXPECT_EQ(d.db.openObject(open, id, host::OpenMode::Write), host::ErrorStatus::eOk);
        fill(*open);
        return id;
    }
    template <class T>
    static void append(host::BlockTableRecord& block, std::unique_ptr<T> entity)
    {
        std::unique_ptr<host::Entity> e(entity.release());
        host::ObjectId none;
        EXPECT_EQ(host::appendEntity(block, e, none), host::ErrorStatus::eOk);
    }
    static std::unique_ptr<host::AttributeDefinition> definition(const char* tag, const Point3d& p, bool constant,
                                                                 bool invisible)
    {
        auto a = std::make_unique<host::AttributeDefinition>();
        a->setTag(tag);
        a->setPosition(p);
        a->setHeight(0.3);
        a->setTextString("1");
        a->setConstant(constant);
        a->setInvisible(invisible);
        return a;
    }

    // A reference with the attribute values "12.5" (LEVEL) and "hidden" (NOTE).
    EntityId reference(EntityId block, const Point3d& position, double scale = 1.0, double rotation = 0.0)
    {
        EntityId made;
        EXPECT_EQ(detail::insertReferenceWithAttributes(
                      detail::Drawing(), block, d.db.modelSpaceId(), {{position.x, position.y, 0}, scale, rotation},
                      [](const std::string& tag) { return tag == "LEVEL" ? "12.5" : "hidden"; }, made),
                  host::ErrorStatus::eOk);
        // Scaled alike along z too, or the host cannot place the circle.
        host::ObjectPtr<host::BlockReference> r;
        EXPECT_EQ(d.db.openObject(r, made, host::OpenMode::Write), host::ErrorStatus::eOk);
        EXPECT_EQ(r->setScaleFactors({scale, scale, scale}), host::ErrorStatus::eOk);
        return made;
    }

    Made kinds(const IdArray& made)
    {
        Made m;
        for (EntityId id : testing::idsOf(made)) {
            host::ObjectPtr<host::Entity> e;
            EXPECT_EQ(d.db.openObject(e, id, host::OpenMode::Read), host::ErrorStatus::eOk) << "a reported id is dead";
            if (!e)
                continue;
            if (const auto* line = dynamic_cast<const host::Line*>(e.get()))
                m.lines.push_back(host::distance(line->startPoint(), line->endPoint()));
            else if (const auto* circle = dynamic_cast<const host::Circle*>(e.get()))
                m.circles.push_back(circle->radius());
            else if (dynamic_cast<const host::BlockReference*>(e.get()) != nullptr)
                ++m.references;
            else if (const auto* a = dynamic_cast<const host::AttributeDefinition*>(e.get()))
                ++(a->isConstant() ? m.constantDefinitions : m.definitionsShowingTags);
            else if (const auto* text = dynamic_cast<const host::Text*>(e.get()))
                m.texts.push_back(text->textString());
        }
        std::sort(m.lines.begin(), m.lines.end());
        return m;
    }

    // The live entities of model space.
    std::set<EntityId> live()
    {
        std::set<EntityId> ids;
        for (host::ObjectId id : d.modelSpace()) {
            host::ObjectPtr<host::Entity> e;
            if (d.db.openObject(e, id, host::OpenMode::Read) == host::ErrorStatus::eOk)
                ids.insert(id);
        }
        return ids;
    }

    testing::Drawing d;
    EntityId part, touch, nest;
};

const double kRoot20 = std::sqrt(20.0);

// copyBlockInside on references of every placement against both boundaries, at the origin and at survey coordinates.
// Every case checks what was made, that the reference itself stays, and that model space holds nothing else new:
// parts not kept are erased again.
TEST_F(BlockCopies, ReferencesWhollyInsideCrossingAndOutside)
{
    // Where the line of PART placed at (8, 11) leaves the convex boundary's top arc (centre (5, 6.25), radius 6.25).
    const double topArc = (-50 + std::sqrt(2500.0 + 600.0)) / 40;
    struct Case {
        const char* name;
        bool concave;
        const EntityId* block;
        Point3d position;
        double scale, rotation;
        std::vector<double> lines, circles;
        std::vector<std::string> texts;
        int references, constantDefinitions;
    };
    const Case cases[] = {
        {"wholly inside: a copy, not taken apart", true, &part, {3, 2, 0}, 1, 0, {}, {}, {}, 1, 0},
        // Both corners of its box lie inside, yet its line crosses the notch: the line's two inside stretches.
        {"across the notch", true, &part, {7, 3, 0}, 1, 0, {5 * kRoot20 / 14, 7 * kRoot20 / 18}, {0.3}, {"12.5"}, 0, 1},
        {"outside: nothing", true, &part, {20, 20, 0}, 1, 0, {}, {}, {}, 0, 0},
        {"across the top arc", false, &part, {8, 11, 0}, 1, 0, {topArc * kRoot20}, {0.3}, {"12.5"}, 0, 1},
        // Turned a quarter and doubled: the line runs from (3, 3) to (-5, 7) and leaves at x 0; the circle doubles.
        {"turned and scaled across the left side",
         false,
         &part,
         {3, 3, 0},
         2,
         M_PI / 2,
         {0.75 * kRoot20},
         {0.6},
         {},
         0,
         1},
        // A line in the notch touching its apex gives nothing; the other part is kept itself.
        {"a part touching the boundary from outside", true, &touch, {6, 5, 0}, 1, 0, {1}, {}, {}, 0, 0},
        // The nested PART at the origin crosses the notch and is taken apart; the one at (-5, 0) lies inside and
        // stays a reference.
        {"nested references", true, &nest, {7, 3, 0}, 1, 0, {5 * kRoot20 / 14, 7 * kRoot20 / 18}, {0.3}, {}, 1, 1},
    };
    for (const Case& c : cases)
        for (Vector2d o : kPlaces) {
            SCOPED_TRACE(std::string(c.name) + (o.x == 0 ? " at the origin" : " at survey coordinates"));
            const EntityId boundary =
                c.concave ? d.lw(at(kConcave, o), kConcaveBulges, true) : d.lw(at(kConvex, o), kConvexBulges, true);
            const EntityId ref = reference(*c.block, {c.position.x + o.x, c.position.y + o.y, 0}, c.scale, c.rotation);
            const std::set<EntityId> before = live();
            IdArray made;
            made.append(boundary); // emptied first
            ASSERT_EQ(d.closed(copyBlockInside(ref, boundary, made)), 1);
            const Made m = kinds(made);
            ASSERT_EQ(m.lines.size(), c.lines.size());
            for (size_t k = 0; k < c.lines.size(); ++k)
                EXPECT_NEAR(m.lines[k], c.lines[k], 1e-8);
            ASSERT_EQ(m.circles.size(), c.circles.size());
            for (size_t k = 0; k < c.circles.size(); ++k)
                EXPECT_NEAR(m.circles[k], c.circles[k], 1e-9);
            EXPECT_EQ(m.texts, c.texts) << "visible attribute values inside, as texts";
            EXPECT_EQ(m.references, c.references);
            EXPECT_EQ(m.constantDefinitions, c.constantDefinitions);
            EXPECT_EQ(m.definitionsShowingTags, 0);
            std::set<EntityId> expected = before;
            for (EntityId id : testing::idsOf(made))
                expected.insert(id);
            EXPECT_EQ(live(), expected) << "the reference stays; nothing but what was made is new";
            EXPECT_EQ(expected.size(), before.size() + static_cast<size_t>(made.count())) << "ids reported twice";
        }
}

// A reference copied whole keeps its attribute values; taken apart, its parts take the reference's layer.
TEST_F(BlockCopies, CopiesKeepAttributesAndPartsTheLayer)
{
    const EntityId boundary = d.lw(kConcave, kConcaveBulges, true);
    const EntityId whole = reference(part, {3, 2, 0});
    const EntityId crossing = reference(part, {7, 3, 0});
    host::ObjectId layer;
    {
        auto record = std::make_unique<host::LayerTableRecord>();
        record->setName("MARKS");
        host::ObjectPtr<host::LayerTable> layers;
        ASSERT_EQ(d.db.openObject(layers, d.db.layerTableId(), host::OpenMode::Write), host::ErrorStatus::eOk);
        ASSERT_EQ(layers->add(record, layer), host::ErrorStatus::eOk);
    }
    {
        host::ObjectPtr<host::BlockReference> r;
        ASSERT_EQ(d.db.openObject(r, crossing, host::OpenMode::Write), host::ErrorStatus::eOk);
        ASSERT_EQ(r->setLayer(layer), host::ErrorStatus::eOk);
    }
    IdArray made;
    ASSERT_EQ(d.closed(copyBlockInside(whole, boundary, made)), 1);
    ASSERT_EQ(made.count(), 1);
    std::vector<std::pair<std::string, std::string>> seen;
    detail::readAttributes(detail::Drawing(), made[0],
                           [&](const std::string& tag, const std::string& text) { seen.emplace_back(tag, text); });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"LEVEL", "12.5"}, {"NOTE", "hidden"}}));

    ASSERT_EQ(d.closed(copyBlockInside(crossing, boundary, made)), 1);
    ASSERT_FALSE(made.count() == 0);
    for (EntityId id : testing::idsOf(made)) {
        host::ObjectPtr<host::Entity> e;
        ASSERT_EQ(d.db.openObject(e, id, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(e->layerId(), layer) << e->typeName();
    }
}

// Bad input: a reference that cannot be taken apart, an entity that is no reference, boundaries that enclose nothing
// or are no closed curve. Each answers 0 with nothing made and the drawing as it was.
TEST_F(BlockCopies, RefusalsLeaveTheDrawingAsItWas)
{
    for (Vector2d o : kPlaces) {
        SCOPED_TRACE(o.x == 0 ? "at the origin" : "at survey coordinates");
        const auto p3 = [&](double x, double y) { return Point3d(x + o.x, y + o.y, 0); };
        const EntityId boundary = d.lw(at(kConcave, o), kConcaveBulges, true);
        const EntityId crossing = reference(part, p3(7, 3));
        EntityId uneven;
        {
            // A circle scaled unevenly is no circle: the reference cannot be taken apart.
            uneven = reference(part, p3(7, 3));
            host::ObjectPtr<host::BlockReference> r;
            ASSERT_EQ(d.db.openObject(r, uneven, host::OpenMode::Write), host::ErrorStatus::eOk);
            ASSERT_EQ(r->setScaleFactors({1, 2, 1}), host::ErrorStatus::eOk);
        }
        const EntityId line = d.line(p3(1, 1), p3(2, 2));
        struct Case {
            const char* name;
            EntityId reference, boundary;
        };
        const Case cases[] = {
            {"unevenly scaled circle inside", uneven, boundary},
            {"a line is no reference", line, boundary},
            {"null reference", EntityId(), boundary},
            {"open boundary", crossing, d.lw(at(kConcave, o), kConcaveBulges, false)},
            {"a line as boundary", crossing, line},
            {"a reference as boundary", crossing, crossing},
            {"boundary of one line walked both ways", crossing, d.lw(at({{0, 0}, {10, 10}}, o), {}, true)},
            {"boundary of one point", crossing, d.lw(at({{3, 3}, {3, 3}, {3, 3}}, o), {}, true)},
            {"null boundary", crossing, EntityId()},
        };
        for (const Case& c : cases) {
            const std::string before = d.dump();
            IdArray made;
            made.append(line);
            EXPECT_EQ(d.closed(copyBlockInside(c.reference, c.boundary, made)), 0) << c.name;
            EXPECT_EQ(made.count(), 0) << c.name;
            EXPECT_EQ(d.dump(), before) << c.name;
            if (c.reference == crossing) {
                made.append(line);
                EXPECT_EQ(d.closed(copyInsideBoundary(c.boundary, made)), 0) << c.name;
                EXPECT_EQ(made.count(), 0) << c.name;
                EXPECT_EQ(d.dump(), before) << c.name;
            }
        }
    }
}

// A boundary is judged afresh once it changes: refused while it encloses nothing, used once it does.
TEST_F(BlockCopies, AChangedBoundaryIsJudgedAgain)
{
    const EntityId boundary = d.lw({{0, 0}, {10, 10}}, {}, true);
    const EntityId inside = reference(touch, {6, 2, 0});
    IdArray made;
    EXPECT_EQ(d.closed(copyBlockInside(inside, boundary, made)), 0);
    {
        host::ObjectPtr<host::LightweightPolyline> p;
        ASSERT_EQ(d.db.openObject(p, boundary, host::OpenMode::Write), host::ErrorStatus::eOk);
        ASSERT_EQ(p->addVertexAt(1, {10, 0}, 0.0), host::ErrorStatus::eOk);
    }
    EXPECT_EQ(d.closed(copyBlockInside(inside, boundary, made)), 1);
    EXPECT_EQ(made.count(), 1) << "the reference lies inside the triangle";
}

// The whole selection: every entity inside or crossing the boundary gives what lies inside, references among them;
// what lies outside is not selected; a boundary alone gives nothing and changes nothing.
TEST_F(BlockCopies, CopyInsideBoundarySelectsAndCopies)
{
    for (Vector2d o : kPlaces) {
        SCOPED_TRACE(o.x == 0 ? "at the origin" : "at survey coordinates");
        const auto p3 = [&](double x, double y) { return Point3d(x + o.x, y + o.y, 0); };
        const EntityId boundary = d.lw(at(kConcave, o), kConcaveBulges, true);
        const std::string alone = d.dump();
        IdArray made;
        made.append(boundary);
        ASSERT_EQ(d.closed(copyInsideBoundary(boundary, made)), 1);
        EXPECT_EQ(made.count(), 0) << "the boundary alone: an empty selection";
        EXPECT_EQ(d.dump(), alone);

        d.line(p3(-5, 8), p3(5, 8));
        reference(part, p3(3, 2));
        reference(part, p3(7, 3));
        reference(part, p3(30, 30));
        d.line(p3(30, 0), p3(31, 0));
        ASSERT_EQ(d.closed(copyInsideBoundary(boundary, made)), 1);
        const Made m = kinds(made);
        ASSERT_EQ(m.lines.size(), 3u);
        EXPECT_NEAR(m.lines[0], 5 * kRoot20 / 14, 1e-8);
        EXPECT_NEAR(m.lines[1], 7 * kRoot20 / 18, 1e-8);
        EXPECT_NEAR(m.lines[2], 5, 1e-9) << "the crossing line's piece";
        EXPECT_EQ(m.references, 1) << "the reference inside, copied";
        EXPECT_EQ(m.circles, std::vector<double>{0.3});
        EXPECT_EQ(m.texts, std::vector<std::string>{"12.5"});
        EXPECT_EQ(m.constantDefinitions, 1);
        EXPECT_FALSE(host::application().progressMeter().isRunning());
    }
}

} // namespace
} // namespace terrain
