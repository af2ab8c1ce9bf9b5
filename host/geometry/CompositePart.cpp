#include "host/geometry/CompositePart.h"

#include <cmath>

namespace host {

double partialBulge(const Composite2d& c, int i, double f0, double f1)
{
    const auto* arc = std::get_if<Arc2d>(&c.segments()[static_cast<size_t>(i)]);
    return arc ? std::tan(arc->sweep * (f1 - f0) / 4.0) : 0.0;
}

CompositePart partBetween(const Composite2d& c, double from, const Point2d& fromPoint, double to,
                          const Point2d& toPoint)
{
    CompositePart part{{fromPoint}, {}, {from}};
    const int count = c.segmentCount();
    if (count == 0)
        return part;
    // Walks from p to target inside one lap of the parameter, adding a vertex at every segment end passed.
    double p = from;
    const auto walk = [&](double target, const Point2d& targetPoint) {
        while (p < target) {
            const int i = segmentAt(p, count);
            const double segmentEnd = i + 1.0;
            if (target <= segmentEnd) {
                part.bulges.push_back(partialBulge(c, i, p - i, target - i));
                part.vertices.push_back(targetPoint);
                part.params.push_back(target);
                p = target;
                return;
            }
            part.bulges.push_back(partialBulge(c, i, p - i, 1.0));
            part.vertices.push_back(c.segmentEnd(i));
            part.params.push_back(segmentEnd);
            p = segmentEnd;
        }
    };
    if (to < from && c.isClosed()) {
        walk(c.endParam(), c.segmentEnd(count - 1));
        p = 0.0;
    }
    walk(to, toPoint);
    part.bulges.push_back(0.0);
    return part;
}

} // namespace host
