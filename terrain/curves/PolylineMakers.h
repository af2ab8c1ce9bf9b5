#pragma once
// Constructors of new lightweight polylines (and point markers) in model space. Bulges missing from a shorter
// list count as 0; every vertex gets the given width as start and end width (0 when none is given).

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"

#include <string>

namespace terrain {

// The first three return the new id (null on failure); the others 1 and the id through `id`, or 0.
TERRAIN_API EntityId makePolyline(const PointArray& vertices, const DoubleArray& bulges);
TERRAIN_API EntityId makePolylineFromPlan(const Point2Array& vertices, const DoubleArray& bulges);
TERRAIN_API EntityId makeClosedPolyline(const PointArray& vertices, const DoubleArray& bulges);
TERRAIN_API int makeLayerPolyline(const Point2Array& vertices, const DoubleArray& bulges, double width,
                                  const std::string& layer, bool closed, EntityId& id);
TERRAIN_API int makeStyledPolyline(const Point2Array& vertices, const DoubleArray& bulges, int colorIndex, double width,
                                   const std::string& linetype, const std::string& layer, EntityId& id);
TERRAIN_API int makeStyledPolylineClosed(const Point2Array& vertices, const DoubleArray& bulges, int colorIndex,
                                         double width, const std::string& linetype, const std::string& layer,
                                         bool closed, EntityId& id);
TERRAIN_API int makeUniformPolyline(const Point2Array& vertices, double bulge, double width, const std::string& layer,
                                    bool closed, EntityId& id);
// A point entity with colour index 3; the null id when it could not be appended.
TERRAIN_API EntityId makePointMarker(const Point3& position);

} // namespace terrain
