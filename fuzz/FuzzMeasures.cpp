// Fuzz target: curve ends, midpoints, closest points, measuring, areas and extents on a hostile drawing.
#include "fuzz/ServiceRun.h"
#include "terrain/curves/PolylineReaders.h"
#include "terrain/plan/CurveMeasures.h"

#include <cmath>

namespace {

using fuzz::checkCall;
using fuzz::HostileBytes;
using fuzz::HostileDrawing;
using terrain::Point3;
using terrain::PointArray;

// measureCurve may hand back as many points as the memory holds; the fuzzer's inputs ask for at most this many,
// so that a run measures the service, not the allocator. Its cost is linear in the stations asked for; a station on
// an ellipse is a short root search from the one before (it was a search from the start, and 1e4 such stations came
// near the run's timeout under the sanitizers).
constexpr double kMaxStations = 1e4;

// The step to measure with: a hostile one, unless it asks for more stations than the fuzzer lets a run make.
double stepFor(HostileDrawing& d, terrain::EntityId id, double step)
{
    host::ObjectPtr<host::Curve> curve;
    std::shared_ptr<const host::SpaceCurve> geometry;
    if (d.database().openObject(curve, id, host::OpenMode::Read) != host::ErrorStatus::eOk ||
        curve->getSpaceCurve(geometry) != host::ErrorStatus::eOk)
        return step;
    const double length = geometry->length();
    return std::isfinite(length) && step > 0.0 && length / step > kMaxStations ? length / kMaxStations : step;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::runServices(data, size, [](HostileDrawing& d, HostileBytes& in) {
        const terrain::EntityId id = d.anyId(in);
        const host::Point3d given = in.point3();
        Point3 p(given.x, given.y, given.z), q, r;
        PointArray points;
        double area = 0.0;
        switch (in.below(7)) {
        case 0:
            return checkCall(d, "curveEnds", terrain::curveEnds(id, q, r), q, r);
        case 1:
            return checkCall(d, "curveMidpoint", terrain::curveMidpoint(id, q), q);
        case 2:
            return checkCall(d, "closestPointOnCurve", terrain::closestPointOnCurve(id, p, q), q);
        case 3: {
            const double step = stepFor(d, id, in.number());
            return checkCall(d, "measureCurve", terrain::measureCurve(id, step, points), points);
        }
        case 4:
            return checkCall(d, "entityArea", terrain::entityArea(id, area), area);
        case 5: {
            for (int n = in.below(12); n > 0; --n) {
                const host::Point3d v = in.point3();
                points.append(Point3(v.x, v.y, v.z));
            }
            checkCall(d, "pointsExtents", terrain::pointsExtents(points, q, r), q, r);
            return fuzz::require(points.count() > 0 || (q == Point3() && r == Point3()),
                                 "an empty list gives (0, 0, 0) corners", "pointsExtents");
        }
        default:
            return checkCall(d, "polylineBoundingBox", terrain::polylineBoundingBox(id, q, r), q, r);
        }
    });
}
