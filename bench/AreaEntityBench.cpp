// Region booleans on the host's region entities (their exact form kept while unchanged) and through the module's
// clip service on a drawing, and hatch areas through the hatch entity: the host's and module's share beside the
// kernel and raw CGAL of RegionBench.cpp on the same shapes.
#include "AreaData.h"

#include "host/application/Application.h"
#include "host/entities/Append.h"
#include "host/entities/Hatch.h"
#include "host/entities/LightweightPolyline.h"
#include "host/entities/Region.h"
#include "terrain/services/RegionBooleans.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using host::ErrorStatus;
using host::Region;
using host::RegionOperation;

Region regionOf(const host::exact::Shape& shape)
{
    Region region;
    if (region.setShape(shape) != ErrorStatus::eOk || region.prepareExactForm() != ErrorStatus::eOk)
        throw std::runtime_error("the benchmark's shape was refused");
    return region;
}

// Copies of two entities that keep their exact forms, combined; `rounded` also takes the result's loops as doubles
// (what a caller reading the region's faces or drawing it pays once).
void regionEntityBoolean(benchmark::State& state, bool rounded)
{
    const int n = static_cast<int>(state.range(0));
    const auto op = static_cast<RegionOperation>(state.range(1));
    const Region a = regionOf(bench::operandA(n)), b = regionOf(bench::operandB(n));
    for (auto _ : state) {
        Region result = a, other = b;
        if (result.booleanOperation(op, other) != ErrorStatus::eOk)
            state.SkipWithError("the boolean failed");
        if (rounded)
            benchmark::DoNotOptimize(result.numFaces());
        benchmark::DoNotOptimize(result);
    }
}

void RegionEntityBoolean(benchmark::State& state) { regionEntityBoolean(state, false); }
void RegionEntityBooleanRounded(benchmark::State& state) { regionEntityBoolean(state, true); }
BENCHMARK(RegionEntityBoolean)->Apply(bench::booleanCases);
BENCHMARK(RegionEntityBooleanRounded)->Apply(bench::booleanCases);

terrain::EntityId addLoop(host::Database& db, const host::exact::Loop& loop)
{
    auto polyline = std::make_unique<host::LightweightPolyline>();
    for (std::size_t i = 0; i < loop.vertices.size(); ++i)
        polyline->addVertexAt(static_cast<int>(i), {loop.vertices[i].x, loop.vertices[i].y}, loop.vertices[i].bulge);
    polyline->setClosed(true);
    terrain::EntityId id;
    host::appendToModelSpace(db, polyline, id);
    return id;
}

// The module's regionClipByCurve on a drawing: the region entity (gear A) clipped by a closed polyline (gear B);
// the curve's region is built from the entity on every call, the region's exact form is kept by the entity.
void RegionClipService(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    host::application().newDrawing();
    host::Database& db = host::application().workingDatabase();
    terrain::IdArray outline;
    outline.append(addLoop(db, bench::operandA(n).faces[0].outer));
    terrain::EntityId region, clipped;
    if (terrain::regionWithHoles(outline, region) != 1)
        state.SkipWithError("no region");
    const terrain::EntityId curve = addLoop(db, bench::operandB(n).faces[0].outer);
    for (auto _ : state) {
        if (terrain::regionClipByCurve(region, curve, clipped) != 1)
            state.SkipWithError("the clip failed");
        state.PauseTiming();
        db.erase(clipped, true);
        state.ResumeTiming();
    }
}
BENCHMARK(RegionClipService)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The hatch entity's exact area of a boundary of n segments with 100 islands (the loops as the hatch keeps them).
void HatchAreaEntity(benchmark::State& state)
{
    host::Hatch hatch;
    hatch.setPattern(host::HatchPatternType::Predefined, "SOLID");
    for (const host::exact::Loop& loop : bench::hatchLoops(static_cast<int>(state.range(0)))) {
        host::HatchLoop made;
        made.type = host::kLoopPolyline;
        for (const host::exact::LoopVertex& v : loop.vertices) {
            made.vertices.push_back({v.x, v.y});
            made.bulges.push_back(v.bulge);
        }
        hatch.appendLoop(made);
    }
    double area = 0.0;
    for (auto _ : state) {
        if (hatch.getArea(area) != ErrorStatus::eOk)
            state.SkipWithError("the hatch was refused");
        benchmark::DoNotOptimize(area);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(HatchAreaEntity)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace
