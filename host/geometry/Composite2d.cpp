#include "host/geometry/Composite2d.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// The part of the carrier beyond one end of an end segment: a ray for a straight segment, the whole
// circle for an arc (its parameters are mapped back by paramOf).
Curve2d extensionOf(const Curve2d& segment, int side)
{
    if (const auto* l = std::get_if<Linear2d>(&segment)) {
        if (l->isPoint())
            return *l;
        Linear2d ext = *l;
        if (side < 0) {
            ext.uStart = -kInfinity;
            ext.uEnd = l->uStart;
        } else {
            ext.uStart = l->uEnd;
            ext.uEnd = kInfinity;
        }
        return ext;
    }
    return extended(segment);
}

} // namespace

int segmentAt(double param, int count)
{
    if (count <= 1 || !(param > 0.0))
        return 0;
    return static_cast<int>(std::min(std::floor(param), static_cast<double>(count - 1)));
}

CompositeBuild Composite2d::fromVertices(const std::vector<Point2d>& vertices, const std::vector<double>& bulges,
                                         bool closed, Composite2d& out)
{
    if (vertices.empty())
        return CompositeBuild::NoVertices;
    Composite2d c;
    c.vertices_ = vertices;
    c.closed_ = closed && vertices.size() > 1;
    const size_t n = vertices.size();
    const size_t segments = n == 1 ? 1 : (c.closed_ ? n : n - 1);
    c.segments_.reserve(segments);
    for (size_t i = 0; i < segments; ++i) {
        const double bulge = i < bulges.size() ? bulges[i] : 0.0;
        const BulgeSegment s = segmentFromBulge(vertices[i], vertices[(i + 1) % n], n == 1 ? 0.0 : bulge);
        if (s.kind == BulgeSegmentCase::Invalid)
            return CompositeBuild::InvalidBulge;
        c.segments_.push_back(s.curve);
    }
    out = std::move(c);
    return CompositeBuild::Ok;
}

Composite2d Composite2d::fromCurve(const Curve2d& curve)
{
    Composite2d c;
    c.segments_.push_back(curve);
    c.vertices_.push_back(host::startPoint(curve));
    c.closed_ = uEnd(curve) >= kTwoPi && !std::holds_alternative<Linear2d>(curve);
    return c;
}

Composite2d Composite2d::fromSegments(std::vector<Curve2d> segments, bool closed)
{
    Composite2d c;
    for (const Curve2d& s : segments)
        c.vertices_.push_back(host::startPoint(s));
    c.segments_ = std::move(segments);
    c.closed_ = closed;
    return c;
}

Point2d Composite2d::segmentStart(int i) const
{
    return static_cast<size_t>(i) < vertices_.size() ? vertices_[static_cast<size_t>(i)]
                                                     : host::startPoint(segments_[i]);
}

Point2d Composite2d::segmentEnd(int i) const
{
    const size_t next = static_cast<size_t>(i) + 1;
    if (next < vertices_.size())
        return vertices_[next];
    if (closed_ && !vertices_.empty())
        return vertices_.front();
    return host::endPoint(segments_[i]);
}

Point2d Composite2d::startPoint() const { return host::startPoint(segments_.front()); }
Point2d Composite2d::endPoint() const { return host::endPoint(segments_.back()); }

namespace {
// Splits a parameter into a segment index and the natural parameter inside it.
struct SegmentAt {
    int index;
    double u;
};
SegmentAt locate(const std::vector<Curve2d>& segments, double param)
{
    const int n = static_cast<int>(segments.size());
    const double p = std::isnan(param) ? 0.0 : std::clamp(param, 0.0, static_cast<double>(n));
    const int i = segmentAt(p, n);
    const double fraction = p - i;
    const Curve2d& s = segments[i];
    if (const auto* l = std::get_if<Linear2d>(&s); l && !l->isBounded())
        return {i, l->uStart > -kInfinity ? l->uStart + fraction : fraction};
    if (const auto* l = std::get_if<Linear2d>(&s))
        return {i, l->uStart + fraction * (l->uEnd - l->uStart)};
    return {i, fraction * uEnd(s)};
}
} // namespace

Point2d Composite2d::pointAtParam(double param) const
{
    const SegmentAt at = locate(segments_, param);
    return pointAt(segments_[at.index], at.u);
}

Vector2d Composite2d::tangentAtParam(double param) const
{
    const SegmentAt at = locate(segments_, param);
    return tangentAt(segments_[at.index], at.u);
}

double Composite2d::lengthAtParam(double param) const
{
    const SegmentAt at = locate(segments_, param);
    double total = 0.0;
    for (int i = 0; i < at.index; ++i)
        total += host::length(segments_[i]);
    return total + lengthTo(segments_[at.index], at.u);
}

double Composite2d::length() const
{
    double total = 0.0;
    for (const Curve2d& s : segments_)
        total += host::length(s);
    return total;
}

bool Composite2d::paramAtLength(double dist, double& param) const
{
    if (!(dist >= 0.0))
        return false;
    double before = 0.0;
    for (int i = 0; i < segmentCount(); ++i) {
        const double len = host::length(segments_[i]);
        if (dist <= before + len) {
            double u = 0.0;
            if (!host::paramAtLength(segments_[i], std::min(dist - before, len), u))
                return false;
            param = paramOfSegment(i, u);
            return true;
        }
        before += len;
    }
    return false;
}

double Composite2d::paramOfSegment(int segment, double u) const
{
    const Curve2d& s = segments_[segment];
    if (const auto* l = std::get_if<Linear2d>(&s)) {
        if (!l->isBounded())
            return segment + (l->uStart > -kInfinity ? u - l->uStart : u);
        const double len = l->uEnd - l->uStart;
        return len > 0.0 ? segment + (u - l->uStart) / len : segment;
    }
    const double hi = uEnd(s);
    return hi > 0.0 ? segment + u / hi : segment;
}

double Composite2d::paramOf(const Piece& piece, double u) const
{
    if (piece.extension == 0 || std::holds_alternative<Linear2d>(piece.curve))
        return paramOfSegment(piece.segment, u);
    // An arc's extension is its whole circle: the body keeps its parameters; the rest of the circle
    // counts backwards from the start (extension -1) or onwards from the end (+1).
    const Curve2d& body = segments_[piece.segment];
    const double hi = uEnd(body);
    if (u <= hi || hi <= 0.0)
        return paramOfSegment(piece.segment, std::min(u, hi));
    // A lone arc is extended at both ends by the same circle: count from the nearer end.
    const bool lone = segmentCount() == 1;
    const bool beyondEnd = lone ? (u - hi < kTwoPi - u) : piece.extension > 0;
    return beyondEnd ? piece.segment + u / hi : piece.segment - (kTwoPi - u) / hi;
}

std::vector<Composite2d::Piece> Composite2d::extensionPieces() const
{
    std::vector<Piece> pieces;
    if (closed_ || segments_.empty())
        return pieces;
    const int last = segmentCount() - 1;
    const auto openAt = [](const Curve2d& s, int side) {
        const auto* l = std::get_if<Linear2d>(&s);
        return !l || (side < 0 ? l->uStart > -kInfinity : l->uEnd < kInfinity);
    };
    if (openAt(segments_.front(), -1))
        pieces.push_back({extensionOf(segments_.front(), -1), 0, -1});
    const bool sameCircle = last == 0 && !std::holds_alternative<Linear2d>(segments_.front());
    if (!sameCircle && openAt(segments_.back(), +1))
        pieces.push_back({extensionOf(segments_.back(), +1), last, +1});
    return pieces;
}

double Composite2d::closestParam(const Point2d& p, bool extend) const
{
    double best = 0.0, bestDist = kInfinity;
    for (int i = 0; i < segmentCount(); ++i) {
        const double u = host::closestParam(segments_[i], p);
        const double d = distance(pointAt(segments_[i], u), p);
        if (d < bestDist) {
            bestDist = d;
            best = paramOfSegment(i, u);
        }
    }
    if (extend)
        for (const Piece& piece : extensionPieces()) {
            const double u = host::closestParam(piece.curve, p, false);
            const double d = distance(pointAt(piece.curve, u), p);
            if (d < bestDist) {
                bestDist = d;
                best = paramOf(piece, u);
            }
        }
    return best;
}

Point2d Composite2d::closestPoint(const Point2d& p, bool extend) const
{
    if (!extend)
        return pointAtParam(closestParam(p, false));
    // Parameters of extensions lie outside [0, endParam]; evaluate on the piece itself.
    double bestDist = kInfinity;
    Point2d best = pointAtParam(closestParam(p, false));
    bestDist = distance(best, p);
    for (const Piece& piece : extensionPieces()) {
        const Point2d q = pointAt(piece.curve, host::closestParam(piece.curve, p, false));
        if (distance(q, p) < bestDist) {
            bestDist = distance(q, p);
            best = q;
        }
    }
    return best;
}

double Composite2d::signedArea() const
{
    if (segments_.empty() || vertices_.empty())
        return 0.0;
    // Shoelace about the first vertex (small numbers at survey coordinates) plus each arc's segment area.
    const Point2d o = startPoint();
    double twice = 0.0;
    double arcs = 0.0;
    for (const Curve2d& s : segments_) {
        twice += cross(host::startPoint(s) - o, host::endPoint(s) - o);
        arcs += areaWithChord(s);
    }
    return 0.5 * twice + arcs;
}

Extents2d Composite2d::extents() const
{
    Extents2d box;
    for (const Curve2d& s : segments_)
        box.add(host::extents(s));
    return box;
}

} // namespace host
