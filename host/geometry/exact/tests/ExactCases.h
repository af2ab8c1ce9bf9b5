#pragma once
// Figures for the exact-area tests, made by code, and the two places they are tested at.

#include "host/geometry/exact/EdgeGeometry.h"
#include "host/geometry/exact/Shape.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace host::exact::testing {

struct Placement {
    const char* name;
    double x, y;
};
// Near the origin, and at survey coordinates where one unit in the last place is about 4.7e-10.
inline constexpr Placement kPlacements[] = {{"origin", 0.0, 0.0}, {"survey", 3.5e6, 5e5}};

// Relative accuracy expected of areas computed in closed form, at either placement.
inline constexpr double kAreaAccuracy = 1e-13;
// Of areas of boolean results, whose vertices are rounded to doubles once (at the placement's size).
inline double booleanAccuracy(const Placement& at) { return at.x == 0.0 ? 1e-12 : 1e-9; }

inline Loop loopOf(std::initializer_list<LoopVertex> vertices, const Placement& at)
{
    Loop loop;
    for (LoopVertex v : vertices)
        loop.vertices.push_back({v.x + at.x, v.y + at.y, v.bulge});
    return loop;
}

// A circle as two counter-clockwise half circles.
inline Loop circle(double cx, double cy, double r, const Placement& at)
{
    return loopOf({{cx + r, cy, 1.0}, {cx - r, cy, 1.0}}, at);
}

// An axis-aligned rectangle, counter-clockwise.
inline Loop rectangle(double x0, double y0, double x1, double y1, const Placement& at)
{
    return loopOf({{x0, y0, 0.0}, {x1, y0, 0.0}, {x1, y1, 0.0}, {x0, y1, 0.0}}, at);
}

inline Shape shapeOf(Loop outer, std::vector<Loop> holes = {})
{
    return Shape{{Face{std::move(outer), std::move(holes)}}};
}

// Area of the lens two circles of radius r1 and r2 at distance d have in common.
inline double lensArea(double r1, double r2, double d)
{
    const double a1 = std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1));
    const double a2 = std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2));
    return r1 * r1 * (a1 - std::sin(2 * a1) / 2) + r2 * r2 * (a2 - std::sin(2 * a2) / 2);
}

} // namespace host::exact::testing
