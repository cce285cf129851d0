// Display set-up: settings, the choice of window or full screen, the video mode, the
// page scale and projection, recovery after focus and mode changes, the frame bracket,
// the device list and the hand-over of texture names between threads.
#include "gfx/Graphics.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>

#include "core/Console.h"
#include "core/LoopClock.h"
#include "core/Math.h"
#include "core/RunState.h"
#include "gfx/CursorManager.h"
#include "gfx/GraphicDevice.h"
#include "gfx/TextureSplatter.h"
#include "io/Registry.h"

// Six light colours, each channel between 0.5 and 1, all with full alpha.
const Color gRainbow[kRainbowColors] = {
    Color(1.0f, 0.5f, 0.5f, 1.0f), Color(1.0f, 0.75f, 0.5f, 1.0f), Color(1.0f, 1.0f, 0.5f, 1.0f),
    Color(0.5f, 1.0f, 0.5f, 1.0f), Color(0.5f, 1.0f, 0.75f, 1.0f), Color(0.5f, 0.5f, 1.0f, 1.0f),
};

namespace {

constexpr int kFallbackWidth = 800;
constexpr int kFallbackHeight = 600;
constexpr int kVideoBits = 24;
// A window must leave this much of the desktop free.
constexpr int kDesktopMargin = 50;
// Windowed play needs a desktop at least this wide and this many bits deep; CanDoWindowed forces
// full screen otherwise.
constexpr int kMinWindowDesktopWidth = 800;
constexpr int kMinWindowDesktopDepth = 16;
constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 480;
// More step-downs than the known sizes can take: the walk always ends.
constexpr int kMaxStepDowns = 8;
// Reported until a display opens; Go then replaces it with kRefreshRate.
constexpr int kDefaultRefreshRate = 60;
constexpr int kRefreshRate = 100;
constexpr double kModeSettleMs = 1.0;
// glOrtho puts its clip planes at z = -near and z = -far, so eye-space depths from 0 to 100 stay
// visible.
constexpr double kOrthoNear = 0.0;
constexpr double kOrthoFar = -100.0;
// The software OpenGL renderer builds a frame's drawing commands in memory that it
// frees once the frame is drawn. By default the C library hands freed memory at the top
// of the heap back to the system at once, so the next frame faults it in again page by
// page, and every change of drawing state (another texture, another blend) costs about
// a tenth of a millisecond. Keeping this much free memory in the heap makes a change of
// state nearly free.
constexpr int kKeptFreeHeapBytes = 64 * 1024 * 1024;

const char* const kKeyWidth = "DX::ScreenWidth";
const char* const kKeyHeight = "DX::ScreenHeight";
const char* const kKeyDepth = "DX::ColorDepth";
const char* const kKeyFullscreen = "DX::Fullscreen";
const char* const kKeyCustomCursors = "DX::UseCustomCursors";
const char* const kKeySafeMode = "DX::SafeMode";
const char* const kKeyConfirmHardware = "DX::ConfirmHardware";

// The window sizes that step down to smaller ones when they do not fit.
struct StepDown
{
    int from;
    int width;
    int height;
};
// Each row maps a width to the next smaller size. StepDownWindow starts at the row for the current
// width and may walk on through later rows, e.g. 1280 tries 1024 by 768, then 800 by 600, then 640
// by 480.
constexpr StepDown kStepDowns[] = {{1280, 1024, 768}, {1024, 800, 600}, {800, 640, 480}};

// Null when there is no run state or its settings file name is empty; callers then neither open
// nor write a file.
const char* SettingsPath()
{
    const RunState* run = RunState::Current();
    if (!run || run->mSettingsFile.mLength == 0)
        return nullptr;
    return run->mSettingsFile;
}

// Fills only absent keys, so values stored in the file win over the defaults.
void AddIntIfAbsent(Registry& r, const char* key, int value)
{
    if (!r.GetEntry(key))
        r.SetInt(key, value);
}

void AddBoolIfAbsent(Registry& r, const char* key, bool value)
{
    if (!r.GetEntry(key))
        r.SetBool(key, value);
}

// It lives as long as the program: textures may be dropped under it while the display and
// the application shut down.
std::recursive_mutex& RenderMutex()
{
    // The function-local static is built on first use with thread-safe initialisation; being
    // recursive, a thread that already holds a RenderLock can take another without deadlocking.
    static std::recursive_mutex mutex;
    return mutex;
}

} // namespace

// Acquire and Release must pair on the same thread, as std::recursive_mutex requires.
void RenderLock::Acquire()
{
    RenderMutex().lock();
}

void RenderLock::Release()
{
    RenderMutex().unlock();
}

Graphics::Graphics()
{
    Construct();
}

Graphics::~Graphics()
{
    Destroy();
}

void Graphics::Construct()
{
    mDestroyed = false;
    mDisplayReady = false;
    mSettingsLoaded = false;
    mFullscreen = false;
    mWindowingRefused = false;
    mPageWidth = kPageWidth;
    mPageHeight = kPageHeight;
    // Uses whatever screen size is held now; Go and SetPageSize recompute the scale once real
    // sizes are known.
    mScaleX = float(mScreenWidth) / float(mPageWidth);
    mScaleY = float(mScreenHeight) / float(mPageHeight);
    // These defaults fill any keys the settings file lacks when GetDXSettings runs.
    DefaultSetup(kPageWidth, kPageHeight, false, kDefaultDepth);
    mRefreshRate = kDefaultRefreshRate;
    mSafeMode = false;
    mSafeModeRequest = false;
    mDisplayTransformed = false;
    mDisplayRotation = 0.0f;
    mDisplayScaleX = 1.0f;
    mDisplayScaleY = 1.0f;
    mRecoverPending = false;
    mModeChangeDepth = 0;
    mCustomCursors = false;
    mCustomCursorsHidden = false;
    mCursorManager.reset();
    // Room is reserved up front so early pushes do not reallocate.
    mColorStack.reserve(kStackRoom);
    mTranslateStack.reserve(kStackRoom);
    mClipStack.reserve(kStackRoom);
    mFilterStack.reserve(kStackRoom);
}

void Graphics::DefaultSetup(int w, int h, bool fullscreen, int depth)
{
    mDefaultWidth = w;
    mDefaultHeight = h;
    mDefaultFullscreen = fullscreen;
    mDefaultDepth = depth;
}

void Graphics::GetDXSettings()
{
    Registry settings;
    const char* path = SettingsPath();
    if (path)
        settings.Open(path);
    // Defaults go into the registry before reading, so each GetInt or GetBool below finds a value
    // for these keys.
    AddIntIfAbsent(settings, kKeyWidth, mDefaultWidth);
    AddIntIfAbsent(settings, kKeyHeight, mDefaultHeight);
    AddIntIfAbsent(settings, kKeyDepth, mDefaultDepth);
    AddBoolIfAbsent(settings, kKeyFullscreen, mDefaultFullscreen);
    AddBoolIfAbsent(settings, kKeyCustomCursors, false);

    mConfirmHardware = settings.GetBool(kKeyConfirmHardware);
    mScreenWidth = settings.GetInt(kKeyWidth);
    mScreenHeight = settings.GetInt(kKeyHeight);
    mColorDepth = settings.GetInt(kKeyDepth);
    mFullscreen = settings.GetBool(kKeyFullscreen);
    mSafeMode = settings.GetBool(kKeySafeMode);
    mCustomCursors = settings.GetBool(kKeyCustomCursors);
    // Any zero or negative size or depth gives an 800 by 600 full-screen display at the default
    // depth with safe mode off; only negative values are reported, so a stored width of 0 is
    // replaced silently.
    if (mScreenWidth <= 0 || mScreenHeight <= 0 || mColorDepth <= 0)
    {
        if (mScreenWidth < 0 || mScreenHeight < 0 || mColorDepth < 0)
            gOut.Out("Display settings %d by %d at depth %d are unusable: using %d by %d",
                     mScreenWidth, mScreenHeight, mColorDepth, kFallbackWidth, kFallbackHeight);
        mScreenWidth = kFallbackWidth;
        mScreenHeight = kFallbackHeight;
        mColorDepth = kDefaultDepth;
        mFullscreen = true;
        mSafeMode = false;
    }
    // A smaller window shows too little of the page to see or click anything in.
    else if (mScreenWidth < kSmallestWidth || mScreenHeight < kSmallestHeight)
    {
        // E.g. a stored 600 by 400 becomes 800 by 600, while depth and the full-screen choice stay
        // as stored.
        gOut.Out("A %d by %d display is smaller than the smallest mode, %d by %d: using %d by %d",
                 mScreenWidth, mScreenHeight, kSmallestWidth, kSmallestHeight, kFallbackWidth,
                 kFallbackHeight);
        mScreenWidth = kFallbackWidth;
        mScreenHeight = kFallbackHeight;
    }
    // Close pairs with the Open above and is skipped when no file was opened.
    if (path)
        settings.Close();
    // Gates SetDXSettings, so a shut-down before the settings were read cannot write construction
    // defaults over the file.
    mSettingsLoaded = true;
}

void Graphics::SetDXSettings()
{
    const char* path = SettingsPath();
    if (!mSettingsLoaded || !path)
        return;
    Registry settings;
    settings.Open(path);
    // ConfirmHardware is read by GetDXSettings but is not written back here.
    settings.SetInt(kKeyWidth, mScreenWidth);
    settings.SetInt(kKeyHeight, mScreenHeight);
    settings.SetInt(kKeyDepth, mColorDepth);
    settings.SetBool(kKeyFullscreen, mFullscreen);
    settings.SetBool(kKeyCustomCursors, mCustomCursors);
    settings.SetBool(kKeySafeMode, mSafeMode);
    settings.Close();
}

bool Graphics::Initialize()
{
    mallopt(M_TRIM_THRESHOLD, kKeptFreeHeapBytes);
    GetDXSettings();
    // The video subsystem is started only once; if it cannot start, the process ends.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) < 0)
    {
        gOut.Out("Couldn't initialize SDL: %s", SDL_GetError());
        std::exit(EXIT_FAILURE);
    }
    // The result is unused: the call fills the cached full-screen mode list before any window size
    // is checked.
    IsResolutionOK(kSmallestWidth, kSmallestHeight);
    mDesktopWidth = kDesktopSide;
    mDesktopHeight = kDesktopSide;
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    // With no video information the depth is 0, which makes CanDoWindowed refuse a window.
    mDesktopDepth = info && info->vfmt ? info->vfmt->BitsPerPixel : 0;
    CanDoWindowed();
    // TrySetVideoMode raises the generation only when a mode opens, and OpenVideoMode ends the
    // process when none does, so an unchanged generation means Go returned early for a missing or
    // quitting run state.
    int generation = mContextGeneration;
    // While Go runs, the raised depth makes ChangeDisplayMode, ChangeMode and Activate(true)
    // ignore requests.
    ++mModeChangeDepth;
    Go();
    --mModeChangeDepth;
    if (mContextGeneration == generation)
    {
        gOut.Out("No display was opened: the application is quitting");
        mDisplayReady = false;
        return false;
    }
    mCursorManager = std::make_unique<Sys::CursorManager>();
    // Shut-down emptied the device list, so no device holds a name of an older context.
    mRecoveredGeneration = mContextGeneration;
    mDisplayReady = true;
    return true;
}

bool Graphics::CanDoWindowed()
{
    // Each call starts fresh, so a desktop that now qualifies clears an earlier refusal;
    // mFullscreen, though, stays as a refusal left it.
    mWindowingRefused = false;
    if (mDesktopDepth >= kMinWindowDesktopDepth && mDesktopWidth >= kMinWindowDesktopWidth)
        return true;
    mFullscreen = true;
    mWindowingRefused = true;
    if (mDesktopWidth < kMinWindowDesktopWidth)
        mErrorText = "Your desktop resolution must be set higher than 640x480";
    // When both limits fail, this second message replaces the first.
    if (mDesktopDepth < kMinWindowDesktopDepth)
        mErrorText = "Your desktop color depth must be set to 16 bit or 32 bit color";
    return false;
}

void Graphics::SafeWindowResolution()
{
    CanDoWindowed();
    if (mFullscreen)
        return;
    // A window fits when it leaves kDesktopMargin pixels free on each axis; full screen always
    // counts as settled.
    auto settled = [this]() {
        return mFullscreen ||
            (mScreenWidth <= mDesktopWidth - kDesktopMargin &&
             mScreenHeight <= mDesktopHeight - kDesktopMargin);
    };
    // E.g. a 1280 by 1024 window on a 1024-wide desktop fits only at 974 wide or less: one step
    // gives 1024 by 768 if that is a listed mode, still too wide, and the next gives 800 by 600,
    // which fits.
    for (int step = 0; step < kMaxStepDowns && !settled(); ++step)
    {
        if (!StepDownWindow())
            break;
    }
    // An unlisted width such as 1100 makes StepDownWindow return false at once, and the fallback
    // below is applied without another fit check.
    if (settled())
        return;
    gOut.Out("A %d by %d window does not fit the desktop: using %d by %d", mScreenWidth,
             mScreenHeight, kFallbackWidth, kFallbackHeight);
    mScreenWidth = kFallbackWidth;
    mScreenHeight = kFallbackHeight;
}

// One step down from a known width to the next listed size; false for other widths.
bool Graphics::StepDownWindow()
{
    // Nothing is smaller than 640 by 480, so that width takes full screen instead.
    if (mScreenWidth == kSmallestWidth)
    {
        mScreenHeight = kSmallestHeight;
        mFullscreen = true;
        return true;
    }
    const StepDown* first =
        std::find_if(std::begin(kStepDowns), std::end(kStepDowns),
                     [this](const StepDown& s) { return s.from == mScreenWidth; });
    if (first == std::end(kStepDowns))
        return false;
    // Sizes are checked against the full-screen mode list; when no later row is listed, the last
    // row's 640 by 480 is kept and full screen is chosen.
    for (const StepDown* s = first; s != std::end(kStepDowns); ++s)
    {
        mScreenWidth = s->width;
        mScreenHeight = s->height;
        if (IsResolutionOK(s->width, s->height))
            return true;
    }
    mFullscreen = true;
    return true;
}

bool Graphics::IsResolutionOK(int w, int h)
{
    // The list is queried once and cached; an empty result leaves every check false and is queried
    // again on the next call.
    if (mModes.empty())
    {
        SDL_Rect** modes = SDL_ListModes(nullptr, SDL_FULLSCREEN | SDL_HWSURFACE);
        // Null means no modes, -1 means any size: both leave the list empty.
        if (modes && modes != reinterpret_cast<SDL_Rect**>(-1))
        {
            for (int i = 0; modes[i]; ++i)
                mModes.emplace_back(float(modes[i]->w), float(modes[i]->h));
        }
    }
    Point wanted{float(w), float(h)};
    return std::find(mModes.begin(), mModes.end(), wanted) != mModes.end();
}

void Graphics::Go()
{
    // Without a run state, or once it asks to quit, no display is opened or changed.
    const RunState* run = RunState::Current();
    if (!run || run->mQuit)
        return;
    // The old display takes its textures with it: each takes its picture back first.
    if (mContextOpen && CanTalkToGL())
    {
        // PreRecover talks to GL, so it runs only on the thread that opened the current context
        // and only while that context is open.
        RenderLock lock;
        PreRecover();
    }
    // Cleared while the display is re-created; set again once the new mode and its state are in
    // place.
    mDisplayReady = false;
    Sleep(kModeSettleMs);
    mScreen = nullptr;
    SafeWindowResolution();
    if (mWindowingRefused)
        mFullscreen = true;
    OpenVideoMode();
    SDL_WM_SetCaption(Sprintf("%s %s", run->mAppName, run->mAppVersion), run->mAppName);

    // Textures are limited to GL's maximum size on both sides; an aspect limit of 1 makes
    // GetBestTextureSize return square sizes.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    mMaxTextureWidth = float(maxSize);
    mMaxTextureHeight = float(maxSize);
    mMaxTextureAspect = 1.0f;

    // The surface SDL opened may differ from the size asked for, and its size is the one kept.
    mScreenWidth = mScreen->w;
    mScreenHeight = mScreen->h;
    mDestroyed = false;
    glViewport(0, 0, mScreenWidth, mScreenHeight);
    // The projection is rebuilt from the page size at the next Refresh2DMatrixConfiguration, which
    // Defaults calls just below.
    mProjectionDirty = true;
    mScaleX = float(mScreenWidth) / float(mPageWidth);
    mScaleY = float(mScreenHeight) / float(mPageHeight);
    Defaults();
    mRefreshRate = kRefreshRate;
    mDisplayReady = true;
}

// Sets the video mode, falling back to an 800 by 600 window; with no display at all
// the game cannot run, so it says why and ends.
void Graphics::OpenVideoMode()
{
    // A size below 1, or larger than the desktop, is replaced before any mode is tried.
    if (mScreenWidth < 1 || mScreenHeight < 1 || mScreenWidth > mDesktopWidth ||
        mScreenHeight > mDesktopHeight)
    {
        gOut.Out("A %d by %d display is impossible: using %d by %d", mScreenWidth, mScreenHeight,
                 kFallbackWidth, kFallbackHeight);
        mScreenWidth = kFallbackWidth;
        mScreenHeight = kFallbackHeight;
    }
    if (TrySetVideoMode(mScreenWidth, mScreenHeight, mFullscreen))
        return;
    gOut.Out("Could not open a %d by %d %s display (%s): trying a %d by %d window", mScreenWidth,
             mScreenHeight, mFullscreen ? "full-screen" : "windowed", SDL_GetError(),
             kFallbackWidth, kFallbackHeight);
    // The last try is an 800 by 600 window; success records that the display is no longer full
    // screen.
    if (TrySetVideoMode(kFallbackWidth, kFallbackHeight, false))
    {
        mFullscreen = false;
        return;
    }
    gOut.Out("Could not open any display: %s", SDL_GetError());
    std::exit(EXIT_FAILURE);
}

bool Graphics::TrySetVideoMode(int w, int h, bool fullscreen)
{
    Uint32 flags = SDL_OPENGL | SDL_HWSURFACE;
    // SDL_ANYFORMAT lets a full-screen mode open at a depth other than kVideoBits.
    if (fullscreen)
        flags |= SDL_FULLSCREEN | SDL_ANYFORMAT;
    // Cleared first so a failed attempt never leaves a context marked open.
    mContextOpen = false;
    // Presenting faster than the display refreshes shows nothing more and costs a core.
    SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, 1);
    // Nothing is drawn with a depth or stencil test, and a software renderer that has such a
    // buffer takes its slow path for every pixel: a textured picture costs about twice as
    // much with one as without.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Surface* screen = SDL_SetVideoMode(w, h, kVideoBits, flags);
    if (!screen)
        return false;
    int swapInterval = 0;
    // True only when the driver reports a swap interval above zero after the mode opened.
    mVSync = SDL_GL_GetAttribute(SDL_GL_SWAP_CONTROL, &swapInterval) == 0 && swapInterval > 0;
    mScreen = screen;
    // Each opened context gets a new generation; Recover and the texture-name deletion compare
    // against it to tell contexts apart.
    ++mContextGeneration;
    mContextOpen = true;
    // The opening thread is the only one CanTalkToGL accepts afterwards.
    mRenderThread = std::this_thread::get_id();
    return true;
}

void Graphics::Destroy()
{
    // Runs once per opened display, since Go clears mDestroyed again.
    if (mDestroyed)
        return;
    mDestroyed = true;
    mDisplayReady = false;
    mColorStack.clear();
    mFilterStack.clear();
    {
        // Devices release under RenderLock and the device lock, then the list is emptied, so a
        // later destructor's LeaveDeviceList finds nothing to remove.
        RenderLock lock;
        mCursorManager.reset();
        std::lock_guard<std::recursive_mutex> devices(mDeviceLock);
        CallListedDevices(&GraphicDevice::Release);
        mDevices.clear();
    }
    mScreen = nullptr;
    mContextOpen = false;
    // Settings are written after the display is gone; SetDXSettings does nothing unless they were
    // loaded and a path exists.
    SetDXSettings();
    // Cleared so the next IsResolutionOK queries SDL again.
    mModes.clear();
}

void Graphics::ChangeDisplayMode(bool fullscreen)
{
    ChangeDisplayMode(mScreenWidth, mScreenHeight, mColorDepth, fullscreen);
}

void Graphics::ChangeDisplayMode(int w, int h, bool fullscreen)
{
    ChangeDisplayMode(w, h, mColorDepth, fullscreen);
}

void Graphics::ChangeDisplayMode(int w, int h, int depth, bool fullscreen)
{
    if (mModeChangeDepth != 0)
        return;
    // Before a display is ready the wish is taken as given; after that, a desktop unfit for a
    // window forces full screen, and CanDoWindowed also sets mFullscreen then.
    bool wanted = (!mDisplayReady || CanDoWindowed()) ? fullscreen : true;
    ChangeMode(w, h, depth, wanted);
}

// Keeps the current depth and full-screen choice without asking CanDoWindowed.
void Graphics::ChangeDisplayMode(int w, int h)
{
    ChangeMode(w, h, mColorDepth, mFullscreen);
}

void Graphics::ChangeMode(int w, int h, int depth, bool fullscreen)
{
    if (mModeChangeDepth != 0)
        return;
    // Nothing happens when all four values already match.
    if (w == mScreenWidth && h == mScreenHeight && depth == mColorDepth &&
        fullscreen == mFullscreen)
        return;
    mScreenWidth = w;
    mScreenHeight = h;
    mColorDepth = depth;
    mFullscreen = fullscreen;
    // Without an open display there is nothing to re-create: the mode waits for the next one.
    if (!mDisplayReady)
        return;
    // The raised depth makes any mode change or activation requested during Go and Recover return
    // at once.
    ++mModeChangeDepth;
    Go();
    Recover();
    --mModeChangeDepth;
}

void Graphics::SetPageSize(int w, int h)
{
    mPageWidth = w;
    mPageHeight = h;
    // E.g. a 1024-wide screen over an 800-wide page gives mScaleX 1.28.
    mScaleX = float(mScreenWidth) / float(w);
    mScaleY = float(mScreenHeight) / float(h);
}

void Graphics::SwitchToSafeMode(bool on, int w, int h)
{
    // Only records the request and its size; this method changes no mode.
    mSafeModeRequest = true;
    mSafeModeRequestOn = on;
    mSafeModeRequestWidth = float(w);
    mSafeModeRequestHeight = float(h);
}

void Graphics::Go2D()
{
    // mRenderMode 1 marks the 2D state as set; Defaults and BeginRender put it back to 0, so the
    // next call sets it again.
    if (mRenderMode == 1)
        return;
    mRenderMode = 1;
    CullNone();
    ZEnable(false);
    Refresh2DMatrixConfiguration();
}

void Graphics::CullNone()
{
    // Cached modes spare repeated GL calls; the 0 that Defaults stores matches no real mode, so
    // the next call always reaches GL.
    if (mCullMode == 1)
        return;
    mCullMode = 1;
    glDisable(GL_CULL_FACE);
}

void Graphics::ZEnable(bool on)
{
    // 1 means on and 2 means off.
    int mode = on ? 1 : 2;
    if (mDepthTestMode == mode)
        return;
    mDepthTestMode = mode;
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

void Graphics::Refresh2DMatrixConfiguration()
{
    if (mProjectionDirty)
    {
        mProjectionDirty = false;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Maps page units onto the viewport with the origin at the top left and y growing
        // downward.
        glOrtho(0.0, mPageWidth, mPageHeight, 0.0, kOrthoNear, kOrthoFar);
    }
    mViewMatrix.Reset();
    if (mDisplayTransformed)
    {
        // Integer halving: an 801-wide page turns about x 400. The display is scaled and rotated
        // about this page centre.
        float cx = float(mPageWidth / 2);
        float cy = float(mPageHeight / 2);
        mViewMatrix.Translate(-cx, -cy, 0.0f);
        if (mDisplayRotation != 0.0f)
            mViewMatrix.RotateZ(mDisplayRotation);
        if (mDisplayScaleX != 1.0f || mDisplayScaleY != 1.0f)
            mViewMatrix.Scale(mDisplayScaleX, mDisplayScaleY, 1.0f);
        mViewMatrix.Translate(cx, cy, 0.0f);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(mViewMatrix.mMatrix);
}

void Graphics::ScaleEntireDisplay(float sx, float sy)
{
    mDisplayScaleX = sx;
    mDisplayScaleY = sy;
    // The transform stays flagged while the rotation or either scale differs from identity.
    mDisplayTransformed = mDisplayRotation != 0.0f || sx != 1.0f || sy != 1.0f;
    Clip();
    Refresh2DMatrixConfiguration();
}

void Graphics::RotateEntireDisplay(float degrees)
{
    // The matrix is not rebuilt here; the rotation shows at the next Refresh2DMatrixConfiguration,
    // e.g. the first Go2D after BeginRender.
    mDisplayRotation = degrees;
    mDisplayTransformed = degrees != 0.0f || mDisplayScaleX != 1.0f || mDisplayScaleY != 1.0f;
}

void Graphics::SetViewMatrix(const Matrix& m)
{
    // Loaded straight into GL; the next Refresh2DMatrixConfiguration replaces it with the display
    // transform.
    mViewMatrix = m;
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(mViewMatrix.mMatrix);
}

void Graphics::Activate(bool active)
{
    // Regaining focus is ignored while a mode change is under way; otherwise, and on losing focus,
    // this only flags a recovery for the next BeginRender or Show.
    if (active && mModeChangeDepth != 0)
        return;
    mRecoverPending = true;
}

void Graphics::Recover()
{
    const RunState* run = RunState::Current();
    if (!mDisplayReady || !run || run->mQuit)
        return;
    // An inactive full-screen display waits: mRecoverPending stays set, so BeginRender and Show
    // keep skipping until the application is active.
    if (!run->mActive && mFullscreen)
        return;
    // Textures survive a focus change; only a new context loses them. The software
    // cursor's frames are textures like any other and come back with them.
    if (mRecoveredGeneration != mContextGeneration)
    {
        RenderLock lock;
        CallListedDevices(&GraphicDevice::Recover);
        mRecoveredGeneration = mContextGeneration;
    }
    Defaults();
    mRecoverPending = false;
}

void Graphics::PreRecover()
{
    // Go calls this under RenderLock while the old context is still open.
    std::lock_guard<std::recursive_mutex> devices(mDeviceLock);
    for (GraphicDevice* d : mDevices)
        d->PreRecover();
}

void Graphics::Defaults()
{
    SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Zeroed caches match no real mode, so every state is sent to GL afresh.
    mRenderMode = 0;
    mCullMode = 0;
    mDepthTestMode = 0;
    mBlendMode = 0;
    mBlendEnabled = 0;
    mBlendFunction = 0;
    mFilterMode = 0;
    mWorldMatrix.Reset();
    // The world matrix restarts at the current translation.
    mWorldMatrix.Translate(mTranslate.mX, mTranslate.mY, 0.0f);
    SetViewMatrix();
    Refresh2DMatrixConfiguration();
}

void Graphics::BeginRender()
{
    // Names queued by other threads are deleted here when this runs on the render thread; names
    // from an earlier context are dropped.
    DeleteQueuedTextureNames();
    if (mRecoverPending)
        Recover();
    // A frame is skipped while recovery waits or no context is open.
    if (mRecoverPending || !mContextOpen)
        return;
    mRenderMode = 0;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The filter cache now matches the linear filtering just set.
    mFilterMode = kFilterLinear;
    Clip();
}

void Graphics::EndRender(std::optional<Point> mouse)
{
    // The cursor is drawn last, over the frame, and only when a mouse position is given.
    if (DrawsCursor() && mouse)
        mCursorManager->Draw(*mouse);
}

bool Graphics::DrawsCursor() const
{
    return mCustomCursors && !mCustomCursorsHidden && mCursorManager;
}

void Graphics::UseCustomCursors(bool on)
{
    mCustomCursors = on;
    if (RunState* run = RunState::Current())
        run->FreshenCursor();
}

void Graphics::SetCursor(int frame)
{
    if (mCursorManager)
        mCursorManager->mFrame = frame;
}

void Graphics::LoadCustomCursors(String name)
{
    if (mCursorManager)
        mCursorManager->Load(name);
}

void Graphics::Show(bool)
{
    if (mRecoverPending)
        Recover();
    if (mRecoverPending || !mScreen)
        return;
    // glFinish completes the frame's drawing before the swap, while RenderLock holds off other
    // threads that take it.
    RenderLock lock;
    glFinish();
    SDL_GL_SwapBuffers();
}

Texture* Graphics::CreateSplatTexture(int w, int h, Rect* uv)
{
    // Null while no splatter is active.
    return mActiveSplatter ? mActiveSplatter->Splat(w, h, uv) : nullptr;
}

Point Graphics::GetBestTextureSize(int w, int h) const
{
    // E.g. sides rounded to 128 by 32 with an aspect limit of 1 double the short side to 128,
    // giving 128 by 128.
    float pw = float(gMath.NearestPowerOfTwo(w));
    float ph = float(gMath.NearestPowerOfTwo(h));
    if (pw > ph)
    {
        while (pw > mMaxTextureAspect * ph)
            ph *= 2.0f;
    }
    else if (ph > pw)
    {
        while (ph > mMaxTextureAspect * pw)
            pw *= 2.0f;
    }
    return Point(pw, ph);
}

void Graphics::AddDevice(GraphicDevice* d)
{
    std::lock_guard<std::recursive_mutex> devices(mDeviceLock);
    // A device already listed is not added twice.
    if (std::find(mDevices.begin(), mDevices.end(), d) == mDevices.end())
        mDevices.push_back(d);
}

void Graphics::RemoveDevice(GraphicDevice* d)
{
    std::lock_guard<std::recursive_mutex> devices(mDeviceLock);
    // Removes every entry for d; a device that is not listed changes nothing.
    mDevices.erase(std::remove(mDevices.begin(), mDevices.end(), d), mDevices.end());
}

size_t Graphics::DeviceCount()
{
    std::lock_guard<std::recursive_mutex> devices(mDeviceLock);
    return mDevices.size();
}

bool Graphics::HasDevice(const GraphicDevice* d)
{
    std::lock_guard<std::recursive_mutex> devices(mDeviceLock);
    return std::find(mDevices.begin(), mDevices.end(), d) != mDevices.end();
}

void Graphics::CallListedDevices(void (GraphicDevice::*call)())
{
    std::lock_guard<std::recursive_mutex> devices(mDeviceLock);
    // The loop runs over a copy while the recursive lock is held, so a call that adds or removes
    // devices on this thread does not disturb the iteration.
    std::vector<GraphicDevice*> listed = mDevices;
    for (GraphicDevice* d : listed)
    {
        // A call on one device may destroy another.
        if (HasDevice(d))
            (d->*call)();
    }
}

bool Graphics::CanTalkToGL() const
{
    // GL calls are allowed only on the thread that opened the context, and only while that context
    // is open.
    return mContextOpen && std::this_thread::get_id() == mRenderThread;
}

void Graphics::DeleteTextureName(unsigned int name, int generation)
{
    // A name is dropped when ContextLive rejects its generation, and no GL call is made.
    if (!ContextLive(generation))
        return;
    if (CanTalkToGL())
    {
        GLuint dead = name;
        glDeleteTextures(1, &dead);
        return;
    }
    // Other threads queue the name with its generation for the render thread.
    std::lock_guard<std::mutex> queue(mDeadNamesLock);
    mDeadNames.emplace_back(name, generation);
}

void Graphics::DeleteQueuedTextureNames()
{
    std::vector<std::pair<unsigned int, int>> dead;
    {
        std::lock_guard<std::mutex> queue(mDeadNamesLock);
        // The queue is swapped out under its lock and handled after releasing it, since
        // DeleteTextureName takes the same non-recursive lock when it has to queue a name again.
        dead.swap(mDeadNames);
    }
    for (const auto& [name, generation] : dead)
        DeleteTextureName(name, generation);
}
