#include "host/geometry/PatternFill.h"

#include "host/geometry/Conic.h"
#include "host/geometry/Overloaded.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace host {

namespace {

// A piece of the boundary along which y only grows or only falls, in the family's frame (lines of the family
// are y = const there). Crossings count half-open: from its lower end up to, not including, its upper end.
struct Monotone {
    double ylo = 0.0, yhi = 0.0;
    bool straight = true;
    Point2d a, b;       // straight: its ends
    ConicPiece2d conic; // curved: the piece for u in [u0, u1]
    double u0 = 0.0, u1 = 0.0;

    double xAt(double y) const
    {
        if (straight)
            return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        // conic.x.y cos u + conic.y.y sin u = y - centre.y, R cos(u - phi) with one root in [u0, u1].
        const double r = std::hypot(conic.x.y, conic.y.y), phi = std::atan2(conic.y.y, conic.x.y);
        const double c = std::acos(std::clamp((y - conic.centre.y) / r, -1.0, 1.0));
        double best = u0, miss = kInfinity;
        for (const double root : {phi + c, phi - c}) {
            const double u = u0 + normalizeAngle(root - u0);
            for (const double candidate : {u, u - kTwoPi}) {
                const double off = std::max(u0 - candidate, candidate - u1);
                if (off < miss) {
                    miss = off;
                    best = std::clamp(candidate, u0, u1);
                }
            }
        }
        return conic.pointAt(best).x;
    }
};

void addStraight(const Point2d& p, const Point2d& q, std::vector<Monotone>& out)
{
    if (p.y == q.y)
        return; // along the lines: crosses none of them
    Monotone m;
    m.ylo = std::min(p.y, q.y);
    m.yhi = std::max(p.y, q.y);
    m.a = p;
    m.b = q;
    out.push_back(m);
}

// A curved piece from junction y0 to junction y1, cut where its y is extreme (u = phi and phi + pi) so that
// each part is monotone. The ends keep the junctions' heights, which the neighbouring pieces share: a line
// through a junction then counts it once or twice, never not at all.
void addConic(const ConicPiece2d& k, double y0, double y1, std::vector<Monotone>& out)
{
    const double phi = std::atan2(k.y.y, k.x.y);
    std::vector<double> cuts{0.0, k.sweep};
    // Extremes come every half turn: the first may lie a half turn before phi.
    for (double extreme = std::fmod(normalizeAngle(phi), kPi); extreme < k.sweep; extreme += kPi)
        if (extreme > 0.0)
            cuts.push_back(extreme);
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        Monotone m;
        m.straight = false;
        m.conic = k;
        m.u0 = cuts[i];
        m.u1 = cuts[i + 1];
        const double from = i == 0 ? y0 : k.pointAt(m.u0).y;
        const double to = i + 2 == cuts.size() ? y1 : k.pointAt(m.u1).y;
        if (from == to)
            continue;
        m.ylo = std::min(from, to);
        m.yhi = std::max(from, to);
        out.push_back(m);
    }
}

// The loop's pieces in the family's frame; each piece runs between the starts of itself and of the next piece.
void addLoop(const std::vector<Curve2d>& loop, const Point2d& origin, const Vector2d& along, std::vector<Monotone>& out)
{
    std::vector<Curve2d> turned;
    for (const Curve2d& c : loop)
        turned.push_back(turnedToAxis(translated(c, Point2d() - origin), along));
    for (std::size_t i = 0; i < turned.size(); ++i) {
        const Point2d from = startPoint(turned[i]), to = startPoint(turned[(i + 1) % turned.size()]);
        if (const std::optional<ConicPiece2d> k = conicOf(turned[i]))
            addConic(*k, from.y, to.y, out);
        else
            addStraight(from, to, out);
    }
}

// Lines of one family beyond this are refused before any is walked (the count must fit the loop's index).
constexpr double kMaxLines = 1e15;

// Everything that walks lines, dashes and gaps counts against the budget.
class Budget {
public:
    explicit Budget(std::size_t steps) : left_(steps) {}
    bool take(std::size_t n = 1)
    {
        if (n > left_)
            return false;
        left_ -= n;
        return true;
    }

private:
    std::size_t left_;
};

// Dashes of one stretch [a, b] of a line whose pattern starts at `phase`, in the family's frame at height y.
bool addDashes(double a, double b, double phase, double y, const std::vector<double>& dashes, double period,
               Budget& budget, std::vector<std::pair<Point2d, Point2d>>& out)
{
    if (dashes.empty() || !(period > 0.0)) {
        out.push_back({{a, y}, {b, y}});
        return budget.take();
    }
    double at = phase + std::floor((a - phase) / period) * period;
    for (std::size_t i = 0; at <= b; i = (i + 1) % dashes.size()) {
        if (!budget.take())
            return false;
        const double d = dashes[i], end = at + std::fabs(d);
        if (d > 0.0 && end > a)
            out.push_back({{std::max(at, a), y}, {std::min(end, b), y}});
        else if (d == 0.0 && at >= a)
            out.push_back({{at, y}, {at, y}});
        at = end;
    }
    return true;
}

bool fillFamily(const std::vector<std::vector<Curve2d>>& loops, const PatternLine& line, Budget& budget,
                std::vector<PatternPiece>& out)
{
    Extents2d box;
    for (const auto& loop : loops)
        for (const Curve2d& c : loop)
            box.add(extents(c));
    if (box.isEmpty())
        return true;
    // Line k lies k * offset.y across the family and starts its dashes k * offset.x along it; counting k the
    // other way round makes the spacing positive.
    const double flip = line.offset.y < 0.0 ? -1.0 : 1.0;
    const double spacing = flip * line.offset.y, shift = flip * line.offset.x;
    const Vector2d along = Vector2d::fromAngle(line.angle), across = along.perpendicular();
    double lowest = kInfinity, highest = -kInfinity;
    for (const Point2d& corner : {box.min, box.max, Point2d(box.min.x, box.max.y), Point2d(box.max.x, box.min.y)}) {
        lowest = std::min(lowest, dot(corner - line.base, across));
        highest = std::max(highest, dot(corner - line.base, across));
    }
    // Work from the family's line just below the loops, so that the frame's numbers stay small.
    const double first = spacing > 0.0 ? std::floor(lowest / spacing) : 0.0;
    const double count = spacing > 0.0 ? std::floor((highest - lowest) / spacing) + 2.0 : 1.0;
    if (!(count <= static_cast<double>(kMaxLines)) || !std::isfinite(first) ||
        !budget.take(static_cast<std::size_t>(count)))
        return false;
    const Point2d origin = line.base + (along * shift + across * spacing) * first;

    std::vector<Monotone> pieces;
    for (const auto& loop : loops)
        addLoop(loop, origin, along, pieces);
    std::sort(pieces.begin(), pieces.end(), [](const Monotone& a, const Monotone& b) { return a.ylo < b.ylo; });

    const double period = std::accumulate(line.dashes.begin(), line.dashes.end(), 0.0,
                                          [](double sum, double d) { return sum + std::fabs(d); });
    std::vector<const Monotone*> active;
    std::size_t next = 0;
    std::vector<double> xs;
    std::vector<std::pair<Point2d, Point2d>> stretch;
    for (std::size_t j = 0; j < static_cast<std::size_t>(count); ++j) {
        const double y = spacing * static_cast<double>(j);
        while (next < pieces.size() && pieces[next].ylo <= y)
            active.push_back(&pieces[next++]);
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Monotone* m) { return m->yhi <= y; }),
                     active.end());
        xs.clear();
        for (const Monotone* m : active)
            xs.push_back(m->xAt(y));
        std::sort(xs.begin(), xs.end());
        stretch.clear();
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            if (!addDashes(xs[i], xs[i + 1], shift * static_cast<double>(j), y, line.dashes, period, budget, stretch))
                return false;
        for (const auto& [p, q] : stretch)
            out.push_back({origin + along * p.x + across * p.y, origin + along * q.x + across * q.y});
    }
    return true;
}

} // namespace

PatternLine placedPatternLine(const PatternLine& line, double scale, double angle, const Point2d& origin)
{
    PatternLine out;
    out.angle = line.angle + angle;
    out.base = origin + (line.base.asVector() * scale).rotatedBy(angle);
    out.offset = line.offset * scale;
    for (double d : line.dashes)
        out.dashes.push_back(d * scale);
    return out;
}

std::optional<std::vector<PatternPiece>> patternPieces(const std::vector<std::vector<Curve2d>>& loops,
                                                       const std::vector<PatternLine>& lines, std::size_t maxSteps)
{
    Budget budget(maxSteps);
    std::vector<PatternPiece> out;
    for (const PatternLine& line : lines)
        if (!fillFamily(loops, line, budget, out))
            return std::nullopt;
    return out;
}

} // namespace host
