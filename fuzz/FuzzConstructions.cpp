// Fuzz target: bulges of arcs and the circle constructions, in a hostile user system.
#include "fuzz/ServiceRun.h"
#include "host/entities/Arc.h"
#include "terrain/plan/PlanConstructions.h"

namespace {

using fuzz::checkCall;
using fuzz::HostileBytes;
using fuzz::HostileDrawing;
using terrain::Point3;

Point3 point(HostileBytes& in)
{
    const host::Point3d p = in.point3();
    return {p.x, p.y, p.z};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::runServices(data, size, [](HostileDrawing& d, HostileBytes& in) {
        terrain::PointArray points;
        terrain::DoubleArray bulges;
        double value = 0.0;
        Point3 a = point(in), b = point(in), p = point(in), centre;
        switch (in.below(7)) {
        case 0:
            return checkCall(d, "arcBulge", terrain::arcBulge(d.anyId(in), points, bulges), points, bulges);
        case 1: {
            const auto* arc = dynamic_cast<const host::Arc*>(d.anyCurve(in));
            if (arc != nullptr)
                checkCall(d, "arcBulgeOfOpen", terrain::arcBulgeOfOpen(*arc, points, bulges), points, bulges);
            return checkCall(d, "arcBulgeValue", terrain::arcBulgeValue(arc, value), value);
        }
        case 2:
            return checkCall(d, "tangentCircleRadius", terrain::tangentCircleRadius(a, b, p, value), value);
        case 3:
            return checkCall(d, "tangentCircleOffset", terrain::tangentCircleOffset(a, b, p, value), value);
        case 4:
            return checkCall(d, "tangentCircleCenter", terrain::tangentCircleCenter(a, b, p, centre), centre);
        default:
            // No status: its answer is a point, (0, 0, 0) when there is no centre.
            return checkCall(d, "circumcenter", 1, terrain::circumcenter(a, b, p));
        }
    });
}
