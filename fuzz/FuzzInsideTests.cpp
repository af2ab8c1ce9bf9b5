// Fuzz target: inside tests, on-curve tests, interior points and outside points on a hostile drawing. Besides the
// invariants of every call: an interior point lies inside and an outside point outside, by the service's own test.
#include "fuzz/ServiceRun.h"
#include "terrain/plan/InsideTests.h"

namespace {

using fuzz::checkCall;
using fuzz::HostileBytes;
using fuzz::HostileDrawing;
using fuzz::require;
using terrain::Point3;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::runServices(data, size, [](HostileDrawing& d, HostileBytes& in) {
        const terrain::EntityId id = d.anyId(in);
        const host::Point3d given = in.point3();
        Point3 p(given.x, given.y, given.z);
        switch (in.below(4)) {
        case 0:
            return checkCall(d, "isInsideClosedCurve", terrain::isInsideClosedCurve(p, id));
        case 1:
            return checkCall(d, "isOnCurve", terrain::isOnCurve(p, id));
        case 2: {
            p.z = 0.0;
            const int found = terrain::interiorPoint(id, p);
            checkCall(d, "interiorPoint", found, p);
            if (found == 1)
                require(terrain::isInsideClosedCurve(p, id) == 1, "an interior point is inside", "interiorPoint");
            return;
        }
        default: {
            p.z = 0.0;
            const int found = terrain::outsidePointOnRay(id, p);
            checkCall(d, "outsidePointOnRay", found, p);
            if (found == 1)
                require(terrain::isInsideClosedCurve(p, id) == 0, "an outside point is outside", "outsidePointOnRay");
            return;
        }
        }
    });
}
