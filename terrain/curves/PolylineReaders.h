#pragma once
// Polylines of the host's three kinds (lightweight, 2D with vertex objects, 3D) read as plain lists: vertices,
// bulges, widths, and the box of the vertices. Lists are emptied first. A polyline one of whose vertex objects
// cannot be opened (held open for write elsewhere) reads as nothing: 0 and empty lists, never as a different
// polyline without that vertex. The last vertex of an open polyline starts no segment: its bulge reads 0.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"

namespace terrain {

// 1 when at least two vertices were read.
TERRAIN_API int polylineVertices(EntityId id, PointArray& vertices);
// 2D and lightweight kinds; 1 when at least two vertices were read.
TERRAIN_API int polylineVerticesAndBulges(EntityId id, PointArray& vertices, DoubleArray& bulges);
// 2D kind: 1 when two or more vertices were read; lightweight: 1 when it opened.
TERRAIN_API int polylineWidths(EntityId id, DoubleArray& startWidths, DoubleArray& endWidths);
// The same lists; 1 whenever the polyline opened.
TERRAIN_API int polylineWidthLists(EntityId id, DoubleArray& startWidths, DoubleArray& endWidths);
// Plan corners of the vertices' extents in the user coordinate system, given back in world coordinates (z 0).
TERRAIN_API int polylineBoundingBox(EntityId id, Point3& lower, Point3& upper);

} // namespace terrain
