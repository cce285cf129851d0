// The application core: one current object behind gAppPtr, a recursive render lock that
// excludes other threads, and the loop-timing reset.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

#include "core/Random.h"
#include "shell/App.h"

namespace {

// An App constructed here becomes the one gAppPtr points at, and its destruction clears gAppPtr
// again. The first check assumes no other App is alive when the test starts.
TEST(AppTest, GlobalPointerFollowsTheCurrentObject)
{
    EXPECT_EQ(gAppPtr, nullptr);
    {
        App app;
        EXPECT_EQ(gAppPtr, &app);
        EXPECT_FALSE(app.mLoading);
        EXPECT_FALSE(app.mQuit);
        EXPECT_TRUE(app.mActive);
        EXPECT_EQ(app.mLoadTotal, 100);
        EXPECT_EQ(app.mLoadProgress, 0);
        EXPECT_STREQ(app.mAppName, "Unnamed App");
        EXPECT_STREQ(app.mAppVersion, ".01alpha");
        EXPECT_STREQ(app.mSettingsFile, "");
    }
    EXPECT_EQ(gAppPtr, nullptr);
}

TEST(AppTest, InstanceNumberIsDrawnFromTheGenerator)
{
    // The expected instance number holds only for this seed. Any draw from gRand made between Seed
    // and the constructor's own draw changes it.
    gRand.Seed(2026);
    App first;
    EXPECT_EQ(first.mInstanceNumber, 145933);
}

// This thread takes the lock twice. The other thread must stay blocked through the first release
// and get in only after the second. Each 50 ms delay gives it time to try. The join comes last
// because the thread cannot finish until the lock is free.
TEST(AppTest, RenderLockIsRecursiveAndExcludesOtherThreads)
{
    App app;
    app.ThreadSafety(true);
    app.ThreadSafety(true);
    std::atomic<bool> taken{false};
    std::thread other([&] {
        app.ThreadSafety(true);
        taken = true;
        app.ThreadSafety(false);
    });
    SDL_Delay(50);
    EXPECT_FALSE(taken) << "another thread took the lock while it was held twice";
    app.ThreadSafety(false);
    SDL_Delay(50);
    EXPECT_FALSE(taken) << "another thread took the lock while it was still held once";
    app.ThreadSafety(false);
    other.join();
    EXPECT_TRUE(taken);
}

TEST(AppTest, RecoverTimeForgetsOwedTime)
{
    App app;
    app.mOwedTime = 800.0;
    app.mStepRemainder = 0.5;
    app.mUpdatesWithoutDraw = 7;
    unsigned int before = App::Tick();
    // RecoverTime zeroes the three catch-up values and restamps mLastTick, which cannot be earlier
    // than the tick read just before.
    app.RecoverTime();
    EXPECT_EQ(app.mOwedTime, 0.0);
    EXPECT_EQ(app.mStepRemainder, 0.0);
    EXPECT_EQ(app.mUpdatesWithoutDraw, 0);
    EXPECT_GE(app.mLastTick, before);
}

} // namespace
