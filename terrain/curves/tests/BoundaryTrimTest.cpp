#include "terrain/curves/BoundaryTrim.h"

#include "host/application/Application.h"
#include "host/database/BlockTable.h"
#include "host/entities/PointEntity.h"
#include "terrain/core/HostCallsPieces.h"
#include "terrain/curves/BoundaryCopies.h"
#include "terrain/curves/PolylineReaders.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>
#include <functional>

namespace terrain {
namespace {

using host::Point2d;
using host::Point3d;
using testing::Drawing;
using testing::values;

constexpr host::Vector2d kPlaces[] = {{0, 0}, {3.5e6, 5e5}};

std::vector<Point2d> at(std::vector<Point2d> points, host::Vector2d by)
{
    for (Point2d& p : points)
        p += by;
    return points;
}

// Counter-clockwise boundaries with arcs: a square whose top bulges out (convex), and a square with an arc notch
// cut into its bottom and a straight notch into its right side (concave).
const std::vector<Point2d> kConvex{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<double> kConvexBulges{0, 0, 0.5, 0};
const std::vector<Point2d> kConcave{{0, 0}, {4, 0}, {6, 0}, {10, 0}, {10, 4}, {6, 5}, {10, 6}, {10, 10}, {0, 10}};
const std::vector<double> kConcaveBulges{0, -1.0, 0, 0, 0, 0, 0, 0, 0};

using Geometry = std::shared_ptr<const host::SpaceCurve>;

Geometry geometryOf(EntityId id)
{
    const std::optional<detail::Geometry> g = detail::curveGeometry(detail::Drawing(), id);
    EXPECT_TRUE(g) << "not a curve";
    return g ? *g : nullptr;
}

// Independent of the cut: the boundary walked in fine steps of its parameter (arcs as many short chords), and the
// winding number of that ring round a point.
std::vector<Point3d> ringOf(const host::SpaceCurve& boundary)
{
    constexpr int kSteps = 1024;
    std::vector<Point3d> ring;
    const double a = boundary.startParam(), b = boundary.endParam();
    for (int k = 0; k < kSteps; ++k)
        ring.push_back(boundary.pointAtParam(a + (b - a) * k / kSteps));
    return ring;
}

bool insideByWinding(const std::vector<Point3d>& ring, const Point3d& p)
{
    double turn = 0.0;
    for (size_t k = 0; k < ring.size(); ++k) {
        const Point3d& u = ring[k];
        const Point3d& v = ring[(k + 1) % ring.size()];
        turn += host::Vector2d(u.x - p.x, u.y - p.y).signedAngleTo({v.x - p.x, v.y - p.y});
    }
    return std::fabs(turn) > host::kPi;
}

double planDistance(const host::SpaceCurve& curve, const Point3d& p)
{
    const Point3d flat(p.x, p.y, curve.startPoint().z);
    return host::distance(curve.closestPoint(flat), flat);
}

// Walks a curve in n equal steps of its parameter: f(step's middle point, step's length in space).
void walk(const host::SpaceCurve& c, int n, const std::function<void(const Point3d&, double)>& f)
{
    const double a = c.startParam(), b = c.endParam();
    for (int k = 0; k < n; ++k) {
        const Point3d u = c.pointAtParam(a + (b - a) * k / n), v = c.pointAtParam(a + (b - a) * (k + 1) / n);
        f(c.pointAtParam(a + (b - a) * (k + 0.5) / n), host::distance(u, v));
    }
}

// The boundary with its ring: a point is on it (within rounding of the figures at the place) or inside it.
struct Boundary {
    Geometry curve;
    std::vector<Point3d> ring;
    bool insideOrOn(const Point3d& p) const { return planDistance(*curve, p) < 1e-7 || insideByWinding(ring, p); }
};

// The source's length inside the boundary or on it, by dense sampling.
double sampledInsideLength(const host::SpaceCurve& source, const Boundary& boundary)
{
    double inside = 0.0;
    walk(source, 2000, [&](const Point3d& p, double step) { inside += boundary.insideOrOn(p) ? step : 0.0; });
    return inside;
}

// Every piece lies on the source and inside the boundary (or on it); their length together is the source's length
// inside, found by sampling.
void expectPiecesInside(const std::vector<EntityId>& pieces, EntityId source, EntityId boundary, const char* what)
{
    const Geometry src = geometryOf(source);
    const Boundary bound{geometryOf(boundary), ringOf(*geometryOf(boundary))};
    double total = 0.0;
    for (EntityId piece : pieces) {
        const Geometry g = geometryOf(piece);
        if (!g)
            continue;
        total += g->length();
        walk(*g, 32, [&](const Point3d& p, double) {
            EXPECT_LE(host::distance(src->closestPoint(p), p), 1e-7) << what << ": a piece leaves its source";
            EXPECT_TRUE(bound.insideOrOn(p)) << what << ": a piece point outside the boundary";
        });
    }
    EXPECT_NEAR(total, sampledInsideLength(*src, bound), src->length() / 500) << what;
}

std::vector<EntityId> ids(const IdArray& a)
{
    std::vector<EntityId> out;
    for (int i = 0; i < a.count(); ++i)
        out.push_back(a[i]);
    return out;
}

// Sources against both boundaries, in both places, through the copy service of their kind.
TEST(BoundaryTrim, PiecesLieOnTheSourceInsideTheBoundaryAndAddUp)
{
    struct Source {
        const char* name;
        std::function<EntityId(Drawing&, host::Vector2d)> make;
    };
    const auto p3 = [](host::Vector2d o, double x, double y, double z = 0.0) { return Point3d(x + o.x, y + o.y, z); };
    const Source sources[] = {
        {"line across", [&](Drawing& d, host::Vector2d o) { return d.line(p3(o, -3, 2), p3(o, 13, 7)); }},
        {"line through the notches", [&](Drawing& d, host::Vector2d o) { return d.line(p3(o, 5, -3), p3(o, 5, 13)); }},
        {"line from inside out", [&](Drawing& d, host::Vector2d o) { return d.line(p3(o, 3, 3), p3(o, 15, 5)); }},
        {"line at a height", [&](Drawing& d, host::Vector2d o) { return d.line(p3(o, 8, 5, 2), p3(o, 12, 5, 9)); }},
        {"line wholly inside", [&](Drawing& d, host::Vector2d o) { return d.line(p3(o, 1, 8), p3(o, 3, 9)); }},
        {"line along an edge", [&](Drawing& d, host::Vector2d o) { return d.line(p3(o, -5, 10), p3(o, 5, 10)); }},
        {"line through a vertex", [&](Drawing& d, host::Vector2d o) { return d.line(p3(o, -5, -5), p3(o, 5, 5)); }},
        {"line wholly outside", [&](Drawing& d, host::Vector2d o) { return d.line(p3(o, 20, 0), p3(o, 25, 9)); }},
        {"arc tangent to the left edge from inside",
         [&](Drawing& d, host::Vector2d o) { return d.arc(p3(o, 2, 5), 2, 1.0, 5.0); }},
        {"arc", [&](Drawing& d, host::Vector2d o) { return d.arc(p3(o, 5, 5), 7, 0.3, 5.5); }},
        {"arc over half a turn", [&](Drawing& d, host::Vector2d o) { return d.arc(p3(o, 10, 5), 3, 0.5, 5.9); }},
        {"circle", [&](Drawing& d, host::Vector2d o) { return d.circle(p3(o, 10, 10), 3); }},
        {"circle cut four times", [&](Drawing& d, host::Vector2d o) { return d.circle(p3(o, 5, 5), 6); }},
        {"lightweight polyline with arcs",
         [&](Drawing& d, host::Vector2d o) {
             return d.lw(at({{-2, 3}, {4, 4}, {8, 1}, {12, 6}, {7, 12}}, o), {0.6, -1.4, 0, 2.0});
         }},
        {"closed lightweight polyline",
         [&](Drawing& d, host::Vector2d o) {
             return d.lw(at({{2, 2}, {14, 3}, {12, 8}, {5, 12}}, o), {0, 0.3}, true);
         }},
        {"2D polyline",
         [&](Drawing& d, host::Vector2d o) {
             return d.poly2d(at({{-2, 8}, {5, 6}, {12, 8}}, o), {-0.5});
         }},
        {"3D polyline",
         [&](Drawing& d, host::Vector2d o) {
             return d.poly3d({p3(o, -3, 1, 0), p3(o, 5, 3, 4), p3(o, 13, 9, 2)});
         }},
    };
    for (host::Vector2d o : kPlaces)
        for (bool concave : {false, true}) {
            Drawing d;
            const EntityId boundary =
                concave ? d.lw(at(kConcave, o), kConcaveBulges, true) : d.lw(at(kConvex, o), kConvexBulges, true);
            for (const Source& s : sources) {
                const EntityId id = s.make(d, o);
                const detail::EntityKind kind = detail::entityKind(detail::Drawing(), id);
                IdArray made;
                int result = 0;
                if (kind == detail::EntityKind::Circle) {
                    EntityId one;
                    result = copyCircleInside(id, boundary, one);
                    if (one.isNull())
                        continue; // several inside arcs: the single-id service reports none
                    made.append(one);
                } else {
                    result = kind == detail::EntityKind::Line  ? copyLineInside(id, boundary, made)
                             : kind == detail::EntityKind::Arc ? copyArcInside(id, boundary, made)
                                                               : copyPolylineInside(id, boundary, made);
                }
                EXPECT_EQ(d.closed(result), 1) << s.name;
                const std::vector<EntityId> pieces = ids(made);
                expectPiecesInside(pieces, id, boundary, s.name);
            }
        }
}

struct PieceShape {
    std::vector<Point3> vertices;
    std::vector<double> bulges;
};
PieceShape shapeOf(EntityId id)
{
    PieceShape shape;
    PointArray v;
    DoubleArray b;
    polylineVerticesAndBulges(id, v, b);
    for (int i = 0; i < v.count(); ++i) {
        shape.vertices.push_back(v[i]);
        shape.bulges.push_back(b[i]);
    }
    return shape;
}

double lengthOf(EntityId id) { return geometryOf(id)->length(); }

// Where the text's walk goes wrong, the pieces are still the inside parts: a table of sources against the concave
// boundary (its arc notch rises into the bottom between x 4 and 6 to y 1) and the convex one.
TEST(BoundaryTrim, SoundWhereTheWalkFailsTable)
{
    struct Case {
        const char* name;
        bool concave;
        std::function<EntityId(Drawing&, host::Vector2d)> make;
        std::vector<double> pieceLengths;
    };
    const auto p3 = [](host::Vector2d o, double x, double y, double z = 0.0) { return Point3d(x + o.x, y + o.y, z); };
    const double notch = std::sqrt(0.75); // half the width of the notch at y 0.5
    const Case cases[] = {
        // More than two crossings: cut, not copied whole.
        {"line crossing four times",
         true,
         [&](Drawing& d, host::Vector2d o) { return d.line(p3(o, -2, 0.5), p3(o, 12, 0.5)); },
         {5 - notch, 5 - notch}},
        // A touch at a vertex or a tangent contact from outside is no crossing: nothing inside.
        {"line touching a corner from outside",
         false,
         [&](Drawing& d, host::Vector2d o) { return d.line(p3(o, 8, -2), p3(o, 12, 2)); },
         {}},
        {"line tangent to the top arc",
         false,
         [&](Drawing& d, host::Vector2d o) { return d.line(p3(o, -5, 12.5), p3(o, 15, 12.5)); },
         {}},
        // An open polyline ending inside gets no piece along a closing segment it does not have.
        {"open polyline ending inside",
         false,
         [&](Drawing& d, host::Vector2d o) {
             return d.lw(at({{-5, 5}, {5, 5}}, o));
         },
         {5}},
        // A 3D polyline crossing gives its pieces.
        {"3D polyline crossing",
         false,
         [&](Drawing& d, host::Vector2d o) {
             return d.poly3d({p3(o, -4, 5, 0), p3(o, 4, 5, 6)});
         },
         {5}},
    };
    for (host::Vector2d o : kPlaces)
        for (const Case& c : cases) {
            Drawing d;
            const EntityId boundary =
                c.concave ? d.lw(at(kConcave, o), kConcaveBulges, true) : d.lw(at(kConvex, o), kConvexBulges, true);
            const EntityId id = c.make(d, o);
            IdArray made;
            const int result = detail::entityKind(detail::Drawing(), id) == detail::EntityKind::Line
                                   ? copyLineInside(id, boundary, made)
                                   : copyPolylineInside(id, boundary, made);
            EXPECT_EQ(d.closed(result), 1) << c.name;
            ASSERT_EQ(made.count(), static_cast<int>(c.pieceLengths.size())) << c.name;
            for (int k = 0; k < made.count(); ++k)
                EXPECT_NEAR(lengthOf(made[k]), c.pieceLengths[static_cast<size_t>(k)], 1e-7) << c.name;
        }
}

// A bulged segment crossing the boundary is cut where the arc crosses, not where its chord does, and the piece keeps
// the arc's circle.
TEST(BoundaryTrim, ArcSegmentsAreCutWhereTheArcCrosses)
{
    for (host::Vector2d o : kPlaces) {
        Drawing d;
        const EntityId boundary = d.lw(at(kConvex, o), kConvexBulges, true);
        // A half circle from (5, 6) to (15, 6) bulging down to y 1 (its chord crosses x 10 at y 6).
        const EntityId source = d.lw(at({{5, 6}, {15, 6}}, o), {1.0});
        IdArray made;
        ASSERT_EQ(d.closed(copyPolylineInside(source, boundary, made)), 1);
        ASSERT_EQ(made.count(), 1);
        const PieceShape piece = shapeOf(made[0]);
        ASSERT_EQ(piece.vertices.size(), 2u);
        EXPECT_NEAR(piece.vertices[1].x, 10 + o.x, 1e-9);
        EXPECT_NEAR(piece.vertices[1].y, 1 + o.y, 1e-9) << "where the arc crosses x 10, its lowest point";
        EXPECT_NEAR(piece.bulges[0], std::tan(host::kPi / 8), 1e-12) << "a quarter turn of the same circle";
    }
}

// An arc sweeping most of a turn crosses the square six times; its pieces follow the arc, not the straight distance
// of the crossings from its start.
TEST(BoundaryTrim, ArcPiecesFollowTheArc)
{
    for (host::Vector2d o : kPlaces) {
        Drawing d;
        const EntityId boundary = d.lw(at(kConvex, o), kConvexBulges, true);
        const EntityId arc = d.arc({5 + o.x, 5 + o.y, 0}, 6, 0.1, 6.0);
        IdArray made;
        ASSERT_EQ(d.closed(copyArcInside(arc, boundary, made)), 1);
        const double a = std::acos(5.0 / 6.0);
        const std::vector<double> sweeps{host::kPi - 2 * a, host::kPi / 2 - 2 * a, host::kPi / 2 - 2 * a};
        ASSERT_EQ(made.count(), 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(lengthOf(made[k]), 6 * sweeps[static_cast<size_t>(k)], 1e-9) << "piece " << k;
        expectPiecesInside(ids(made), arc, boundary, "arc of six crossings");
    }
}

// A piece that starts inside a segment takes the widths the source has there, not those of its first vertex.
TEST(BoundaryTrim, WidthsFollowThePieceIntoTheSource)
{
    Drawing d;
    const EntityId boundary = d.lw(kConvex, kConvexBulges, true);
    auto polyline = std::make_unique<host::LightweightPolyline>();
    polyline->addVertexAt(0, {-10, 5}, 0.0, 1.0, 3.0); // tapers from 1 to 3 over x -10 .. 10
    polyline->addVertexAt(1, {10, 5}, 0.0, 3.0, 3.0);
    polyline->addVertexAt(2, {20, 5}, 0.0, 0.0, 0.0);
    const EntityId source = d.add(std::move(polyline));
    IdArray made;
    ASSERT_EQ(d.closed(copyPolylineInside(source, boundary, made)), 1);
    ASSERT_EQ(made.count(), 1);
    DoubleArray starts, ends;
    ASSERT_EQ(polylineWidths(made[0], starts, ends), 1);
    EXPECT_EQ(values(starts), (std::vector<double>{2.0, 0.0}));
    EXPECT_EQ(values(ends), (std::vector<double>{3.0, 0.0}));
}

// A line cut into pieces at both of its ends: the text's order and sense, its last piece drawn from its end.
TEST(BoundaryTrim, LineWithBothEndsInsideKeepsTheTextsPieces)
{
    Drawing d;
    const EntityId boundary = d.lw(kConcave, kConcaveBulges, true);
    const EntityId line = d.line({2, 0.5, 0}, {8, 0.5, 0});
    IdArray made;
    ASSERT_EQ(d.closed(copyLineInside(line, boundary, made)), 1);
    ASSERT_EQ(made.count(), 2);
    Point3 s, e;
    const auto ends = [&](EntityId id) {
        const Geometry g = geometryOf(id);
        s = fromHost(g->startPoint());
        e = fromHost(g->endPoint());
    };
    const double notch = std::sqrt(0.75);
    ends(made[0]);
    EXPECT_NEAR(s.x, 2, 1e-12);
    EXPECT_NEAR(e.x, 5 - notch, 1e-12);
    ends(made[1]);
    EXPECT_NEAR(s.x, 8, 1e-12) << "from the line's end";
    EXPECT_NEAR(e.x, 5 + notch, 1e-12);
}

TEST(BoundaryTrim, PiecesTakeTheSourcesProperties)
{
    Drawing d;
    const EntityId boundary = d.lw(kConvex, kConvexBulges, true);
    const EntityId source = d.lw({{-5, 5}, {5, 5}, {15, 6}}, {0, 0.4});
    {
        host::ObjectPtr<host::Entity> e;
        ASSERT_EQ(d.db.openObject(e, source, host::OpenMode::Write), host::ErrorStatus::eOk);
        e->setColorIndex(3);
        e->setLinetypeScale(2.5);
    }
    IdArray made;
    ASSERT_EQ(d.closed(copyPolylineInside(source, boundary, made)), 1);
    ASSERT_EQ(made.count(), 1);
    host::ObjectPtr<host::Entity> piece;
    ASSERT_EQ(d.db.openObject(piece, made[0], host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_EQ(piece->colorIndex(), 3);
    EXPECT_EQ(piece->linetypeScale(), 2.5);
}

TEST(BoundaryTrim, CirclesAndWholeCopies)
{
    Drawing d;
    const EntityId boundary = d.lw(kConvex, kConvexBulges, true);
    struct Case {
        const char* name;
        Point3d centre;
        double radius;
        bool made;
        double length; // of what was made
    };
    const double r = 3;
    const Case cases[] = {
        {"crossing the left edge", {0, 5, 0}, r, true, host::kPi * r},
        {"wholly inside: copied whole", {5, 5, 0}, r, true, 2 * host::kPi * r},
        {"wholly outside", {30, 5, 0}, r, false, 0},
        {"touching the right edge from outside", {13, 5, 0}, r, false, 0},
        {"cut into several arcs", {5, 5, 0}, 6, false, 0},
    };
    for (const Case& c : cases) {
        const EntityId circle = d.circle(c.centre, c.radius);
        EntityId made;
        EXPECT_EQ(d.closed(copyCircleInside(circle, boundary, made)), 1) << c.name;
        EXPECT_EQ(!made.isNull(), c.made) << c.name;
        if (!made.isNull()) {
            EXPECT_NEAR(lengthOf(made), c.length, 1e-9) << c.name;
        }
    }
}

TEST(BoundaryTrim, BulgesOfParts)
{
    Drawing d;
    const EntityId boundary = d.lw(kConvex, kConvexBulges, true);
    // Three quarters of a circle round (5, 5): the bulge of its own sweep, above 1.
    const EntityId arc = d.arc({5, 5, 0}, 2, 0.0, 6.0);
    double bulge = 0;
    EXPECT_EQ(d.closed(partialArcBulge({7, 5, 0}, {5, 3, 0}, arc, 1.0, bulge)), 1);
    EXPECT_NEAR(bulge, std::tan(3 * host::kPi / 8), 1e-12);
    // The inside arc of a circle crossing the left edge at (0, 2) and (0, 8).
    const EntityId circle = d.circle({0, 5, 0}, 3);
    EXPECT_EQ(d.closed(circleArcInsideBulge({0, 2, 0}, {0, 8, 0}, circle, boundary, bulge)), 1);
    EXPECT_NEAR(bulge, 1.0, 1e-12) << "counter-clockwise through (3, 5)";
    EXPECT_EQ(d.closed(circleArcInsideBulge({0, 8, 0}, {0, 2, 0}, circle, boundary, bulge)), 1);
    EXPECT_NEAR(bulge, -1.0, 1e-12) << "clockwise through (3, 5)";
    EXPECT_EQ(d.closed(circleArcInsideBulge({0, 8, 0}, {0, 2, 0}, arc, boundary, bulge)), 0) << "not a circle";
}

TEST(BoundaryTrim, CopyIfClear)
{
    Drawing d;
    const EntityId boundary = d.lw(kConvex, kConvexBulges, true);
    EntityId made;
    EXPECT_EQ(d.closed(copyIfClear(d.line({1, 1, 0}, {2, 2, 0}), boundary, made)), 1);
    EXPECT_FALSE(made.isNull());
    EXPECT_EQ(d.closed(copyIfClear(d.line({-1, 1, 0}, {2, 2, 0}), boundary, made)), 1);
    EXPECT_TRUE(made.isNull());
}

TEST(BoundaryTrim, RefusesWhatItCannotCut)
{
    Drawing d;
    const EntityId open = d.lw(kConvex, kConvexBulges, false);
    const EntityId closed = d.lw(kConvex, kConvexBulges, true);
    const EntityId line = d.line({-1, 1, 0}, {2, 2, 0});
    const EntityId arc = d.arc({5, 5, 0}, 2, 0.0, 6.0);
    const EntityId erased = d.line({-1, 1, 0}, {2, 2, 0});
    ASSERT_EQ(d.db.erase(erased), host::ErrorStatus::eOk);
    IdArray made;
    made.append(line);
    EXPECT_EQ(d.closed(copyLineInside(line, open, made)), 0) << "an open boundary";
    EXPECT_EQ(made.count(), 0) << "emptied first";
    EXPECT_EQ(d.closed(copyLineInside(line, line, made)), 0) << "a line for a boundary";
    EXPECT_EQ(d.closed(copyLineInside(arc, closed, made)), 0) << "an arc for a line";
    EXPECT_EQ(d.closed(copyLineInside(erased, closed, made)), 0) << "erased";
    EXPECT_EQ(d.closed(copyPolylineInside(EntityId(), closed, made)), 0) << "null";
    EXPECT_EQ(d.closed(cutLineInside(open, line)), 0);
    EXPECT_EQ(d.closed(cutArcInside(closed, line)), 0);
    {
        host::ObjectPtr<host::Entity> held;
        ASSERT_EQ(d.db.openObject(held, line, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_EQ(cutLineInside(closed, line), 0) << "held open by someone else";
    }
    EXPECT_EQ(d.closed(1), 1);
    const Geometry g = geometryOf(line);
    EXPECT_EQ(g->startPoint(), Point3d(-1, 1, 0)) << "nothing changed";
}

// Cutting away: only the outside part of a line or an arc remains.
TEST(BoundaryTrim, CutAwayKeepsTheOutsidePart)
{
    struct Case {
        const char* name;
        Point3d start, end;
        bool erased;
        Point3d newStart, newEnd;
    };
    const double notch = std::sqrt(0.75);
    const Case cases[] = {
        {"start inside", {5, 8, 0}, {15, 8, 0}, false, {10, 8, 0}, {15, 8, 0}},
        {"end inside", {-5, 8, 0}, {5, 8, 0}, false, {-5, 8, 0}, {0, 8, 0}},
        {"wholly inside", {2, 8, 0}, {8, 8, 0}, true, {}, {}},
        {"both ends outside, crossing: unchanged", {-5, 8, 0}, {15, 8, 0}, false, {-5, 8, 0}, {15, 8, 0}},
        {"wholly outside", {-5, -5, 0}, {15, -5, 0}, false, {-5, -5, 0}, {15, -5, 0}},
        // Start inside, out through the notch, in again, out: the outside part at the end remains.
        {"start inside, three crossings", {2, 0.5, 0}, {12, 0.5, 0}, false, {10, 0.5, 0}, {12, 0.5, 0}},
        // Both ends inside with one stretch outside (the notch): that stretch remains.
        {"the notch's stretch", {2, 0.5, 0}, {8, 0.5, 0}, false, {5 - notch, 0.5, 0}, {5 + notch, 0.5, 0}},
    };
    for (host::Vector2d o : kPlaces) {
        Drawing d;
        const EntityId boundary = d.lw(at(kConcave, o), kConcaveBulges, true);
        const host::Vector3d by(o.x, o.y, 0);
        IdArray lines;
        for (const Case& c : cases)
            lines.append(d.line(c.start + by, c.end + by));
        lines.append(boundary); // another kind: left alone
        EXPECT_EQ(d.closed(cutAwayInside(boundary, lines)), 1);
        EXPECT_FALSE(host::application().progressMeter().isRunning()) << "the status bar is given back";
        for (size_t k = 0; k < std::size(cases); ++k) {
            const Case& c = cases[k];
            host::ObjectPtr<host::Line> line;
            const host::ErrorStatus status = d.db.openObject(line, lines[static_cast<int>(k)], host::OpenMode::Read);
            if (c.erased) {
                EXPECT_EQ(status, host::ErrorStatus::eWasErased) << c.name;
                continue;
            }
            ASSERT_EQ(status, host::ErrorStatus::eOk) << c.name;
            EXPECT_LE(host::distance(line->startPoint(), c.newStart + by), 1e-9) << c.name;
            EXPECT_LE(host::distance(line->endPoint(), c.newEnd + by), 1e-9) << c.name;
        }
    }
}

TEST(BoundaryTrim, CutArcKeepsItsOutsidePart)
{
    for (host::Vector2d o : kPlaces) {
        Drawing d;
        const EntityId boundary = d.lw(at(kConvex, o), kConvexBulges, true);
        // Round (10, 5), from inside (angle pi) counter-clockwise out through the right edge at angle 3 pi / 2.
        const EntityId arc = d.arc({10 + o.x, 5 + o.y, 0}, 2, host::kPi, 2 * host::kPi - 0.5);
        EXPECT_EQ(d.closed(cutArcInside(boundary, arc)), 1);
        host::ObjectPtr<host::Arc> a;
        ASSERT_EQ(d.db.openObject(a, arc, host::OpenMode::Read), host::ErrorStatus::eOk);
        EXPECT_NEAR(a->startAngle(), 1.5 * host::kPi, 1e-9);
        EXPECT_NEAR(a->endAngle(), 2 * host::kPi - 0.5, 1e-9);
    }
}

// The boundary itself and a copy of it lie wholly on the boundary: copied whole, whatever their kind or first vertex.
TEST(BoundaryTrim, TheBoundaryAndCoincidentCopies)
{
    for (host::Vector2d o : kPlaces) {
        Drawing d;
        const EntityId boundary = d.lw(at(kConvex, o), kConvexBulges, true);
        const std::vector<Point2d> turned{kConvex[2], kConvex[3], kConvex[0], kConvex[1]};
        const struct {
            const char* name;
            EntityId id;
        } cases[] = {
            {"the boundary itself", boundary},
            {"a 2D copy", d.poly2d(at(kConvex, o), kConvexBulges, true)},
            {"a copy starting at another vertex", d.lw(at(turned, o), {0.5, 0, 0, 0}, true)},
        };
        for (const auto& c : cases) {
            IdArray made;
            ASSERT_EQ(d.closed(copyPolylineInside(c.id, boundary, made)), 1) << c.name;
            ASSERT_EQ(made.count(), 1) << c.name;
            EXPECT_NEAR(lengthOf(made[0]), lengthOf(boundary), 1e-9) << c.name;
            EXPECT_EQ(detail::isClosedCurve(detail::Drawing(), made[0]), std::optional<bool>(true)) << c.name;
        }
    }
}

// What the copy of a whole selection makes of each selected entity, in selection order: the boundary and a copy of it
// nothing, a line inside a whole copy, a crossing line its piece, a line outside (selected by the polygon round the
// outward arc) nothing, a point a whole copy, a circle every inside arc.
TEST(BoundaryTrim, SelectedEntitiesInOrder)
{
    for (host::Vector2d o : kPlaces) {
        Drawing d;
        const auto p3 = [&](double x, double y) { return Point3d(x + o.x, y + o.y, 0); };
        const EntityId boundary = d.lw(at(kConvex, o), kConvexBulges, true);
        const std::vector<EntityId> selected{
            boundary,
            d.line(p3(1, 1), p3(3, 3)),
            d.poly2d(at(kConvex, o), kConvexBulges, true),
            d.line(p3(-5, 5), p3(5, 5)),
            d.line(p3(7.8, 12.2), p3(8.1, 12.4)),
            d.add(std::make_unique<host::PointEntity>(p3(5, 5))),
            d.circle(p3(5, 5), 6),
        };
        const std::optional<std::vector<EntityId>> made =
            detail::copySelectedInside(detail::Drawing(), boundary, selected);
        EXPECT_EQ(d.closed(1), 1);
        EXPECT_FALSE(host::application().progressMeter().isRunning());
        ASSERT_TRUE(made);
        ASSERT_EQ(made->size(), 6u);
        EXPECT_NEAR(lengthOf((*made)[0]), 2 * std::sqrt(2.0), 1e-9) << "the line inside, whole";
        EXPECT_NEAR(lengthOf((*made)[1]), 5, 1e-9) << "the crossing line's piece";
        EXPECT_TRUE(detail::isKind<host::PointEntity>(detail::Drawing(), (*made)[2])) << "the point, whole";
        const double a = std::acos(5.0 / 6.0);
        EXPECT_NEAR(lengthOf((*made)[3]) + lengthOf((*made)[4]) + lengthOf((*made)[5]), 6 * (2 * host::kPi - 6 * a),
                    1e-9)
            << "the circle's three inside arcs";
        EXPECT_FALSE(detail::copySelectedInside(detail::Drawing(), d.line(p3(0, 0), p3(1, 1)), selected))
            << "a line is no boundary";
    }
}

TEST(BoundaryTrim, SelectionPolygonEnclosesOutwardArcs)
{
    Drawing d;
    const EntityId boundary = d.lw(kConvex, kConvexBulges, true);
    const std::optional<std::vector<Point3>> polygon = detail::selectionPolygon(detail::Drawing(), boundary);
    ASSERT_TRUE(polygon);
    ASSERT_EQ(polygon->size(), 6u) << "four vertices and two corners round the top arc";
    double top = 0;
    for (const Point3& p : *polygon)
        top = std::max(top, p.y);
    EXPECT_NEAR(top, 12.5, 1e-9) << "its corners lie on the tangent at the arc's top, above the chord";
    EXPECT_FALSE(detail::selectionPolygon(detail::Drawing(), d.lw(kConvex, kConvexBulges, false)));
}

} // namespace
} // namespace terrain
