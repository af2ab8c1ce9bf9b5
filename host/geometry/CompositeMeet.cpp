#include "host/geometry/CompositeMeet.h"

#include "host/geometry/RayCrossing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {

namespace {

// Room reserved for a probe's hits: rays through a boundary meet it a few times.
constexpr size_t kTypicalProbeHits = 8;

struct PieceRef {
    const Curve2d* curve;
    const Composite2d::Piece* ext; // null for a body segment
    int segment;
};

// Hands every point where the composites meet to `found` (unordered; a vertex may come twice) until it answers
// false.
void visitMeetings(const PreparedComposite& preparedA, bool extendA, const PreparedComposite& preparedB, bool extendB,
                   FunctionRef<bool(const CurveHit&)> found)
{
    const Composite2d& a = preparedA.composite();
    const Composite2d& b = preparedB.composite();
    if (a.segments().empty() || b.segments().empty())
        return;
    const std::vector<Composite2d::Piece> extA = extendA ? a.extensionPieces() : std::vector<Composite2d::Piece>{};
    const std::vector<Composite2d::Piece> extB = extendB ? b.extensionPieces() : std::vector<Composite2d::Piece>{};
    const auto paramA = [&](const PieceRef& r, double u) {
        return r.ext ? a.paramOf(*r.ext, u) : a.paramOfSegment(r.segment, u);
    };
    const auto paramB = [&](const PieceRef& r, double u) {
        return r.ext ? b.paramOf(*r.ext, u) : b.paramOfSegment(r.segment, u);
    };
    bool more = true;
    const auto test = [&](const PieceRef& pa, const PieceRef& pb) {
        if (!more)
            return;
        const Meet m = intersect(*pa.curve, *pb.curve);
        for (const MeetPoint& p : m)
            if (more)
                more = found({p.point, paramA(pa, p.uA), paramB(pb, p.uB)});
    };

    // Pieces of a (its segments, then its extensions) against b's indexed segments.
    const auto againstB = [&](const PieceRef& pa) {
        preparedB.candidates(*pa.curve, [&](int j) { test(pa, {&b.segments()[j], nullptr, j}); });
        for (int j : preparedB.unbounded())
            test(pa, {&b.segments()[j], nullptr, j});
    };
    for (int i = 0; i < a.segmentCount() && more; ++i)
        againstB({&a.segments()[i], nullptr, i});
    for (const auto& p : extA)
        againstB({&p.curve, &p, p.segment});
    // b's extensions against a's bounded segments through a's index, and against a's unbounded pieces.
    for (const auto& p : extB) {
        const PieceRef pb{&p.curve, &p, p.segment};
        preparedA.candidates(p.curve, [&](int i) { test({&a.segments()[i], nullptr, i}, pb); });
        for (int i : preparedA.unbounded())
            test({&a.segments()[i], nullptr, i}, pb);
        for (size_t k = 0; k < extA.size(); ++k)
            test({&extA[k].curve, &extA[k], extA[k].segment}, pb);
    }
}

} // namespace

std::vector<CurveHit> intersectComposites(const PreparedComposite& preparedA, bool extendA,
                                          const PreparedComposite& preparedB, bool extendB)
{
    std::vector<CurveHit> hits;
    visitMeetings(preparedA, extendA, preparedB, extendB, [&](const CurveHit& h) {
        hits.push_back(h);
        return true;
    });
    if (hits.empty())
        return hits;
    const Composite2d& a = preparedA.composite();
    const Composite2d& b = preparedB.composite();

    // Order along a; a point found on two neighbouring segments (a vertex) has the same parameter on a
    // from both and is reported once. Only neighbours in parameter order need comparing.
    std::sort(hits.begin(), hits.end(), [](const CurveHit& x, const CurveHit& y) { return x.paramA < y.paramA; });
    std::vector<CurveHit> merged;
    const double tol = meetTolerance(a.segments().front(), b.segments().front());
    const auto repeats = [&](const CurveHit& h) {
        for (auto it = merged.rbegin(); it != merged.rend() && h.paramA - it->paramA <= kSameParamWindow; ++it)
            if (distance(it->point, h.point) <= tol)
                return true;
        return false;
    };
    for (const CurveHit& h : hits)
        if (!repeats(h))
            merged.push_back(h);
    // A closed a meets b at its start vertex at both ends of its parameter range.
    if (a.isClosed() && merged.size() > 1 && distance(merged.front().point, merged.back().point) <= tol)
        merged.pop_back();
    return merged;
}

bool compositesMeet(const PreparedComposite& a, bool extendA, const PreparedComposite& b, bool extendB)
{
    bool met = false;
    visitMeetings(a, extendA, b, extendB, [&](const CurveHit&) {
        met = true;
        return false;
    });
    return met;
}

std::vector<CurveHit> intersectComposites(const Composite2d& a, bool extendA, const Composite2d& b, bool extendB)
{
    return intersectComposites(PreparedComposite(a), extendA, PreparedComposite(b), extendB);
}

std::vector<ProbeHit> probeComposite(const PreparedComposite& prepared, bool extend, const Linear2d& probe)
{
    const Composite2d& c = prepared.composite();
    std::vector<ProbeHit> hits;
    if (c.segments().empty())
        return hits;
    hits.reserve(kTypicalProbeHits);
    const double tol = meetTolerance(probe, c.segments().front());
    const auto test = [&](const Curve2d& piece, const auto& toParam) {
        if (const auto* l = std::get_if<Linear2d>(&piece)) {
            double uA = 0.0, uB = 0.0;
            switch (quickLinearMeet(probe, *l, tol, uA, uB)) {
            case QuickMeet::Apart:
                return;
            case QuickMeet::Crossing:
                hits.push_back({probe.pointAt(uA), uA, toParam(uB)});
                return;
            case QuickMeet::Undecided:
                break;
            }
        }
        for (const MeetPoint& m : intersect(probe, piece, tol))
            hits.push_back({m.point, m.uA, toParam(m.uB)});
    };
    prepared.candidates(probe, [&](int i) { test(c.segments()[i], [&](double u) { return c.paramOfSegment(i, u); }); });
    for (int i : prepared.unbounded())
        test(c.segments()[i], [&](double u) { return c.paramOfSegment(i, u); });
    if (extend && !c.isClosed())
        for (const Composite2d::Piece& p : c.extensionPieces())
            test(p.curve, [&](double u) { return c.paramOf(p, u); });
    std::sort(hits.begin(), hits.end(), [](const ProbeHit& x, const ProbeHit& y) { return x.uProbe < y.uProbe; });
    // Merge in place: a point found on the two segments at a vertex is kept once.
    size_t kept = 0;
    for (size_t i = 0; i < hits.size(); ++i)
        if (kept == 0 || distance(hits[kept - 1].point, hits[i].point) > tol)
            hits[kept++] = hits[i];
    hits.resize(kept);
    return hits;
}

int rayCrossingCount(const PreparedComposite& prepared, const Linear2d& ray)
{
    const Composite2d& c = prepared.composite();
    if (c.segments().empty() || ray.isPoint())
        return 0;
    int crossings = 0;
    if (const BandIndex* band = prepared.bandIndexAlong(ray)) {
        crossings = band->crossingCount(ray);
    } else {
        const SlantedRay line(ray);
        prepared.candidates(ray, [&](int i) {
            const Point2d start = c.segmentStart(i), end = c.segmentEnd(i);
            const std::optional<ConicPiece2d> conic = conicOf(c.segments()[static_cast<size_t>(i)]);
            crossings += conic ? conicCrossings(line, *conic, start, end) : straightCrossings(line, start, end);
        });
    }
    // Unbounded pieces have no sides to walk: their meetings with the ray are counted.
    for (int i : prepared.unbounded())
        crossings += intersect(ray, c.segments()[static_cast<size_t>(i)]).count;
    return crossings;
}

} // namespace host
