// The recorder notes what the application read in each update: key changes, the mouse, the
// focus and the clock when they change, and the platform's events in order, while events
// the application queued itself come back unrecorded; the trace keeps changes and intervals;
// the recording is written whole to its file; and a recorded update played into a scripted
// source reads back the same.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "ScopedRunState.h"
#include "ScriptedInput.h"
#include "TempFolder.h"
#include "shell/InputRecorder.h"

namespace {

// The recorder owns the ScriptedInput it wraps, while mInput keeps a plain pointer so tests can
// still script the source's readings.
class InputRecorderTest : public testing::Test
{
protected:
    InputRecorderTest()
    {
        // The raw pointer is taken before the move: afterwards `input` is empty. The recorder
        // reads update numbers from mRun and writes to run.replay in the temporary folder.
        auto input = std::make_unique<ScriptedInput>();
        mInput = input.get();
        mRecorder = std::make_unique<InputRecorder>(std::move(input), mRun, mFolder / "run.replay");
    }

    // One update's reads, as the application makes them.
    void Update()
    {
        // The count rises before any read, so this update's readings are noted under the new
        // number. The first Update is update 1.
        ++mRun.mUpdateCount;
        mRecorder->KeyState(nullptr);
        SDL_Event event;
        while (mRecorder->PollEvent(event))
            mDelivered.push_back(event.type);
        mRecorder->MouseState(nullptr, nullptr);
        mRecorder->AppState();
    }

    // mRecorder is declared after mRun and mFolder, so it is destroyed before them and never
    // outlives the run state or the folder it writes to.
    ScopedRunState mRun;
    TempFolder mFolder;
    ScriptedInput* mInput = nullptr;
    std::unique_ptr<InputRecorder> mRecorder;
    std::vector<int> mDelivered;
};

TEST_F(InputRecorderTest, NotesChangesAndEventsByTheUpdateTheyWereReadIn)
{
    // Update 3 changes nothing, so it leaves no step. That gives three steps, for updates 1, 2 and
    // 4.
    Update();
    mInput->Hold(276);
    mInput->KeyPress(276);
    mInput->Move(40, 50);
    Update();
    Update();
    mInput->Hold(276, false);
    mInput->mAppState = SDL_APPACTIVE;
    Update();
    const InputRecording& run = mRecorder->Recording();
    ASSERT_EQ(run.mSteps.size(), 3u) << run.Text();
    // The first reading of each is noted, then only changes.
    EXPECT_TRUE(run.mSteps[0].mHasMouse && run.mSteps[0].mHasFocus);
    const InputStep& second = run.mSteps[1];
    EXPECT_EQ(second.mUpdate, 2);
    ASSERT_EQ(second.mKeys.size(), 1u);
    EXPECT_EQ(second.mKeys[0], std::make_pair(276, true));
    ASSERT_EQ(second.mEvents.size(), 2u);
    EXPECT_EQ(second.mEvents[0].type, SDL_KEYDOWN);
    EXPECT_EQ(second.mEvents[1].type, SDL_MOUSEMOTION);
    EXPECT_TRUE(second.mHasMouse);
    // The focus has not changed since update 1, so update 2 does not note it again.
    EXPECT_FALSE(second.mHasFocus);
    const InputStep& fourth = run.mSteps[2];
    EXPECT_EQ(fourth.mUpdate, 4);
    EXPECT_EQ(fourth.mKeys[0], std::make_pair(276, false));
    EXPECT_EQ(fourth.mFocus, SDL_APPACTIVE);
    // The mouse is still where update 2 left it, so update 4 notes no mouse.
    EXPECT_FALSE(fourth.mHasMouse);
}

// The recorder's PushEvent queues the application's own event, which comes back after the
// platform's key press. The expose event pushed into the scripted source appears neither among the
// delivered events nor in the step.
TEST_F(InputRecorderTest, EventsTheApplicationQueuedComeBackAfterThePlatformsUnrecorded)
{
    SDL_Event own{};
    own.type = SDL_MOUSEBUTTONUP;
    mRecorder->PushEvent(own);
    mInput->KeyPress(32);
    SDL_Event expose{};
    expose.type = SDL_VIDEOEXPOSE;
    mInput->PushEvent(expose);
    Update();
    EXPECT_EQ(mDelivered, (std::vector<int>{SDL_KEYDOWN, SDL_MOUSEBUTTONUP}));
    const InputStep& step = mRecorder->Recording().mSteps.at(0);
    ASSERT_EQ(step.mEvents.size(), 1u);
    EXPECT_EQ(step.mEvents[0].type, SDL_KEYDOWN);
}

TEST_F(InputRecorderTest, ARecordedUpdatePlayedIntoAScriptedSourceReadsTheSame)
{
    mInput->Hold(273);
    mInput->KeyPress(273, KMOD_LSHIFT);
    mInput->Press(12, 34, SDL_BUTTON_RIGHT);
    mInput->mTicks = 4242;
    mInput->mAppState = SDL_APPACTIVE | SDL_APPINPUTFOCUS;
    Update();
    // Ticks is read outside Update while the count still says 1, so the clock reading joins update
    // 1's step.
    mRecorder->Ticks();
    // The step is copied so the replay does not depend on the recorder's storage.
    const InputStep step = mRecorder->Recording().mSteps.at(0);

    ScriptedInput replay;
    // Playing the step sets the held keys, mouse, focus and clock, and queues the step's events in
    // recorded order. That is why the key press, with its modifier, is polled before the button
    // press.
    replay.Play(step);
    int count = 0;
    EXPECT_EQ(replay.KeyState(&count)[273], 1);
    int x = 0, y = 0;
    replay.MouseState(&x, &y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
    EXPECT_EQ(replay.AppState(), SDL_APPACTIVE | SDL_APPINPUTFOCUS);
    EXPECT_EQ(replay.Ticks(), 4242u);
    SDL_Event event;
    ASSERT_TRUE(replay.PollEvent(event));
    EXPECT_EQ(event.key.keysym.mod, KMOD_LSHIFT);
    ASSERT_TRUE(replay.PollEvent(event));
    EXPECT_EQ(event.button.button, SDL_BUTTON_RIGHT);
}

TEST_F(InputRecorderTest, TheTraceKeepsChangesAndIntervalsAndTheEndIsSavedWhole)
{
    // The trace keeps the first call, every multiple of kTraceInterval, and any call whose state
    // word differs from the last one. The clock text changes on every call and does not count as a
    // change. With the expected 200 calls, the kept entries are 1, 100, 150 (menu turns to game)
    // and 200.
    for (int update = 1; update <= 2 * InputRecorder::kTraceInterval; ++update)
    {
        mRun.mUpdateCount = update;
        mRecorder->Trace(update, update < 150 ? "menu" : "game", "clock " + std::to_string(update));
    }
    const std::vector<std::string> want = {"1 menu clock 1", "100 menu clock 100",
                                           "150 game clock 150", "200 game clock 200"};
    EXPECT_EQ(mRecorder->Recording().mTrace, want);
    ASSERT_TRUE(mRecorder->Save());
    // The whole file is read back, so a save that stopped short would fail the parse or the
    // comparisons.
    std::ifstream in(mFolder / "run.replay");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    InputRecording saved;
    std::string error;
    ASSERT_TRUE(saved.Parse(text, error)) << error;
    // The last Trace call, and not only the last kept entry, becomes the end line with its update
    // count.
    EXPECT_EQ(saved.mEnd, "updates 200 game clock 200");
    EXPECT_EQ(saved.mTrace, want);
}

} // namespace
