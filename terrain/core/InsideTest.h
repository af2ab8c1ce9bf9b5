#pragma once
// The module's one inside test, shared by the plan services and trimming: ray parity in plan (the world XY plane)
// along two fixed directions, on the boundary prepared for rays along them.

#include "terrain/core/HostCalls.h"

#include <vector>

namespace terrain::detail {

// The unit directions the rays go along: odd crossings along the first, or else along the second, mean inside.
const std::vector<host::Vector2d>& insideTestDirections();
// The boundary's plan prepared for those rays (kept by the entity while it is unchanged).
std::optional<PreparedPlan> insideTestPlan(const Drawing& drawing, EntityId boundary);
bool isInside(const host::PreparedComposite& plan, const host::Point2d& point);

} // namespace terrain::detail
