#pragma once
// The drawing window: the current view shown in a window of so many pixels. One model for everything that turns
// drawing points into pixels (the services that answer with window pixels, the pictures the shell renders): the
// view's centre is the window's middle, its height the window's height, and the pixel rows run downwards.

#include "host/application/CoordinateSystems.h"
#include "host/geometry/Vectors.h"

namespace host {

// A view as the window shows it: the window's shape, at least as tall and as wide as the view asks (its centre
// and everything else kept). Windows without pixels leave the view as it is.
ViewSettings fittedView(const ViewSettings& view, double screenWidth, double screenHeight);

class Viewport {
public:
    Viewport(const CoordinateSystems& coordinates, double screenWidth, double screenHeight);

    double screenWidth() const { return screenWidth_; }
    double screenHeight() const { return screenHeight_; }
    // Drawing units per pixel: the view's height over the window's.
    double unitsPerPixel() const { return unitsPerPixel_; }
    // The pixel of a world point: column from the left, row from the top, as real numbers (pixel k spans k to
    // k + 1), seen along the view's direction.
    Point2d toPixels(const Point3d& world) const;
    // The world point in the view's target plane that shows at a pixel position.
    Point3d toWorld(const Point2d& pixel) const;
    // The display frame the view projects with.
    const Frame& display() const { return display_; }

private:
    Frame display_;
    Point2d centre_;
    double screenWidth_;
    double screenHeight_;
    double unitsPerPixel_;
};

} // namespace host
