#pragma once
// Cutting drawing geometry with a closed boundary (a closed polyline of any kind), in plan. The copy services make
// new entities of the parts inside (or along) the boundary and leave the sources as they are: lines stay lines,
// pieces of polylines, arcs and circles become lightweight polylines with bulges (3D polylines: 3D polylines), every
// piece with its source's properties. The cut services change lines and arcs so that only their outside part is
// left. Results: 1 when the entity and the boundary could be read; out arrays are emptied first.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"

namespace terrain {

// Every entity inside or crossing the boundary, in selection order, gives what lies inside: pieces of lines, arcs,
// circles and polylines (the boundary and polylines coinciding with it nothing), block references (see
// copyBlockInside), other kinds copied whole. 0, and nothing made, when the boundary is no closed curve of lines and
// arcs enclosing an area.
TERRAIN_API int copyInsideBoundary(EntityId boundary, IdArray& made);
// A copy of the reference when its whole extents lie inside the boundary; else what it shows taken apart on its
// layer, the parts inside kept, those crossing cut to their pieces inside, the others erased (nested references
// the same way). 0 when the entity is no block reference or the boundary cannot be used.
TERRAIN_API int copyBlockInside(EntityId reference, EntityId boundary, IdArray& made);
TERRAIN_API int copyLineInside(EntityId line, EntityId boundary, IdArray& made);
TERRAIN_API int copyPolylineInside(EntityId polyline, EntityId boundary, IdArray& made);
TERRAIN_API int copyArcInside(EntityId arc, EntityId boundary, IdArray& made);
// The inside arc of a circle as one polyline, or the whole circle copied when it lies inside; null when nothing of it
// is inside, or when its inside part is several arcs (one id cannot report them).
TERRAIN_API int copyCircleInside(EntityId circle, EntityId boundary, EntityId& made);
// A copy of the entity when it does not meet the boundary, else null.
TERRAIN_API int copyIfClear(EntityId entity, EntityId boundary, EntityId& made);
// The bulge of the part of the source (an arc, or the polyline segment carrying both points) from start to end.
TERRAIN_API int partialArcBulge(const Point3& start, const Point3& end, EntityId source, double sourceBulge,
                                double& bulge);
// The bulge of the arc of the circle from p1 to p2 that lies inside the boundary.
TERRAIN_API int circleArcInsideBulge(const Point3& p1, const Point3& p2, EntityId circle, EntityId boundary,
                                     double& bulge);

// Lines and arcs of the list cut (others are left alone), with the status bar's progress meter; 1 when the boundary
// could be read.
TERRAIN_API int cutAwayInside(EntityId boundary, const IdArray& entities);
TERRAIN_API int cutLineInside(EntityId boundary, EntityId line);
TERRAIN_API int cutArcInside(EntityId boundary, EntityId arc);

} // namespace terrain
