#include "host/application/ProgressMeter.h"

#include "host/application/DisplayMarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

struct RecordingDisplay : ProgressDisplay {
    std::vector<std::string> shown;
    void showProgress(const std::string& label, int position, int range) override
    {
        shown.push_back(label + " " + std::to_string(position) + "/" + std::to_string(range));
    }
    void endProgress() override { shown.push_back("end"); }
};

TEST(ProgressMeter, StartMoveStop)
{
    ProgressMeter meter;
    RecordingDisplay display;
    meter.setDisplay(&display);
    EXPECT_FALSE(meter.setPosition(1)); // not running
    EXPECT_FALSE(meter.stop());
    EXPECT_FALSE(meter.start("nothing", 0));
    ASSERT_TRUE(meter.start("Reading", 10));
    EXPECT_TRUE(meter.setPosition(4));
    EXPECT_TRUE(meter.setPosition(4));  // no change, nothing shown
    EXPECT_TRUE(meter.setPosition(99)); // the nearer end
    EXPECT_TRUE(meter.setPosition(-3));
    EXPECT_TRUE(meter.stop());
    EXPECT_FALSE(meter.isRunning());
    EXPECT_EQ(display.shown,
              (std::vector<std::string>{"Reading 0/10", "Reading 4/10", "Reading 10/10", "Reading 0/10", "end"}));

    meter.setDisplay(nullptr); // without a display the meter still keeps its state
    ASSERT_TRUE(meter.start("Quiet", 3));
    meter.setPosition(2);
    EXPECT_EQ(meter.position(), 2);
    EXPECT_EQ(meter.label(), "Quiet");
    EXPECT_EQ(display.shown.size(), 5u);
}

TEST(DisplayMarks, RedrawModesMarkEntities)
{
    DisplayMarks marks;
    const ObjectId a(5), b(6);
    EXPECT_EQ(marks.redraw(a, kRedrawHighlight), ErrorStatus::eOk);
    EXPECT_EQ(marks.redraw(b, kRedrawUndraw), ErrorStatus::eOk);
    EXPECT_TRUE(marks.isHighlighted(a));
    EXPECT_FALSE(marks.isHighlighted(b));
    EXPECT_TRUE(marks.isUndrawn(b));
    EXPECT_EQ(marks.redraw(a, kRedrawUnhighlight), ErrorStatus::eOk);
    EXPECT_EQ(marks.redraw(b, kRedrawDraw), ErrorStatus::eOk);
    EXPECT_FALSE(marks.isHighlighted(a) || marks.isUndrawn(b) || marks.hasHighlights());
    EXPECT_EQ(marks.redraw(ObjectId(), kRedrawHighlight), ErrorStatus::eNullObjectId);
    for (int bad : {0, 5, -1})
        EXPECT_EQ(marks.redraw(a, bad), ErrorStatus::eInvalidInput);
    EXPECT_FALSE(marks.hasHighlights());
}

} // namespace
} // namespace host
