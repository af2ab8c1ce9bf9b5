#pragma once
// Shapes shared by the area benchmarks: gear-like outlines of lines and half circles at survey coordinates, and a
// site boundary with islands for hatch areas.

#include "host/geometry/exact/Shape.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace bench {

using host::exact::Loop;
using host::exact::Shape;

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kSurveyX = 3.5e6, kSurveyY = 5e5;

// A gear-like outline of n edges at survey coordinates: straight edges alternating with half circles
// that bulge out and in. Half circles have their centre at the chord's middle, so raw CGAL builds the
// very same circles from the same doubles without any bulge arithmetic.
inline Loop gear(int n, double radius, double turn)
{
    Loop loop;
    for (int i = 0; i < n; ++i) {
        const double a = turn + 2 * kPi * i / n;
        const double r = radius * (1.0 + 0.04 * std::sin(7 * a));
        const double bulge = i % 2 == 0 ? 0.0 : (i % 4 == 1 ? 1.0 : -1.0);
        loop.vertices.push_back({kSurveyX + r * std::cos(a), kSurveyY + r * std::sin(a), bulge});
    }
    return loop;
}

// The second operand: the same gear turned by half a tooth and shrunk a little, so the outlines cross
// about once per edge.
inline Shape operandA(int n) { return Shape{{{gear(n, 100.0, 0.0), {}}}}; }
inline Shape operandB(int n) { return Shape{{{gear(n, 98.0, kPi / n), {}}}}; }

// A wavy site boundary of n straight edges and 100 islands inside it (ten-sided, one in five with arcs).
inline std::vector<Loop> hatchLoops(int n)
{
    std::vector<Loop> loops;
    Loop boundary;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        const double r = 1000.0 * (0.9 + 0.05 * std::sin(13 * a) + 0.02 * std::sin(101 * a));
        boundary.vertices.push_back({kSurveyX + r * std::cos(a), kSurveyY + r * std::sin(a), 0.0});
    }
    loops.push_back(boundary);
    for (int k = 0; k < 100; ++k) {
        const double cx = kSurveyX - 450 + 100 * (k % 10), cy = kSurveyY - 450 + 100 * (k / 10);
        Loop island;
        for (int j = 0; j < 10; ++j) {
            const double a = 2 * kPi * j / 10;
            island.vertices.push_back({cx + 20 * std::cos(a), cy + 20 * std::sin(a), k % 5 == 0 ? 0.2 : 0.0});
        }
        loops.push_back(island);
    }
    return loops;
}

// The boolean cases: n edges (half arcs, half segments) by operation (0 unite, 1 intersect, 2 subtract).
inline void booleanCases(benchmark::internal::Benchmark* b)
{
    b->ArgsProduct({{10, 100, 1000}, {0, 1, 2}})->ArgNames({"n", "op"})->Unit(benchmark::kMillisecond);
}

} // namespace bench
