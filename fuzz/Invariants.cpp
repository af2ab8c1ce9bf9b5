/*
 * Implements the checks the fuzz targets apply. require aborts and names the service and the
 * invariant, the isFiniteValue overloads test service outputs, and checkKeptGeometry scans every
 * recorded entity at the end of a run.
 */
#include "fuzz/Invariants.h"

#include "host/entities/Entity.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

void require(bool holds, const char* invariant, const char* service)
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken after %s: %s\n", service, invariant);
    // abort ends the process as a crash, which the fuzzer reports along with its input.
    std::abort();
}

bool isFiniteValue(double v) { return std::isfinite(v); }
bool isFiniteValue(const terrain::Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool isFiniteValue(const terrain::PointArray& points)
{
    // An empty array passes.
    for (int i = 0; i < points.count(); ++i)
        if (!isFiniteValue(points[i]))
            return false;
    return true;
}

bool isFiniteValue(const terrain::DoubleArray& values)
{
    for (int i = 0; i < values.count(); ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

void checkKeptGeometry(const HostileDrawing& drawing)
{
    for (const host::ObjectId id : drawing.entities()) {
        host::ObjectPtr<host::Entity> entity;
        if (drawing.database().openObject(entity, id, host::OpenMode::Read, true) != host::ErrorStatus::eOk)
            continue; // held open for write
        host::Extents3d box;
        // Only extents the entity delivers are checked; a refusal passes.
        if (entity->getGeomExtents(box) == host::ErrorStatus::eOk)
            require(isFinite(box.min) && isFinite(box.max), "kept geometry has finite extents", "the drawing");
    }
}

} // namespace fuzz
