/*
 * Turns curves into pixel points for Cairo. samples() picks parameters along each plan piece:
 * dense enough for arcs and ellipses by angleStep, and just the two ends for lines, which reach()
 * cuts to beyond the window. trace() maps a planar curve's pieces or a chain's vertices to pixels
 * through the window, while band() offsets each sample to both sides by half the interpolated
 * width. Nothing is kept between calls except the window.
 */
#include "shell/picture/PixelTracer.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

// Steps of an arc of this many pixels radius that keep each chord within kChordPixels of the arc.
double angleStep(double radiusPixels)
{
    // A radius not above kChordPixels gets quarter-turn steps, zero included; the negated
    // comparison also catches NaN.
    if (!(radiusPixels > kChordPixels))
        return host::kPi / 2;
    // The step whose chord lies c pixels inside the arc at its middle is 2·acos(1 − c/r). For r =
    // 100 pixels that is 2·acos(0.9975) ≈ 0.141, kept between 1e-4 and π/8.
    return std::clamp(2.0 * std::acos(1.0 - kChordPixels / radiusPixels), 1e-4, host::kPi / 8);
}

// An upper bound of how many samples one piece takes: beyond it an arc is drawn coarser, never forever.
constexpr double kMaxSamples = 100000;

} // namespace

PixelTracer::PixelTracer(const host::Viewport& window) : window_(window) {}

double PixelTracer::reach(const host::Point3d& base) const
{
    // Every pixel of the window lies within half its diagonal of this middle, so base-to-middle
    // plus a whole diagonal carries a line from its base past the window either way.
    const host::Point3d middle = window_.toWorld({window_.screenWidth() / 2, window_.screenHeight() / 2});
    const double diagonal = std::hypot(window_.screenWidth(), window_.screenHeight()) * window_.unitsPerPixel();
    return base.distanceTo(middle) + diagonal;
}

std::vector<double> PixelTracer::samples(const host::Curve2d& piece, const host::Frame& plane) const
{
    const double pixels = window_.unitsPerPixel();
    if (const auto* line = std::get_if<host::Linear2d>(&piece)) {
        const double r = reach(plane.fromPlane(line->origin));
        // A line takes two samples, its ends cut to ±reach, so any end beyond that (an infinite
        // one too) becomes a finite one just outside the window.
        return {std::max(line->uStart, -r), std::min(line->uEnd, r)};
    }
    // Kinds other than arcs and ellipses keep radius 0 and so sample in quarter turns; an ellipse
    // takes its longer axis, which gives the finer step.
    double radius = 0.0;
    if (const auto* arc = std::get_if<host::Arc2d>(&piece))
        radius = arc->radius;
    else if (const auto* ellipse = std::get_if<host::Ellipse2d>(&piece))
        radius = std::max(ellipse->major.length(), ellipse->minor().length());
    const double end = host::uEnd(piece);
    // The floor end/kMaxSamples caps count at 100000. For example, end 6.283 with step 0.141 gives
    // count = ceil(44.4) = 45, so 46 evenly spaced samples from 0 to end.
    const double step = std::max(angleStep(radius / pixels), end / kMaxSamples);
    const int count = std::max(1, static_cast<int>(std::ceil(end / step)));
    std::vector<double> us;
    for (int k = 0; k <= count; ++k)
        us.push_back(end * k / count);
    return us;
}

void PixelTracer::tracePiece(const host::Curve2d& piece, const host::Frame& plane,
                             std::vector<host::Point2d>& out) const
{
    for (const double u : samples(piece, plane))
        out.push_back(window_.toPixels(plane.fromPlane(host::pointAt(piece, u))));
}

std::vector<host::Point2d> PixelTracer::trace(const host::SpaceCurve& curve) const
{
    std::vector<host::Point2d> out;
    if (const host::PlanarForm* planar = curve.planar()) {
        for (const host::Curve2d& piece : planar->composite().segments())
            tracePiece(piece, planar->plane, out);
        return out;
    }
    const host::ChainForm* chain = curve.chain();
    if (chain == nullptr || chain->vertices.empty())
        return out;
    std::vector<host::Point3d> points = chain->vertices;
    // Only a two-point chain is extended. The second point moves reach() along the first-to-second
    // direction, then for Both the first moves back the same distance; points[1] uses the first
    // point before it changes.
    if (chain->unbounded != host::ChainForm::Unbounded::No && points.size() == 2) {
        const host::Vector3d direction = (points[1] - points[0]).normal();
        const double r = reach(points[0]);
        points[1] = points[0] + direction * r;
        if (chain->unbounded == host::ChainForm::Unbounded::Both)
            points[0] = points[0] - direction * r;
    }
    for (const host::Point3d& p : points)
        out.push_back(window_.toPixels(p));
    return out;
}

std::vector<host::Point2d> PixelTracer::band(const host::Curve2d& piece, const host::Frame& plane, double startWidth,
                                             double endWidth) const
{
    const std::vector<double> us = samples(piece, plane);
    // The parameter span, or 1 when all samples coincide, so the interpolation never divides by
    // zero.
    const double end = us.back() > us.front() ? us.back() - us.front() : 1.0;
    std::vector<host::Point2d> left, right;
    for (const double u : us) {
        // Half the linearly interpolated width goes to each side: widths 0 to 10 give 2.5 either
        // side halfway.
        const double w = (startWidth + (endWidth - startWidth) * (u - us.front()) / end) / 2.0;
        const host::Vector2d side = host::tangentAt(piece, u).perpendicular() * w;
        const host::Point2d on = host::pointAt(piece, u);
        left.push_back(window_.toPixels(plane.fromPlane(on + side)));
        right.push_back(window_.toPixels(plane.fromPlane(on - side)));
    }
    // The right side appended in reverse after the left makes one closed outline.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

} // namespace shell
