#pragma once
// The drawing's named coordinate systems, described as a plan rotation: an origin and the angle of the x axis in
// degrees (x axis (cos a, sin a, 0), y axis (-sin a, cos a, 0)).

#include "terrain/core/Arrays.h"
#include "terrain/core/Export.h"
#include "terrain/core/TextList.h"

#include <string>

namespace terrain {

// The three lists emptied, then filled in table order with each record's name, origin and angle: the arc tangent
// of the x axis' y over its x in degrees (between -90 and 90; an x axis with no x part gives 90 or -90). 1 when at
// least one record was read.
TERRAIN_API int listNamedUcs(TextList& names, PointArray& origins, DoubleArray& angles);
TERRAIN_API int listNamedUcsPlan(TextList& names, Point2Array& origins, DoubleArray& angles);
// 1 and the record's id when the drawing has a coordinate system of that name.
TERRAIN_API int ucsIdByName(const std::string& name, EntityId& id);
// Each name's record gets its origin and angle (made when missing). The lists must hold a value for every name and
// the names and numbers must be fit for records (not empty, finite); otherwise nothing is changed and the result
// is 0. 1 when every record was written.
TERRAIN_API int setNamedUcs(const TextList& names, const PointArray& origins, const DoubleArray& angles);
TERRAIN_API int setNamedUcsPlan(const TextList& names, const Point2Array& origins, const DoubleArray& angles);
// Erases the records of those names; 1 when at least one was erased.
TERRAIN_API int deleteNamedUcs(const TextList& names);
// The host's plan angle (radians, 0 to 2 pi) of the current named system's x axis; 0 when the current system has no
// record (world or unnamed).
TERRAIN_API int currentUcsAngle(double& angle);
// Both axes of the current named system's record.
TERRAIN_API int currentUcsAxes(Point3& xAxis, Point3& yAxis);

} // namespace terrain
