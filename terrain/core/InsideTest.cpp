#include "terrain/core/InsideTest.h"

#include "host/geometry/BoundaryCut.h"
#include "terrain/core/ModuleConstants.h"

namespace terrain::detail {

const std::vector<host::Vector2d>& insideTestDirections()
{
    static const std::vector<host::Vector2d> directions{toHost(kInsideTestDirection1).normal(),
                                                        toHost(kInsideTestDirection2).normal()};
    return directions;
}

std::optional<PreparedPlan> insideTestPlan(const Drawing& drawing, EntityId boundary)
{
    return preparedPlan(drawing, boundary, insideTestDirections());
}

bool isInside(const host::PreparedComposite& plan, const host::Point2d& point)
{
    return host::insideByRayParity(plan, point, insideTestDirections());
}

} // namespace terrain::detail
