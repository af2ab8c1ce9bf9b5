#include "host/geometry/EnclosingPolygon.h"

#include <cmath>

namespace host {

std::vector<Point2d> enclosingPolygon(const Composite2d& closed)
{
    std::vector<Point2d> polygon;
    const double orientation = closed.signedArea() < 0.0 ? -1.0 : 1.0;
    for (int i = 0; i < closed.segmentCount(); ++i) {
        polygon.push_back(closed.segmentStart(i));
        const auto* arc = std::get_if<Arc2d>(&closed.segments()[static_cast<size_t>(i)]);
        // An arc turning with the boundary's own sense bulges out of the region.
        if (arc == nullptr || arc->sense() != orientation)
            continue;
        const int pieces = static_cast<int>(std::ceil(std::fabs(arc->sweep) / (kPi / 2)));
        const double step = arc->sweep / pieces;
        // The tangents at the ends of a piece meet on its middle radius, radius / cos(half its sweep) out.
        const double reach = arc->radius / std::cos(step / 2);
        for (int k = 0; k < pieces; ++k)
            polygon.push_back(arc->centre + Vector2d::fromAngle(arc->startAngle + step * (k + 0.5), reach));
    }
    return polygon;
}

} // namespace host
