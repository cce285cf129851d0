// The oscillator flips every period of updates, carries the excess of a
// lowered period, and never lets a period below 1 run its counter away.
#include <gtest/gtest.h>

#include <memory>

#include "ScopedRunState.h"
#include "core/Oscillator.h"

namespace {

// Advances the update count before each pass of the run state's object manager, which is where
// every Oscillator gets updated.
void RunUpdates(RunState& run, int n)
{
    for (int i = 0; i < n; ++i)
    {
        ++run.mUpdateCount;
        run.mObjects.Update();
    }
}

TEST(OscillatorTest, FlipsEveryPeriod)
{
    // Each case sets the starting state, runs some updates and checks the flag, the counter and
    // whether the last update flipped. For example, period 10 with counter 15 reaches 16 on one
    // update, flips, and keeps 16 - 10 = 6.
    struct Case
    {
        const char* name;
        int period;
        bool startOn;
        int counter;
        int updates;
        bool on;
        int counterAfter;
        bool changed;
    } cases[] = {
        {"default period, one short", 100, false, 0, 99, false, 99, false},
        {"default period, first flip", 100, false, 0, 100, true, 0, true},
        {"started on", 100, true, 0, 100, false, 0, true},
        {"period 1 flips each update", 1, false, 0, 3, true, 0, true},
        {"period 25 twice round", 25, false, 0, 50, false, 0, true},
        {"lowered below the count", 10, false, 15, 1, true, 6, true},
        {"period 0 counts as 1", 0, false, 0, 3, true, 0, true},
        {"negative period counts as 1", -5, false, 0, 4, false, 0, true},
    };
    for (const Case& c : cases)
    {
        ScopedRunState run;
        Oscillator o;
        o.mPeriod = c.period;
        o.mOn = c.startOn;
        o.mCounter = c.counter;
        RunUpdates(run, c.updates);
        EXPECT_EQ(o.mOn, c.on) << c.name;
        EXPECT_EQ(o.mCounter, c.counterAfter) << c.name;
        EXPECT_EQ(o.mChanged, c.changed) << c.name;
    }
}

// A period of 0 acts as 1, so the flag alternates each update starting with on, and the counter is
// back to 0 each time. ASSERT stops at the first miss instead of reporting up to 1000.
TEST(OscillatorTest, NonPositivePeriodKeepsTheCounterBounded)
{
    ScopedRunState run;
    Oscillator o;
    o.mPeriod = 0;
    for (int i = 0; i < 1000; ++i)
    {
        RunUpdates(run, 1);
        EXPECT_EQ(o.mOn, i % 2 == 0);
        ASSERT_EQ(o.mCounter, 0);
    }
}

// Constructing an Oscillator adds it to the current run state's manager with the default period
// 100, and destroying it takes it out again.
TEST(OscillatorTest, JoinsTheRunningStateForItsLifetime)
{
    ScopedRunState run;
    auto o = std::make_unique<Oscillator>();
    EXPECT_EQ(run.mObjects.mList.Find(o.get()), 0);
    EXPECT_EQ(o->mPeriod, 100);
    o.reset();
    EXPECT_EQ(run.mObjects.mList.mCount, 0);
}

// The oscillator outlives its run state, so its destructor runs with no current run state. The
// next run state then holds only the oscillator made inside it.
TEST(OscillatorTest, OutlivingTheRunningStateLeavesNoTrace)
{
    auto run = std::make_unique<ScopedRunState>();
    auto o = std::make_unique<Oscillator>();
    run.reset();
    EXPECT_EQ(RunState::Current(), nullptr);
    o.reset();
    ScopedRunState next;
    Oscillator fresh;
    EXPECT_EQ(next.mObjects.mList.mCount, 1);
}

} // namespace
