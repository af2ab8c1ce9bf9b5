// Selecting from a drawing of 1e4 to 1e6 short lines scattered over a square at survey coordinates: a window and a
// crossing polygon of fixed size, which find about the same hundred entities at every size, so the time shows what
// the search costs as the drawing grows (the spatial index is built once, before the timing).
#include "host/application/Application.h"
#include "host/application/selection/Selector.h"
#include "host/entities/Append.h"
#include "host/entities/Line.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr double kCx = 3.5e6, kCy = 5e5;

// A drawing of n lines of 1 to 3 m at a density of one per 100 m^2.
host::Database& drawingOf(int n)
{
    static int made = 0;
    host::Database& db = host::application().workingDatabase();
    if (made == n)
        return db;
    host::application().newDrawing();
    host::Database& fresh = host::application().workingDatabase();
    const double side = std::sqrt(100.0 * n);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(0.0, side), length(1.0, 3.0), angle(0.0, 6.28);
    for (int i = 0; i < n; ++i) {
        const double x = kCx + along(random), y = kCy + along(random), l = length(random), a = angle(random);
        std::unique_ptr<host::Entity> line = std::make_unique<host::Line>(
            host::Point3d(x, y, 0), host::Point3d(x + l * std::cos(a), y + l * std::sin(a), 0));
        host::ObjectId id;
        host::appendToModelSpace(fresh, line, id);
    }
    made = n;
    return fresh;
}

const host::SelectionFilter& noFilter()
{
    static const host::SelectionFilter filter;
    return filter;
}

void windowSelection(benchmark::State& state)
{
    host::Database& db = drawingOf(static_cast<int>(state.range(0)));
    const std::vector<host::Point2d> window = {{kCx + 200, kCy + 200}, {kCx + 300, kCy + 300}};
    host::selectEntities(db, host::SelectionMode::Window, window, noFilter()); // builds the index
    std::size_t found = 0;
    for (auto _ : state)
        found = host::selectEntities(db, host::SelectionMode::Window, window, noFilter()).size();
    state.counters["found"] = static_cast<double>(found);
}

void polygonSelection(benchmark::State& state)
{
    host::Database& db = drawingOf(static_cast<int>(state.range(0)));
    const std::vector<host::Point2d> polygon = {{kCx + 200, kCy + 200},
                                                {kCx + 320, kCy + 210},
                                                {kCx + 300, kCy + 300},
                                                {kCx + 250, kCy + 260},
                                                {kCx + 210, kCy + 310}};
    host::selectEntities(db, host::SelectionMode::CrossingPolygon, polygon, noFilter());
    std::size_t found = 0;
    for (auto _ : state)
        found = host::selectEntities(db, host::SelectionMode::CrossingPolygon, polygon, noFilter()).size();
    state.counters["found"] = static_cast<double>(found);
}

} // namespace

BENCHMARK(windowSelection)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(polygonSelection)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
