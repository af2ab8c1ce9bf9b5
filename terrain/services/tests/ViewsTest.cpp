/*
 * Checks the view services against the host's current view settings: zooming to a window, mapping
 * a point to window pixels, zooming to an entity while marking it, and filling a view table record
 * from the current view. The fixture's drawing shows a 1600 by 900 pixel window, and the expected
 * heights and pixel positions follow from that size. view() reads the settings back after each
 * call.
 */
#include "terrain/services/Views.h"

#include "host/entities/PointEntity.h"
#include "terrain/testing/DrawingFixture.h"

#include <cmath>

namespace terrain {
namespace {

using testing::Drawing;

// Returns a reference to the live settings, so each call sees the view as it stands at that
// moment.
const host::ViewSettings& view() { return host::application().coordinates().view(); }

TEST(Views, ZoomWindowShowsAtLeastTheWindow)
{
    // Runs near the origin and at a survey x, so the pixel mapping is checked far from 0 as well.
    for (const double x0 : {0.0, 3.5e6}) {
        Drawing d; // a 1600 x 900 window
        ASSERT_EQ(zoomWindow(Point3(x0 + 50, 20, 0), 90, 10), 1);
        EXPECT_NEAR(view().centre.x, x0 + 50, 1e-9);
        EXPECT_NEAR(view().centre.y, 20, 1e-9);
        // A 90 by 10 window is wider than 16:9, so its width fills the screen and the height
        // becomes 90 × 900 / 1600 = 50.625.
        EXPECT_NEAR(view().height, 90.0 * 900 / 1600, 1e-9); // wide: the width decides
        ASSERT_EQ(zoomWindow(Point3(x0, 0, 0), 10, 90), 1);
        // A 10 by 90 window is tall, so its height decides: 90 units over 900 rows is 0.1 unit per
        // pixel.
        EXPECT_NEAR(view().height, 90, 1e-9);
        int column = 0, row = 0;
        ASSERT_EQ(pointToPixels(Point3(x0, 0, 0), column, row), 1);
        EXPECT_EQ(column, 800); // the view's centre is the window's middle pixel
        EXPECT_EQ(row, 450);
        ASSERT_EQ(pointToPixels(Point3(x0 + 9, 9, 0), column, row), 1);
        // 9 units right and up from the centre is 90 pixels: column 800 + 90 = 890, and row 450 −
        // 90 = 360, since rows count downward.
        EXPECT_EQ(column, 890); // 0.1 unit per pixel
        EXPECT_EQ(row, 360);
        ASSERT_EQ(pointToPixels(Point3(x0 - 80.05, -45.05, 0), column, row), 1);
        // x −80.05 maps to 800 − 800.5 = −0.5, which truncates to 0; y −45.05 maps to 450 + 450.5
        // = 900.5, which truncates to 900.
        EXPECT_EQ(column, 0); // 0.5 pixel left of the window: truncated toward zero
        EXPECT_EQ(row, 900);
    }
    Drawing d;
    const host::ViewSettings before = view();
    // Zero sizes, a NaN centre and an infinite width are each refused and leave the view as it
    // was.
    for (const auto& bad : {std::array<double, 3>{0, 0, 0}, {std::nan(""), 10, 10}, {0, HUGE_VAL, 1}})
        EXPECT_EQ(zoomWindow(Point3(bad[0], 0, 0), bad[1], bad[2]), 0);
    EXPECT_EQ(view().height, before.height);
    int column = 7, row = 7;
    // A point whose pixel position is far out of range, or a NaN, returns 0 and leaves column
    // untouched.
    EXPECT_EQ(pointToPixels(Point3(1e300, 0, 0), column, row), 0);
    EXPECT_EQ(pointToPixels(Point3(std::nan(""), 0, 0), column, row), 0);
    EXPECT_EQ(column, 7);
}

TEST(Views, ZoomToEntityCentresAndRedraws)
{
    Drawing d;
    const EntityId line = d.line({100, 100, 0}, {300, 120, 0});
    // The line's box is 200 by 20 around (200,110), and the view width is the box width times the
    // third argument. The second argument picks the mark: 3 highlights the line, 4 removes the
    // highlight and 2 undraws it.
    ASSERT_EQ(d.closed(zoomToEntity(line, 3, 0)), 1); // scale 0 counts as 1
    EXPECT_NEAR(view().centre.x, 200, 1e-9);
    EXPECT_NEAR(view().centre.y, 110, 1e-9);
    EXPECT_NEAR(view().width, 200, 1e-9);
    EXPECT_TRUE(host::application().displayMarks().isHighlighted(line));
    ASSERT_EQ(d.closed(zoomToEntity(line, 4, 2)), 1);
    // Scale 2 doubles the width to 400; scale −1 below is accepted as well.
    EXPECT_NEAR(view().width, 400, 1e-9);
    EXPECT_FALSE(host::application().displayMarks().isHighlighted(line));
    ASSERT_EQ(d.closed(zoomToEntity(line, 2, -1)), 1);
    EXPECT_TRUE(host::application().displayMarks().isUndrawn(line));

    // In a turned user system the window is taken in user coordinates (the line runs along its y) and shown in
    // the display's (where it runs along x again).
    ASSERT_EQ(host::application().coordinates().setUcs({0, 0, 0}, {0, 1, 0}, {-1, 0, 0}), host::ErrorStatus::eOk);
    ASSERT_EQ(d.closed(zoomToEntity(line, 1, 1)), 1);
    EXPECT_NEAR(view().centre.x, 200, 1e-9);
    EXPECT_NEAR(view().centre.y, 110, 1e-9);
    EXPECT_NEAR(view().width, 200, 1e-9);
    host::application().coordinates().setWorldUcs();

    const host::ViewSettings before = view();
    const EntityId point = d.add(std::make_unique<host::PointEntity>(host::Point3d(5, 5, 0)));
    // A point has no extent and a null id names nothing; both calls leave the centre where it was
    // and mark nothing.
    EXPECT_EQ(d.closed(zoomToEntity(point, 3, 1)), 0); // no size to show
    EXPECT_EQ(d.closed(zoomToEntity(EntityId(), 3, 1)), 0);
    EXPECT_EQ(view().centre, before.centre);
    EXPECT_FALSE(host::application().displayMarks().isHighlighted(point));
}

TEST(Views, CurrentViewFillsARecord)
{
    Drawing d;
    ASSERT_EQ(zoomWindow(Point3(10, 20, 0), 160, 90), 1);
    host::ViewTableRecord record;
    // currentView copies the centre and height, and sets the other fields to width 1, a view down
    // z, lens length 50, no perspective and front clipping at the eye.
    ASSERT_EQ(currentView(record), 1);
    const host::ViewSettings& filled = record.settings();
    EXPECT_NEAR(filled.centre.x, 10, 1e-12);
    EXPECT_NEAR(filled.centre.y, 20, 1e-12);
    EXPECT_NEAR(filled.height, 90, 1e-12);
    EXPECT_EQ(filled.width, 1.0);
    EXPECT_EQ(filled.direction, host::Vector3d(0, 0, 1));
    EXPECT_EQ(filled.lensLength, 50);
    EXPECT_FALSE(filled.perspective);
    EXPECT_TRUE(filled.frontClipAtEye);

    // The record shows the same view when made current again.
    ASSERT_EQ(zoomWindow(Point3(0, 0, 0), 10, 10), 1);
    // Making the record current again brings back its centre and height, after the zoom just
    // before it had moved the view away.
    ASSERT_EQ(host::application().setCurrentView(filled), host::ErrorStatus::eOk);
    EXPECT_NEAR(view().centre.x, 10, 1e-12);
    EXPECT_NEAR(view().height, 90, 1e-12);
}

} // namespace
} // namespace terrain
