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

// A box around the source, an arc taken as its whole circle: enough to tell a source far from the boundary.
Extents2d looseBox(const Composite2d& source)
{
    Extents2d box;
    for (const Curve2d& s : source.segments()) {
        if (const auto* arc = std::get_if<Arc2d>(&s)) {
            box.add(arc->centre - Vector2d(arc->radius, arc->radius));
            box.add(arc->centre + Vector2d(arc->radius, arc->radius));
        } else {
            box.add(extents(s));
        }
    }
    return box;
}

// Whether some segment box of the boundary overlaps the source's box: most entities of a drawing lie away from the
// boundary, and one search answers for all their segments.
bool comesNear(const Extents2d& sourceBox, const PreparedComposite& boundary)
{
    if (!boundary.unbounded().empty())
        return true;
    bool near = false;
    boundary.index().query(sourceBox, [&](int) { near = true; });
    return near;
}

} // namespace

bool insideByRayParity(const PreparedComposite& boundary, const Point2d& p, const std::vector<Vector2d>& directions)
{
    Extents2d at;
    at.add(p);
    if (const std::optional<bool> known = boundary.knownSide(at, directions))
        return *known;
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
    const CutPoint start{0.0, source.segmentStart(0)};
    const CutPoint end{source.endParam(), source.segmentEnd(source.segmentCount() - 1)};
    // The index's boxes are padded far beyond the tolerance: a source whose box meets none of them neither meets
    // the boundary nor runs along it, and one lying in cells of the inside grid is on their side as a whole.
    const Extents2d box = looseBox(source);
    if (const std::optional<bool> known = boundary.knownSide(box, insideDirections))
        return {{start, end, *known ? PieceSide::Inside : PieceSide::Outside}};
    const double tol = meetTolerance(source.segments().front(), boundary.composite().segments().front());
    const bool near = comesNear(box, boundary);
    const std::vector<CutPoint> cuts = near ? cutPoints(source, boundary, tol) : std::vector<CutPoint>{start, end};
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const Point2d middle = source.pointAtParam(0.5 * (cuts[k].param + cuts[k + 1].param));
        const PieceSide side = near && onBoundary(boundary, middle, tol)               ? PieceSide::Along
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
