// The game's side of recorded runs: a run is recorded when the test variable names a file,
// and after every update the recording is told where the game stands, so a replay that
// leaves the recorded path is caught where it parts.
#include "ZubBrovaneApp.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "core/LoopClock.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"
#include "screens/GameMenu.h"
#include "screens/HighScoreScreen.h"
#include "screens/TTMenu.h"
#include "screens/TTStats.h"
#include "screens/YouLose.h"
#include "screens/YouWin.h"
#include "shell/InputRecorder.h"

namespace {

// Seeds of recorded runs stay in this range, so they read as plain numbers.
constexpr unsigned int kSeedRange = 1000000000;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string Format(const char* format, ...)
{
    char text[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

} // namespace

void ZubBrovaneApp::RecordIfAsked()
{
    const char* path = std::getenv(kRecordVariable);
    if (!path || !*path)
        return;
    int seed = int(SteadyClock::Ticks() % kSeedRange) + 1;
    StartRecording(std::make_unique<SdlEventSource>(), seed, path);
}

InputRecorder& ZubBrovaneApp::StartRecording(std::unique_ptr<EventSource> source, int seed,
                                             const std::string& path)
{
    auto recorder = std::make_unique<InputRecorder>(std::move(source), *this, path);
    mRecorder = recorder.get();
    InputRecording& recording = mRecorder->Recording();
    recording.mSeed = seed;
    // Before a display is open there is no scale: window pixels are page pixels.
    recording.mScaleX = gG.mScaleX > 0.0f ? gG.mScaleX : 1.0f;
    recording.mScaleY = gG.mScaleY > 0.0f ? gG.mScaleY : 1.0f;
    gRand.Seed(seed);
    SetEventSource(std::move(recorder));
    return *mRecorder;
}

void ZubBrovaneApp::TraceState(std::string& events, std::string& detail) const
{
    events = mTitleScreen ? "title" : "";
    if (mGameMenu)
        events = mGameMenu->mDialogOpen ? "menu dialog" : "menu";
    if (mHighScoreScreen)
        events = Format("scores %d", mHighScoreScreen->mScore);
    if (mYouLose)
        events = Format("lose %d", mYouLose->mScore);
    // The challenge-run menu with the mini medals it shows, challenge by challenge.
    if (mTTMenu)
    {
        events = "challenges";
        for (const auto& challenge : mTTMenu->mMiniMedalWon)
        {
            events += ' ';
            for (bool won : challenge)
                events += won ? '1' : '0';
        }
    }
    detail.clear();
    if (mGame)
        TraceGame(events, detail);
    // The game is won once the showdown ends, with the villain captured or escaped, and the
    // win screen's verdict says whether the mode's medal came with it.
    if (mYouWin)
    {
        events += mYouWin->mCaptured ? " won captured" : " won escaped";
        events += mYouWin->mMedalEarned ? " success" : " failed";
    }
}

void ZubBrovaneApp::TraceGame(std::string& events, std::string& detail) const
{
    const Board* board = mGame->mBoard;
    const ZubBrovane* hero = board ? board->mHero : nullptr;
    events = Format("game board %d level %d score %d lives %d bombs %d hero %d%s%s",
                    mGame->mBoardId, mGame->mLevelIndex, mGame->mScore, mGame->mLives,
                    board ? board->GetLiveBombCount() : -1, hero ? hero->mMode : -1,
                    mPauseOverlay ? " paused" : "", board && board->mExploding ? " exploding" : "");
    detail = Format("clock %d", mGame->mTime);
    if (hero)
        detail += Format(" at %.2f,%.2f", hero->mPos.mX, hero->mPos.mY);
    // A challenge panel over the game: each goal's state as it is judged, and its step.
    if (const TTStats* panel = mGame->mChallengePanel)
    {
        events += panel->mResults ? " results" : " goals";
        for (int status : panel->mGoalStatus)
            events += Format(" %d", status);
        detail += Format(" step %d", panel->mStep);
    }
}
