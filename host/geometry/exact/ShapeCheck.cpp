#include "host/geometry/exact/ShapeCheck.h"

#include "host/geometry/exact/LoopArea.h"
#include "host/geometry/exact/LoopNesting.h"

#include <utility>

namespace host::exact {

namespace {

Loop oriented(Loop loop, double area, bool counterClockwise)
{
    return (area > 0.0) == counterClockwise ? loop : reversedLoop(loop);
}

ShapeResult refused(Fault fault)
{
    ShapeResult out;
    out.fault = fault;
    return out;
}

} // namespace

ShapeResult checkShape(const Shape& shape)
{
    ShapeResult out;
    for (std::size_t f = 0; f < shape.faces.size(); ++f) {
        const Face& face = shape.faces[f];
        std::vector<Loop> loops{face.outer};
        loops.insert(loops.end(), face.holes.begin(), face.holes.end());
        Nesting nesting = nestLoops(loops);
        nesting.fault.face = f;
        if (!nesting.fault.ok())
            return refused(nesting.fault);
        for (std::size_t k = 0; k < loops.size(); ++k) {
            const long wanted = k == 0 ? kNoParent : 0;
            if (nesting.parent[k] != wanted) {
                // An outer loop inside one of its holes: that hole is the one outside.
                const std::size_t hole = k == 0 ? static_cast<std::size_t>(nesting.parent[0]) : k;
                Fault fault{ExactStatus::HoleOutside, 0, f, hole, 0};
                return refused(fault);
            }
        }
        Face clean;
        clean.outer = oriented(std::move(nesting.loops[0]), nesting.areas[0], true);
        for (std::size_t k = 1; k < loops.size(); ++k)
            clean.holes.push_back(oriented(std::move(nesting.loops[k]), nesting.areas[k], false));
        out.shape.faces.push_back(std::move(clean));
    }
    return out;
}

ShapeResult facesFromNesting(const std::vector<Loop>& loops)
{
    Nesting nesting = nestLoops(loops);
    if (!nesting.fault.ok())
        return refused(nesting.fault);
    ShapeResult out;
    std::vector<long> faceOf(loops.size(), -1);
    for (std::size_t k = 0; k < nesting.loops.size(); ++k) {
        if (nesting.depth[k] % 2 != 0)
            continue;
        faceOf[k] = static_cast<long>(out.shape.faces.size());
        out.shape.faces.push_back({oriented(nesting.loops[k], nesting.areas[k], true), {}});
    }
    for (std::size_t k = 0; k < nesting.loops.size(); ++k) {
        if (nesting.depth[k] % 2 == 0)
            continue;
        Face& face = out.shape.faces[static_cast<std::size_t>(faceOf[static_cast<std::size_t>(nesting.parent[k])])];
        face.holes.push_back(oriented(nesting.loops[k], nesting.areas[k], false));
    }
    return out;
}

} // namespace host::exact
