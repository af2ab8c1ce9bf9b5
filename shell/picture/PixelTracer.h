#pragma once
// Curves as the drawing window's pixels: points along them close enough that the chords between them stray at
// most a fraction of a pixel from the curve, and the outlines of wide polyline segments.

#include "host/application/Viewport.h"
#include "host/geometry/Curve2d.h"
#include "host/geometry/SpaceCurve.h"

#include <vector>

namespace shell {

// How far a chord may stray from its arc, in pixels: less than antialiasing shows.
inline constexpr double kChordPixels = 0.25;

class PixelTracer {
public:
    explicit PixelTracer(const host::Viewport& window);

    // The curve's pixels, one run of points (a closed curve's last point is its first).
    std::vector<host::Point2d> trace(const host::SpaceCurve& curve) const;
    // One plan piece in a plane.
    void tracePiece(const host::Curve2d& piece, const host::Frame& plane, std::vector<host::Point2d>& out) const;
    // The outline of a plan piece drawn with a width going from startWidth to endWidth (drawing units): along one
    // side and back along the other.
    std::vector<host::Point2d> band(const host::Curve2d& piece, const host::Frame& plane, double startWidth,
                                    double endWidth) const;
    const host::Viewport& window() const { return window_; }

private:
    // The parameters to sample a piece at.
    std::vector<double> samples(const host::Curve2d& piece, const host::Frame& plane) const;
    // How far an unbounded line is drawn from its base: beyond the window whichever way it runs.
    double reach(const host::Point3d& base) const;

    const host::Viewport& window_;
};

} // namespace shell
