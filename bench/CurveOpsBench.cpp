// Curve operations on survey-sized data: trimming a contour map to a site boundary with arcs beside GEOS's prepared
// polygon clipping the same pieces (arcs cut into chords for it), offsets of long polylines with arcs beside GEOS's
// offset curve, and points set out along a polyline.
#include "BenchData.h"
#include "GeosPeer.h"

#include "host/application/Application.h"
#include "host/entities/Append.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Line.h"
#include "host/geometry/BoundaryCut.h"
#include "host/geometry/CompositePart.h"
#include "host/geometry/Offset2d.h"
#include "host/geometry/SpacedPoints.h"
#include "terrain/curves/BoundaryTrim.h"
#include "terrain/curves/MeasureAlong.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

using bench::GeosContext;
using host::Composite2d;
using host::Point2d;

constexpr double kCx = 3.5e6, kCy = 5e5, kSiteRadius = 1000.0;
constexpr int kSiteVertices = 1000;
// The inside test's directions (irrational slopes).
const std::vector<host::Vector2d> kDirections{host::Vector2d(1.0, 0.41421356237309503).normal(),
                                              host::Vector2d(-0.41421356237309503, -1.0).normal()};

struct Chain {
    std::vector<Point2d> vertices;
    std::vector<double> bulges;
};

// The site: the wavy star outline with every third edge an arc, bulging out and in by turns.
Chain site()
{
    Chain c{bench::starBoundary(kSiteVertices, kCx, kCy, kSiteRadius), {}};
    for (int i = 0; i < kSiteVertices; ++i)
        c.bulges.push_back(i % 3 != 0 ? 0.0 : (i % 2 == 0 ? 0.15 : -0.15));
    return c;
}

// A contour map over the site and around it: short wandering polylines of 12 segments (every fourth an arc) and
// single lines, half and half.
std::vector<Chain> contourMap(int count)
{
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> u(-1.3 * kSiteRadius, 1.3 * kSiteRadius), turn(-0.4, 0.4);
    std::vector<Chain> map;
    map.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        Chain c{{{kCx + u(rng), kCy + u(rng)}}, {}};
        const int segments = k % 2 == 0 ? 12 : 1;
        double heading = turn(rng) * 8;
        for (int i = 0; i < segments; ++i) {
            heading += turn(rng);
            c.vertices.push_back(c.vertices.back() + host::Vector2d::fromAngle(heading, 20.0));
            c.bulges.push_back(i % 4 == 3 ? 0.2 : 0.0);
        }
        c.bulges.push_back(0.0);
        map.push_back(std::move(c));
    }
    return map;
}

Composite2d composite(const Chain& c, bool closed)
{
    Composite2d out;
    Composite2d::fromVertices(c.vertices, c.bulges, closed, out);
    return out;
}

// The chain with every arc cut into chords, for GEOS.
std::vector<Point2d> chords(const Chain& c, bool closed, int perArc)
{
    const Composite2d k = composite(c, closed);
    std::vector<Point2d> out;
    for (int i = 0; i < k.segmentCount(); ++i) {
        const int steps = std::holds_alternative<host::Arc2d>(k.segments()[static_cast<size_t>(i)]) ? perArc : 1;
        for (int s = 0; s < steps; ++s)
            out.push_back(k.pointAtParam(i + double(s) / steps));
    }
    if (!closed)
        out.push_back(k.endPoint());
    return out;
}

// Ours: every entity cut by the site, the kept parts made into vertex and bulge lists (arcs exact).
void TrimContourMap(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const host::PreparedComposite boundary(host::PreparedComposite(composite(site(), true)), kDirections);
    std::vector<Composite2d> sources;
    for (const Chain& c : contourMap(n))
        sources.push_back(composite(c, false));
    size_t vertices = 0, pieces = 0;
    for (auto _ : state) {
        vertices = pieces = 0;
        for (const Composite2d& s : sources)
            for (const host::CutPiece& p : host::cutByBoundary(s, boundary, kDirections))
                if (p.side != host::PieceSide::Outside) {
                    ++pieces;
                    vertices +=
                        host::partBetween(s, p.from.param, p.from.point, p.to.param, p.to.point).vertices.size();
                }
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["entities_per_s"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
    state.SetComplexityN(n);
}
BENCHMARK(TrimContourMap)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The peer: GEOS clips the same entities (arcs as 16 chords, the site's arcs too) with a prepared polygon: one wholly
// inside is kept, one that meets it is intersected, the rest dropped. Line strings are made outside the timing.
void TrimContourMapByGeos(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const GeosContext geos;
    GEOSContextHandle_t ctx = geos.handle;
    GEOSGeometry* polygon = geos.polygon(chords(site(), true, 16));
    const GEOSPreparedGeometry* prepared = GEOSPrepare_r(ctx, polygon);
    std::vector<GEOSGeometry*> lines;
    for (const Chain& c : contourMap(n))
        lines.push_back(geos.lineString(chords(c, false, 16)));
    size_t vertices = 0;
    for (auto _ : state) {
        vertices = 0;
        for (GEOSGeometry* line : lines) {
            if (GEOSPreparedContainsProperly_r(ctx, prepared, line) == 1) {
                vertices += static_cast<size_t>(GEOSGeomGetNumPoints_r(ctx, line));
            } else if (GEOSPreparedIntersects_r(ctx, prepared, line) == 1) {
                GEOSGeometry* part = GEOSIntersection_r(ctx, polygon, line);
                vertices += static_cast<size_t>(GEOSGetNumCoordinates_r(ctx, part));
                GEOSGeom_destroy_r(ctx, part);
            }
        }
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["entities_per_s"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
    state.SetComplexityN(n);
    for (GEOSGeometry* line : lines)
        GEOSGeom_destroy_r(ctx, line);
    GEOSPreparedGeom_destroy_r(ctx, prepared);
    GEOSGeom_destroy_r(ctx, polygon);
}
BENCHMARK(TrimContourMapByGeos)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

terrain::EntityId addEntity(host::Database& db, const Chain& c, bool closed)
{
    std::unique_ptr<host::Entity> entity;
    if (c.vertices.size() == 2 && !closed) {
        entity = std::make_unique<host::Line>(host::Point3d(c.vertices[0], 0.0), host::Point3d(c.vertices[1], 0.0));
    } else {
        auto pl = std::make_unique<host::LightweightPolyline>();
        for (size_t i = 0; i < c.vertices.size(); ++i)
            pl->addVertexAt(static_cast<int>(i), c.vertices[i], c.bulges[i]);
        pl->setClosed(closed);
        entity = std::move(pl);
    }
    terrain::EntityId id;
    host::appendToModelSpace(db, entity, id);
    return id;
}

// The services on a drawing of the same contour map: each entity's inside pieces made as new entities with its
// properties (the drawing is made afresh, outside the timing, for each round).
void TrimContourMapServices(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<Chain> map = contourMap(n);
    size_t pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host::application().newDrawing();
        host::Database& db = host::application().workingDatabase();
        const terrain::EntityId boundary = addEntity(db, site(), true);
        std::vector<terrain::EntityId> ids;
        for (const Chain& c : map)
            ids.push_back(addEntity(db, c, false));
        state.ResumeTiming();
        pieces = 0;
        terrain::IdArray made;
        for (size_t k = 0; k < ids.size(); ++k) {
            if (map[k].vertices.size() == 2)
                terrain::copyLineInside(ids[k], boundary, made);
            else
                terrain::copyPolylineInside(ids[k], boundary, made);
            pieces += static_cast<size_t>(made.count());
        }
        benchmark::DoNotOptimize(pieces);
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["entities_per_s"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
    state.SetComplexityN(n);
}
BENCHMARK(TrimContourMapServices)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A road of n segments eastwards: straight pieces and arcs (bulges 0.2 and -0.1) by turns, gently winding.
Chain road(int n)
{
    Chain c{{{kCx, kCy}}, {}};
    for (int i = 0; i < n; ++i) {
        // Winding within half a radian either way of east: the road never comes back across itself.
        const double heading = 0.5 * std::sin(i * 0.02);
        c.vertices.push_back(c.vertices.back() + host::Vector2d::fromAngle(heading, 10.0));
        c.bulges.push_back(i % 2 == 0 ? 0.0 : (i % 4 == 1 ? 0.2 : -0.1));
    }
    c.bulges.push_back(0.0);
    return c;
}

void OffsetRoad(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Chain r = road(n);
    const Point2d side = midpoint(r.vertices[0], r.vertices[1]) + host::Vector2d(0.0, 1.0);
    size_t vertices = 0;
    for (auto _ : state) {
        const std::optional<host::OffsetPolyline> o = host::offsetPolyline(r.vertices, r.bulges, side, 2.0);
        vertices = o ? o->vertices.size() : 0;
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.SetComplexityN(n);
}
BENCHMARK(OffsetRoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// The peer: GEOS's single-sided offset curve of the same road (arcs as 8 chords), mitred joins.
void OffsetRoadByGeos(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const GeosContext geos;
    GEOSGeometry* line = geos.lineString(chords(road(n), false, 8));
    int vertices = 0;
    for (auto _ : state) {
        GEOSGeometry* offset = GEOSOffsetCurve_r(geos.handle, line, 2.0, 8, GEOSBUF_JOIN_MITRE, 5.0);
        vertices = offset ? GEOSGetNumCoordinates_r(geos.handle, offset) : 0;
        if (offset)
            GEOSGeom_destroy_r(geos.handle, offset);
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = vertices;
    state.SetComplexityN(n);
    GEOSGeom_destroy_r(geos.handle, line);
}
BENCHMARK(OffsetRoadByGeos)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Points set out along a road of 1e4 segments: n points, through the service (vertex and bulge lists in, a point
// array out) and on the geometry alone.
constexpr int kMeasuredSegments = 10000;

void DivideAlong(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Chain r = road(kMeasuredSegments);
    terrain::PointArray vertices;
    terrain::DoubleArray bulges;
    for (size_t i = 0; i < r.vertices.size(); ++i) {
        vertices.append({r.vertices[i].x, r.vertices[i].y, 0.0});
        bulges.append(r.bulges[i]);
    }
    const double spacing = composite(r, false).length() / (n + 0.5);
    terrain::PointArray points;
    for (auto _ : state) {
        terrain::divideAlong(vertices, bulges, spacing, points);
        benchmark::DoNotOptimize(points.count());
    }
    state.counters["points"] = points.count();
    state.SetComplexityN(n);
}
BENCHMARK(DivideAlong)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void PointsAtSpacing(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Composite2d r = composite(road(kMeasuredSegments), false);
    const double spacing = r.length() / (n + 0.5);
    size_t count = 0;
    for (auto _ : state) {
        count = host::pointsAtSpacing(r.segments(), spacing, false, 1e9)->size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["points"] = static_cast<double>(count);
    state.SetComplexityN(n);
}
BENCHMARK(PointsAtSpacing)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
