#include "host/geometry/exact/PieceLoops.h"

#include "host/geometry/exact/EdgeGeometry.h"
#include "host/geometry/exact/ExactTolerance.h"
#include "host/geometry/exact/LoopArea.h"
#include "host/geometry/exact/PointClusters.h"
#include "host/geometry/exact/ShapeCheck.h"

#include <algorithm>

namespace host::exact {

namespace {

// The cycle cut into sub-cycles that each pass every point once: whenever the walk reaches a point it
// has already passed, what lies between is closed off as a lobe.
std::vector<std::vector<std::size_t>> lobes(const std::vector<BoundaryPiece>& cycle, double tol)
{
    std::vector<Vec2> starts;
    for (const BoundaryPiece& p : cycle)
        starts.push_back({p.x, p.y});
    const std::vector<std::size_t> cluster = clusterPoints(starts, tol);
    std::vector<long> placed(cycle.size(), -1);
    std::vector<std::size_t> path;
    std::vector<std::vector<std::size_t>> out;
    for (std::size_t k = 0; k < cycle.size(); ++k) {
        const std::size_t c = cluster[k];
        if (placed[c] >= 0) {
            const auto from = path.begin() + placed[c];
            out.emplace_back(from, path.end());
            for (auto it = from; it != path.end(); ++it)
                placed[cluster[*it]] = -1;
            path.erase(from, path.end());
        }
        placed[c] = static_cast<long>(path.size());
        path.push_back(k);
    }
    if (!path.empty())
        out.push_back(std::move(path));
    return out;
}

struct Span {
    Vec2 start, end;
    Vec2 centre;
    int turn = 0;
    std::size_t piece = 0;
};

bool sameSupport(const Span& p, const Span& q, double tol)
{
    if (p.turn != q.turn)
        return false;
    if (p.turn != 0)
        return distance(p.centre, q.centre) <= tol;
    const Vec2 through = q.end - p.start;
    const double len = length(through);
    return dot(p.end - p.start, q.end - q.start) > 0.0 && len > tol &&
           std::fabs(cross(through, q.start - p.start)) <= tol * len;
}

Loop lobeLoop(const std::vector<BoundaryPiece>& cycle, const std::vector<std::size_t>& lobe, const LocalFrame& frame,
              double tol)
{
    std::vector<Span> spans;
    for (std::size_t k = 0; k < lobe.size(); ++k) {
        const BoundaryPiece& p = cycle[lobe[k]];
        const BoundaryPiece& q = cycle[lobe[(k + 1) % lobe.size()]];
        const Span s{frame.local(p.x, p.y), frame.local(q.x, q.y), frame.local(p.cx, p.cy), p.turn, lobe[k]};
        if (distance(s.start, s.end) > tol) // rounding can leave a piece without length
            spans.push_back(s);
    }
    const std::size_t n = spans.size();
    Loop loop;
    if (n < 2)
        return loop;
    // Start where a new line or circle begins; a lone circle keeps its pieces (no single edge draws it).
    std::size_t first = n;
    for (std::size_t k = 0; k < n && first == n; ++k)
        if (!sameSupport(spans[(k + n - 1) % n], spans[k], tol))
            first = k;
    const bool wholeCircle = first == n;
    if (wholeCircle)
        first = 0;
    for (std::size_t done = 0; done < n;) {
        const Span& head = spans[(first + done) % n];
        ++done;
        while (!wholeCircle && done < n && sameSupport(spans[(first + done - 1) % n], spans[(first + done) % n], tol))
            ++done;
        const Span& tail = spans[(first + done - 1) % n];
        const BoundaryPiece& at = cycle[head.piece];
        loop.vertices.push_back(
            {at.x, at.y, head.turn == 0 ? 0.0 : bulgeAbout(head.start, tail.end, head.centre, head.turn)});
    }
    return loop;
}

} // namespace

std::vector<Loop> loopsFromPieces(const std::vector<BoundaryPiece>& cycle)
{
    if (cycle.empty())
        return {};
    double magnitude = 0.0;
    for (const BoundaryPiece& p : cycle)
        magnitude = std::max({magnitude, std::fabs(p.x), std::fabs(p.y)});
    const double tol = pointTolerance(magnitude);
    const LocalFrame frame{cycle[0].x, cycle[0].y};
    std::vector<Loop> out;
    for (const auto& lobe : lobes(cycle, tol)) {
        Loop loop = lobeLoop(cycle, lobe, frame, tol);
        if (loop.vertices.size() >= 2 && std::fabs(signedArea(loop)) > tol * perimeter(loop))
            out.push_back(std::move(loop));
    }
    return out;
}

std::vector<Face> facesFromCycles(const std::vector<std::vector<BoundaryPiece>>& cycles)
{
    std::vector<Loop> all;
    std::size_t outerCount = 0;
    Face face;
    for (const auto& cycle : cycles)
        for (Loop& loop : loopsFromPieces(cycle)) {
            if (signedArea(loop) > 0.0) {
                ++outerCount;
                face.outer = loop;
            } else {
                face.holes.push_back(loop);
            }
            all.push_back(std::move(loop));
        }
    if (outerCount == 0)
        return {}; // only slivers were left
    if (outerCount == 1)
        return {std::move(face)};
    // A pinched outer boundary can leave more than one outer lobe: let nesting decide what holds what.
    return facesFromNesting(all).shape.faces;
}

} // namespace host::exact
