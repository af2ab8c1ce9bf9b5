#include "host/geometry/exact/HatchArea.h"

#include "host/geometry/exact/LoopNesting.h"

#include <cmath>

namespace host::exact {

namespace {

// +1 for a filled level, -1 for a level cut out of the one around it, 0 for a level not drawn.
double levelSign(int depth, IslandStyle style)
{
    switch (style) {
    case IslandStyle::Normal:
        return depth % 2 == 0 ? 1.0 : -1.0;
    case IslandStyle::Outer:
        return depth == 0 ? 1.0 : (depth == 1 ? -1.0 : 0.0);
    case IslandStyle::Ignore:
        return depth == 0 ? 1.0 : 0.0;
    }
    return 0.0;
}

} // namespace

AreaResult hatchArea(const std::vector<Loop>& loops, IslandStyle style)
{
    AreaResult out;
    const Nesting nesting = nestLoops(loops);
    if (!nesting.fault.ok()) {
        out.fault = nesting.fault;
        return out;
    }
    for (std::size_t k = 0; k < nesting.loops.size(); ++k)
        out.area += levelSign(nesting.depth[k], style) * std::fabs(nesting.areas[k]);
    return out;
}

LoopWeights hatchLoopWeights(const std::vector<Loop>& loops, IslandStyle style)
{
    LoopWeights out;
    const Nesting nesting = nestLoops(loops);
    out.fault = nesting.fault;
    if (nesting.fault.ok())
        for (const int depth : nesting.depth)
            out.weights.push_back(levelSign(depth, style));
    return out;
}

} // namespace host::exact
