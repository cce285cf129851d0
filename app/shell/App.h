// App: the framework's application object. Exactly one exists at a time, reachable
// through gAppPtr; it owns the loader thread, the fixed-step main loop, the window and its
// input routing, and holds the display's render lock over each frame. The part the lower
// layers read (update count, free objects, loading and quit flags, load progress, folder
// names, name, version and focus) is its RunState base.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "core/LoopClock.h"
#include "core/Object.h"
#include "core/RunState.h"
#include "core/String.h"
#include "platform/UrlOpener.h"
#include "shell/EventPump.h"
#include "ui/GadgetManager.h"

struct SDL_Cursor;
class Gadget;

class App : public RunState
{
public:
    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App() override;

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
    // True when Draw and DrawOverlay show only what changes with input, so that frames
    // are skipped while every drawn gadget is still too (see Gadget::IsStill). An
    // application that draws anything that moves by itself keeps the default.
    virtual bool IsStill() const { return false; }
    // Start-up on the main thread before the main loop: enters the resource folder,
    // sets up the per-user folder, starts SDL, the display and audio. Exits the
    // process when the resource folder or SDL is unavailable.
    virtual void Initialize(void* unused = nullptr);
    virtual void SetAppName(String name);
    virtual void SetAppWindowTitle(String title);
    virtual void SetAppVersion(String version);
    // Requests the end of the main loop; the request cannot be withdrawn.
    virtual bool Quit();
    // Quits when the input waiting to be read asks to (the window closed, Ctrl+Q).
    bool QuitAsked() override;
    // Chooses the cursor shown (the wait cursor while a wait is running) and shows it,
    // as the system cursor or, with custom cursors on, as the drawn one.
    virtual void SetCursor(SDL_Cursor* cursor);
    void FreshenCursor() override;
    // Focus change: timing, audio, key snapshots; losing the focus lets go of the mouse.
    virtual void Activate(bool active);
    // Mouse and key input in window pixels, delivered to the gadget under the mouse, the
    // gadget that holds the press, or the gadget with the keyboard focus.
    virtual void MouseMove(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseDown(int x, int y, int button);
    virtual void MouseDoubleClick(int x, int y, int button);
    virtual void MouseUp(int x, int y, int button);
    virtual void MouseWheel(int delta);
    // Ends any press with a synthetic release that notifies nobody.
    virtual void MouseFunctionRelease();
    virtual void KeyDown(int key);
    virtual void KeyUp(int key);
    virtual void Char(int c);
    // Runs once on the loader thread; it should return early once mQuit is set. True when
    // everything loaded, false when it stopped early or failed.
    virtual bool Load() { return true; }
    // Runs on the main thread in the first update after Load returned true.
    virtual void OnLoadComplete() {}
    // Requests a restart: the start-up loop builds a new application object.
    virtual void Reboot();
    // Delivers pending platform events.
    virtual void ProcessThreadsafeMessages();
    // Watches for the framework's cheat keys; the event routing fills this in.
    virtual void UpdateCheats() {}
    // Fills mDataFolder and mSettingsFile and makes the folder.
    virtual void InitializeWorkingDirInformation();

    bool IsMouseButtonDown() const { return mMouseButtonsDown > 0; }
    void SetOverGadget(Gadget* g) { mOverGadget = g; }
    void ClearOverGadget(Gadget* g);
    // Sends the mouse position again, so hover state and cursor follow a changed tree.
    void CursorCleanup();
    // Queues a platform release of button at window position (x, y).
    void PostMouseUp(int x, int y, int button);
    // Nests: the wait cursor shows until every wait has ended.
    void Wait(bool on);
    // Minimises the window.
    void Iconify();
    // Shows or hides the system cursor (it is hidden while the drawn cursor is on or the
    // blank cursor is chosen). Neither nests: one show undoes any number of hides.
    void ShowSystemCursor();
    void HideSystemCursor();
    // A window position in page coordinates: divided by the display's scale.
    Point PagePosition(int x, int y) const;
    // Replaces where input comes from (tests feed keys and mouse events through it).
    void SetEventSource(std::unique_ptr<EventSource> source);
    // Lets go of the mouse and shows the address in the user's browser; false when the
    // opener could not be started.
    virtual bool OpenURL(String url);
    // Replaces what opens addresses (tests start no browser).
    void SetUrlOpener(std::unique_ptr<UrlOpener> opener);
    EventSource& Events() { return mEventPump.Source(); }

    // Runs the loader thread and the main loop until quit was requested and the
    // loader has finished; then closes the window at once and lets the music fade out
    // behind it for at most Audio::kQuitFadeSeconds. False when the loader had not
    // finished kLoaderQuitGrace after the quit (a load is stuck): it was left running
    // and still uses this object, so the caller must not destroy it and should end the
    // process at once.
    bool Go();
    // Shuts the display down: the cursors, the display's devices and the window go, and
    // a full-screen mode is undone. Nothing is drawn afterwards.
    void CloseWindow();
    // One pass of the main loop; modal loops call it too. A pass updates when an update
    // is owed; otherwise it draws a frame when an update since the last one may have
    // changed the page and the display's refresh allows another present; otherwise it
    // sleeps until the next of the two is due.
    void Throttle();
    // Draws one frame.
    void ThrottleDraw();
    // true takes the display's render lock (RenderLock), false lets it go.
    void ThreadSafety(bool lock);
    // Takes effect at the start of the next loop pass; 1.0 is normal speed.
    void SetAppSpeed(float factor);
    // Forgets owed time, so a long piece of work is not made up by extra updates.
    void RecoverTime() override;
    // The page has changed in a way the still gadgets cannot tell: the next frame is drawn.
    // Input, a new cursor and the joystick's controls call it; nothing is drawn once
    // quitting.
    void ForcePaint();
    // Replaces the loop's clock (tests drive it by hand).
    void SetClock(std::unique_ptr<LoopClock> clock);
    // Milliseconds of the steady clock the main loop runs on.
    static unsigned int Tick();

    // Read by the loader thread or written by it, without a lock, hence atomic.
    std::atomic<bool> mLoaderActive{false};
    bool mShowFPS = false;
    int mFrameCount = 0;
    String mFPSText;
    std::atomic<int> mLoadFrameSum{0};
    int mLoadFrameSamples = 0;
    String mAppWindowTitle;
    String mMakerName = "Moltarken";
    SDL_Cursor* mCurrentCursor = nullptr;
    SDL_Cursor* mArrowCursor = nullptr;
    SDL_Cursor* mWaitCursor = nullptr;
    SDL_Cursor* mFingerCursor = nullptr;
    SDL_Cursor* mIBeamCursor = nullptr;
    SDL_Cursor* mHandCursor = nullptr;
    SDL_Cursor* mBlankCursor = nullptr;
    // Load returned true: everything the application loads is there.
    std::atomic<bool> mLoaded{false};
    // The loader's one hand-over to the main thread: set when Load has loaded everything,
    // taken by the next update.
    std::atomic<bool> mLoadCompletePending{false};
    std::atomic<int> mLoadTotal{kDefaultLoadTotal};
    bool mReboot = false;
    float mSpeed = 1.0f;
    float mRequestedSpeed = 1.0f;
    bool mCheckCheats = true;
    bool mCheatsEnabled = false;
    // Something the page shows may have changed since the last frame.
    bool mPageChanged = true;
    // The last update found the page still and as it was.
    bool mPageStill = false;
    // Frames shown a second at most (0: no limit); where the driver syncs the swap to the
    // display, the swap itself keeps to the refresh and this only keeps a margin.
    float mPresentRate = kPresentRate;
    // Clock time at which the last frame began; none before the first.
    unsigned int mLastPresent = 0;
    bool mPresented = false;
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
    bool mMouseInWindow = false;
    int mWaitCount = 0;
    // The screens and dialogs.
    GadgetManager mGadgets;
    // The last mouse position in page coordinates.
    Point mMousePos;
    // Presses not yet released.
    int mMouseButtonsDown = 0;
    // The gadget that took the last left press: it gets the drags and the left release.
    Gadget* mDragGadget = nullptr;
    bool mManualDrag = false;
    Gadget* mOverGadget = nullptr;
    Gadget* mMouseWheelFocus = nullptr;
    Gadget* mKeyboardFocus = nullptr;
    // A synthetic release is being delivered: widgets notify nobody meanwhile.
    bool mReleasingMouse = false;

    static constexpr int kDefaultLoadTotal = 100;
    // A window position no gadget covers: the mouse moved or released there leaves every
    // gadget.
    static constexpr int kFarAway = -9999;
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
    // A display refreshes about this often; presents never come faster.
    static constexpr float kPresentRate = 60.0f;
    // With the swap synced to the display, frames may begin this much early, so that a
    // frame begun just after a refresh does not wait a whole further one.
    static constexpr double kVSyncSlackMs = 3.0;
    // While the page stands still the loop wakes for this many updates at once: waking is
    // the idle loop's main cost, and nothing on the page waits for the updates.
    static constexpr int kStillUpdatesPerWake = 3;
    // Milliseconds the loop waits for the loader after a quit; a load still running then
    // is stuck, and the player who asked to quit must not wait for it.
    static constexpr unsigned int kLoaderQuitGrace = 500;
    static constexpr unsigned int kFrameSampleInterval = 1000;

private:
    void LoadController();
    // Runs the loop's quitting passes until the loader has finished; false when it has
    // not finished within kLoaderQuitGrace.
    bool WaitForLoader();
    void ResetLoopTiming();
    void SampleFrameRate();
    void AccumulateOwedTime();
    // The update-or-draw decision of one pass; returns the milliseconds slept.
    unsigned int UpdateOrDraw(double period);
    unsigned int DrawOrSleep(double period);
    // Milliseconds before the display's refresh allows the next present (0 or less: now).
    int MillisecondsUntilPresent() const;
    void RunUpdate();
    // After an update: marks the page changed unless the application and every drawn
    // gadget are still and the drawn gadgets are the same as after the last update.
    void NotePageChanges();
    void ShareWithLoader(unsigned int passStart, unsigned int slept);
    void EnterResourceFolder();
    void StartVideo();
    void FreeCursors();

    // Services that other parts of the framework provide; each hook is filled in by
    // the code that provides the service.
    // Takes this update\'s key snapshot from the event source.
    void PollKeyboard();
    // Updates, draws and finally cleans up the top-level screens (the gadget manager).
    void UpdateGadgets() { mGadgets.Update(); }
    void DrawGadgets() { mGadgets.Draw(); }
    void CleanUpGadgets() { mGadgets.Cleanup(); }
    // Builds the six standard cursors (the cursor builder).
    void MakeStandardCursors();
    // The display: back to its defaults, opened, one frame begun, ended and shown
    // (the showing performs pending recoveries), and shut down with its settings saved.
    void ResetDisplay();
    void StartDisplay();
    // Also resets the translation, so every frame starts at the page origin.
    void BeginFrame();
    // Draws the software cursor when it is on.
    void EndFrame();
    // Where the mouse is on the page, while it is over the window.
    std::optional<Point> MouseOnPage();
    void ShowFrame();
    void StopDisplay();
    // Draws one frame's picture under the render lock; showing it is the caller's choice.
    void DrawLocked();
    // No frame while inactive in full screen or waiting for a hard recovery.
    bool FrameSkipped() const;
    // A display recovery is pending: nothing may be drawn until it is done.
    bool RecoveryPending() const;

    void DeliverMouseUp(int x, int y, int button);
    // The index of a cursor among the five shown ones, or -1.
    int CursorIndex(SDL_Cursor* cursor) const;

    std::unique_ptr<LoopClock> mClock;
    EventPump mEventPump;
    std::unique_ptr<UrlOpener> mUrlOpener = std::make_unique<UrlOpener>();
    // What the gadgets showed after the last update, to tell whether the tree changed.
    std::vector<GadgetMark> mPageMarks;
    // The tick at which the next once-a-second frame sample is due.
    unsigned int mFPSTime = 0;
};

// The current application object, or null before the first and between one and the
// next after a restart.
extern App* gAppPtr;
