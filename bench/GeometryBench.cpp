// Pure geometry: composite against composite through the segment indexes, and ray parity against GEOS.
#include "BenchData.h"
#include "GeosPeer.h"

#include "host/geometry/CompositeMeet.h"

#include <benchmark/benchmark.h>

namespace {

using bench::GeosContext;
using host::Composite2d;

Composite2d composite(const std::vector<host::Point2d>& v, bool closed)
{
    Composite2d c;
    Composite2d::fromVertices(v, {}, closed, c);
    return c;
}

void CompositeIntersections(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto va = bench::wavyLine(n, 0.0), vb = bench::wavyLine(n, 1.3);
    size_t hits = 0;
    for (auto _ : state) {
        // Fresh composites each round: the index build is part of the cost.
        const Composite2d a = composite(va, false), b = composite(vb, false);
        hits = host::intersectComposites(a, false, b, false).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.SetComplexityN(n);
}
BENCHMARK(CompositeIntersections)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// The peer on the same pair: GEOS's intersection of the two line strings (its noding finds every crossing point),
// the line strings made outside the timing.
void IntersectionByGeos(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const GeosContext geos;
    GEOSGeometry* a = geos.lineString(bench::wavyLine(n, 0.0));
    GEOSGeometry* b = geos.lineString(bench::wavyLine(n, 1.3));
    int hits = 0;
    for (auto _ : state) {
        GEOSGeometry* meet = GEOSIntersection_r(geos.handle, a, b);
        hits = GEOSGetNumGeometries_r(geos.handle, meet);
        GEOSGeom_destroy_r(geos.handle, meet);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    state.SetComplexityN(n);
    GEOSGeom_destroy_r(geos.handle, a);
    GEOSGeom_destroy_r(geos.handle, b);
}
BENCHMARK(IntersectionByGeos)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Preparing one wavy polyline for probes along its own direction: the band index's build, which must stay linear
// in n even when every segment spans much of the height the probes see.
void PrepareForProbesAlong(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const host::PreparedComposite plain(composite(bench::wavyLine(n, 0.0), false));
    for (auto _ : state) {
        const host::PreparedComposite prepared(plain, {host::Vector2d(1.0, 0.0)});
        benchmark::DoNotOptimize(&prepared);
    }
    state.SetComplexityN(n);
}
BENCHMARK(PrepareForProbesAlong)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// A closed outline prepared for the inside test's two directions: its band indexes and its inside grid, which
// judges each run of free cells with rays. Built once per boundary; grows about linearly in n.
void PrepareClosedOutline(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const host::PreparedComposite plain(composite(bench::starBoundary(n, 3.5e6, 5e5, 1000.0), true));
    const std::vector<host::Vector2d> directions{host::Vector2d(1.0, 0.41421356237309503).normal(),
                                                 host::Vector2d(-0.41421356237309503, -1.0).normal()};
    for (auto _ : state) {
        const host::PreparedComposite prepared(plain, directions);
        benchmark::DoNotOptimize(&prepared);
    }
    state.SetComplexityN(n);
}
BENCHMARK(PrepareClosedOutline)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

using bench::kBoundaryVertices;
using bench::kQueryPoints;
// A non-axis test direction, as the inside test uses.
const host::Vector2d kTestDirection = host::Vector2d(1.0, 0.4142135623730951).normal();

void InsideByRayParity(benchmark::State& state)
{
    const auto boundary = bench::starBoundary(kBoundaryVertices, 3.5e6, 5e5, 1000.0);
    const auto points = bench::randomPoints(kQueryPoints, 3.5e6, 5e5, 1000.0);
    // Prepared once for probes along the test direction, as the inside test's service does.
    const host::PreparedComposite c(host::PreparedComposite(composite(boundary, true)), {kTestDirection});
    int inside = 0;
    for (auto _ : state) {
        inside = 0;
        for (const host::Point2d& p : points)
            inside += host::rayCrossingCount(c, host::Linear2d::ray(p, kTestDirection)) % 2;
        benchmark::DoNotOptimize(inside);
    }
    state.counters["inside"] = inside;
    state.counters["per_point_ns"] = benchmark::Counter(
        static_cast<double>(kQueryPoints), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(InsideByRayParity)->Unit(benchmark::kMillisecond);

void InsideByGeosPrepared(benchmark::State& state)
{
    const auto boundary = bench::starBoundary(kBoundaryVertices, 3.5e6, 5e5, 1000.0);
    const auto points = bench::randomPoints(kQueryPoints, 3.5e6, 5e5, 1000.0);
    const GeosContext geos;
    GEOSContextHandle_t ctx = geos.handle;
    GEOSGeometry* polygon = geos.polygon(boundary);
    const GEOSPreparedGeometry* prepared = GEOSPrepare_r(ctx, polygon);
    // Point geometries are made outside the timed loop: only the inside test is measured.
    std::vector<GEOSGeometry*> geosPoints;
    for (const host::Point2d& p : points)
        geosPoints.push_back(GEOSGeom_createPointFromXY_r(ctx, p.x, p.y));
    int inside = 0;
    for (auto _ : state) {
        inside = 0;
        for (GEOSGeometry* g : geosPoints)
            inside += GEOSPreparedContains_r(ctx, prepared, g) == 1;
        benchmark::DoNotOptimize(inside);
    }
    state.counters["inside"] = inside;
    state.counters["per_point_ns"] = benchmark::Counter(
        static_cast<double>(kQueryPoints), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    for (GEOSGeometry* g : geosPoints)
        GEOSGeom_destroy_r(ctx, g);
    GEOSPreparedGeom_destroy_r(ctx, prepared);
    GEOSGeom_destroy_r(ctx, polygon);
}
BENCHMARK(InsideByGeosPrepared)->Unit(benchmark::kMillisecond);

} // namespace
