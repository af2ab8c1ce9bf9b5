#include "host/application/Viewport.h"

#include <algorithm>
#include <cmath>

namespace host {

ViewSettings fittedView(const ViewSettings& view, double screenWidth, double screenHeight)
{
    if (!(screenWidth > 0.0 && screenHeight > 0.0))
        return view;
    ViewSettings fitted = view;
    const double aspect = screenWidth / screenHeight;
    fitted.height = std::max(view.height, view.width / aspect);
    fitted.width = fitted.height * aspect;
    return fitted;
}

Viewport::Viewport(const CoordinateSystems& coordinates, double screenWidth, double screenHeight)
    : display_(coordinates.displayFrame()), centre_(coordinates.view().centre), screenWidth_(screenWidth),
      screenHeight_(screenHeight), unitsPerPixel_(coordinates.view().height / screenHeight)
{}

Point2d Viewport::toPixels(const Point3d& world) const
{
    const Point3d d = display_.fromWorld(world);
    return {screenWidth_ / 2.0 + (d.x - centre_.x) / unitsPerPixel_,
            screenHeight_ / 2.0 - (d.y - centre_.y) / unitsPerPixel_};
}

Point3d Viewport::toWorld(const Point2d& pixel) const
{
    const double x = centre_.x + (pixel.x - screenWidth_ / 2.0) * unitsPerPixel_;
    const double y = centre_.y - (pixel.y - screenHeight_ / 2.0) * unitsPerPixel_;
    return display_.toWorld(Point3d(x, y, 0.0));
}

} // namespace host
