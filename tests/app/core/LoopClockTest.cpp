// The steady clock and sleeping on it.
#include "core/LoopClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LoopClockTest, SleepIgnoresWaitsThatCannotBeMade)
{
    unsigned int before = SteadyClock::Ticks();
    Sleep(-5.0);
    Sleep(std::nan(""));
    Sleep(0.0);
    EXPECT_LT(SteadyClock::Ticks() - before, 1000u);
    Sleep(20.0);
    EXPECT_GE(SteadyClock::Ticks() - before, 20u);
}

} // namespace
