#pragma once
// The lines and arcs a polyline explodes into, one per segment of non-zero length, in world coordinates.

#include "host/entities/Entity.h"
#include "host/entities/PlanarPath.h"

#include <memory>
#include <vector>

namespace host {

// A planar path (plan vertices with bulges in the frame of `normal`, at `elevation`); arcs run counter-clockwise
// about the normal, as arc entities do.
void explodeBulgePath(const std::vector<BulgeVertex>& vertices, bool closed, const Vector3d& normal, double elevation,
                      std::vector<std::unique_ptr<Entity>>& pieces);
// A chain of straight segments through world points.
void explodeStraightPath(const std::vector<Point3d>& points, bool closed, std::vector<std::unique_ptr<Entity>>& pieces);
// Gives every piece the properties of the entity it came from.
void takePropertiesFrom(const Entity& source, std::vector<std::unique_ptr<Entity>>& pieces);

} // namespace host
