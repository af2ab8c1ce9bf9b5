#include "host/geometry/BoundaryCut.h"

#include "host/geometry/CompositeMeet.h"

#include <algorithm>

namespace host {

namespace {

bool onBoundary(const PreparedComposite& boundary, const Point2d& p, double tol)
{
    bool on = false;
    const Composite2d& b = boundary.composite();
    boundary.candidates(Linear2d::segment(p, p),
                        [&](int j) { on = on || distanceTo(b.segments()[static_cast<size_t>(j)], p) <= tol; });
    return on;
}

// Where the source meets the boundary, with its two ends, in parameter order; points within the tolerance of
// each other are one point (a crossing at a vertex is found on both segments there). The ends are kept as given.
std::vector<CutPoint> cutPoints(const Composite2d& source, const PreparedComposite& boundary, double tol)
{
    const Composite2d& b = boundary.composite();
    std::vector<CutPoint> found;
    for (int i = 0; i < source.segmentCount(); ++i) {
        const Curve2d& segment = source.segments()[static_cast<size_t>(i)];
        boundary.candidates(segment, [&](int j) {
            for (const MeetPoint& m : intersect(segment, b.segments()[static_cast<size_t>(j)]))
                found.push_back({source.paramOfSegment(i, m.uA), m.point});
        });
    }
    std::sort(found.begin(), found.end(), [](const CutPoint& x, const CutPoint& y) { return x.param < y.param; });
    std::vector<CutPoint> cuts{{0.0, source.segmentStart(0)}};
    const CutPoint end{source.endParam(), source.segmentEnd(source.segmentCount() - 1)};
    for (const CutPoint& c : found)
        if (distance(c.point, cuts.back().point) > tol && distance(c.point, end.point) > tol)
            cuts.push_back(c);
    // A closed source ends at its start: a hit there was merged into the start already.
    cuts.push_back(end);
    return cuts;
}

} // namespace

bool insideByRayParity(const PreparedComposite& boundary, const Point2d& p, const std::vector<Vector2d>& directions)
{
    for (const Vector2d& direction : directions)
        if (rayCrossingCount(boundary, Linear2d{p, direction, 0.0, kInfinity}) % 2 == 1)
            return true;
    return false;
}

std::vector<CutPiece> cutByBoundary(const Composite2d& source, const PreparedComposite& boundary,
                                    const std::vector<Vector2d>& insideDirections, bool joinAcrossStart)
{
    std::vector<CutPiece> pieces;
    if (source.segments().empty() || boundary.composite().segments().empty())
        return pieces;
    const double tol = meetTolerance(source.segments().front(), boundary.composite().segments().front());
    const std::vector<CutPoint> cuts = cutPoints(source, boundary, tol);
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const Point2d middle = source.pointAtParam(0.5 * (cuts[k].param + cuts[k + 1].param));
        const PieceSide side = onBoundary(boundary, middle, tol)                       ? PieceSide::Along
                               : insideByRayParity(boundary, middle, insideDirections) ? PieceSide::Inside
                                                                                       : PieceSide::Outside;
        if (!pieces.empty() && pieces.back().side == side)
            pieces.back().to = cuts[k + 1];
        else
            pieces.push_back({cuts[k], cuts[k + 1], side});
    }
    if (joinAcrossStart && source.isClosed() && pieces.size() > 1 && pieces.front().side == pieces.back().side) {
        pieces.front().from = pieces.back().from;
        pieces.pop_back();
    }
    return pieces;
}

} // namespace host
