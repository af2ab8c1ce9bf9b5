#pragma once
// A curve cut where it meets a closed boundary into pieces that lie inside it, outside it or along it. Each piece is
// judged by its middle, never by counting crossings, so a touch at a vertex, a tangent contact or a shared stretch
// neither adds nor drops a crossing: pieces of one side next to each other are one piece.

#include "host/geometry/PreparedComposite.h"

#include <vector>

namespace host {

// Ray parity: odd crossings along the first of the directions, or else along the next, and so on. Rays along a
// direction the boundary is prepared for are answered by its band index.
bool insideByRayParity(const PreparedComposite& boundary, const Point2d& p, const std::vector<Vector2d>& directions);

enum class PieceSide {
    Inside,
    Outside,
    Along, // on the boundary over its whole length (a shared stretch)
};

// A point of the source where a piece starts or ends: its composite parameter and the point itself (a vertex as
// given, or the meeting point with the boundary as found).
struct CutPoint {
    double param = 0.0;
    Point2d point;
};

struct CutPiece {
    CutPoint from, to; // to.param < from.param: the piece runs through the start of a closed source
    PieceSide side = PieceSide::Outside;
};

// The pieces of `source` along its parameter. A closed source's last and first piece are one piece across its
// start when `joinAcrossStart` and they lie on one side. Nothing for a source without segments.
std::vector<CutPiece> cutByBoundary(const Composite2d& source, const PreparedComposite& boundary,
                                    const std::vector<Vector2d>& insideDirections, bool joinAcrossStart = false);

} // namespace host
