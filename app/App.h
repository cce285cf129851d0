// App: the framework's application object. Exactly one exists at a time, reachable
// through gAppPtr; it owns the free-standing objects, the render lock, the loader thread
// and the flags it shares, the fixed-step main loop and the per-user folder's names.
#pragma once

#include <atomic>
#include <memory>

#include "LoopClock.h"
#include "Object.h"
#include "String.h"

struct SDL_mutex;
struct SDL_Cursor;

class App
{
    struct MutexDeleter
    {
        void operator()(SDL_mutex* m) const;
    };
    // Declared first so that it is destroyed last: the display's shut-down deletes
    // textures under it.
    std::unique_ptr<SDL_mutex, MutexDeleter> mRenderMutex;

public:
    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    virtual ~App();

    // The framework's part of one update: load completion, input, audio fades, screens
    // and the free objects, in that order.
    virtual void AppUpdate();
    // The application's own part of each update, run after AppUpdate.
    virtual void Update() {}
    // The three steps of a frame, run under the render lock.
    virtual void PreRender();
    virtual void Render();
    virtual void PostRender();
    // Drawn before the screens and after them.
    virtual void Draw() {}
    virtual void DrawOverlay() {}
    // Start-up on the main thread before the main loop: enters the resource folder,
    // sets up the per-user folder, starts SDL, the display and audio. Exits the
    // process when the resource folder or SDL is unavailable.
    virtual void Initialize(void* unused = nullptr);
    virtual void SetAppName(String name);
    virtual void SetAppWindowTitle(String title);
    virtual void SetAppVersion(String version);
    // Requests the end of the main loop; the request cannot be withdrawn.
    virtual bool Quit();
    // Remembers the cursor; showing it is the cursor code's job.
    virtual void SetCursor(SDL_Cursor* cursor);
    // Runs once on the loader thread; it should return early once mQuit is set.
    virtual void Load() {}
    // Runs on the main thread in the first update after Load returned.
    virtual void OnLoadComplete() {}
    // Requests a restart: the start-up loop builds a new application object.
    virtual void Reboot();
    // Delivers pending platform events; the event pump fills this in.
    virtual void ProcessThreadsafeMessages() {}
    // Watches for the framework's cheat keys; the event routing fills this in.
    virtual void UpdateCheats() {}
    // Fills mDataFolder and mSettingsFile and makes the folder.
    virtual void InitializeWorkingDirInformation();

    // Runs the loader thread and the main loop until quit was requested and the
    // loader has finished.
    void Go();
    // One pass of the main loop; modal loops call it too.
    void Throttle();
    // Draws one frame.
    void ThrottleDraw();
    // true locks the render lock, false unlocks it. The lock is recursive: a texture
    // first used inside a frame takes it again while the frame holds it.
    void ThreadSafety(bool lock);
    // Takes effect at the start of the next loop pass; 1.0 is normal speed.
    void SetAppSpeed(float factor);
    // Forgets owed time, so a long piece of work is not made up by extra updates.
    void RecoverTime();
    // The next passes draw even while quitting, until a frame has been drawn.
    void ForcePaint();
    // A file in the per-user folder.
    String PointAtWorkingDir(String name) const;
    // Replaces the loop's clock (tests drive it by hand).
    void SetClock(std::unique_ptr<LoopClock> clock);
    // Milliseconds of the platform clock.
    static unsigned int Tick();

    // Read by the loader thread or written by it, without a lock, hence atomic.
    std::atomic<bool> mLoading{false};
    std::atomic<bool> mQuit{false};
    int mUpdateCount = 0;
    std::atomic<bool> mLoaderActive{false};
    bool mShowFPS = false;
    int mFrameCount = 0;
    String mFPSText;
    std::atomic<int> mLoadFrameSum{0};
    int mLoadFrameSamples = 0;
    // The name and version make the window caption; the name also ends the per-user folder.
    String mAppName;
    String mAppVersion = ".01alpha";
    String mAppWindowTitle;
    String mMakerName = "Moltarken";
    bool mActive = true;
    SDL_Cursor* mCurrentCursor = nullptr;
    SDL_Cursor* mArrowCursor = nullptr;
    SDL_Cursor* mWaitCursor = nullptr;
    SDL_Cursor* mFingerCursor = nullptr;
    SDL_Cursor* mIBeamCursor = nullptr;
    SDL_Cursor* mHandCursor = nullptr;
    SDL_Cursor* mBlankCursor = nullptr;
    int mNextUID = 0;
    std::atomic<bool> mLoaded{false};
    // The loader's one hand-over to the main thread: set when Load returns, taken by
    // the next update.
    std::atomic<bool> mLoadCompletePending{false};
    std::atomic<int> mLoadTotal{kDefaultLoadTotal};
    std::atomic<int> mLoadProgress{0};
    ObjectManager mObjects;
    bool mReboot = false;
    float mSpeed = 1.0f;
    float mRequestedSpeed = 1.0f;
    bool mCheckCheats = true;
    bool mCheatsEnabled = false;
    // Tells one application object from the next after a restart.
    int mInstanceNumber = 0;
    bool mForcePaint = false;
    // Tick of the last time accumulation; 0 means none yet.
    unsigned int mLastTick = 0;
    // Milliseconds owed to updates, never above kMaxOwedTime.
    double mOwedTime = 0.0;
    int mUpdatePeriod = kUpdatePeriod;
    int mUpdatesWithoutDraw = 0;
    bool mUpdatedSinceDraw = false;
    double mStepRemainder = 0.0;
    // The mouse position is sent again at the end of the next event pass.
    bool mResendMouse = false;
    // The per-user data folder (no trailing '/') and the settings file inside it;
    // empty until the folder is set up at start-up.
    String mDataFolder;
    String mSettingsFile;
    bool mMouseInWindow = false;

    static constexpr int kDefaultLoadTotal = 100;
    static constexpr int kInstanceNumberRange = 999999;
    // Milliseconds per update at speed 1.0: 100 updates a second.
    static constexpr int kUpdatePeriod = 10;
    // After a stall at most this many milliseconds are caught up.
    static constexpr double kMaxOwedTime = 1000.0;
    // Times the speed, the passes after which a frame is drawn even though updates are
    // still owed: 9 updates and then a frame on a machine too slow to keep up.
    static constexpr float kForcedFrameUpdates = 10.0f;
    // While the loader works, the loop sleeps twice its own work time, at most this long.
    static constexpr int kLoaderShareFactor = 2;
    static constexpr int kMaxLoaderShare = 250;
    // Pause of each pass that waits for the loader after a quit request.
    static constexpr unsigned int kQuitWait = 5;
    static constexpr unsigned int kFrameSampleInterval = 1000;

private:
    void LoadController();
    void ResetLoopTiming();
    void SampleFrameRate();
    void AccumulateOwedTime();
    // The update-or-draw decision of one pass; returns the milliseconds slept.
    unsigned int UpdateOrDraw(double period);
    unsigned int DrawOrSleep(double period);
    void RunUpdate();
    void ShareWithLoader(unsigned int passStart, unsigned int slept);
    void EnterResourceFolder();
    void StartVideo();
    void FreeCursors();

    // Services that other parts of the framework provide; each hook is filled in by
    // the code that provides the service.
    // Updates, draws and finally cleans up the top-level screens (the gadget manager).
    void UpdateGadgets() {}
    void DrawGadgets() {}
    void CleanUpGadgets() {}
    // Builds the six standard cursors (the cursor builder).
    void MakeStandardCursors() {}
    // The display: back to its defaults, opened, one frame begun, ended and shown
    // (the showing performs pending recoveries), and shut down with its settings saved.
    void ResetDisplay() {}
    void StartDisplay() {}
    void BeginFrame() {}
    void EndFrame() {}
    void ShowFrame() {}
    void StopDisplay() {}
    // No frame while inactive in full screen or waiting for a hard recovery.
    bool FrameSkipped() const { return false; }
    // A display recovery is pending: nothing may be drawn until it is done.
    bool RecoveryPending() const { return false; }

    std::unique_ptr<LoopClock> mClock;
    // The tick at which the next once-a-second frame sample is due.
    unsigned int mFPSTime = 0;
};

// The current application object, or null before the first and between one and the
// next after a restart.
extern App* gAppPtr;

// Waits the given milliseconds (clamped to what the platform delay accepts).
void Sleep(double ms);
