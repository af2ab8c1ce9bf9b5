// Inputs of a few kilobytes that once ran for seconds: their rows show at once when a service grows quadratic or
// worse again. An outline standing upright (no area in plan: every chord is probed), a long 2D polyline measured
// station by station, a figure that overlaps itself (its meeting points grow with the square of its length).
#include "host/application/Application.h"
#include "host/entities/Append.h"
#include "host/entities/Ellipse.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Polyline2d.h"
#include "terrain/plan/CurveMeasures.h"
#include "terrain/plan/InsideTests.h"
#include "terrain/plan/PlanIntersections.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using terrain::EntityId;

host::Database& freshDrawing()
{
    host::application().newDrawing();
    return host::application().workingDatabase();
}

// A closed 2D polyline of n vertices round a circle of radius 100, standing in the plane x = 0.
EntityId uprightOutline(host::Database& db, int n)
{
    auto polyline = std::make_unique<host::Polyline2d>();
    for (int i = 0; i < n; ++i) {
        const double a = host::kTwoPi * i / n;
        auto vertex = std::make_unique<host::Vertex2d>(host::Point2d(100 * std::cos(a), 100 * std::sin(a)));
        host::ObjectId id;
        polyline->appendVertex(vertex, id);
    }
    polyline->setClosed(true);
    polyline->setNormal({1, 0, 0});
    EntityId id;
    host::appendToModelSpace(db, polyline, id);
    return id;
}

// interiorPoint of one outline, again and again; whether it found a point is the row's counter.
void timeInteriorPoint(benchmark::State& state, EntityId outline)
{
    int found = 0;
    for (auto _ : state) {
        terrain::Point3 p;
        found = terrain::interiorPoint(outline, p);
        benchmark::DoNotOptimize(p);
    }
    state.counters["found"] = found;
}

void InteriorPointUpright(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    host::Database& db = freshDrawing();
    const EntityId outline = uprightOutline(db, n);
    timeInteriorPoint(state, outline);
    state.SetComplexityN(n);
}
// n^2 chords, each probed in log n: about n^2 log n.
BENCHMARK(InteriorPointUpright)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// A closed lightweight polyline of n vertices all at one point: every ray meets every segment, so probing its chords
// cost n^3 (the fuzzer's 295 vertices: 7 s under the sanitizers); a figure without area is now seen at once.
void InteriorPointOnePoint(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    host::Database& db = freshDrawing();
    auto polyline = std::make_unique<host::LightweightPolyline>();
    for (int i = 0; i < n; ++i)
        polyline->addVertexAt(i, {3.5e6, 5e5});
    polyline->setClosed(true);
    EntityId id;
    host::appendToModelSpace(db, polyline, id);
    for (auto _ : state) {
        terrain::Point3 p;
        benchmark::DoNotOptimize(terrain::interiorPoint(id, p));
    }
}
BENCHMARK(InteriorPointOnePoint)->Arg(300)->Unit(benchmark::kMillisecond);

// Vertices on one line closed by one arc, their chord midpoints pairwise distinct and all on the boundary: every
// chord missed, each probe costing rays along a line of n segments (the fuzzer's figure of 235 vertices on one line
// far beyond survey coordinates: 16 s under the sanitizers). At most 4096 chords are probed, then cross-sections.
void InteriorPointChordsAlongBoundary(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    host::Database& db = freshDrawing();
    auto polyline = std::make_unique<host::LightweightPolyline>();
    for (int i = 0; i < n; ++i)
        polyline->addVertexAt(i, {3.5e6 + 0.01 * i * i, 5e5}, i + 1 == n ? 0.4 : 0.0);
    polyline->setClosed(true);
    EntityId id;
    host::appendToModelSpace(db, polyline, id);
    timeInteriorPoint(state, id);
}
BENCHMARK(InteriorPointChordsAlongBoundary)->Arg(200)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void MeasureCurve2d(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    host::Database& db = freshDrawing();
    auto polyline = std::make_unique<host::Polyline2d>();
    for (int i = 0; i < n; ++i) {
        auto vertex = std::make_unique<host::Vertex2d>(host::Point2d(3.5e6 + i, 5e5 + (i % 2)), i % 3 == 0 ? 0.2 : 0.0);
        host::ObjectId id;
        polyline->appendVertex(vertex, id);
    }
    EntityId id;
    host::appendToModelSpace(db, polyline, id);
    terrain::PointArray stations;
    for (auto _ : state) {
        terrain::measureCurve(id, 0.5, stations);
        benchmark::DoNotOptimize(stations.count());
    }
    state.counters["stations"] = stations.count();
    state.SetComplexityN(n);
}
// Linear: one walk along the curve, its geometry built once.
BENCHMARK(MeasureCurve2d)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// An ellipse at survey coordinates measured into n stations: each found from the one before (it was a root search
// from the start per station, each evaluation a sum over the whole ellipse: 1e5 stations ran for seconds under the
// sanitizers).
void MeasureEllipse(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    host::Database& db = freshDrawing();
    auto ellipse = std::make_unique<host::Ellipse>(host::Point3d(3.5e6, 5e5, 0), host::Vector3d(0, 0, 1),
                                                   host::Vector3d(300, 100, 0), 0.4, 0.0, host::kTwoPi);
    double end = 0.0, total = 0.0;
    ellipse->getEndParam(end);
    ellipse->getDistAtParam(end, total);
    EntityId id;
    host::appendToModelSpace(db, ellipse, id);
    terrain::PointArray stations;
    for (auto _ : state) {
        terrain::measureCurve(id, total / (n + 1), stations);
        benchmark::DoNotOptimize(stations.count());
    }
    state.counters["stations"] = stations.count();
    state.SetComplexityN(n);
}
BENCHMARK(MeasureEllipse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A lightweight polyline of n segments running back and forth over one 10-unit line, each turning a little short
// of the last: every segment overlaps every other with ends of its own, so the figure meets itself at about n^2 / 2
// points.
EntityId selfOverlapping(host::Database& db, int n)
{
    auto polyline = std::make_unique<host::LightweightPolyline>();
    for (int i = 0; i <= n; ++i)
        polyline->addVertexAt(i, {3.5e6 + (i % 2 == 0 ? i * 5.0 / n : 10.0 - i * 5.0 / n), 5e5});
    EntityId id;
    host::appendToModelSpace(db, polyline, id);
    return id;
}

void MeetSelfOverlapping(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const bool yesOrNo = state.range(1) != 0;
    host::Database& db = freshDrawing();
    const EntityId figure = selfOverlapping(db, n);
    terrain::PointArray points;
    for (auto _ : state) {
        if (yesOrNo)
            benchmark::DoNotOptimize(terrain::entitiesCross(figure, figure));
        else
            terrain::entityPointsTyped(figure, figure, 0, points);
    }
    state.counters["points"] = points.count();
}
// yes_or_no 0: every point (the list grows with the square of the figure); 1: whether they meet, which stops at the
// first point.
BENCHMARK(MeetSelfOverlapping)
    ->ArgsProduct({{200, 800}, {0, 1}})
    ->ArgNames({"n", "yes_or_no"})
    ->Unit(benchmark::kMillisecond);

} // namespace
