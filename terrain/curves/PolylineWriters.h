#pragma once
// Writers of the widths, bulges and positions of polylines of the host's three kinds. 1 when the polyline and every
// vertex object of it opened for write (values the host refuses, such as a negative width, leave that vertex as it
// was); 0 with nothing changed when one of them cannot be opened, or when a change would make a segment's arc leave
// the host's working range.

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"

namespace terrain {

// Vertex i gets start width startWidths[i] and end width endWidths[i]; 2D: each where its list has an entry i;
// lightweight: only where both lists have one.
TERRAIN_API int setPolylineWidths(EntityId id, const DoubleArray& startWidths, const DoubleArray& endWidths);
// Vertex i tapers from widths[i] to widths[i + 1]; past the list the start width stays the last value given; the
// last vertex ends at 0.
TERRAIN_API int setWidthsFromList(EntityId id, const DoubleArray& widths);
// Every vertex gets this start and end width (one outside the working range is refused: 0).
TERRAIN_API int setAllWidths(EntityId id, double width);
// The polyline's constant width (one outside the working range is refused: 0).
TERRAIN_API int setConstantWidth(EntityId id, double width);
// The bulge of vertex index; an index outside the vertices changes nothing (one outside the working range is
// refused: 0).
TERRAIN_API int setVertexBulge(EntityId id, int index, double bulge);
// The position of vertex index in world coordinates, as the readers give it (planar kinds: the point seen along
// the polyline's normal, at its elevation); one outside the working range is refused: 0.
TERRAIN_API int setVertexPosition(EntityId id, int index, const Point3& position);

} // namespace terrain
