#include "host/geometry/exact/LoopArea.h"

#include "host/geometry/exact/EdgeGeometry.h"

#include <cmath>

namespace host::exact {

double signedArea(const Loop& loop)
{
    const auto& v = loop.vertices;
    if (v.empty())
        return 0.0;
    const LocalFrame frame{v[0].x, v[0].y};
    double twiceShoelace = 0.0, segments = 0.0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const LoopVertex& p = v[i];
        const LoopVertex& q = v[(i + 1) % v.size()];
        const Vec2 a = frame.local(p.x, p.y), b = frame.local(q.x, q.y);
        twiceShoelace += cross(a, b);
        if (p.bulge != 0.0) {
            const Vec2 chord = b - a;
            segments += circularSegmentArea(dot(chord, chord), p.bulge);
        }
    }
    return twiceShoelace / 2.0 + segments;
}

double perimeter(const Loop& loop)
{
    double sum = 0.0;
    const auto& v = loop.vertices;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const LoopVertex &p = v[i], &q = v[(i + 1) % v.size()];
        const Edge e = makeEdge({0.0, 0.0}, {q.x - p.x, q.y - p.y}, p.bulge);
        sum += e.isArc() ? e.radius * std::fabs(e.sweep) : distance(e.a, e.b);
    }
    return sum;
}

Loop reversedLoop(const Loop& loop)
{
    const auto& v = loop.vertices;
    const std::size_t n = v.size();
    Loop out;
    out.vertices.reserve(n);
    // New vertex k is old vertex n-1-k; its edge runs back along old edge n-2-k.
    for (std::size_t k = 0; k < n; ++k) {
        const LoopVertex& p = v[n - 1 - k];
        out.vertices.push_back({p.x, p.y, -v[(2 * n - 2 - k) % n].bulge});
    }
    return out;
}

double faceArea(const Face& face)
{
    double area = std::fabs(signedArea(face.outer));
    for (const Loop& hole : face.holes)
        area -= std::fabs(signedArea(hole));
    return area;
}

double shapeArea(const Shape& shape)
{
    double area = 0.0;
    for (const Face& f : shape.faces)
        area += faceArea(f);
    return area;
}

} // namespace host::exact
