// The application object: construction, start-up and shut-down, the fixed-step main
// loop with its forced frames and owed-time cap, and the loader thread.
#include "shell/App.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#include "audio/Audio.h"
#include "core/Console.h"
#include "core/Random.h"
#include "gfx/Graphics.h"
#include "io/Files.h"
#include "platform/InputManager.h"
#include "platform/Platform.h"

namespace {
constexpr const char* kDefaultAppName = "Unnamed App";
constexpr const char* kSettingsFileName = "config.cfg";
constexpr const char* kLoaderThreadName = "zub-loader";
} // namespace

App* gAppPtr = nullptr;

App::App() : mClock(std::make_unique<SteadyClock>())
{
    ResetDisplay();
    gAppPtr = this;
    SetCurrent(this);
    mInstanceNumber = gRand.Get(kInstanceNumberRange, true);
    SetAppName(kDefaultAppName);
    SetCursor(nullptr);
}

App::~App()
{
    FreeCursors();
    CleanUpGadgets();
    gAudio.Destroy();
    gInputManager.Quit();
    StopDisplay();
    gAppPtr = nullptr;
    SetCurrent(nullptr);
}

void App::FreeCursors()
{
    for (SDL_Cursor** c :
         {&mBlankCursor, &mHandCursor, &mFingerCursor, &mArrowCursor, &mWaitCursor, &mIBeamCursor})
    {
        if (*c)
            SDL_FreeCursor(*c);
        *c = nullptr;
    }
    mCurrentCursor = nullptr;
}

void App::Initialize(void*)
{
    EnterResourceFolder();
    InitializeWorkingDirInformation();
    StartVideo();
    MakeStandardCursors();
    SetCursor(mArrowCursor);
    StartDisplay();
    gAudio.Initialize();
    mMouseInWindow = (SDL_GetAppState() & SDL_APPMOUSEFOCUS) != 0;
    SetCursor(mArrowCursor);
    mResendMouse = true;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
}

// Every resource name is relative to the resource folder; without it nothing could load.
void App::EnterResourceFolder()
{
    String folder = ResourceFolder();
    if (chdir(folder) != 0)
    {
        perror("chdir");
        exit(EXIT_FAILURE);
    }
}

void App::StartVideo()
{
    if (SDL_Init(SDL_INIT_VIDEO) < 0)
    {
        fprintf(stderr, "Couldn't initialize SDL: %s\n", SDL_GetError());
        exit(EXIT_FAILURE);
    }
    setenv("SDL_VIDEO_ALLOW_SCREENSAVER", "1", 1);
}

void App::InitializeWorkingDirInformation()
{
    mDataFolder = Sprintf("%s/%s/%s", UserDataHome(), mMakerName, mAppName);
    MakeDirectory(mDataFolder + "/");
    mSettingsFile = Sprintf("%s/%s", mDataFolder, kSettingsFileName);
}

void App::SetAppName(String name)
{
    mAppName = name;
    SetAppWindowTitle(name);
}

void App::SetAppWindowTitle(String title)
{
    mAppWindowTitle = title;
    SDL_WM_SetCaption(mAppWindowTitle, nullptr);
}

void App::SetAppVersion(String version)
{
    mAppVersion = version;
}

bool App::Quit()
{
    mQuit = true;
    return true;
}

bool App::QuitAsked()
{
    if (!mQuit && mEventPump.QuitWaiting())
        Quit();
    return mQuit;
}

void App::Reboot()
{
    mReboot = true;
    Quit();
}

bool App::Go()
{
    // Set before the thread starts, so that a quit in the very first pass still waits
    // for the loader instead of leaving it running.
    mLoading = true;
    std::thread loader(&App::LoadController, this);
    ResetLoopTiming();
    mUpdatedSinceDraw = true;
    while (!mQuit)
        Throttle();
    if (!WaitForLoader())
    {
        gOut.Out("Loading did not stop within %u ms of the quit; not waiting for it",
                 kLoaderQuitGrace);
        loader.detach();
        return false;
    }
    loader.join();
    // Nothing is drawn once quitting, so the window goes at once; the music that was told
    // to fade out is heard to its end behind it, before the players are destroyed.
    CloseWindow();
    gAudio.FinishFades(Audio::kQuitFadeSeconds);
    return true;
}

bool App::WaitForLoader()
{
    const unsigned int quitAt = mClock->Now();
    while (mLoading)
    {
        if (mClock->Now() - quitAt >= kLoaderQuitGrace)
            return false;
        Throttle();
    }
    return true;
}

void App::CloseWindow()
{
    FreeCursors();
    StopDisplay();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void App::LoadController()
{
    // Named, so that tools watching the process can tell when loading is over.
    pthread_setname_np(pthread_self(), kLoaderThreadName);
    mLoading = true;
    mLoaded = false;
    mLoadProgress = 0;
    mLoaderActive = true;
    bool complete = Load();
    mLoaderActive = false;
    mLoadFrameSum = 0;
    // A load cut short by a quit request needs no word; any other is a failure.
    if (!complete && !mQuit)
        fputs("Loading stopped before everything was loaded\n", stderr);
    mLoaded = complete;
    mLoadCompletePending = complete;
    mLoading = false;
}

void App::Throttle()
{
    mSpeed = mRequestedSpeed;
    SampleFrameRate();
    // The period is divided in single precision, as the speed factor is a float.
    double period = static_cast<float>(mUpdatePeriod) / mSpeed;
    if (mQuit)
    {
        // Nothing runs while quitting; the loop only waits for the loader, and
        // without a pause it would spin a whole core doing so.
        mClock->Delay(kQuitWait);
        return;
    }
    unsigned int start = mClock->Now();
    AccumulateOwedTime();
    unsigned int slept = UpdateOrDraw(period);
    ShareWithLoader(start, slept);
}

void App::SampleFrameRate()
{
    if (!mShowFPS && mLoaded)
        return;
    unsigned int now = mClock->Now();
    if (now < mFPSTime)
        return;
    if (!mLoaded)
    {
        mLoadFrameSum += mFrameCount;
        ++mLoadFrameSamples;
    }
    if (mShowFPS)
        mFPSText = Sprintf("%d", mFrameCount);
    mFrameCount = 0;
    mFPSTime = now + kFrameSampleInterval;
}

void App::AccumulateOwedTime()
{
    unsigned int now = mClock->Now();
    if (mLastTick != 0)
        mOwedTime = std::min(mOwedTime + (now - mLastTick), kMaxOwedTime);
    mLastTick = now;
}

unsigned int App::UpdateOrDraw(double period)
{
    ++mUpdatesWithoutDraw;
    // While loading the screen only shows progress, so the loader gets the time
    // forced frames would take.
    int forcedFrameAfter = static_cast<int>(std::ceil(mSpeed * kForcedFrameUpdates));
    if (!mLoading && mUpdatesWithoutDraw >= forcedFrameAfter)
    {
        mUpdatesWithoutDraw = 0;
        return DrawOrSleep(period);
    }
    if (mOwedTime >= period)
    {
        RunUpdate();
        mOwedTime -= period;
        mUpdatedSinceDraw = true;
        return 0;
    }
    mUpdatesWithoutDraw = 0;
    return DrawOrSleep(period);
}

unsigned int App::DrawOrSleep(double period)
{
    // Updates that left the page as it was need no frame: the last one still shows it.
    if (!mPageChanged)
        mUpdatedSinceDraw = false;
    int untilPresent = mUpdatedSinceDraw ? MillisecondsUntilPresent() : INT_MAX;
    if (untilPresent <= 0)
    {
        ThrottleDraw();
        return 0;
    }
    bool idle = mPageStill && !mPageChanged;
    double updates = idle ? static_cast<double>(kStillUpdatesPerWake) : 1.0;
    int wait = std::min(static_cast<int>(updates * period - mOwedTime), untilPresent);
    if (wait <= 0)
        return 0;
    mClock->Delay(static_cast<unsigned int>(wait));
    return static_cast<unsigned int>(wait);
}

int App::MillisecondsUntilPresent() const
{
    if (!mPresented || mPresentRate <= 0.0f)
        return 0;
    double interval = 1000.0 / mPresentRate - (gG.mVSync ? kVSyncSlackMs : 0.0);
    double due = static_cast<double>(mLastPresent) + interval;
    return static_cast<int>(std::ceil(due - static_cast<double>(mClock->Now())));
}

void App::RunUpdate()
{
    ++mUpdateCount;
    AppUpdate();
    Update();
    NotePageChanges();
}

void App::NotePageChanges()
{
    std::vector<GadgetMark> marks;
    bool still =
        IsStill() && !mLoading && !mShowFPS && !RecoveryPending() && mGadgets.MarkStillPage(marks);
    mPageStill = still && marks == mPageMarks;
    if (!mPageStill)
        ForcePaint();
    mPageMarks.swap(marks);
}

void App::ShareWithLoader(unsigned int passStart, unsigned int slept)
{
    if (!mLoaderActive)
        return;
    int worked = static_cast<int>(mClock->Now() - passStart - slept);
    int share = kLoaderShareFactor * worked - static_cast<int>(slept);
    if (share >= 0)
        mClock->Delay(static_cast<unsigned int>(std::min(share, kMaxLoaderShare)));
}

void App::AppUpdate()
{
    if (mLoadCompletePending.exchange(false))
        OnLoadComplete();
    PollKeyboard();
    ProcessThreadsafeMessages();
    gAudio.Update();
    if (mCheckCheats)
        UpdateCheats();
    UpdateGadgets();
    mObjects.Update();
}

void App::ThrottleDraw()
{
    mUpdatedSinceDraw = false;
    if (mQuit || FrameSkipped())
        return;
    ++mFrameCount;
    mLastPresent = mClock->Now();
    mPresented = true;
    mPageChanged = false;
    if (!RecoveryPending())
        DrawLocked();
    ShowFrame();
}

void App::DrawLocked()
{
    ThreadSafety(true);
    PreRender();
    Render();
    PostRender();
    ThreadSafety(false);
}

void App::PreRender()
{
    BeginFrame();
}

void App::Render()
{
    if (RecoveryPending() || FrameSkipped())
        return;
    Draw();
    DrawGadgets();
    DrawOverlay();
}

void App::PostRender()
{
    if (!RecoveryPending())
        EndFrame();
}

void App::ThreadSafety(bool lock)
{
    if (lock)
        RenderLock::Acquire();
    else
        RenderLock::Release();
}

void App::SetAppSpeed(float factor)
{
    mRequestedSpeed = factor;
}

void App::ResetLoopTiming()
{
    mOwedTime = 0.0;
    mStepRemainder = 0.0;
    mUpdatesWithoutDraw = 0;
    mLastTick = mClock->Now();
}

void App::RecoverTime()
{
    ResetLoopTiming();
}

void App::ForcePaint()
{
    mPageChanged = true;
}

void App::SetClock(std::unique_ptr<LoopClock> clock)
{
    mClock = std::move(clock);
}

unsigned int App::Tick()
{
    return SteadyClock::Ticks();
}

void App::ResetDisplay()
{
    gG.Construct();
}

void App::StartDisplay()
{
    gG.Initialize();
}

void App::BeginFrame()
{
    gG.BeginRender();
    gG.mTranslate = Point(0.0f, 0.0f);
}

void App::EndFrame()
{
    gG.EndRender(gG.DrawsCursor() ? MouseOnPage() : std::nullopt);
}

std::optional<Point> App::MouseOnPage()
{
    EventSource& events = Events();
    if (!(events.AppState() & SDL_APPMOUSEFOCUS))
        return std::nullopt;
    int x = 0;
    int y = 0;
    events.MouseState(&x, &y);
    return PagePosition(x, y);
}

void App::ShowFrame()
{
    gG.Show();
}

void App::StopDisplay()
{
    gG.Destroy();
}

bool App::FrameSkipped() const
{
    return !mActive && gG.mFullscreen;
}

bool App::RecoveryPending() const
{
    return gG.mRecoverPending;
}
