#include "terrain/tools/RepeatedSteps.h"

#include <gtest/gtest.h>

namespace terrain::detail {
namespace {

TEST(RepeatedSteps, WhatTheTextAsks)
{
    struct Case {
        const char* text;
        StepsReading reading;
        int count;
        std::optional<double> step;
    };
    const Case cases[] = {
        {"20,3", StepsReading::Taken, 3, 20.0},
        {"3,20", StepsReading::Taken, 3, 20.0},
        {"-20,3", StepsReading::Taken, 1, 3.0}, // the larger number is the step: 3; a count below 1 is 1
        {"3.7,20", StepsReading::Taken, 3, 20.0},
        {",4", StepsReading::Taken, 4, std::nullopt},
        {",0", StepsReading::Taken, 1, std::nullopt},
        {"12.5", StepsReading::Taken, 1, 12.5},
        {"-12.5", StepsReading::Taken, 1, 12.5},
        {"", StepsReading::Taken, 1, std::nullopt},
        {"0", StepsReading::ZeroStep, 1, std::nullopt},
        {"0,0", StepsReading::ZeroStep, 1, std::nullopt},
        {"3,", StepsReading::NotANumber, 1, std::nullopt},
        {",", StepsReading::NotANumber, 1, std::nullopt},
        {"abc", StepsReading::NotANumber, 1, std::nullopt},
        {"1,2,3", StepsReading::NotANumber, 1, std::nullopt},
        {"nan", StepsReading::NotANumber, 1, std::nullopt},
        {"1e999", StepsReading::NotANumber, 1, std::nullopt},
        {",100", StepsReading::Taken, 100, std::nullopt},
        {",101", StepsReading::TooMany, 1, std::nullopt},
        {"1e12,2", StepsReading::Taken, 2, 1e12},
        {"5,1e12", StepsReading::Taken, 5, 1e12},
        {"1e12,1e13", StepsReading::TooMany, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const StepsRequest r = readSteps(c.text, ',', 100);
        EXPECT_EQ(r.reading, c.reading);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.step, c.step);
    }
}

} // namespace
} // namespace terrain::detail
