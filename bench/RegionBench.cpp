// Region booleans through the exact kernel's plain-double interface beside raw CGAL on the same shapes
// (already built as CGAL polygons), and the exact hatch area of a large boundary with islands.
#include "AreaData.h"

#include "host/geometry/exact/Booleans.h"
#include "host/geometry/exact/HatchArea.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/General_polygon_set_2.h>
#include <CGAL/Gps_circle_segment_traits_2.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

using bench::hatchLoops;
using bench::operandA;
using bench::operandB;
using host::exact::BooleanOperation;
using host::exact::Loop;
using host::exact::Shape;

namespace raw {
using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using Traits = CGAL::Gps_circle_segment_traits_2<Kernel>;
using PolygonSet = CGAL::General_polygon_set_2<Traits>;
using Polygon = Traits::General_polygon_2;
using PolygonWithHoles = Traits::General_polygon_with_holes_2;

// CGAL's own way to a polygon of segments and half circles: segments from their points, arcs from their
// supporting circle cut into x-monotone pieces.
PolygonWithHoles polygonOf(const Loop& loop)
{
    const Traits traits;
    Polygon polygon;
    const auto& v = loop.vertices;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Kernel::Point_2 p(v[i].x, v[i].y), q(v[(i + 1) % v.size()].x, v[(i + 1) % v.size()].y);
        if (v[i].bulge == 0.0) {
            polygon.push_back(Traits::X_monotone_curve_2(p, q));
            continue;
        }
        const Kernel::Point_2 mid = CGAL::midpoint(p, q);
        const Kernel::Circle_2 circle(mid, CGAL::squared_distance(mid, p),
                                      v[i].bulge > 0 ? CGAL::COUNTERCLOCKWISE : CGAL::CLOCKWISE);
        std::vector<boost::variant<Traits::Point_2, Traits::X_monotone_curve_2>> pieces;
        traits.make_x_monotone_2_object()(
            Traits::Curve_2(circle, Traits::Point_2(p.x(), p.y()), Traits::Point_2(q.x(), q.y())),
            std::back_inserter(pieces));
        for (const auto& piece : pieces)
            polygon.push_back(boost::get<Traits::X_monotone_curve_2>(piece));
    }
    return PolygonWithHoles(polygon);
}
} // namespace raw

void RegionBooleanOurs(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto op = static_cast<BooleanOperation>(state.range(1));
    const Shape a = operandA(n), b = operandB(n);
    std::size_t vertices = 0;
    for (auto _ : state) {
        const host::exact::ShapeResult r = host::exact::combineShapes(a, b, op);
        if (!r.fault.ok())
            state.SkipWithError(host::exact::describe(r.fault.status));
        vertices = 0;
        for (const auto& f : r.shape.faces) {
            vertices += f.outer.vertices.size();
            for (const auto& h : f.holes)
                vertices += h.vertices.size();
        }
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices_out"] = static_cast<double>(vertices);
}

// The part of ours that checks and cleans both operands (plain doubles, no exact arithmetic).
void RegionShapeCheck(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Shape a = operandA(n), b = operandB(n);
    for (auto _ : state) {
        const bool ok = host::exact::checkShape(a).fault.ok() && host::exact::checkShape(b).fault.ok();
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(RegionShapeCheck)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The raw boolean; `fromDoubles` builds the CGAL polygons from the doubles inside the timing too.
void rawBoolean(benchmark::State& state, bool fromDoubles)
{
    const int n = static_cast<int>(state.range(0));
    const auto op = static_cast<BooleanOperation>(state.range(1));
    const Shape shapeA = operandA(n), shapeB = operandB(n);
    const raw::PolygonWithHoles builtA = raw::polygonOf(shapeA.faces[0].outer),
                                builtB = raw::polygonOf(shapeB.faces[0].outer);
    std::size_t curves = 0;
    for (auto _ : state) {
        const raw::PolygonWithHoles a = fromDoubles ? raw::polygonOf(shapeA.faces[0].outer) : builtA;
        const raw::PolygonWithHoles b = fromDoubles ? raw::polygonOf(shapeB.faces[0].outer) : builtB;
        raw::PolygonSet set(a);
        switch (op) {
        case BooleanOperation::Unite:
            set.join(b);
            break;
        case BooleanOperation::Intersect:
            set.intersection(b);
            break;
        case BooleanOperation::Subtract:
            set.difference(b);
            break;
        }
        std::vector<raw::PolygonWithHoles> out;
        set.polygons_with_holes(std::back_inserter(out));
        curves = 0;
        for (const auto& p : out)
            curves += p.outer_boundary().size();
        benchmark::DoNotOptimize(curves);
    }
    state.counters["curves_out"] = static_cast<double>(curves);
}

void RegionBooleanRawCgal(benchmark::State& state) { rawBoolean(state, false); }
void RegionBooleanRawCgalFromDoubles(benchmark::State& state) { rawBoolean(state, true); }

BENCHMARK(RegionBooleanOurs)->Apply(bench::booleanCases);
BENCHMARK(RegionBooleanRawCgal)->Apply(bench::booleanCases);
BENCHMARK(RegionBooleanRawCgalFromDoubles)->Apply(bench::booleanCases);

void HatchAreaExact(benchmark::State& state)
{
    const std::vector<Loop> loops = hatchLoops(static_cast<int>(state.range(0)));
    host::exact::AreaResult result;
    for (auto _ : state) {
        result = host::exact::hatchArea(loops);
        benchmark::ClobberMemory();
    }
    if (!result.fault.ok())
        state.SkipWithError(host::exact::describe(result.fault.status));
    state.SetLabel("area " + std::to_string(result.area));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(HatchAreaExact)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace
