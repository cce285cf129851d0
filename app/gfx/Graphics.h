// Graphics: the one display object (gG). It opens the window or full screen through
// SDL with an OpenGL context, keeps the "DX::" settings, maps the 800 by 600 page onto
// the real screen, keeps the devices that must be restored after a display change, and
// holds the drawing state (colour, tint, translation, clip, blending, filters) with the
// primitives that use it. Only the main thread draws.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Matrix.h"
#include "core/String.h"
#include "gfx/Vertex2D.h"

class CP_Texture;
class DrawCensus;
class GraphicDevice;
class RectComplex;
class Region;
class Shader;
class Texture;
class TextureSplatter;
class VertexBuffer2D;
struct SDL_Surface;
namespace Sys {
class CursorManager;
}

// The render lock, held for a scope: it keeps the loader thread's work on textures and
// devices out of a frame being drawn or a display being restored. It is recursive: a
// texture first used inside a frame takes it again while the frame holds it.
class RenderLock
{
public:
    RenderLock() { Acquire(); }
    ~RenderLock() { Release(); }
    RenderLock(const RenderLock&) = delete;
    RenderLock& operator=(const RenderLock&) = delete;

    // A hold that does not follow a scope: the main loop's frame.
    static void Acquire();
    static void Release();
};

class Graphics
{
public:
    static constexpr int kPageWidth = 800;
    static constexpr int kPageHeight = 600;
    static constexpr int kDefaultDepth = 16;
    static constexpr int kDesktopSide = 5000;
    static constexpr int kStackRoom = 50;
    static constexpr float kClipEverything = -9999.0f;
    static constexpr float kClipEverythingSize = 19998.0f;

    // Blend modes (0: not yet set, drawn as alpha blending).
    static constexpr int kBlendAdditive = 1;
    static constexpr int kBlendAlpha = 2;
    // Filter cache: 0 not yet set.
    static constexpr int kFilterLinear = 1;
    static constexpr int kFilterNearest = 2;
    // An OpenGL capability as cached (0: not yet known).
    static constexpr int kGLOn = 1;
    static constexpr int kGLOff = 2;
    // Wrap modes of the texture-mode cache (0: not yet set).
    static constexpr int kWrapRepeat = 1;
    static constexpr int kWrapClamp = 2;
    static constexpr int kWrapMirror = 3;

    Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    virtual ~Graphics();

    // Life cycle (main thread).
    virtual void Construct();
    // Reads the settings and opens the display; false (with a message) when no display
    // was opened, which happens only when the application is already quitting.
    bool Initialize();
    void Go();
    virtual void Destroy();

    // Settings in the application's settings file.
    void GetDXSettings();
    void SetDXSettings();
    void DefaultSetup(int w, int h, bool fullscreen, int depth);

    // Display mode.
    bool CanDoWindowed();
    void SafeWindowResolution();
    bool IsResolutionOK(int w, int h);
    // Re-creates the display in the new mode and brings every texture back; nothing when the
    // mode is unchanged, and only remembered while no display is open.
    void ChangeDisplayMode(bool fullscreen);
    void ChangeDisplayMode(int w, int h, bool fullscreen);
    void ChangeDisplayMode(int w, int h, int depth, bool fullscreen);
    void ChangeDisplayMode(int w, int h);
    void SetPageSize(int w, int h);
    // Recorded for the options dialog; nothing applies it during a run.
    void SwitchToSafeMode(bool on, int w, int h);

    // 2-D set-up and the transform of the whole display.
    void Go2D();
    void Refresh2DMatrixConfiguration();
    void ScaleEntireDisplay(float sx, float sy);
    void ScaleEntireDisplay(float s) { ScaleEntireDisplay(s, s); }
    void RotateEntireDisplay(float degrees);
    void SetViewMatrix(const Matrix& m);
    void SetViewMatrix() { SetViewMatrix(Matrix()); }

    // Activation and recovery.
    void Activate(bool active);
    void Recover();
    void PreRecover();
    void Defaults();

    // Frame bracket; the application holds the render lock around the frame. The end
    // of a frame draws the software cursor, when it is on, at the mouse's place on the
    // page; none is drawn while the mouse is away from the window.
    void BeginRender();
    void EndRender(std::optional<Point> mouse);
    // The end of a frame draws the software cursor: the application need only tell where
    // the mouse is when this holds.
    bool DrawsCursor() const;
    void Show(bool = false);

    // The software cursor. Turning it on or off makes the application show its current
    // cursor again, so that the system cursor hides while the drawn one is on.
    void UseCustomCursors(bool on);
    void HideCustomCursors(bool hide) { mCustomCursorsHidden = hide; }
    // The frame drawn: 0 arrow, 1 wait, 2 finger, 3 I-beam, 4 hand.
    void SetCursor(int frame);
    void LoadCustomCursors(String name);

    // A place of w by h pixels on a page of the active atlas, with its texture
    // coordinates in uv; null without an active atlas.
    Texture* CreateSplatTexture(int w, int h, Rect* uv);

    // Queries.
    int GetAvailableVideoMemory() const { return kVideoMemory; }
    Point GetBestTextureSize(int w, int h) const;

    // Devices: registration from either thread, walks on the main thread.
    void AddDevice(GraphicDevice* d);
    void RemoveDevice(GraphicDevice* d);
    // How many devices are listed: every texture and every strip's vertices, for checks that
    // what a board made is gone with it.
    size_t DeviceCount();
    bool HasDevice(const GraphicDevice* d);

    // Texture names: whether this thread may talk to OpenGL now, and the deletion of a
    // name that belongs to context generation g (deleted while that context lives and
    // we are on its thread, queued for the main thread from another thread, forgotten
    // once the context is gone).
    bool CanTalkToGL() const;
    bool ContextLive(int generation) const
    {
        return mContextOpen && generation != 0 && generation == mContextGeneration;
    }
    void DeleteTextureName(unsigned int name, int generation);
    void DeleteQueuedTextureNames();

    // Colour, tint and translation.
    void SetColor(Color c);
    void Translate(float dx, float dy) { mTranslate += Point(dx, dy); }

    // The state stacks; popping an empty stack changes nothing.
    void PushColor();
    void PopColor();
    void PushTranslate();
    void PopTranslate();
    void PushClip();
    void PopClip();
    virtual void PushFilter();
    virtual void PopFilter();

    // The clip rectangle, in page pixels with the translation added.
    void Clip(float x, float y, float w, float h);
    void Clip();

    void SetWorldMatrix(const Matrix& m);
    bool ShouldFilterTextures(const Matrix* m) const;
    void SetFilter(bool linear);
    void SetAdditive(bool on) { mBlendMode = on ? kBlendAdditive : kBlendAlpha; }
    void RenderWhite(bool on) { mRenderWhite = on; }
    // Gives the bound power-of-two texture the wrap mode; nothing when it has it already.
    void SetTextureMode(CP_Texture& surface, int mode);
    void SetShader(Shader& s);
    // Samples the rectangle texture that the current shader bound at texel centres when
    // the primitive about to be drawn maps its texels onto pixels one for one.
    void SampleRectangleTexture(bool texelForPixel);
    // The page lies on the screen's pixels one for one: same size, not transformed.
    bool PageOnScreenPixels() const;

    // Primitives, in page pixels, cut by the clip rectangle.
    void DrawShapeVB(VertexBuffer2D* vb, int count, int first);
    void FillRect(float x, float y, float w, float h);
    // The whole page, as dimming overlays and fades cover it.
    void FillPage();
    // Every rectangle of the area, in its list order.
    void FillRect(RectComplex& area);
    // Corners in strip order (top-left, top-right, bottom-left, bottom-right) with their
    // own colours, which neither the current colour nor the tint changes.
    void FillRectEX(const Point* p, const Color* c);
    // uv holds left, top, right, bottom from 0 to 1.
    void FillRectEX(const Point* p, const Color* c, Texture* t, Rect uv);
    void DrawLine(float x1, float y1, float x2, float y2);
    void FillTriangle(Point a, Point b, Point c);
    void FillTriangleEX(const Point* p, const Color* c);
    // Every triangle of the region's triangulation.
    void FillRegion(Region* r);
    // Debug drawing of a region with the current colour: a dot on every placed vertex, then
    // the outline, or the outline of every piece once the region is cut up.
    void DrawRegion(const Region& r);
    void Clear(Color c);

    // Display state.
    bool mDestroyed = false;
    SDL_Surface* mScreen = nullptr;
    bool mProjectionDirty = false;
    bool mHardwareBuffersAllowed = false;
    bool mDisplayReady = false;
    bool mSettingsLoaded = false;
    int mScreenWidth = 0;
    int mScreenHeight = 0;
    bool mFullscreen = false;
    bool mWindowingRefused = false;
    String mErrorText;
    int mColorDepth = 0;
    int mDefaultWidth = kPageWidth;
    int mDefaultHeight = kPageHeight;
    bool mDefaultFullscreen = false;
    int mDefaultDepth = kDefaultDepth;
    int mPageWidth = kPageWidth;
    int mPageHeight = kPageHeight;
    float mScaleX = 0.0f;
    float mScaleY = 0.0f;
    int mModeChangeDepth = 0;
    int mRenderMode = 0;
    int mCullMode = 0;
    int mDepthTestMode = 0;
    float mMaxTextureWidth = 0.0f;
    float mMaxTextureHeight = 0.0f;
    float mMaxTextureAspect = 1.0f;
    float mMinTextureWidth = 0.0f;
    float mMinTextureHeight = 0.0f;
    // Which way a texture mosaic lays its squares; nothing sets it.
    bool mMosaicOrder = false;
    bool mRecoverPending = false;
    Matrix mViewMatrix;
    bool mDisplayTransformed = false;
    float mDisplayRotation = 0.0f;
    float mDisplayScaleX = 1.0f;
    float mDisplayScaleY = 1.0f;
    bool mSafeMode = false;
    bool mSafeModeRequest = false;
    bool mSafeModeRequestOn = false;
    float mSafeModeRequestWidth = 0.0f;
    float mSafeModeRequestHeight = 0.0f;
    int mDesktopWidth = kDesktopSide;
    int mDesktopHeight = kDesktopSide;
    int mDesktopDepth = 0;
    std::vector<Point> mModes;
    // The atlas new textures are placed into, and whether atlases are allowed at all;
    // nothing allows them, so every picture keeps a texture of its own.
    TextureSplatter* mActiveSplatter = nullptr;
    bool mSplatEnabled = false;
    bool mConfirmHardware = false;
    bool mCustomCursors = false;
    bool mCustomCursorsHidden = false;
    // Made when the display opens, deleted when it shuts down.
    std::unique_ptr<Sys::CursorManager> mCursorManager;
    int mRefreshRate = 0;
    // The driver syncs buffer swaps to the display's refresh (asked for at every mode set).
    bool mVSync = false;
    // Counts the OpenGL contexts made; a texture name is valid only in its own one.
    // Read by the loader thread when it frees a texture.
    std::atomic<int> mContextGeneration{0};
    std::atomic<bool> mContextOpen{false};
    // The context generation whose devices were last restored.
    int mRecoveredGeneration = 0;

    // Drawing state.
    int mBlendMode = 0;
    Color mColor;
    Color mSetColor;
    std::vector<Color> mColorStack;
    bool mTintOn = false;
    Color mTint;
    Rect mClipRect;
    Point mTranslate;
    std::vector<Point> mTranslateStack;
    std::vector<Rect> mClipStack;
    Matrix mWorldMatrix;
    bool mForceFilter = false;
    int mFilterMode = 0;
    std::vector<int> mFilterStack;
    bool mRenderWhite = false;
    // Blending as last given to OpenGL in this context, 0 while not yet: whether it is
    // on (kGLOn, kGLOff) and its function (kBlendAdditive, kBlendAlpha).
    int mBlendEnabled = 0;
    int mBlendFunction = 0;
    // What the current shader set up: its rectangle texture (null when it has none),
    // whether its texture is opaque (true without one), and whether that holds for the
    // current colour's alpha as well.
    CP_Texture* mBoundRectangle = nullptr;
    // The texture the current shader bound, of either target (null when it has none).
    CP_Texture* mBoundTexture = nullptr;
    bool mTextureOpaque = true;
    bool mShaderOpaque = true;
    // A benchmark's count of the pixels drawn (not owned; null: nothing counts).
    DrawCensus* mCensus = nullptr;

private:
    static constexpr int kVideoMemory = 64;

    void OpenVideoMode();
    bool TrySetVideoMode(int w, int h, bool fullscreen);
    bool StepDownWindow();
    void ChangeMode(int w, int h, int depth, bool fullscreen);
    void CullNone();
    void ZEnable(bool on);
    // Calls every listed device that is still listed when its turn comes.
    void CallListedDevices(void (GraphicDevice::*call)());
    // Draws n vertices as a strip with shader s, at the translation moved by offset.
    void EmitFill(const Vertex2DManual* v, int n, const Shader& s, Point offset = Point());

    std::recursive_mutex mDeviceLock;
    std::vector<GraphicDevice*> mDevices;
    std::thread::id mRenderThread;
    std::mutex mDeadNamesLock;
    std::vector<std::pair<unsigned int, int>> mDeadNames;
};

// Emit n vertices as one triangle strip (strip non-zero) or fan, with the current
// blending and silhouette mode.
void DrawPrimitive(int strip, const Vertex2DD* v, int n);
void DrawPrimitive(int strip, const Vertex2DManual* v, int n);

// Transform by m, clip against clip and draw a triangle strip of n vertices.
void DrawPoly(const Rect* clip, const Vertex2DD* v, int n, const Matrix& m);
void DrawPoly(const Rect* clip, const Vertex2DManual* v, int n, const Matrix& m);

extern Graphics gG;

// Six soft colours from red to blue that cycling texts step through.
constexpr int kRainbowColors = 6;
extern const Color gRainbow[kRainbowColors];
