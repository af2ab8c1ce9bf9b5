#include "host/application/Viewport.h"

#include "host/application/Application.h"
#include "host/application/Picking.h"
#include "host/entities/Append.h"
#include "host/entities/Circle.h"
#include "host/entities/Line.h"
#include "host/entities/Text.h"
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

// A pick takes the entity drawn nearest the picked pixel within the box: curves by their own geometry (a pick
// inside a circle's disc is no pick of the circle), texts by their box; the nearer of two wins.
TEST(Picking, NearestWithinTheBox)
{
    for (const Vector3d offset : {Vector3d(0, 0, 0), Vector3d(3.5e6, 5e5, 0)}) {
        Application& app = application();
        app.newDrawing();
        ViewSettings view = app.coordinates().view();
        view.centre = Point2d(offset.x, offset.y);
        ASSERT_EQ(app.setCurrentView(view), ErrorStatus::eOk);
        Database& db = app.workingDatabase();
        const auto add = [&](std::unique_ptr<Entity> e) {
            ObjectId id;
            EXPECT_EQ(appendToModelSpace(db, e, id), ErrorStatus::eOk);
            return id;
        };
        const ObjectId circle = add(std::make_unique<Circle>(Point3d(0, 0, 0) + offset, Vector3d::zAxis(), 10.0));
        const ObjectId text = add(std::make_unique<Text>(Point3d(20, 20, 0) + offset, "Label", ObjectId(), 5.0));
        const ObjectId line = add(std::make_unique<Line>(Point3d(-5, 10.2, 0) + offset, Point3d(5, 10.2, 0) + offset));
        const Viewport window = app.viewport();
        const auto pick = [&](double x, double y) {
            return entityAtPixel(db, window, window.toPixels(Point3d(x, y, 0) + offset), 3.0);
        };
        EXPECT_EQ(pick(10.2, 0), circle);
        EXPECT_EQ(pick(0, -9.8), circle);
        EXPECT_EQ(pick(0, 0), ObjectId()); // the disc is empty
        EXPECT_EQ(pick(22, 22), text);
        EXPECT_EQ(pick(100, 0), ObjectId());
        EXPECT_EQ(pick(0, 10.05), circle); // both within the box: the nearer
        EXPECT_EQ(pick(0, 10.16), line);
        EXPECT_EQ(db.openObjectCount(), 0);
    }
}

} // namespace
} // namespace host
