#include "host/application/Application.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(ProgressMeter, RunsFromStartToStop)
{
    ProgressMeter& meter = application().progressMeter();
    meter.start("working", 10);
    EXPECT_TRUE(meter.isRunning());
    EXPECT_EQ(meter.label(), "working");
    EXPECT_EQ(meter.range(), 10);
    EXPECT_EQ(meter.position(), 0);
    meter.setPosition(4);
    EXPECT_EQ(meter.position(), 4);
    meter.setPosition(11);
    EXPECT_EQ(meter.position(), 10) << "clamped into the range";
    meter.setPosition(-1);
    EXPECT_EQ(meter.position(), 0);
    meter.stop();
    EXPECT_FALSE(meter.isRunning());
    EXPECT_EQ(meter.label(), "");
    meter.setPosition(3);
    EXPECT_EQ(meter.position(), 0) << "a stopped meter keeps still";
    meter.start("again", -5);
    EXPECT_EQ(meter.range(), 0);
    application().newDrawing();
    EXPECT_FALSE(application().progressMeter().isRunning()) << "a new drawing starts with the status bar free";
}

} // namespace
} // namespace host
