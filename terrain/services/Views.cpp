/*
 * Reads and sets the host's current view. viewFromVariables rebuilds the view from the host's
 * system variables, converting the centre to display coordinates and the target and direction to
 * world. zoomWindow starts from that view and replaces its centre, height and width with the
 * window asked for, and zoomToEntity converts an entity's world extents to user coordinates and
 * zooms to them. currentView copies the rebuilt view into a view record, and pointToPixels maps a
 * world point to the drawing window's pixels, checking that both pixel numbers fit an int.
 */
#include "terrain/services/Views.h"

#include "terrain/core/HostCallsSettings.h"
#include "terrain/core/HostCallsText.h"
#include "terrain/core/HostCallsViews.h"
#include "terrain/core/Results.h"
#include "terrain/services/ServiceConstants.h"

#include <climits>
#include <cmath>

namespace terrain {

using detail::Drawing;
using host::CoordSpace;

namespace {

// View mode bits.
constexpr int kPerspective = 1;
constexpr int kFrontClipping = 2;
constexpr int kBackClipping = 4;
constexpr int kFrontClipNotAtEye = 16;

// A variable that cannot be read gives the field of a default VariableValue rather than a failure,
// so viewFromVariables always fills every field.
double realVariable(const char* name) { return detail::readVariable(name).value_or(detail::VariableValue()).real; }
int shortVariable(const char* name) { return detail::readVariable(name).value_or(detail::VariableValue()).shortValue; }
host::Point3d pointVariable(const char* name)
{
    return toHost(detail::readVariable(name).value_or(detail::VariableValue()).point);
}

// The current view as the host's view variables give it, in world and display coordinates.
host::ViewSettings viewFromVariables(const Drawing& drawing)
{
    host::ViewSettings view;
    const int mode = shortVariable("VIEWMODE");
    view.perspective = (mode & kPerspective) != 0;
    view.frontClipOn = (mode & kFrontClipping) != 0;
    view.backClipOn = (mode & kBackClipping) != 0;
    // Bit 16 set means the front plane is not at the eye, so the flag is the inverse of the bit.
    view.frontClipAtEye = (mode & kFrontClipNotAtEye) == 0;
    view.frontClip = realVariable("FRONTZ");
    view.backClip = realVariable("BACKZ");
    // toPlan keeps only the x and y of the display point, because the view centre is
    // two-dimensional.
    view.centre = drawing.convert(pointVariable("VIEWCTR"), CoordSpace::User, CoordSpace::Display).toPlan();
    view.twist = realVariable("VIEWTWIST");
    view.target = drawing.convert(pointVariable("TARGET"), CoordSpace::User, CoordSpace::World);
    view.direction = drawing.convert(pointVariable("VIEWDIR"), CoordSpace::User, CoordSpace::World, true).asVector();
    view.height = realVariable("VIEWSIZE");
    view.lensLength = realVariable("LENSLENGTH");
    // The width comes from the fixed constant; zoomWindow overwrites it with the window's real
    // width.
    view.width = kCurrentViewWidth;
    return view;
}

// v has already been truncated, so any value strictly between INT_MIN - 1 and INT_MAX + 1 is a
// whole int. For example, 2147483647.0 passes and 2147483648.0 fails. A NaN fails both comparisons
// and is rejected too.
bool fitsInt(double v) { return v > static_cast<double>(INT_MIN) - 1.0 && v < static_cast<double>(INT_MAX) + 1.0; }

} // namespace

int zoomWindow(const Point3& centre, double width, double height)
{
    const Drawing drawing;
    const host::Point3d c = toHost(centre);
    // The corners are centre minus half and centre plus half, at z 0. They are converted to
    // display coordinates so that height and width are measured there. For example, centre (5, 5)
    // with width 10 and height 4 gives user corners (0, 3) and (10, 7).
    const host::Vector3d half(width / 2.0, height / 2.0, 0.0);
    const host::Point3d low =
        drawing.convert(host::Point3d(c.x, c.y, 0.0) - half, CoordSpace::User, CoordSpace::Display);
    const host::Point3d high =
        drawing.convert(host::Point3d(c.x, c.y, 0.0) + half, CoordSpace::User, CoordSpace::Display);
    const host::ViewSettings current = viewFromVariables(drawing);
    host::ViewSettings view = current;
    view.centre = drawing.convert(c, CoordSpace::User, CoordSpace::Display).toPlan();
    view.height = std::fabs(high.y - low.y);
    view.width = std::fabs(high.x - low.x);
    // A parallel view of model space: zooming leaves no clipping planes behind.
    if (!current.perspective && shortVariable("TILEMODE") == 1) {
        view.frontClipAtEye = true;
        view.frontClip = view.backClip = 0.0;
    } else {
        // A perspective view or a layout keeps the clip distances copied from the current view,
        // but its front plane is marked as not at the eye.
        view.frontClipAtEye = false;
    }
    return detail::succeeded(detail::makeViewCurrent(view));
}

int zoomToEntity(EntityId id, int redrawMode, double scale)
{
    const Drawing drawing;
    const std::optional<host::Extents3d> box = detail::geometricExtents(drawing, id);
    // Nothing is converted or zoomed when the extents are missing or empty, so the view stays as
    // it was.
    if (!box || box->isEmpty())
        return 0;
    const host::Point3d low = drawing.convert(box->min, CoordSpace::World, CoordSpace::User);
    const host::Point3d high = drawing.convert(box->max, CoordSpace::World, CoordSpace::User);
    // A scale of 0 or -2 counts as 1. For example, scale 1.5 on extents 4 wide and 2 high asks for
    // a window 6 by 3.
    const double s = scale > 0.0 ? scale : 1.0;
    // The centre is the midpoint of the two user-coordinate corners, z included; zoomWindow
    // ignores z for the window itself.
    const Point3 centre((low.x + high.x) / 2.0, (low.y + high.y) / 2.0, (low.z + high.z) / 2.0);
    if (zoomWindow(centre, std::fabs(high.x - low.x) * s, std::fabs(high.y - low.y) * s) == 0)
        return 0;
    // The entity is redrawn only after the zoom succeeded.
    detail::redrawEntity(id, redrawMode);
    return 1;
}

int currentView(host::ViewTableRecord& view)
{
    return detail::succeeded(view.setSettings(viewFromVariables(Drawing())));
}

int pointToPixels(const Point3& point, int& column, int& row)
{
    const host::Point2d pixel = detail::drawingWindow().toPixels(toHost(point));
    // trunc rounds toward zero, so x = -0.5 becomes column 0, not -1.
    const double x = std::trunc(pixel.x), y = std::trunc(pixel.y);
    if (!fitsInt(x) || !fitsInt(y))
        return 0;
    // column and row are written only when both fit; otherwise the caller's values stay as they
    // were.
    column = static_cast<int>(x);
    row = static_cast<int>(y);
    return 1;
}

} // namespace terrain
