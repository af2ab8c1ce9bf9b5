#pragma once
// Host calls by role, for the services that cut entities: the kinds they tell apart, new entities that take an
// existing one's common properties, whole copies, new ends of lines and arcs, and the status bar's
// progress meter.

#include "terrain/core/HostCalls.h"
#include "terrain/core/HostCallsPolylines.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace terrain::detail {

enum class EntityKind { Other, Line, Arc, Circle, Polyline, Polyline3d };
// Lightweight and 2D polylines are both Polyline.
EntityKind entityKind(const Drawing& drawing, EntityId id);

// New entities in memory, for appendLike (newPolyline in HostCallsPolylines.h makes the lightweight kind).
std::unique_ptr<host::Entity> newLine(const Point3& start, const Point3& end);
std::unique_ptr<host::Entity> newPolyline3d(const std::vector<Point3>& vertices);
// Appends the entity with the common properties (layer, colour, linetype and its scale, lineweight, visibility) of
// `source`; nothing (and the entity dropped) when the source cannot be opened or the host refuses the append.
std::optional<EntityId> appendLike(const Drawing& drawing, EntityId source, std::unique_ptr<host::Entity> entity);
// A copy of the whole entity in model space.
std::optional<EntityId> appendCopy(const Drawing& drawing, EntityId source);
// A line or an arc made to run between new ends (points on it; an end not given stays). Arcs take the angles of
// the points about their centre.
host::ErrorStatus setCurveEnds(const Drawing& drawing, EntityId id, const std::optional<Point3>& start,
                               const std::optional<Point3>& end);
// Whether the entity is closed; nothing when it is no curve.
std::optional<bool> isClosedCurve(const Drawing& drawing, EntityId id);

// The status bar's progress meter for one long call: started with a label and a range, moved on, and stopped
// again when the call returns, whichever way.
class StatusProgress {
public:
    StatusProgress(const std::string& label, int range);
    ~StatusProgress();
    StatusProgress(const StatusProgress&) = delete;
    StatusProgress& operator=(const StatusProgress&) = delete;
    void set(int position);
};

} // namespace terrain::detail
