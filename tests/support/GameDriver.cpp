// GameDriver: the headless application, its stepping clock and the script feed.
#include "GameDriver.h"

#include <algorithm>
#include <atomic>

#include "AudioFixtures.h"
#include "ZubBrovaneApp.h"
#include "audio/Audio.h"
#include "core/LoopClock.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/Game.h"
#include "gfx/Graphics.h"
#include "platform/Keyboard.h"
#include "platform/Platform.h"
#include "screens/YouLose.h"
#include "shell/InputRecorder.h"

namespace {

// A run that loops inside one update for this long has hung.
constexpr int kModalGiveUp = 1000000;

} // namespace

// Time moves only when the main loop sleeps, by exactly the sleep: the loop runs an update
// every period and nothing depends on how fast the machine is.
class GameDriver::StepClock : public LoopClock
{
public:
    unsigned int Now() override { return mNow; }
    void Delay(unsigned int ms) override { mNow += std::max(ms, 1u); }

private:
    // Not 0: the loop reads a last tick of 0 as "no time taken yet".
    unsigned int mNow = 1000;
};

// The game's application object with the script fed in at the start of every update, and no
// frame ever drawn.
class GameDriver::HeadlessApp : public ZubBrovaneApp
{
public:
    explicit HeadlessApp(GameDriver& driver) : mDriver(driver) {}

    void AppUpdate() override
    {
        if (mDriver.mStopAfter >= 0 && mUpdateCount > mDriver.mStopAfter)
        {
            // This update is not run: the loops, a modal dialog's too, end here.
            --mUpdateCount;
            mStopped = true;
            mQuit = true;
            return;
        }
        // The loader's work was done before the first update; the game learns of it here.
        if (mUpdateCount == mDriver.mLoadedAt)
        {
            mLoaded = true;
            mLoading = false;
            mLoadCompletePending = true;
        }
        mDriver.Feed();
        ZubBrovaneApp::AppUpdate();
    }
    void Update() override
    {
        if (!mStopped)
            ZubBrovaneApp::Update();
    }
    void PreRender() override {}
    void Render() override {}
    void PostRender() override {}

private:
    GameDriver& mDriver;
    bool mStopped = false;
};

GameDriver::GameDriver(const GameSetup& setup)
    : mResources(static_cast<const char*>(ResourceFolder())),
      mApp(std::make_unique<HeadlessApp>(*this))
{
    gKeyboard.Reset();
    // Boards, pieces and actors reach the application through the global, as in the game.
    gApp = mApp.get();
    auto input = std::make_unique<ScriptedInput>();
    mInput = input.get();
    auto clock = std::make_unique<StepClock>();
    mClock = clock.get();
    mFedAt = mClock->Now();
    mApp->SetClock(std::move(clock));
    mApp->InitializeWorkingDirInformation();
    // The sounds load into the engine, so it is started first.
    if (setup.mSound)
    {
        gAudio.SetOutput(std::make_unique<audiofixtures::NullAudioOutput>(true));
        gAudio.Initialize();
        for (Music& player : mApp->mMusic)
            player.LoadJukebox(ZubBrovaneApp::kJukebox);
    }
    std::atomic<int> progress{0};
    std::atomic<bool> quit{false};
    mApp->LoadResources(progress, quit);
    mApp->mFont30.Load(ZubBrovaneApp::kFont30, false);
    mApp->mFont15.Load(ZubBrovaneApp::kFont15, false);
    mApp->mFont44.Load(ZubBrovaneApp::kFont44, false);
    mApp->mLevelList = setup.mChallengeList;
    mRecorder = &mApp->StartRecording(std::move(input), setup.mSeed, "");
    if (!setup.mFromTitle)
    {
        mApp->mLoaded = true;
        mApp->mShowTutorial = setup.mShowTutorial;
        std::string& start = mRecorder->Recording().mStart;
        if (setup.mChallenge >= 0)
        {
            mApp->GoChallengeRun(setup.mChallenge);
            start = "game " + std::to_string(GameMode::ChallengeRuns) + " challenge " +
                std::to_string(setup.mChallenge);
        }
        else
        {
            mApp->GoGame(setup.mMode);
            start = "game " + std::to_string(setup.mMode);
        }
        if (setup.mBoard >= 0 && SkipTo(setup.mBoard))
            start += " board " + std::to_string(setup.mBoard);
        return;
    }
    // As the game starts: the saved state read, the title up while loading, and the mouse's
    // place sent to the screens in the first update.
    mApp->mLoading = true;
    mApp->ReadSavedState();
    mApp->mResendMouse = true;
    mApp->GoTitleScreen();
    mLoadedAt = std::max(setup.mLoadedAt, 1);
}

GameDriver::~GameDriver()
{
    mApp->Cleanup();
    mApp->mGadgets.Cleanup();
    // The application's end also shuts the audio service down.
    mApp.reset();
    gApp = nullptr;
    gKeyboard.Reset();
}

void GameDriver::Add(const ScriptStep& step, int updates)
{
    if (updates <= 0)
        return;
    mScript.push_back({step, updates});
    mStepsLeft += size_t(updates);
}

void GameDriver::Hold(const std::string& controls, int updates)
{
    Add(ScriptStep{controls, {}, ""}, updates);
}

void GameDriver::Type(const std::string& text)
{
    for (char c : text)
        Add(ScriptStep{"", {}, std::string(1, c)});
}

void GameDriver::Click(int x, int y)
{
    ScriptStep step;
    step.mClick = true;
    step.mClickX = x;
    step.mClickY = y;
    Add(step);
}

void GameDriver::OpenCheatDialog()
{
    Add(ScriptStep{"", {kCtrlKey, kShiftKey, kCheatKey}, ""});
}

void GameDriver::EnterCheat(const std::string& code)
{
    OpenCheatDialog();
    Type(code + "\r");
}

void GameDriver::Feed()
{
    // The platform's clock moves with the loop's, so two clicks far apart in play are not
    // taken for a double click; a test may still move it on by hand.
    mInput->mTicks += mClock->Now() - mFedAt;
    mFedAt = mClock->Now();
    // Past the end of the script nothing is held; steps added later come next.
    if (mPlayback)
    {
        if (const InputStep* recorded = mPlayback->Find(mApp->mUpdateCount))
            mInput->Play(*recorded);
        return;
    }
    if (mScript.empty() && mRefill)
        mRefill(*this);
    ScriptStep step;
    if (!mScript.empty())
    {
        step = mScript.front().mStep;
        --mStepsLeft;
        if (--mScript.front().mUpdates == 0)
            mScript.pop_front();
    }
    for (int key : mHeld)
        mInput->Hold(key, false);
    mHeld = step.mKeys;
    const int controlKeys[] = {mApp->mUpControl,    mApp->mDownControl, mApp->mLeftControl,
                               mApp->mRightControl, mApp->mJumpControl, mApp->mMenuControl};
    const char controlLetters[] = {'U', 'D', 'L', 'R', 'J', 'M'};
    for (int c = 0; c < Control::Count; ++c)
        if (step.mControls.find(controlLetters[c]) != std::string::npos)
            mHeld.push_back(controlKeys[c]);
    for (int key : mHeld)
        mInput->Hold(key);
    if (step.mFocus >= 0)
    {
        mInput->Activation(step.mFocus == 1, SDL_APPINPUTFOCUS);
        mInput->mAppState = uint8_t(step.mFocus == 1 ? mInput->mAppState | SDL_APPINPUTFOCUS
                                                     : mInput->mAppState & ~SDL_APPINPUTFOCUS);
    }
    if (step.mClick)
    {
        mInput->Move(step.mClickX, step.mClickY);
        mInput->Press(step.mClickX, step.mClickY);
        mInput->Release(step.mClickX, step.mClickY);
    }
    for (char c : step.mTyped)
    {
        int key = c == '\r' ? kEnterKey : static_cast<unsigned char>(c);
        mInput->KeyPress(key);
        mInput->KeyRelease(key);
    }
}

// One pass of the main loop at a time until an update has run; the clock only moves when the
// loop sleeps, so each update comes after one sleep or frame.
void GameDriver::RunOneUpdate()
{
    int before = mApp->mUpdateCount;
    for (int pass = 0; pass < kModalGiveUp && mApp->mUpdateCount == before && !mApp->mQuit; ++pass)
        mApp->Throttle();
}

void GameDriver::RunScript()
{
    while (mStepsLeft > 0 && !mApp->mQuit)
        RunOneUpdate();
}

bool GameDriver::RunUntil(const std::function<bool(const GameReport&)>& done, int limit)
{
    int end = mApp->mUpdateCount + limit;
    while (mApp->mUpdateCount < end && !mApp->mQuit)
    {
        RunOneUpdate();
        if (done(Report()))
            return true;
    }
    return false;
}

void GameDriver::Run(int updates)
{
    int end = mApp->mUpdateCount + updates;
    while (mApp->mUpdateCount < end && !mApp->mQuit)
        RunOneUpdate();
}

bool GameDriver::CloseChallengePanel(int wait, int limit)
{
    auto panelOpen = [this] { return mApp->mGame && mApp->mGame->mChallengePanel; };
    bool opened = false;
    WhenScriptRunsOut([&](GameDriver& driver) {
        if (opened || !panelOpen())
        {
            driver.Hold("");
            return;
        }
        opened = true;
        driver.Hold("", wait);
        driver.Hold("J", 2);
        driver.Hold("", 2);
    });
    bool closed = RunUntil([&](const GameReport&) { return opened && !panelOpen(); }, limit);
    WhenScriptRunsOut(nullptr);
    return closed;
}

bool GameDriver::SkipTo(int boardId)
{
    Game* game = mApp->mGame;
    if (!game)
        return false;
    const std::vector<int>& order = game->mBoardOrder;
    auto at = std::find(order.begin(), order.end(), boardId);
    if (at == order.end())
        return false;
    // The game's next board is the one after its current place.
    game->mLevelIndex = int(at - order.begin());
    game->GoNextLevel();
    return true;
}

void GameDriver::StopAfter(int update)
{
    mStopAfter = update;
}

void GameDriver::WhenScriptRunsOut(std::function<void(GameDriver&)> refill)
{
    mRefill = std::move(refill);
}

void GameDriver::Play(const InputRecording& recording)
{
    mPlayback = &recording;
    // The mouse was recorded in the window's pixels.
    gG.mScaleX = recording.mScaleX;
    gG.mScaleY = recording.mScaleY;
    const int end = recording.mEnd.empty()
        ? (recording.mSteps.empty() ? 0 : recording.mSteps.back().mUpdate)
        : recording.EndUpdate();
    StopAfter(end);
    while (mApp->mUpdateCount < end && !mApp->mQuit)
        RunOneUpdate();
    mPlayback = nullptr;
}

InputRecorder& GameDriver::Recorder()
{
    return *mRecorder;
}

GameReport GameDriver::Report() const
{
    GameReport report;
    if (mApp->mYouLose)
    {
        report.mScreen = "lose";
        report.mLoseScore = mApp->mYouLose->mScore;
    }
    else if (mApp->mTitleScreen)
        report.mScreen = "title";
    else if (mApp->mGameMenu)
        report.mScreen = "menu";
    else if (mApp->mHighScoreScreen)
        report.mScreen = "scores";
    else if (mApp->mTTMenu)
        report.mScreen = "challenges";
    Game* game = mApp->mGame;
    if (!game)
        return report;
    report.mScreen = mApp->mYouWin ? "win" : "game";
    report.mBoardId = game->mBoardId;
    report.mLevelIndex = game->mLevelIndex;
    report.mScore = game->mScore;
    report.mLives = game->mLives;
    report.mTime = game->mTime;
    report.mExploding = game->mBoard && game->mBoard->mExploding;
    return report;
}

ZubBrovaneApp& GameDriver::App()
{
    return *mApp;
}

int GameDriver::Updates() const
{
    return mApp->mUpdateCount;
}
