#include "host/application/Viewport.h"

#include "host/application/Application.h"
#include "host/geometry/Tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

TEST(Viewport, FittedViewsTakeTheWindowsShape)
{
    ViewSettings view;
    view.height = 10;
    view.width = 40; // wider than a 2:1 window shows at that height
    ViewSettings fitted = fittedView(view, 200, 100);
    EXPECT_DOUBLE_EQ(fitted.height, 20);
    EXPECT_DOUBLE_EQ(fitted.width, 40);
    view.width = 4; // narrower: the height decides
    fitted = fittedView(view, 200, 100);
    EXPECT_DOUBLE_EQ(fitted.height, 10);
    EXPECT_DOUBLE_EQ(fitted.width, 20);
    EXPECT_DOUBLE_EQ(fittedView(view, 0, 100).width, 4);
}

// The window's middle shows the view's centre; one pixel is the view's height over the window's; rows run down.
// Twisted views and survey coordinates included; pixels back to points come back where they were.
TEST(Viewport, PixelsOfKnownPoints)
{
    for (const Vector3d offset : {Vector3d(0, 0, 0), Vector3d(3.5e6, 5e5, 0)})
        for (const double twist : {0.0, kPi / 6}) {
            CoordinateSystems cs;
            ViewSettings view;
            view.target = Point3d() + offset;
            view.centre = {0, 0};
            view.height = 90;
            view.width = 160;
            view.twist = twist;
            ASSERT_EQ(cs.setView(view), ErrorStatus::eOk);
            const Viewport window(cs, 1600, 900);
            EXPECT_DOUBLE_EQ(window.unitsPerPixel(), 0.1);
            const Point2d middle = window.toPixels(view.target);
            EXPECT_NEAR(middle.x, 800, 1e-6);
            EXPECT_NEAR(middle.y, 450, 1e-6);
            // One unit along the screen's x (the view's x, turned by the twist) is ten pixels to the right.
            const Vector3d screenX = cs.displayFrame().xAxis();
            const Point2d right = window.toPixels(view.target + screenX);
            EXPECT_NEAR(right.x, 810, 1e-6);
            EXPECT_NEAR(right.y, 450, 1e-6);
            const Point2d up = window.toPixels(view.target + cs.displayFrame().yAxis() * 2.0);
            EXPECT_NEAR(up.y, 430, 1e-6);
            const Point3d back = window.toWorld({123.5, 456.25});
            const Point2d again = window.toPixels(back);
            EXPECT_NEAR(again.x, 123.5, 1e-6);
            EXPECT_NEAR(again.y, 456.25, 1e-6);
        }
}

TEST(Viewport, ApplicationFitsViewsToItsWindow)
{
    Application& app = application();
    app.newDrawing();
    ASSERT_EQ(app.setScreenSize(400, 100), ErrorStatus::eOk);
    ViewSettings view = app.coordinates().view();
    view.height = 10;
    view.width = 100;
    ASSERT_EQ(app.setCurrentView(view), ErrorStatus::eOk);
    EXPECT_DOUBLE_EQ(app.coordinates().view().height, 25);
    EXPECT_DOUBLE_EQ(app.viewport().unitsPerPixel(), 0.25);
    for (const auto& bad : {std::pair<double, double>{0, 100}, {100, -1}, {std::nan(""), 10}, {1e9, 10}})
        EXPECT_EQ(app.setScreenSize(bad.first, bad.second), ErrorStatus::eInvalidInput);
    // A new drawing keeps the window.
    app.newDrawing();
    EXPECT_DOUBLE_EQ(app.viewport().screenWidth(), 400);
    ASSERT_EQ(app.setScreenSize(1600, 900), ErrorStatus::eOk);
}

} // namespace
} // namespace host
