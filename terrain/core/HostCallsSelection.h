#pragma once
// The facade's calls on the host's selection: a selection by mode text, its set turned into ids and freed.

#include "host/application/SelectionSetName.h"
#include "terrain/core/Drawing.h"

#include <optional>
#include <string>
#include <vector>

namespace terrain::detail {

// A filter by the codes the module uses: entity type (0), layer (8), application of the extended data (-3, 1001).
// Texts go to the host whole, however long: none is cut to a buffer's size (a cut name would match another layer).
struct SelectionFilterSpec {
    std::optional<std::string> type;
    std::optional<std::string> layer;
    std::optional<std::string> application;
};

// What the host answered (host::rt::kNormal when it selected something) and the non-null ids of its set in order.
struct Selection {
    int status = 0;
    std::vector<EntityId> ids;
};

// The two-corner modes, with corners in user coordinates.
Selection selectArea(const std::string& mode, const Point3& first, const Point3& second,
                     const SelectionFilterSpec& filter = {});
// The polygon modes, with the x and y of points in user coordinates.
Selection selectPolygon(const std::string& mode, const std::vector<Point3>& points,
                        const SelectionFilterSpec& filter = {});
// Modes without points (the whole drawing, the last entity).
Selection selectWithoutPoints(const std::string& mode, const SelectionFilterSpec& filter = {});
// The user selects.
Selection selectByUser(const SelectionFilterSpec& filter = {});
// The square of half-size `halfSize` around a point (user coordinates), in the module's area mode.
Selection selectAround(const Point3& centre, double halfSize);

// A new selection set of these entities (the ones that are live entities of the drawing); null when none is.
host::SelectionSetName selectionSetOf(const Drawing& drawing, const std::vector<EntityId>& ids);
void freeSelectionSet(const host::SelectionSetName& set);

} // namespace terrain::detail
