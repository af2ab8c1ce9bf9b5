/*
 * Builds hatches and regions and reads a hatch's area, boundary, scale and pattern. appendHatch
 * sets up a hatch in memory and appends it to model space only after every setter has been
 * accepted. hatchByCommand instead runs the host's own command and finds its result by comparing
 * the last model-space entity before and after the command. Hatches are opened in inner scopes and
 * closed before other calls use the database. Regions stay in memory: curves are cloned, regions
 * are built from the clones and united or combined in place, and a region is appended only when it
 * is not empty.
 */
#include "terrain/core/HostCallsAreas.h"

#include "host/application/EntityName.h"
#include "host/database/BlockTable.h"
#include "host/entities/Curve.h"
#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsDisplay.h"
#include "terrain/core/HostCallsSelection.h"

#include <utility>

namespace terrain::detail {

using host::ErrorStatus;
using host::ObjectPtr;
using host::OpenMode;

namespace {

// Runs the host's setters in order and stops at the first it refuses.
ErrorStatus firstRefusal(std::initializer_list<std::function<ErrorStatus()>> steps)
{
    // Each step is a lambda, so no setter after a refusal is ever called; an empty list answers
    // eOk.
    for (const auto& step : steps)
        if (const ErrorStatus status = step(); status != ErrorStatus::eOk)
            return status;
    return ErrorStatus::eOk;
}

// The area of the loops the boundary objects close, as a hatch of them would cover it.
std::optional<double> boundaryArea(const Drawing& drawing, const std::vector<EntityId>& boundary)
{
    // The probe hatch is never appended. It only lets the host evaluate one external loop of the
    // boundary and report its area. An empty boundary, a refused loop or an area that cannot be
    // read all give nothing.
    host::Hatch probe;
    double area = 0.0;
    if (boundary.empty() || probe.appendLoop(host::kLoopExternal, boundary, drawing.database()) != ErrorStatus::eOk ||
        probe.getArea(area) != ErrorStatus::eOk)
        return std::nullopt;
    return area;
}

} // namespace

// Hatches -----------------------------------------------------------------------------------------------------

HatchMade appendHatch(const Drawing& drawing, const NewHatch& made)
{
    // When any step is refused, the unique pointer frees the hatch, so nothing reaches the
    // database. A scale or angle that is not given keeps the host's default and counts as eOk.
    auto hatch = std::make_unique<host::Hatch>();
    host::Hatch& h = *hatch;
    ErrorStatus status = firstRefusal({
        [&] { return h.setNormal(host::Vector3d::zAxis()); },
        [&] { return h.setElevation(0.0); },
        [&] { return h.setAssociative(true); },
        [&] { return h.setColor(made.color); },
        [&] { return made.scale ? h.setPatternScale(*made.scale) : ErrorStatus::eOk; },
        [&] { return made.angle ? h.setPatternAngle(*made.angle) : ErrorStatus::eOk; },
        [&] { return h.setPattern(host::HatchPatternType::Predefined, made.pattern); },
        [&] { return h.setHatchStyle(host::HatchStyle::Normal); },
        [&] { return h.appendLoop(made.loopType, made.boundary, drawing.database()); },
        [&] { return h.evaluateHatch(); },
    });
    if (status != ErrorStatus::eOk)
        return {status, {}};
    const std::optional<EntityId> id = appendToModelSpace(drawing, std::move(hatch));
    // appendToModelSpace gives no status, so a failed append is reported as eNullObjectId.
    return id ? HatchMade{ErrorStatus::eOk, *id} : HatchMade{ErrorStatus::eNullObjectId, {}};
}

namespace {

// The last entity id in model space. It is an empty id when model space cannot be peeked as a
// block record or holds nothing.
EntityId lastInModelSpace(const Drawing& drawing)
{
    const auto* space =
        dynamic_cast<const host::BlockTableRecord*>(drawing.database().peek(drawing.database().modelSpaceId()));
    const std::vector<host::ObjectId> ids = space ? space->entityIds() : std::vector<host::ObjectId>();
    return ids.empty() ? EntityId() : ids.back();
}

} // namespace

std::optional<EntityId> hatchByCommand(const Drawing& drawing, const std::vector<EntityId>& boundary, bool asName,
                                       const host::Color& color, const char* command, const char* option)
{
    // Taken before the command, so a new hatch can be told apart from an entity that was already
    // last.
    const EntityId before = lastInModelSpace(drawing);
    host::SelectionSetName set;
    host::EntityName name;
    host::ResultBuffer* answers = nullptr;
    if (asName) {
        if (host::nameFromId(drawing.database(), boundary.front(), name) != ErrorStatus::eOk)
            return std::nullopt;
        // The answers are, in order, the command, the option, the boundary and an empty text for
        // Enter; the trailing 0 ends the list.
        answers = host::buildList(host::kind::kText, command, host::kind::kText, option, host::kind::kEntityName,
                                  name.value, host::kind::kText, "", 0);
    } else {
        set = selectionSetOf(drawing, boundary);
        if (set.isNull())
            return std::nullopt;
        answers = host::buildList(host::kind::kText, command, host::kind::kText, option, host::kind::kSelectionSet,
                                  set.value, host::kind::kText, "", 0);
    }
    const bool ran = runCommand(answers);
    // The list is freed whether or not the command ran. The selection set exists only on the set
    // path, so it is freed only there.
    host::freeList(answers);
    if (!asName)
        freeSelectionSet(set);
    // Only a hatch the command made is coloured: after a failed command the last entity is an older one.
    const EntityId made = lastInModelSpace(drawing);
    if (!ran || made == before)
        return std::nullopt;
    // The last entity is opened as a hatch, so when the command appended something else the open
    // fails and nothing is returned.
    ObjectPtr<host::Hatch> hatch;
    if (openAs(drawing, made, hatch, host::OpenMode::Write) != ErrorStatus::eOk ||
        hatch->setColor(color) != ErrorStatus::eOk)
        return std::nullopt;
    return made;
}

std::optional<double> hatchArea(const Drawing& drawing, EntityId id, double minimumArea)
{
    double area = 0.0;
    bool evaluated = false;
    std::vector<EntityId> boundary;
    {
        ObjectPtr<host::Hatch> hatch;
        if (openAs(drawing, id, hatch) != ErrorStatus::eOk)
            return std::nullopt;
        evaluated = hatch->getArea(area) == ErrorStatus::eOk;
        boundary = hatch->associatedObjectIds();
    }
    // Example with minimumArea 1.0: an evaluated 0.5 falls through. A boundary area of 12.0 then
    // gives 12.0, and a failed boundary gives 0.5. When neither area can be read, the result is
    // nothing.
    if (evaluated && area >= minimumArea)
        return area;
    if (const std::optional<double> fromBoundary = boundaryArea(drawing, boundary))
        return evaluated ? std::max(area, *fromBoundary) : *fromBoundary;
    return evaluated ? std::optional<double>(area) : std::nullopt;
}

std::optional<std::vector<EntityId>> appendHatchBoundary(const Drawing& drawing, EntityId id,
                                                         const std::string& linetype)
{
    std::vector<std::unique_ptr<host::Entity>> pieces;
    {
        ObjectPtr<host::Hatch> hatch;
        if (openAs(drawing, id, hatch) != ErrorStatus::eOk)
            return std::nullopt;
        pieces = hatch->boundaryEntities();
    }
    // An unknown linetype name leaves each piece's own linetype. A piece the host will not append
    // is dropped without failing the call, so the list can be shorter than the boundary.
    const std::optional<EntityId> linetypeId = recordId(drawing, drawing.database().linetypeTableId(), linetype);
    std::vector<EntityId> ids;
    for (std::unique_ptr<host::Entity>& piece : pieces) {
        if (linetypeId)
            piece->setLinetype(*linetypeId);
        if (const std::optional<EntityId> made = appendToModelSpace(drawing, std::move(piece)))
            ids.push_back(*made);
    }
    return ids;
}

ErrorStatus setHatchScale(const Drawing& drawing, EntityId id, double scale)
{
    ObjectPtr<host::Hatch> hatch;
    if (const ErrorStatus status = openAs(drawing, id, hatch, OpenMode::Write); status != ErrorStatus::eOk)
        return status;
    return hatch->setPatternScale(scale);
}

std::optional<std::string> hatchPatternName(const Drawing& drawing, EntityId id)
{
    ObjectPtr<host::Hatch> hatch;
    if (openAs(drawing, id, hatch) != ErrorStatus::eOk)
        return std::nullopt;
    return hatch->patternName();
}

// Regions -----------------------------------------------------------------------------------------------------

std::vector<RegionPtr> regionsFromCurves(const Drawing& drawing, const std::vector<EntityId>& curves)
{
    // The clones outlive each source's ObjectPtr. taken points into copies, so copies must stay
    // alive through createFromCurves. The static_cast relies on a curve's clone being a curve.
    std::vector<std::unique_ptr<host::Entity>> copies;
    std::vector<const host::Curve*> taken;
    for (const EntityId id : curves) {
        ObjectPtr<host::Curve> curve;
        if (openAs(drawing, id, curve) != ErrorStatus::eOk)
            continue;
        copies.push_back(curve->clone());
        taken.push_back(static_cast<const host::Curve*>(copies.back().get()));
    }
    std::vector<RegionPtr> regions;
    // On a refusal any partly filled result is cleared, so an empty list means either failure or
    // no closed loop.
    if (host::Region::createFromCurves(taken, regions) != ErrorStatus::eOk)
        regions.clear();
    return regions;
}

RegionPtr regionCopy(const Drawing& drawing, EntityId id)
{
    ObjectPtr<host::Region> region;
    if (openAs(drawing, id, region) != ErrorStatus::eOk)
        return nullptr;
    // The entity keeps the exact form for the next service that reads it; the copy shares it.
    region->prepareExactForm();
    return std::make_unique<host::Region>(*region);
}

ErrorStatus uniteRegions(std::vector<RegionPtr>& regions)
{
    // Each later region is used up into the first. A refusal returns at once and leaves the whole
    // list in place, with the first region holding the unions made so far.
    for (std::size_t k = 1; k < regions.size(); ++k)
        if (const ErrorStatus status = combineRegions(*regions.front(), host::RegionOperation::Unite, *regions[k]);
            status != ErrorStatus::eOk)
            return status;
    // resize frees the used-up regions.
    if (!regions.empty())
        regions.resize(1);
    return ErrorStatus::eOk;
}

ErrorStatus combineRegions(host::Region& into, host::RegionOperation operation, host::Region& other)
{
    return into.booleanOperation(operation, other);
}

std::optional<EntityId> appendRegion(const Drawing& drawing, RegionPtr region)
{
    // A null or empty region is freed here instead of being appended.
    if (region == nullptr || region->isNull())
        return std::nullopt;
    return appendToModelSpace(drawing, std::move(region));
}

} // namespace terrain::detail
