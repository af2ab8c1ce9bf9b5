// Fuzz target: the plan intersection services on a hostile drawing.
#include "fuzz/ServiceRun.h"
#include "terrain/plan/PlanIntersections.h"

namespace {

using fuzz::checkCall;
using fuzz::HostileBytes;
using fuzz::HostileDrawing;
using terrain::Point3;
using terrain::PointArray;

Point3 point(HostileBytes& in)
{
    const host::Point3d p = in.point3();
    return {p.x, p.y, p.z};
}

int mode(HostileBytes& in) { return in.below(7) - 1; }

// Services between two entities of the drawing.
void entityPair(HostileDrawing& d, HostileBytes& in)
{
    const terrain::EntityId a = d.anyId(in), b = d.anyId(in);
    Point3 p;
    PointArray pts;
    switch (in.below(8)) {
    case 0:
        return checkCall(d, "entitiesCross", terrain::entitiesCross(a, b));
    case 1:
        return checkCall(d, "entitiesMeetTyped", terrain::entitiesMeetTyped(a, b, mode(in)));
    case 2:
        return checkCall(d, "entitiesMeetPointTyped", terrain::entitiesMeetPointTyped(a, b, mode(in), p), p);
    case 3:
        return checkCall(d, "lineEntitiesMeet", terrain::lineEntitiesMeet(a, b, p), p);
    case 4:
        return checkCall(d, "entitiesMeetSpatial", terrain::entitiesMeetSpatial(a, b));
    case 5:
        return checkCall(d, "entitiesMeetSpatialExtended", terrain::entitiesMeetSpatialExtended(a, b));
    case 6:
        return checkCall(d, "entityPointsTyped", terrain::entityPointsTyped(a, b, mode(in), pts), pts);
    default: {
        // The services that take curves already open (or made in memory).
        const host::Curve* open = d.anyCurve(in);
        const host::Curve* other = d.anyCurve(in);
        if (open == nullptr)
            return;
        checkCall(d, "openEntityPointsTyped", terrain::openEntityPointsTyped(*open, b, mode(in), pts), pts);
        if (other != nullptr)
            checkCall(d, "openEntitiesMeetExtended", terrain::openEntitiesMeetExtended(*open, *other, p), p);
        const Point3 p1 = point(in), p2 = point(in);
        return checkCall(d, "lineMeetsOpenEntityPoint", terrain::lineMeetsOpenEntityPoint(p1, p2, *open, p), p);
    }
    }
}

// Services of temporary lines through given points, against each other or an entity.
void lines(HostileDrawing& d, HostileBytes& in)
{
    const Point3 p1 = point(in), p2 = point(in), p3 = point(in), p4 = point(in);
    const terrain::EntityId b = d.anyId(in);
    Point3 p, q;
    PointArray pts;
    switch (in.below(14)) {
    case 0:
        return checkCall(d, "lineEntityPoints", terrain::lineEntityPoints(p1, p2, b, mode(in), pts), pts);
    case 1:
        return checkCall(d, "linesMeet", terrain::linesMeet(p1, p2, p3, p4, p), p);
    case 2:
        return checkCall(d, "lineCrossesSegment", terrain::lineCrossesSegment(p1, p2, p3, p4));
    case 3:
        return checkCall(d, "lineCrossesSegmentPoint", terrain::lineCrossesSegmentPoint(p1, p2, p3, p4, p), p);
    case 4:
        return checkCall(d, "segmentsCross", terrain::segmentsCross(p1, p2, p3, p4));
    case 5:
        return checkCall(d, "segmentsCrossPoint", terrain::segmentsCrossPoint(p1, p2, p3, p4, p), p);
    case 6:
        return checkCall(d, "lineTouchesEntity", terrain::lineTouchesEntity(p1, p2, b));
    case 7:
        return checkCall(d, "lineMeetsExtendedEntity", terrain::lineMeetsExtendedEntity(p1, p2, b));
    case 8:
        return checkCall(d, "lineMeetsEntityPoint", terrain::lineMeetsEntityPoint(p1, p2, b, p), p);
    case 9:
        return checkCall(d, "rayHitsOnce", terrain::rayHitsOnce(p1, p2, b, p), p);
    case 10:
        return checkCall(d, "extremeHitsAlongX", terrain::extremeHitsAlongX(p1, p2, b, p, q), p, q);
    case 11:
        return checkCall(d, "extremeHitsAlongY", terrain::extremeHitsAlongY(p1, p2, b, p, q), p, q);
    default:
        return checkCall(d, "closestPointOnLine", terrain::closestPointOnLine(p1, p2, p3, p), p);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::runServices(data, size, [](HostileDrawing& d, HostileBytes& in) {
        if (in.flag())
            entityPair(d, in);
        else
            lines(d, in);
    });
}
