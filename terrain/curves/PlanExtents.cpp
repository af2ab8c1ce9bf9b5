#include "terrain/curves/PlanExtents.h"

#include "host/geometry/WorkingRange.h"

#include <algorithm>

namespace terrain::detail {

std::optional<std::pair<Point3, Point3>> userPlanExtents(const Drawing& drawing, const PointArray& worldPoints)
{
    if (worldPoints.count() == 0)
        return std::nullopt;
    // A point the host could not hold has no place in a box.
    for (int i = 0; i < worldPoints.count(); ++i)
        if (!host::inWorkingRange(toHost(worldPoints[i])))
            return std::nullopt;
    const Point3 first = drawing.toUser(worldPoints[0]);
    double xmin = first.x, xmax = first.x, ymin = first.y, ymax = first.y;
    for (int i = 1; i < worldPoints.count(); ++i) {
        const Point3 p = drawing.toUser(worldPoints[i]);
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    return std::make_pair(drawing.toWorld(Point3(xmin, ymin, 0.0)), drawing.toWorld(Point3(xmax, ymax, 0.0)));
}

} // namespace terrain::detail
