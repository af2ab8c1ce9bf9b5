#pragma once
// The plan vertices of a planar entity (lightweight and 2D polylines): plan coordinates in the frame of the
// entity's normal (arbitrary-axis rule) at an elevation, each with the bulge of the segment it starts.

#include "host/geometry/Curve2d.h"
#include "host/geometry/Extents.h"
#include "host/geometry/Matrix3d.h"
#include "host/geometry/PlaneProjection.h"
#include "host/geometry/Vectors.h"

#include <optional>
#include <vector>

namespace host {

struct BulgeVertex {
    Point2d point;
    double bulge = 0.0;
};

// Whether every segment (the closing one too when closed) draws within the working range.
bool bulgeArcsInRange(const std::vector<BulgeVertex>& vertices, bool closed);

// Adds the vertices and every bulge arc of the path (arcs by their extreme points).
void addBulgePathExtents(Extents3d& extents, const std::vector<BulgeVertex>& vertices, bool closed,
                         const Vector3d& normal, double elevation);

// Transforms the path: vertices, elevation and normal are replaced by their images; a mirroring transform
// reverses the bulges' sense. Gives false for a singular transform.
bool transformPlanar(const Matrix3d& transform, std::vector<BulgeVertex>& vertices, double& elevation,
                     Vector3d& normal);

// Where a transform takes the coordinates of a plane (its normal and elevation): the map of plane coordinates onto
// those of the image plane, with that plane's normal and elevation. Nothing for a singular transform.
struct PlanarImage {
    PlanMap map;
    Vector3d normal;
    double elevation = 0.0;
};
std::optional<PlanarImage> planarImage(const Matrix3d& transform, const Vector3d& normal, double elevation);

// Adds a plan piece of the plane lifted into space (arcs and elliptical arcs by their extreme points).
void addPlanarExtents(Extents3d& extents, const Curve2d& piece, const Vector3d& normal, double elevation);

} // namespace host
