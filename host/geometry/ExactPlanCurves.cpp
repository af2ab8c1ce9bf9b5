#include "host/geometry/ExactPlanCurves.h"

#include "host/geometry/Bulge.h"
#include "host/geometry/Overloaded.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// A chord of a unit circle spanning angle h strays (1 - cos(h / 2)) from it; the ellipse, an affine image
// of its major circle shrunk across, strays no more.
int chordCount(double sweep)
{
    const double step = 2.0 * std::acos(1.0 - kEllipseChordTolerance);
    return std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / step)));
}

// The vertices a piece adds to a chain: its start (as the composite's vertex gives it), with the bulge of the
// edge that leaves it.
bool appendPiece(const Curve2d& piece, const Point2d& start, EllipticPieces ellipses,
                 std::vector<exact::LoopVertex>& out)
{
    return std::visit(Overloaded{[&](const Linear2d& l) {
                                     if (!l.isBounded())
                                         return false;
                                     out.push_back({start.x, start.y, 0.0});
                                     return true;
                                 },
                                 [&](const Arc2d& a) {
                                     if (a.isFullCircle()) {
                                         // No single bulge draws a whole turn: two half circles, split at the
                                         // start's antipode (a sine of pi would tilt the diameter).
                                         const Point2d half = a.centre + (a.centre - start);
                                         out.push_back({start.x, start.y, a.sense()});
                                         out.push_back({half.x, half.y, a.sense()});
                                     } else {
                                         out.push_back({start.x, start.y, bulgeOfArc(a)});
                                     }
                                     return true;
                                 },
                                 [&](const Ellipse2d& e) {
                                     if (ellipses == EllipticPieces::Refuse)
                                         return false;
                                     const std::vector<Point2d> points = ellipseChordPoints(e);
                                     out.push_back({start.x, start.y, 0.0});
                                     for (std::size_t k = 1; k + 1 < points.size(); ++k)
                                         out.push_back({points[k].x, points[k].y, 0.0});
                                     return true;
                                 }},
                      piece);
}

} // namespace

std::vector<Point2d> ellipseChordPoints(const Ellipse2d& ellipse)
{
    const double sweep = ellipse.uEnd();
    const int n = chordCount(sweep);
    std::vector<Point2d> points;
    points.reserve(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k)
        points.push_back(ellipse.pointAt(sweep * k / n));
    return points;
}

std::optional<exact::PlanCurve> exactCurveOf(const Composite2d& curve, EllipticPieces ellipses)
{
    if (curve.segments().empty())
        return std::nullopt;
    exact::PlanCurve out;
    out.closed = curve.isClosed();
    for (int i = 0; i < curve.segmentCount(); ++i)
        if (!appendPiece(curve.segments()[static_cast<std::size_t>(i)], curve.segmentStart(i), ellipses, out.vertices))
            return std::nullopt;
    if (!out.closed) {
        const Point2d end = curve.segmentEnd(curve.segmentCount() - 1);
        out.vertices.push_back({end.x, end.y, 0.0});
    }
    return out;
}

} // namespace host
