#include "host/geometry/exact/CurveLoops.h"

#include "host/geometry/exact/EdgeGeometry.h"
#include "host/geometry/exact/ExactTolerance.h"
#include "host/geometry/exact/LoopCleaning.h"
#include "host/geometry/exact/PointClusters.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace host::exact {

namespace {

bool finiteCurve(const PlanCurve& c)
{
    for (const LoopVertex& v : c.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.bulge))
            return false;
    return true;
}

// An open curve's vertices run from its end back to its start; each edge keeps its arc.
std::vector<LoopVertex> reversedChain(const std::vector<LoopVertex>& v)
{
    const std::size_t m = v.size();
    std::vector<LoopVertex> out;
    for (std::size_t k = 0; k < m; ++k) {
        const LoopVertex& p = v[m - 1 - k];
        out.push_back({p.x, p.y, k + 1 < m ? -v[m - 2 - k].bulge : 0.0});
    }
    return out;
}

struct EndPoint {
    double x = 0.0, y = 0.0;
    std::size_t curve = 0;
    bool atStart = true;
};

class Chainer {
public:
    Chainer(const std::vector<PlanCurve>& curves, double joinTol, double pointTol, CurveLoops& out)
        : curves_(curves), joinTol_(joinTol), pointTol_(pointTol), out_(out)
    {}

    void addClosed(std::size_t c)
    {
        Loop loop;
        loop.vertices = curves_[c].vertices;
        addLoop(loop, {c});
    }

    // Open curves: chain each component whose every node joins exactly two ends.
    void chainOpen(const std::vector<std::size_t>& open)
    {
        std::vector<EndPoint> ends;
        for (std::size_t c : open) {
            const auto& v = curves_[c].vertices;
            ends.push_back({v.front().x, v.front().y, c, true});
            ends.push_back({v.back().x, v.back().y, c, false});
        }
        std::vector<Vec2> points;
        for (const EndPoint& e : ends)
            points.push_back({e.x, e.y});
        const std::vector<std::size_t> node = clusterPoints(points, joinTol_); // ends that meet share a node
        std::vector<std::vector<std::size_t>> endsAt(ends.size());
        for (std::size_t e = 0; e < ends.size(); ++e)
            endsAt[node[e]].push_back(e);
        UnionFind components(ends.size());
        for (std::size_t e = 0; e < ends.size(); e += 2)
            components.unite(node[e], node[e + 1]);
        std::vector<std::vector<std::size_t>> members(ends.size()); // by component: end indices of starts
        for (std::size_t e = 0; e < ends.size(); e += 2)
            members[components.find(node[e])].push_back(e);
        for (const auto& starts : members) {
            if (starts.empty())
                continue;
            ExactStatus reason = ExactStatus::Ok;
            for (std::size_t s : starts)
                for (std::size_t e : {s, s + 1}) {
                    const std::size_t degree = endsAt[node[e]].size();
                    if (degree > 2)
                        reason = ExactStatus::Branched;
                    else if (degree < 2 && reason == ExactStatus::Ok)
                        reason = ExactStatus::Open;
                }
            if (reason != ExactStatus::Ok) {
                for (std::size_t s : starts)
                    out_.leftovers.push_back({ends[s].curve, reason});
                continue;
            }
            walkCycle(starts.front(), starts.size(), ends, node, endsAt);
        }
    }

private:
    // Every node of the component joins two ends, so the walk from the first curve comes back to it.
    void walkCycle(std::size_t firstStart, std::size_t curveCount, const std::vector<EndPoint>& ends,
                   const std::vector<std::size_t>& node, const std::vector<std::vector<std::size_t>>& endsAt)
    {
        Loop loop;
        std::vector<std::size_t> used;
        std::size_t entry = firstStart; // the end through which the walk enters the current curve
        do {
            const EndPoint& in = ends[entry];
            const auto& v = curves_[in.curve].vertices;
            const std::vector<LoopVertex> chain = in.atStart ? v : reversedChain(v);
            loop.vertices.insert(loop.vertices.end(), chain.begin(), chain.end() - 1);
            used.push_back(in.curve);
            const std::size_t exit = in.atStart ? entry + 1 : entry - 1;
            const auto& there = endsAt[node[exit]];
            entry = there[0] == exit ? there[1] : there[0];
        } while (entry != firstStart && used.size() < curveCount);
        addLoop(loop, used);
    }

    void addLoop(const Loop& loop, std::vector<std::size_t> used)
    {
        CleanedLoop clean = cleanLoopWithin(loop, LoopSense::CounterClockwise, pointTol_);
        if (!clean.fault.ok()) {
            for (std::size_t c : used)
                out_.leftovers.push_back({c, clean.fault.status});
            return;
        }
        out_.loops.push_back({std::move(clean.loop), std::move(used)});
    }

    const std::vector<PlanCurve>& curves_;
    double joinTol_;
    double pointTol_;
    CurveLoops& out_;
};

} // namespace

PlanCurve PlanCurve::segment(double x0, double y0, double x1, double y1)
{
    return {{{x0, y0, 0.0}, {x1, y1, 0.0}}, false};
}

PlanCurve PlanCurve::arc(double x0, double y0, double x1, double y1, double bulge)
{
    return {{{x0, y0, bulge}, {x1, y1, 0.0}}, false};
}

PlanCurve PlanCurve::arcByCentre(double cx, double cy, double radius, double startAngle, double endAngle)
{
    const double sweep = normalizedAngle(endAngle - startAngle);
    return arc(cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle), cx + radius * std::cos(endAngle),
               cy + radius * std::sin(endAngle), bulgeOfSweep(sweep));
}

PlanCurve PlanCurve::circle(double cx, double cy, double radius)
{
    // Two half circles, counter-clockwise.
    return {{{cx + radius, cy, 1.0}, {cx - radius, cy, 1.0}}, true};
}

PlanCurve PlanCurve::polyline(std::vector<LoopVertex> vertices, bool closed) { return {std::move(vertices), closed}; }

CurveLoops loopsFromCurves(const std::vector<PlanCurve>& curves) { return loopsFromCurves(curves, 0.0); }

CurveLoops loopsFromCurves(const std::vector<PlanCurve>& curves, double joinTolerance)
{
    CurveLoops out;
    double magnitude = 0.0;
    std::vector<std::size_t> closed, open;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const PlanCurve& curve = curves[c];
        if (!finiteCurve(curve)) {
            out.leftovers.push_back({c, ExactStatus::NotFinite});
            continue;
        }
        if (curve.vertices.size() < 2) {
            out.leftovers.push_back({c, ExactStatus::Degenerate});
            continue;
        }
        for (const LoopVertex& v : curve.vertices)
            magnitude = std::max({magnitude, std::fabs(v.x), std::fabs(v.y)});
        (curve.closed ? closed : open).push_back(c);
    }
    const double pointTol = pointTolerance(magnitude);
    const double joinTol = std::isfinite(joinTolerance) ? std::max(joinTolerance, pointTol) : pointTol;
    Chainer chainer(curves, joinTol, pointTol, out);
    for (std::size_t c : closed)
        chainer.addClosed(c);
    chainer.chainOpen(open);

    auto lowest = [](const CurveLoop& l) { return *std::min_element(l.curves.begin(), l.curves.end()); };
    std::sort(out.loops.begin(), out.loops.end(),
              [&lowest](const CurveLoop& a, const CurveLoop& b) { return lowest(a) < lowest(b); });
    std::sort(out.leftovers.begin(), out.leftovers.end(),
              [](const LeftoverCurve& a, const LeftoverCurve& b) { return a.curve < b.curve; });
    return out;
}

} // namespace host::exact
