// The main loop's pacing on a clock the test drives (updates owed, forced frames, the
// owed-time cap, the loader's share), and the loader thread's hand-over and quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ScriptedInput.h"
#include "platform/Keyboard.h"
#include "shell/App.h"
#include "ui/Gadget.h"

namespace {

// A clock that only moves when the loop sleeps or the test says so. It logs every
// sleep as 'S' in the shared event log, and runs the test's hook after it.
class FakeClock : public LoopClock
{
public:
    FakeClock(std::string& log) : mLog(log) {}
    unsigned int Now() override { return mNow; }
    void Delay(unsigned int ms) override
    {
        mNow += ms;
        mDelays.push_back(ms);
        mLog += 'S';
        if (mOnDelay)
            mOnDelay(ms);
    }

    // Not 0: a last tick of 0 means "no time taken yet".
    unsigned int mNow = 1000;
    std::vector<unsigned int> mDelays;
    std::function<void(unsigned int)> mOnDelay;

private:
    std::string& mLog;
};

// Logs 'U' per update and 'F' per frame; updates and frames cost fake time. Presents are
// not limited unless a test sets a rate.
class PacedApp : public App
{
public:
    PacedApp()
    {
        auto clock = std::make_unique<FakeClock>(mEvents);
        mClock = clock.get();
        SetClock(std::move(clock));
        mPresentRate = 0.0f;
    }
    void Update() override
    {
        if (mScript)
            mScript(mUpdateCount);
        mEvents += 'U';
        mClock->mNow += mUpdateCost;
        if (mUpdateCount == mStallAt)
            mClock->mNow += mStallCost;
        if (mUpdateCount == mStallAt && mRecoverAfterStall)
            RecoverTime();
    }
    void Render() override
    {
        mEvents += 'F';
        mFrameTimes.push_back(mClock->mNow);
        mClock->mNow += mFrameCost;
    }
    bool IsStill() const override { return mStill; }
    // Runs loop passes as Go does, until the fake clock passes the given time.
    void RunFor(unsigned int ms)
    {
        RecoverTime();
        mUpdatedSinceDraw = true;
        unsigned int end = mClock->mNow + ms;
        while (mClock->mNow <= end)
            Throttle();
    }
    int Count(char event) const
    {
        return static_cast<int>(std::count(mEvents.begin(), mEvents.end(), event));
    }
    // The longest stretch of updates with neither a frame nor a sleep between them.
    int LongestUpdateRun() const
    {
        int longest = 0;
        int run = 0;
        for (char e : mEvents)
        {
            run = e == 'U' ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

    std::string mEvents;
    std::vector<unsigned int> mFrameTimes;
    // Run at the start of every update with the update's number.
    std::function<void(int)> mScript;
    bool mStill = false;
    FakeClock* mClock = nullptr;
    unsigned int mUpdateCost = 0;
    unsigned int mFrameCost = 0;
    int mStallAt = -1;
    unsigned int mStallCost = 0;
    bool mRecoverAfterStall = false;
};

struct PacingCase
{
    const char* mName;
    float mSpeed;
    unsigned int mUpdateCost;
    unsigned int mFrameCost;
    bool mLoading;
    unsigned int mDuration;
    int mUpdates;
    int mFrames;
    int mLongestRun;
};

// Frames include the one every loop starts with.
const PacingCase kPacingCases[] = {
    // 100 updates a second, each followed by a frame, sleeping in between.
    {"FastMachine", 1.0f, 0, 0, false, 1000, 100, 101, 1},
    {"DrawingCostsTime", 1.0f, 0, 4, false, 1000, 100, 101, 1},
    {"HalfSpeed", 0.5f, 0, 0, false, 1000, 50, 51, 1},
    {"DoubleSpeed", 2.0f, 0, 0, false, 1000, 200, 201, 1},
    // Updates slower than the period: nine updates, then a frame, over and over.
    {"SlowUpdates", 1.0f, 15, 0, false, 1350, 90, 10, 9},
    {"SlowUpdatesDoubleSpeed", 2.0f, 15, 0, false, 1350, 90, 5, 19},
    {"SlowUpdatesHalfSpeed", 0.5f, 30, 0, false, 1200, 40, 10, 4},
    // While loading no frame is forced: the only frame is the first one.
    {"SlowUpdatesWhileLoading", 1.0f, 15, 0, true, 1350, 90, 1, 90},
};

class PacingTest : public testing::TestWithParam<PacingCase>
{};

TEST_P(PacingTest, UpdatesAndFramesFollowTheClock)
{
    const PacingCase& c = GetParam();
    PacedApp app;
    app.SetAppSpeed(c.mSpeed);
    app.mUpdateCost = c.mUpdateCost;
    app.mFrameCost = c.mFrameCost;
    app.mLoading = c.mLoading;
    app.RunFor(c.mDuration);
    EXPECT_EQ(app.Count('U'), c.mUpdates) << app.mEvents;
    EXPECT_EQ(app.Count('F'), c.mFrames) << app.mEvents;
    EXPECT_EQ(app.LongestUpdateRun(), c.mLongestRun) << app.mEvents;
    EXPECT_EQ(app.mUpdateCount, c.mUpdates);
}

INSTANTIATE_TEST_SUITE_P(AppLoop, PacingTest, testing::ValuesIn(kPacingCases),
                         [](const testing::TestParamInfo<PacingCase>& info) {
                             return std::string(info.param.mName);
                         });

TEST(AppLoopTest, IdleLoopSleepsUntilTheNextUpdateIsDue)
{
    PacedApp app;
    app.RunFor(200);
    for (unsigned int d : app.mClock->mDelays)
        EXPECT_EQ(d, 10u) << "a fast machine sleeps one whole period between updates";
    EXPECT_EQ(app.mEvents.substr(0, 8), "FSUFSUFS");
}

// After a stall only one second is caught up, in bursts of nine updates and a frame.
TEST(AppLoopTest, StallIsCaughtUpForOneSecondAtMost)
{
    PacedApp app;
    app.mStallAt = 1;
    app.mStallCost = 5000;
    app.RunFor(5100);
    size_t stall = app.mEvents.find('U');
    size_t nextSleep = app.mEvents.find('S', stall);
    std::string burst = app.mEvents.substr(stall + 1, nextSleep - stall - 1);
    EXPECT_EQ(std::count(burst.begin(), burst.end(), 'U'), 100) << burst;
    EXPECT_EQ(app.LongestUpdateRun(), 9);
    EXPECT_LE(app.mOwedTime, App::kMaxOwedTime);
}

TEST(AppLoopTest, RecoverTimeAfterLongWorkLeavesNothingOwed)
{
    PacedApp app;
    app.mStallAt = 1;
    app.mStallCost = 3000;
    app.mRecoverAfterStall = true;
    app.RunFor(3100);
    EXPECT_EQ(app.mEvents.substr(0, 9), "FSUFSUFSU") << "the stall was made up by extra updates";
}

// However fast the machine, frames come no faster than the display refreshes, while the
// updates keep to exactly 100 a second.
TEST(AppLoopTest, PresentsKeepToTheDisplaysRefreshAndUpdatesToTheirPeriod)
{
    PacedApp app;
    app.mPresentRate = App::kPresentRate;
    app.RunFor(1000);
    EXPECT_EQ(app.Count('U'), 100);
    ASSERT_GE(app.mFrameTimes.size(), 55u) << app.mEvents;
    EXPECT_LE(app.mFrameTimes.size(), 61u) << app.mEvents;
    for (size_t i = 1; i < app.mFrameTimes.size(); ++i)
        EXPECT_GE(app.mFrameTimes[i] - app.mFrameTimes[i - 1], 16u) << "frame " << i;
    EXPECT_EQ(app.LongestUpdateRun(), 1) << "the loop sleeps while a frame must wait";
}

// A gadget that declares itself still, or not.
class StillGadget : public Gadget
{
public:
    bool IsStill() const override { return mStill; }
    bool mStill = true;
};

// What a change made of the frames after it.
enum class Frames
{
    None, // the page stood still throughout
    Some, // one or a few frames, then still again
    EveryUpdate,
};

struct StillCase
{
    const char* mName;
    // Runs at update 50 of 100, with the page's gadget and a moving one to add.
    std::function<void(PacedApp&, StillGadget&, StillGadget&)> mChange;
    Frames mFrames;
};

// A still page draws its first frame and then only when something changed; anything the
// framework cannot vouch for keeps drawing.
TEST(AppLoopTest, AStillPageIsDrawnOnlyWhenItChanges)
{
    using Change = std::function<void(PacedApp&, StillGadget&, StillGadget&)>;
    const StillCase cases[] = {
        {"nothing", Change([](PacedApp&, StillGadget&, StillGadget&) {}), Frames::None},
        {"a forced paint", [](PacedApp& app, StillGadget&, StillGadget&) { app.ForcePaint(); },
         Frames::Some},
        {"a gadget hidden", [](PacedApp&, StillGadget& g, StillGadget&) { g.mHidden = true; },
         Frames::Some},
        {"a gadget moved", [](PacedApp&, StillGadget& g, StillGadget&) { g.mRect.mX += 1.0f; },
         Frames::Some},
        {"a gadget killed", [](PacedApp&, StillGadget& g, StillGadget&) { g.Kill(); },
         Frames::Some},
        {"a gadget added",
         [](PacedApp& app, StillGadget&, StillGadget& other) {
             other.mStill = true;
             app.mGadgets += &other;
         },
         Frames::Some},
        {"a gadget that animates",
         [](PacedApp&, StillGadget& g, StillGadget&) { g.mStill = false; }, Frames::EveryUpdate},
        {"a child that animates",
         [](PacedApp&, StillGadget& g, StillGadget& child) { g.AddChildGadget(&child); },
         Frames::EveryUpdate},
        {"an application that draws by itself",
         [](PacedApp& app, StillGadget&, StillGadget&) { app.mStill = false; },
         Frames::EveryUpdate},
        {"loading", [](PacedApp& app, StillGadget&, StillGadget&) { app.mLoading = true; },
         Frames::EveryUpdate},
        {"a mouse move",
         [](PacedApp& app, StillGadget&, StillGadget&) {
             ScriptedInput::Install(app).Move(10, 10);
         },
         Frames::Some},
    };
    for (const StillCase& c : cases)
    {
        StillGadget moving;
        moving.mStill = false;
        PacedApp app;
        app.mStill = true;
        // The application deletes it as it closes, unless it was killed and went earlier.
        StillGadget* gadget = new StillGadget;
        gadget->mDeleteOnCleanup = true;
        gadget->mRect = Rect(0, 0, 100, 100);
        app.mGadgets += gadget;
        app.mScript = [&](int update) {
            if (update == 50)
                c.mChange(app, *gadget, moving);
        };
        const unsigned int began = app.mClock->mNow;
        app.RunFor(1000);
        // A still page wakes for a few updates at once: none is lost, though the last few
        // may still be owed when the run stops.
        const unsigned int now = app.mClock->mNow;
        const double owed = app.mOwedTime + (now - app.mLastTick);
        const int updates = app.Count('U') + static_cast<int>(owed / App::kUpdatePeriod);
        EXPECT_EQ(updates, static_cast<int>((now - began) / App::kUpdatePeriod)) << c.mName;
        EXPECT_LE(app.LongestUpdateRun(), App::kStillUpdatesPerWake) << c.mName;
        // The frame every loop starts with, and one after the first update, which has
        // nothing to compare its page with.
        const int start = 2;
        const int after = app.Count('F') - start;
        const char* name = c.mName;
        switch (c.mFrames)
        {
        case Frames::None: EXPECT_EQ(after, 0) << name << ": " << app.mEvents; break;
        case Frames::Some:
            EXPECT_GE(after, 1) << name << ": " << app.mEvents;
            EXPECT_LE(after, 3) << name << ": " << app.mEvents;
            break;
        case Frames::EveryUpdate: EXPECT_EQ(after, 51) << name << ": " << app.mEvents; break;
        }
        app.mLoading = false;
    }
}

struct LoaderShareCase
{
    const char* mName;
    unsigned int mUpdateCost;
    unsigned int mExpectedShare;
};

// While the loader works the loop sleeps twice its own work time, at most 250 ms; a
// pass that slept for the next update gives no extra.
const LoaderShareCase kLoaderShareCases[] = {
    {"ShortUpdate", 4, 8},
    {"LongUpdate", 200, 250},
};

TEST(AppLoopTest, LoaderGetsTwiceTheLoopsWorkTime)
{
    for (const LoaderShareCase& c : kLoaderShareCases)
    {
        SCOPED_TRACE(c.mName);
        PacedApp app;
        app.mLoading = true;
        app.mLoaderActive = true;
        app.mUpdateCost = c.mUpdateCost;
        app.RecoverTime();
        app.mUpdatedSinceDraw = true;
        app.Throttle();
        EXPECT_EQ(app.mEvents, "FS");
        EXPECT_EQ(app.mClock->mDelays.back(), 0u)
            << "drawing cost nothing, so the share is nothing";
        app.Throttle();
        EXPECT_EQ(app.mEvents, "FSS");
        EXPECT_EQ(app.mClock->mDelays.back(), 10u) << "no share on top of a wait for the update";
        app.Throttle();
        EXPECT_EQ(app.mEvents, "FSSUS");
        EXPECT_EQ(app.mClock->mDelays.back(), c.mExpectedShare);
    }
}

TEST(AppLoopTest, NoShareWhenTheLoaderIsIdle)
{
    PacedApp app;
    app.mUpdateCost = 4;
    app.RunFor(30);
    ASSERT_GT(app.mClock->mDelays.size(), 2u);
    for (size_t i = 1; i < app.mClock->mDelays.size(); ++i)
        EXPECT_EQ(app.mClock->mDelays[i], 6u) << "only the wait for the next update";
}

// Waits up to two seconds of real time for a condition set by the other thread.
template <class Condition>
bool WaitFor(Condition condition)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class LoadingApp : public PacedApp
{
public:
    bool Load() override
    {
        mLoaderThread = std::this_thread::get_id();
        mLoadingSeen = mLoading && mLoaderActive && !mLoaded;
        mLoadProgress = 0;
        for (int i = 0; i < kSteps; ++i)
            ++mLoadProgress;
        // The loop keeps updating while the loader works.
        mLoopRanMeanwhile = WaitFor([this] { return mUpdatesSeen >= 3; });
        if (mWaitForQuit)
        {
            WaitFor([this] { return mQuit.load(); });
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        mLoadReturned = true;
        return !mLoadFails;
    }
    void OnLoadComplete() override
    {
        mEvents += 'L';
        ++mCompletions;
        mCompletionThread = std::this_thread::get_id();
        mLoadedAtCompletion = mLoaded && !mLoading && !mLoaderActive && mLoadReturned;
    }
    void Update() override
    {
        PacedApp::Update();
        mUpdatesSeen = mUpdateCount;
        bool over = mCompletions > 0 || (mLoadFails && mLoadReturned && !mLoading);
        if (over && ++mUpdatesAfterCompletion == 5)
            Quit();
        if (mWaitForQuit && mUpdateCount == kQuitAt)
        {
            Quit();
            mEvents += 'Q';
        }
    }

    static constexpr int kSteps = 7;
    static constexpr int kQuitAt = 5;
    bool mWaitForQuit = false;
    bool mLoadFails = false;
    std::atomic<int> mUpdatesSeen{0};
    std::atomic<bool> mLoadReturned{false};
    std::thread::id mLoaderThread;
    bool mLoadingSeen = false;
    bool mLoopRanMeanwhile = false;
    int mCompletions = 0;
    int mUpdatesAfterCompletion = 0;
    std::thread::id mCompletionThread;
    bool mLoadedAtCompletion = false;
};

TEST(AppLoopTest, LoaderCompletionIsHandledOnceOnTheMainThread)
{
    LoadingApp app;
    app.Go();
    EXPECT_TRUE(app.mLoadingSeen) << "Load ran without the loading flags set";
    EXPECT_TRUE(app.mLoopRanMeanwhile) << "the loop did not update while loading";
    EXPECT_NE(app.mLoaderThread, std::this_thread::get_id());
    EXPECT_EQ(app.mLoadProgress, LoadingApp::kSteps);
    EXPECT_EQ(app.mCompletions, 1);
    EXPECT_EQ(app.mCompletionThread, std::this_thread::get_id());
    EXPECT_TRUE(app.mLoadedAtCompletion);
    EXPECT_FALSE(app.mLoadCompletePending);
    // Completion is handled at the start of an update, before the application's part.
    size_t completion = app.mEvents.find('L');
    ASSERT_NE(completion, std::string::npos);
    EXPECT_EQ(app.mEvents[completion + 1], 'U') << app.mEvents;
}

// A load that failed is no finished load: nothing may go on as if everything were there.
TEST(AppLoopTest, ALoadThatFailedIsReportedAndNeverCompleted)
{
    LoadingApp app;
    app.mLoadFails = true;
    testing::internal::CaptureStderr();
    app.Go();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(app.mLoadReturned);
    EXPECT_FALSE(app.mLoaded);
    EXPECT_EQ(app.mCompletions, 0);
    EXPECT_FALSE(app.mLoadCompletePending);
    EXPECT_NE(log.find("Loading stopped before everything was loaded\n"), std::string::npos) << log;
}

TEST(AppLoopTest, QuitWhileLoadingWaitsForTheLoaderWithoutSpinning)
{
    LoadingApp app;
    app.mWaitForQuit = true;
    // The fake clock runs far ahead of the loader's real time: each quitting pass waits
    // until Load has returned, so the loader is never taken for stuck.
    app.mClock->mOnDelay = [&app](unsigned int ms) {
        if (app.mQuit && ms == App::kQuitWait)
            WaitFor([&app] { return app.mLoadReturned.load(); });
    };
    EXPECT_TRUE(app.Go());
    EXPECT_TRUE(app.mLoadReturned) << "the loop ended before Load returned";
    EXPECT_EQ(app.mCompletions, 0) << "no update runs once quit was requested";
    EXPECT_TRUE(app.mLoaded) << "this load finished although a quit was waiting";
    size_t quit = app.mEvents.find('Q');
    ASSERT_NE(quit, std::string::npos);
    std::string afterQuit = app.mEvents.substr(quit + 1);
    EXPECT_EQ(afterQuit.find_first_not_of('S'), std::string::npos)
        << "updated or drew while quitting: " << afterQuit;
    EXPECT_FALSE(afterQuit.empty()) << "the wait for the loader never slept";
    EXPECT_EQ(app.mClock->mDelays.back(), App::kQuitWait);
}

class CountingObject : public Object
{
public:
    CountingObject(int& updates, bool& deleted) : mUpdates(updates), mDeleted(deleted) {}
    ~CountingObject() override { mDeleted = true; }
    void Update() override { ++mUpdates; }

private:
    int& mUpdates;
    bool& mDeleted;
};

void RunUntilUpdate(PacedApp& app, int count)
{
    while (app.mUpdateCount < count)
        app.Throttle();
}

// A load that never returns by itself: it runs until the test lets it go.
class StuckLoaderApp : public PacedApp
{
public:
    bool Load() override
    {
        while (!mRelease)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    void Update() override
    {
        PacedApp::Update();
        if (mUpdateCount != kQuitAt)
            return;
        mQuitAt = mClock->mNow;
        Quit();
    }

    static constexpr int kQuitAt = 5;
    std::atomic<bool> mRelease{false};
    unsigned int mQuitAt = 0;
};

// The player who quits waits for a stuck load only a moment; the loader is left running
// and Go says so, so that the object it uses is not destroyed under it.
TEST(AppLoopTest, QuitEndsTheLoopInTimeEvenWhenALoadIsStuck)
{
    StuckLoaderApp app;
    testing::internal::CaptureStderr();
    const bool finished = app.Go();
    const std::string err = testing::internal::GetCapturedStderr();
    const unsigned int waited = app.mClock->mNow - app.mQuitAt;
    app.mRelease = true;
    ASSERT_TRUE(WaitFor([&app] { return !app.mLoading; })) << "the released loader never ended";
    EXPECT_FALSE(finished) << "Go reported a loader that was still running as finished";
    EXPECT_GE(waited, App::kLoaderQuitGrace);
    EXPECT_LE(waited, App::kLoaderQuitGrace + App::kQuitWait) << "waited too long";
    EXPECT_NE(err.find("Loading did not stop"), std::string::npos) << err;
}

// Free-standing objects take part in every update. They are members of other objects, so
// a killed one leaves the updates but the application, which does not own it, never
// deletes it (deleting this one, on the stack, would crash).
TEST(AppLoopTest, KilledFreeObjectLeavesTheUpdatesButIsNotDeleted)
{
    PacedApp app;
    int updates = 0;
    bool deleted = false;
    CountingObject member(updates, deleted);
    app.mObjects += &member;
    app.RunFor(50);
    EXPECT_EQ(updates, app.mUpdateCount);
    member.Kill();
    const int killedAt = app.mUpdateCount;
    RunUntilUpdate(app, killedAt + 5);
    EXPECT_EQ(updates, killedAt) << "a killed object was still updated";
    EXPECT_LT(app.mObjects.mList.Find(&member), 0);
    EXPECT_FALSE(deleted) << "the application deleted an object it does not own";
}

// Each update takes a fresh key snapshot before the application's own part runs, so
// "went down" compares this update with the one before.
TEST(AppLoopTest, KeyboardIsPolledOnceEveryUpdate)
{
    class KeyApp : public PacedApp
    {
    public:
        void Update() override
        {
            PacedApp::Update();
            mBuffers.push_back(gKeyboard.mCurrent);
        }
        std::vector<int> mBuffers;
    } app;
    app.RunFor(50);
    ASSERT_GE(app.mBuffers.size(), 3u);
    for (size_t i = 1; i < app.mBuffers.size(); ++i)
        EXPECT_NE(app.mBuffers[i], app.mBuffers[i - 1])
            << "update " << i << " reused the last snapshot";
}

TEST(AppLoopTest, QuitAndRebootBothEndTheLoop)
{
    PacedApp app;
    EXPECT_TRUE(app.Quit());
    EXPECT_TRUE(app.Quit());
    EXPECT_TRUE(app.mQuit);
    EXPECT_FALSE(app.mReboot);
    PacedApp restarting;
    restarting.Reboot();
    EXPECT_TRUE(restarting.mReboot);
    EXPECT_TRUE(restarting.mQuit);
}

} // namespace
