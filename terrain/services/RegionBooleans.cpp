/*
 * Builds host regions from closed curves, combines them with booleans and appends at most one
 * result to the drawing. Every path ends in appended, which gets a null pointer whenever a step
 * failed. Regions are held by RegionPtr, so those not appended are released when the call returns.
 */
#include "terrain/services/RegionBooleans.h"

#include "terrain/core/HostCallsAreas.h"
#include "terrain/core/Results.h"

#include <vector>

namespace terrain {

using detail::Drawing;
using detail::RegionPtr;
using host::ErrorStatus;
using host::RegionOperation;

namespace {

std::vector<EntityId> idsOf(const IdArray& ids) { return std::vector<EntityId>(ids.data(), ids.data() + ids.count()); }

// The first region minus every other, in list order; nothing when a boolean fails.
RegionPtr firstMinusOthers(std::vector<RegionPtr> regions)
{
    // Subtraction stops at the first failure and drops the partial result. With one region it
    // comes back unchanged; with none the result is null.
    for (std::size_t k = 1; k < regions.size(); ++k)
        if (detail::combineRegions(*regions.front(), RegionOperation::Subtract, *regions[k]) != ErrorStatus::eOk)
            return nullptr;
    return regions.empty() ? nullptr : std::move(regions.front());
}

int appended(const Drawing& drawing, RegionPtr region, EntityId& id)
{
    id = EntityId();
    return detail::deliver(detail::appendRegion(drawing, std::move(region)), id);
}

int withHoles(const std::vector<EntityId>& curves, EntityId& id)
{
    const Drawing drawing;
    return appended(drawing, firstMinusOthers(detail::regionsFromCurves(drawing, curves)), id);
}

// The union of the curves' regions (null when they close no loop); the status of a union that failed.
ErrorStatus unionOf(const Drawing& drawing, const IdArray& curves, RegionPtr& united)
{
    std::vector<RegionPtr> regions = detail::regionsFromCurves(drawing, idsOf(curves));
    const ErrorStatus status = detail::uniteRegions(regions);
    // On failure, or when no loop closed, united is left untouched, so the caller's null pointer
    // marks that case.
    if (status == ErrorStatus::eOk && !regions.empty())
        united = std::move(regions.front());
    return status;
}

} // namespace

int regionWithHoles(const IdArray& curves, EntityId& id) { return withHoles(idsOf(curves), id); }

int regionMinusCurves(EntityId outer, const IdArray& holes, EntityId& id)
{
    std::vector<EntityId> curves{outer};
    const std::vector<EntityId> rest = idsOf(holes);
    curves.insert(curves.end(), rest.begin(), rest.end());
    return withHoles(curves, id);
}

int regionClipByCurve(EntityId region, EntityId curve, EntityId& id)
{
    const Drawing drawing;
    std::vector<RegionPtr> clip = detail::regionsFromCurves(drawing, {curve});
    RegionPtr copy = detail::regionCopy(drawing, region);
    // The clip must give exactly one region. No loop, several loops or a failed intersection
    // clears the copy, so nothing is appended.
    if (copy == nullptr || clip.size() != 1 ||
        detail::combineRegions(*copy, RegionOperation::Intersect, *clip.front()) != ErrorStatus::eOk)
        copy.reset();
    return appended(drawing, std::move(copy), id);
}

int regionCombine(const IdArray& a, const IdArray& b, const IdArray& c, EntityId& id)
{
    const Drawing drawing;
    RegionPtr r, q, s;
    // The chain short-circuits, so later unions are not built once a step fails. r collects the
    // result: A intersected with B, then minus C. An empty or loopless C leaves s null and skips
    // the subtraction.
    const bool combined =
        unionOf(drawing, a, r) == ErrorStatus::eOk && r != nullptr && unionOf(drawing, b, q) == ErrorStatus::eOk &&
        q != nullptr && detail::combineRegions(*r, RegionOperation::Intersect, *q) == ErrorStatus::eOk &&
        unionOf(drawing, c, s) == ErrorStatus::eOk &&
        (s == nullptr || detail::combineRegions(*r, RegionOperation::Subtract, *s) == ErrorStatus::eOk);
    return appended(drawing, combined ? std::move(r) : nullptr, id);
}

} // namespace terrain
