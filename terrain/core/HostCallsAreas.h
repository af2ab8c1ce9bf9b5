#pragma once
// The facade's calls for areas: hatches made from boundary entities, their areas and boundaries, and regions built
// from curves and combined. In-memory hatches and regions are owned by unique pointers, so none outlives a service
// on any path.

#include "host/entities/Color.h"
#include "host/entities/Hatch.h"
#include "host/entities/Region.h"
#include "terrain/core/Drawing.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace terrain::detail {

// Hatches -----------------------------------------------------------------------------------------------------

// A new hatch, set in the host's order: normal, elevation, associative, colour, pattern scale and angle (when
// given), the predefined pattern by name, the normal island style; then one loop of `loopType` made of the
// boundary entities.
struct NewHatch {
    std::string pattern;
    host::Color color = host::Color::fromIndex(7);
    std::optional<double> scale;
    std::optional<double> angle;
    int loopType = 0;
    std::vector<EntityId> boundary;
};
// The new hatch's id, or why nothing was appended: the status of the setter or loop the host refused, or
// eHatchEvaluationFailed when the hatch cannot be drawn.
struct HatchMade {
    host::ErrorStatus status = host::ErrorStatus::eOk;
    EntityId id;
};
HatchMade appendHatch(const Drawing& drawing, const NewHatch& hatch);
// The hatch the host's hatch command makes of the boundary entities (`command` and `option` typed first, then the
// boundary: its entity name when `asName`, else a selection set of the ids, freed afterwards; then an Enter),
// given the colour. Nothing when the command failed or what it left last in model space is no new hatch.
std::optional<EntityId> hatchByCommand(const Drawing& drawing, const std::vector<EntityId>& boundary, bool asName,
                                       const host::Color& color, const char* command, const char* option);

// The area a hatch covers, from its loops; when they cannot be evaluated or cover less than `minimumArea`, from its
// associated boundary objects nested the same way. Nothing when it is no hatch or neither gives an area.
std::optional<double> hatchArea(const Drawing& drawing, EntityId id, double minimumArea);
// The hatch's boundary appended as entities (closed polylines, lines, counter-clockwise arcs, circles, ellipses)
// with the named linetype; the ids of those appended. Nothing when it is no hatch.
std::optional<std::vector<EntityId>> appendHatchBoundary(const Drawing& drawing, EntityId id,
                                                         const std::string& linetype);
host::ErrorStatus setHatchScale(const Drawing& drawing, EntityId id, double scale);
std::optional<std::string> hatchPatternName(const Drawing& drawing, EntityId id);

// Regions -----------------------------------------------------------------------------------------------------

using RegionPtr = std::unique_ptr<host::Region>;

// The regions the closed loops of the curves bound, in the order of the earliest curve each uses; curves that
// cannot be opened are left out. Each curve is copied while open and closed again before the regions are built.
std::vector<RegionPtr> regionsFromCurves(const Drawing& drawing, const std::vector<EntityId>& curves);
// An in-memory copy of a region entity; null when it is no region.
RegionPtr regionCopy(const Drawing& drawing, EntityId id);
// Unites every region of the list into its first, leaving that one alone in the list (eOk for an empty list).
host::ErrorStatus uniteRegions(std::vector<RegionPtr>& regions);
// `into` becomes its boolean with `other`, which is used up.
host::ErrorStatus combineRegions(host::Region& into, host::RegionOperation operation, host::Region& other);
// Appended unless it bounds nothing (an empty result is no region to draw).
std::optional<EntityId> appendRegion(const Drawing& drawing, RegionPtr region);

} // namespace terrain::detail
