#include "host/geometry/BoundaryCut.h"

#include "GeometryCases.h"

#include "host/geometry/CompositePart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

using testing::CurveGenerator;
using testing::kPlacements;
using testing::make;
using testing::onCurveSlack;
using testing::ringOf;
using testing::windingNumber;

// The directions the module's inside test uses (irrational slopes).
const std::vector<Vector2d> kDirections{Vector2d(1.0, 0.41421356237309503).normal(),
                                        Vector2d(-0.41421356237309503, -1.0).normal()};

// Boundaries with arcs: a square whose top bulges out (convex), and one with an arc notch cut into its bottom and a
// straight notch into its right side (concave). Counter-clockwise.
Composite2d convexBoundary(Vector2d at) { return make({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 0.5, 0}, true, at); }
Composite2d concaveBoundary(Vector2d at)
{
    return make({{0, 0}, {4, 0}, {6, 0}, {10, 0}, {10, 4}, {6, 5}, {10, 6}, {10, 10}, {0, 10}},
                {0, -1.0, 0, 0, 0, 0, 0, 0, 0}, true, at);
}

// Independent of the cut: inside by the winding number of the densely walked boundary.
bool insideByWinding(const std::vector<Point2d>& ring, const Point2d& p) { return windingNumber(ring, p) != 0; }

Composite2d partCurve(const Composite2d& source, const CutPiece& piece)
{
    const CompositePart part = partBetween(source, piece.from.param, piece.from.point, piece.to.param, piece.to.point);
    Composite2d c;
    EXPECT_EQ(Composite2d::fromVertices(part.vertices, part.bulges, false, c), CompositeBuild::Ok);
    return c;
}

double lengthOn(const Composite2d& source, const std::vector<CutPiece>& pieces, PieceSide side)
{
    double total = 0.0;
    for (const CutPiece& p : pieces)
        if (p.side == side)
            total += partCurve(source, p).length();
    return total;
}

// The length of the source inside the boundary by dense sampling: the middles of many short steps, each tested
// by the winding number.
double sampledInsideLength(const Composite2d& source, const std::vector<Point2d>& ring, int samples)
{
    double inside = 0.0;
    const double step = source.length() / samples;
    for (int k = 0; k < samples; ++k) {
        double param = 0.0;
        if (source.paramAtLength((k + 0.5) * step, param) && insideByWinding(ring, source.pointAtParam(param)))
            inside += step;
    }
    return inside;
}

struct TouchCase {
    const char* name;
    std::vector<Point2d> vertices;
    std::vector<double> bulges;
    bool closed;
    double insideLength;
    double alongLength;
    int insidePieces;
};

// Touches, tangents and shared stretches against the convex boundary: nothing counted twice, nothing dropped.
TEST(BoundaryCut, TouchesAtVerticesTangentsAndOverlapsTable)
{
    const double r = 5.0 * (1 + 0.25) / (4 * 0.5) * 2; // radius of the top arc: chord 10, bulge 0.5
    const double topArc = r * 4 * std::atan(0.5);
    const TouchCase cases[] = {
        {"crosses at a vertex", {{-5, -5}, {5, 5}}, {}, false, 5 * std::sqrt(2.0), 0, 1},
        {"touches a vertex from outside", {{-5, 5}, {5, -5}}, {}, false, 0, 0, 0},
        {"runs along an edge", {{-5, 0}, {15, 0}}, {}, false, 0, 10, 0},
        {"enters along an edge and turns in", {{-5, 0}, {5, 0}, {5, 5}}, {}, false, 5, 5, 1},
        {"touches the arc's top from outside", {{-10, 12.5}, {20, 12.5}}, {}, false, 0, 0, 0},
        {"wholly inside", {{1, 1}, {9, 9}}, {}, false, 8 * std::sqrt(2.0), 0, 1},
        {"wholly outside", {{20, 20}, {30, 30}}, {}, false, 0, 0, 0},
        {"enters and leaves through vertices", {{-5, -5}, {5, 5}, {15, -5}}, {}, false, 10 * std::sqrt(2.0), 0, 1},
        {"the boundary itself", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 0.5, 0}, true, 0, 30 + topArc, 0},
        {"an arc across the bottom", {{2, -3}, {8, -3}}, {1.0}, false, 0, 0, 0},
        {"an arc dipping in through the bottom",
         {{2, -1}, {8, -1}},
         {-1.0},
         false,
         3 * (kPi - 2 * std::asin(1.0 / 3)),
         0,
         1},
    };
    for (const auto& place : kPlacements) {
        const Composite2d boundary = convexBoundary(place.offset);
        const PreparedComposite prepared(PreparedComposite(boundary), kDirections);
        for (const TouchCase& c : cases) {
            const Composite2d source = make(c.vertices, c.bulges, c.closed, place.offset);
            const std::vector<CutPiece> pieces = cutByBoundary(source, prepared, kDirections);
            int inside = 0;
            for (const CutPiece& p : pieces)
                inside += p.side == PieceSide::Inside ? 1 : 0;
            EXPECT_EQ(inside, c.insidePieces) << place.name << ": " << c.name;
            EXPECT_NEAR(lengthOn(source, pieces, PieceSide::Inside), c.insideLength, 1e-8)
                << place.name << ": " << c.name;
            EXPECT_NEAR(lengthOn(source, pieces, PieceSide::Along), c.alongLength, 1e-8)
                << place.name << ": " << c.name;
            // Pieces cover the source in order, end to end.
            ASSERT_FALSE(pieces.empty());
            EXPECT_EQ(pieces.front().from.param, 0.0);
            EXPECT_EQ(pieces.back().to.param, source.endParam());
            for (size_t k = 1; k < pieces.size(); ++k) {
                EXPECT_EQ(pieces[k - 1].to.param, pieces[k].from.param);
                EXPECT_NE(pieces[k - 1].side, pieces[k].side) << "neighbours of one side are one piece";
            }
        }
    }
}

// Random polylines with arcs against both boundaries: every piece lies on the source and on its side of the
// boundary, and the inside length matches dense sampling.
TEST(BoundaryCut, PiecesLieOnTheSourceAndInsideLengthMatchesSampling)
{
    for (const auto& place : kPlacements) {
        for (const Composite2d& boundary : {convexBoundary(place.offset), concaveBoundary(place.offset)}) {
            const PreparedComposite prepared(PreparedComposite(boundary), kDirections);
            const std::vector<Point2d> ring = ringOf(boundary);
            CurveGenerator gen(1212, place.offset);
            for (int i = 0; i < 30; ++i) {
                std::vector<Point2d> v;
                std::vector<double> b;
                for (int k = 0; k < 6; ++k) {
                    v.push_back(Point2d(gen.uniform(-4, 14), gen.uniform(-4, 14)));
                    b.push_back(gen.uniform(0, 1) < 0.5 ? gen.uniform(-2.5, 2.5) : 0.0);
                }
                const Composite2d source = make(v, b, i % 3 == 0, place.offset);
                const std::vector<CutPiece> pieces = cutByBoundary(source, prepared, kDirections);
                const double slack = onCurveSlack(place.offset) * 10;
                for (const CutPiece& piece : pieces) {
                    const Composite2d part = partCurve(source, piece);
                    for (int s = 1; s < 16; ++s) {
                        const Point2d q = part.pointAtParam(part.endParam() * s / 16.0);
                        EXPECT_LE(distance(source.closestPoint(q), q), slack) << place.name << " case " << i;
                        if (piece.side != PieceSide::Along && distance(boundary.closestPoint(q), q) > 1e-3) {
                            EXPECT_EQ(insideByWinding(ring, q), piece.side == PieceSide::Inside)
                                << place.name << " case " << i;
                        }
                    }
                }
                EXPECT_NEAR(lengthOn(source, pieces, PieceSide::Inside), sampledInsideLength(source, ring, 2000),
                            source.length() / 300)
                    << place.name << " case " << i;
            }
        }
    }
}

// A wavy site outline of many vertices, every third edge an arc: a boundary whose inside grid has free cells.
Composite2d wavySite(Vector2d at)
{
    std::vector<Point2d> v;
    std::vector<double> b;
    constexpr int kVertices = 300;
    for (int i = 0; i < kVertices; ++i) {
        const double a = kTwoPi * i / kVertices;
        const double r = 100.0 * (0.8 + 0.12 * std::sin(7 * a) + 0.05 * std::sin(31 * a));
        v.push_back({r * std::cos(a), r * std::sin(a)});
        b.push_back(i % 3 != 0 ? 0.0 : (i % 2 == 0 ? 0.15 : -0.15));
    }
    return make(v, b, true, at);
}

// The inside grid answers a source far from the boundary without rays or meeting points: the pieces are the very
// ones the boundary without a grid gives, for sources near, far inside, far outside and beyond the outline's box.
TEST(BoundaryCut, TheInsideGridChangesNoPiece)
{
    for (const auto& place : kPlacements) {
        const Composite2d boundary = wavySite(place.offset);
        const PreparedComposite gridded(PreparedComposite(boundary), kDirections);
        const PreparedComposite plain(boundary);
        CurveGenerator gen(77, place.offset);
        int answeredByGrid = 0;
        for (int i = 0; i < 400; ++i) {
            std::vector<Point2d> v{Point2d(gen.uniform(-140, 140), gen.uniform(-140, 140))};
            std::vector<double> b;
            for (int k = 0; k < 4; ++k) {
                v.push_back(v.back() + Vector2d::fromAngle(gen.uniform(0, kTwoPi), gen.uniform(1, 12)));
                b.push_back(k % 2 == 0 ? 0.0 : gen.uniform(-1.5, 1.5));
            }
            const Composite2d source = make(v, b, i % 5 == 0, place.offset);
            const std::vector<CutPiece> expected = cutByBoundary(source, plain, kDirections, true);
            const std::vector<CutPiece> pieces = cutByBoundary(source, gridded, kDirections, true);
            ASSERT_EQ(pieces.size(), expected.size()) << place.name << " case " << i;
            for (size_t k = 0; k < pieces.size(); ++k) {
                EXPECT_EQ(pieces[k].side, expected[k].side) << place.name << " case " << i;
                EXPECT_EQ(pieces[k].from.param, expected[k].from.param) << place.name << " case " << i;
                EXPECT_EQ(pieces[k].to.param, expected[k].to.param) << place.name << " case " << i;
            }
            Extents2d box;
            for (const Point2d& p : v)
                box.add(p + place.offset);
            answeredByGrid += gridded.knownSide(box.grown(12.0), kDirections).has_value() ? 1 : 0;
        }
        EXPECT_GT(answeredByGrid, 100) << place.name << ": most sources lie away from the outline";
    }
}

TEST(BoundaryCut, ClosedSourceJoinsAcrossItsStart)
{
    const Composite2d boundary = convexBoundary({});
    const PreparedComposite prepared(PreparedComposite(boundary), kDirections);
    // A circle round (0, 5): its start (angle 0) lies inside, so its inside arc runs through the start.
    const Composite2d circle = Composite2d::fromCurve(Arc2d::circle({0, 5}, 3));
    const std::vector<CutPiece> joined = cutByBoundary(circle, prepared, kDirections, true);
    ASSERT_EQ(joined.size(), 2u);
    const CutPiece& inside = joined.front().side == PieceSide::Inside ? joined.front() : joined.back();
    EXPECT_GT(inside.from.param, inside.to.param);
    EXPECT_NEAR(partCurve(circle, inside).length(), 3 * kPi, 1e-9);
    EXPECT_EQ(cutByBoundary(circle, prepared, kDirections, false).size(), 3u);
}

TEST(CompositePart, ArcPartsKeepTheirCircle)
{
    for (const auto& place : kPlacements) {
        // A half circle of radius 5 then a straight segment; the part from a quarter of the arc into the straight.
        const Composite2d c = make({{0, 0}, {10, 0}, {10, -5}}, {1.0, 0}, false, place.offset);
        const CompositePart part = partBetween(c, 0.5, c.pointAtParam(0.5), 1.5, c.pointAtParam(1.5));
        ASSERT_EQ(part.vertices.size(), 3u);
        EXPECT_NEAR(part.bulges[0], std::tan(kPi / 8), 1e-12) << "a quarter turn of the half circle";
        EXPECT_EQ(part.bulges[1], 0.0);
        EXPECT_EQ(part.bulges[2], 0.0);
        EXPECT_EQ(part.vertices[1], c.vertices()[1]) << "the vertex passed is the composite's own";
        EXPECT_EQ(part.params, (std::vector<double>{0.5, 1.0, 1.5}));
    }
}

} // namespace
} // namespace host
