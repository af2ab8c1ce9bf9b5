#pragma once
// A plan piece of a plane as the entity that draws it, for entities whose boundaries are made of such pieces
// (hatch loops, region faces).

#include "host/entities/Entity.h"
#include "host/geometry/Curve2d.h"
#include "host/geometry/Frame.h"

#include <memory>

namespace host {

// In the plane of `frame` at `elevation`: a line; an arc running counter-clockwise over the same points (a clockwise
// piece from its end to its start), a circle when whole; an ellipse with its ratio in (0, 1], counter-clockwise.
std::unique_ptr<Entity> planPieceEntity(const Curve2d& piece, const Frame& frame, double elevation);

} // namespace host
