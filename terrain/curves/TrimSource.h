#pragma once
// An entity seen for cutting by a closed boundary: its plan in the world XY plane and what gives its pieces their
// heights and widths; its runs inside (or along) and outside the boundary; the new entity of a kept run.

#include "host/geometry/BoundaryCut.h"
#include "terrain/core/HostCallsPieces.h"

#include <optional>
#include <vector>

namespace terrain::detail {

// The boundary's plan prepared for the inside test; nothing when it cannot be read or is not closed.
std::optional<PreparedPlan> trimBoundary(const Drawing& drawing, EntityId boundary);

struct TrimSource {
    EntityId id;
    EntityKind kind = EntityKind::Other;
    host::Composite2d plan; // seen in the world XY plane
    // Polylines: their vertices (heights of 3D ones, widths of planar ones); lines: start and end.
    std::vector<PolylineVertex> vertices;
    double elevation = 0.0; // planar kinds
};
// Nothing for kinds that are not cut, entities that cannot be read, and curves whose plan is no chain of lines and
// arcs (an arc seen at a slant).
std::optional<TrimSource> trimSource(const Drawing& drawing, EntityId id);

// Pieces of the source taken together: kept ones (inside the boundary or along it) and outside ones alternate.
struct Run {
    host::CutPoint from, to;
    bool kept = false;
};
std::vector<Run> runsOf(const TrimSource& source, const host::PreparedComposite& boundary, bool joinAcrossStart);
// True when a single kept run covers the whole source: it is copied whole.
bool keptWhole(const TrimSource& source, const std::vector<Run>& runs);

// The point of the source at a run's end, at its height (along lines and 3D polylines) or elevation.
Point3 liftedPoint(const TrimSource& source, const host::CutPoint& at);
// The new entity of a kept run, with the source's properties: a line of a line (drawn from its end when
// `fromEnd`), a 3D polyline of a 3D polyline, a lightweight polyline of the others (arcs as bulges, widths taken
// where the run starts and ends within the source's segments).
std::optional<EntityId> appendPiece(const Drawing& drawing, const TrimSource& source, const Run& run,
                                    bool fromEnd = false);

// The kept runs among the runs as new entities. A line cut into pieces at both of its ends draws its last piece
// from its end point back, as the text does.
std::vector<EntityId> appendKeptRuns(const Drawing& drawing, const TrimSource& source, const std::vector<Run>& runs);
// The kept runs as new entities; a source kept whole is copied whole.
std::vector<EntityId> copyKept(const Drawing& drawing, const TrimSource& source,
                               const host::PreparedComposite& boundary, bool joinAcrossStart);

} // namespace terrain::detail
