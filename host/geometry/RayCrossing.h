#pragma once
// Counting where a curve crosses a ray, for parity (inside) tests: a crossing is a change from one side of the
// ray's line to the other, ahead of the ray's base. A point on the line counts as lying on its right (the half-open
// rule), so a ray through a vertex where the boundary crosses counts once and one where it only touches counts
// twice or not at all. Sides are decided exactly on the coordinates given, so the two segments at a vertex always
// agree on its side and the parity holds however the ray meets the vertices.

#include "host/geometry/Conic.h"
#include "host/geometry/Orientation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {

// A ray in any direction: sides by the exact orientation predicate against the line through base and base +
// direction.
struct SlantedRay {
    Point2d base, through;
    Vector2d direction; // unit

    explicit SlantedRay(const Linear2d& ray)
        : base(ray.origin), through(ray.origin + ray.direction), direction(ray.direction)
    {}
    bool above(const Point2d& p) const { return orientation(base, through, p) == Side::Left; }
    bool ahead(const Point2d& p) const { return dot(p - base, direction) >= 0.0; }
};

// A ray along +x (sense 1) or -x (sense -1) of the frame the coordinates are in: sides are comparisons.
struct AxisRay {
    Point2d base;
    double sense = 1.0;
    Vector2d direction = Vector2d(1.0, 0.0);

    AxisRay(const Point2d& base_, double sense_) : base(base_), sense(sense_), direction(sense_, 0.0) {}
    bool above(const Point2d& p) const { return sense * (p.y - base.y) > 0.0; }
    bool ahead(const Point2d& p) const { return sense * (p.x - base.x) >= 0.0; }
};

// Crossings ahead of the base by a straight segment: its ends on different sides, and the base not right of the
// segment taken from its end below to its end above (exact).
template <class Ray>
int straightCrossings(const Ray& ray, const Point2d& start, const Point2d& end)
{
    const bool startAbove = ray.above(start);
    if (startAbove == ray.above(end))
        return 0;
    const Point2d& below = startAbove ? end : start;
    const Point2d& above = startAbove ? start : end;
    return orientation(below, above, ray.base) != Side::Right ? 1 : 0;
}

// Crossings ahead of the base by a circular or elliptical piece from start to end. It meets the ray's line where its
// side function (c - base + x cos u + y sin u) . n vanishes; between those events each stretch keeps one side, taken
// at its middle. Walking from end to end, a change of side happens at an event, or at an end vertex when the stretch
// next to it lies on the other side (the vertex on the line, or a crossing within rounding of it). A tangent touch
// gives two events around a stretch of no length, so two crossings or none.
template <class Ray>
int conicCrossings(const Ray& ray, const ConicPiece2d& k, const Point2d& start, const Point2d& end)
{
    const Vector2d n = ray.direction.perpendicular();
    const double k0 = dot(k.centre - ray.base, n), k1 = dot(k.x, n), k2 = dot(k.y, n);
    const double amplitude = std::hypot(k1, k2);
    std::array<double, 4> bounds{0.0};
    size_t last = 0;
    if (amplitude > 0.0 && std::fabs(k0) <= amplitude) {
        const double phase = std::atan2(k2, k1), spread = std::acos(std::clamp(-k0 / amplitude, -1.0, 1.0));
        for (double u : {normalizeAngle(phase - spread), normalizeAngle(phase + spread)})
            if (u > 0.0 && u < k.sweep)
                bounds[++last] = u;
        if (last == 2 && bounds[1] > bounds[2])
            std::swap(bounds[1], bounds[2]);
    }
    bounds[++last] = k.sweep;
    std::array<bool, 3> stretchAbove{};
    for (size_t j = 0; j < last; ++j)
        stretchAbove[j] = ray.above(k.pointAt(0.5 * (bounds[j] + bounds[j + 1])));
    int crossings = 0;
    if (ray.above(start) != stretchAbove[0] && ray.ahead(start))
        ++crossings;
    for (size_t j = 1; j < last; ++j)
        if (stretchAbove[j - 1] != stretchAbove[j] && ray.ahead(k.pointAt(bounds[j])))
            ++crossings;
    if (stretchAbove[last - 1] != ray.above(end) && ray.ahead(end))
        ++crossings;
    return crossings;
}

} // namespace host
