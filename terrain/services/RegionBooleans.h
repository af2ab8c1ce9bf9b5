#pragma once
// Regions built from closed curves and combined: an outline with holes, a region clipped by a curve, and the part
// of one set of outlines inside another and outside a third. Each appends one new region or none; the curves are
// not changed, and no region made on the way outlives the call.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"
#include "terrain/core/Values.h"

namespace terrain {

// The region of the first loop the curves close (in the order of the earliest curve each loop uses) minus the
// regions of all the others. 1 and its id; 0 (id null) when no loop closed, a boolean failed or nothing is left.
TERRAIN_API int regionWithHoles(const IdArray& curves, EntityId& id);
// The same with the outer curve first.
TERRAIN_API int regionMinusCurves(EntityId outer, const IdArray& holes, EntityId& id);
// A copy of the region intersected with the region of the closed curve; 0 when the curve closes no loop or
// several, or it is no region.
TERRAIN_API int regionClipByCurve(EntityId region, EntityId curve, EntityId& id);
// (the union of A's regions) intersected with (the union of B's regions), minus the union of C's regions (none:
// nothing subtracted). 0 when A or B closes no loop.
TERRAIN_API int regionCombine(const IdArray& a, const IdArray& b, const IdArray& c, EntityId& id);

} // namespace terrain
