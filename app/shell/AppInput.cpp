// The application's input routing: mouse events in window pixels become router calls on
// the gadget under the mouse (or the one holding the press) in its own coordinates; key
// events go to the gadget with the keyboard focus.
#include <SDL.h>

#include "audio/Audio.h"
#include "core/Math.h"
#include "gfx/Graphics.h"
#include "platform/Keyboard.h"
#include "shell/App.h"
#include "ui/Gadget.h"

namespace {
// p in the coordinates of a gadget whose top-left corner is at origin.
int RelativeX(Point p, Point origin)
{
    return Trunc(p.mX - origin.mX);
}

int RelativeY(Point p, Point origin)
{
    return Trunc(p.mY - origin.mY);
}

Point Origin(const Gadget* g)
{
    return Point(g->mRect.mX, g->mRect.mY);
}

bool Live(const Gadget* g)
{
    return g && !g->mKilled;
}

// The display's window-to-page scale on one axis. Before a display is open there is no
// scale yet (0); window pixels then are page pixels, rather than a division by zero.
float DisplayScale(float scale)
{
    return scale > 0.0f ? scale : 1.0f;
}
} // namespace

void App::ProcessThreadsafeMessages()
{
    mEventPump.Run(*this);
}

void App::PollKeyboard()
{
    int count = 0;
    const uint8_t* state = Events().KeyState(&count);
    gKeyboard.Poll(state, state ? count : 0);
}

void App::SetEventSource(std::unique_ptr<EventSource> source)
{
    mEventPump.SetSource(std::move(source));
}

bool App::OpenURL(String url)
{
    // The browser takes the focus: no press may stay held and no gadget lit meanwhile.
    MouseUp(kFarAway, kFarAway, MouseButton::Left);
    MouseMove(kFarAway, kFarAway);
    return mUrlOpener->Open(url);
}

void App::SetUrlOpener(std::unique_ptr<UrlOpener> opener)
{
    mUrlOpener = std::move(opener);
}

Point App::PagePosition(int x, int y) const
{
    return Point(static_cast<float>(x) / DisplayScale(gG.mScaleX),
                 static_cast<float>(y) / DisplayScale(gG.mScaleY));
}

void App::ClearOverGadget(Gadget* g)
{
    if (mOverGadget == g)
        mOverGadget = nullptr;
}

void App::Iconify()
{
    SDL_WM_IconifyWindow();
}

void App::Activate(bool active)
{
    if (active && !mActive)
        RecoverTime();
    if (mActive == active)
        return;
    if (!active)
    {
        MouseMove(kFarAway, kFarAway);
        MouseUp(kFarAway, kFarAway, MouseButton::Left);
    }
    gAudio.Activate(active);
    mActive = active;
    if (active)
    {
        gKeyboard.Reset();
        return;
    }
    // The last picture stays up while the game is in the background.
    DrawLocked();
    ShowFrame();
}

void App::MouseMove(int x, int y)
{
    if (!(Events().AppState() & SDL_APPMOUSEFOCUS))
    {
        x = kFarAway;
        y = kFarAway;
    }
    mMousePos = PagePosition(x, y);
    Gadget* g = mGadgets.TrackMouse(mMousePos);
    if (!g)
    {
        GadgetManager::ClearUniversalOverGadget();
        SetCursor(mArrowCursor);
        GadgetManager::TrackUniversalOverGadget();
        return;
    }
    if (!g->mKilled)
    {
        g->BaseMouseMove(RelativeX(mMousePos, Origin(g)), RelativeY(mMousePos, Origin(g)));
        if (g->mDisabled)
            SetCursor(mArrowCursor);
    }
    GadgetManager::TrackUniversalOverGadget();
}

void App::MouseDrag(int x, int y)
{
    if (!Live(mDragGadget))
        return;
    mMousePos = PagePosition(x, y);
    Point p = mDragGadget->GetRealPosition();
    mDragGadget->BaseDrag(RelativeX(mMousePos, p), RelativeY(mMousePos, p));
    // The drag handler may have released the mouse.
    if (mDragGadget && !mDragGadget->mExtendedDrag)
    {
        Gadget* g = mGadgets.TrackMouse(mMousePos);
        if (g)
            g->BaseMouseMove(RelativeX(mMousePos, Origin(g)), RelativeY(mMousePos, Origin(g)));
    }
    GadgetManager::TrackUniversalOverGadget();
}

void App::MouseDown(int x, int y, int button)
{
    ++mMouseButtonsDown;
    mMousePos = PagePosition(x, y);
    Gadget* g = mGadgets.Pick(Trunc(mMousePos.mX), Trunc(mMousePos.mY));
    if (Live(g))
        g->BaseMouseDown(RelativeX(mMousePos, Origin(g)), RelativeY(mMousePos, Origin(g)), button);
}

void App::MouseDoubleClick(int x, int y, int button)
{
    ++mMouseButtonsDown;
    mMousePos = PagePosition(x, y);
    Gadget* g = mGadgets.Pick(Trunc(mMousePos.mX), Trunc(mMousePos.mY));
    if (Live(g))
        g->BaseMouseDoubleClick(RelativeX(mMousePos, Origin(g)), RelativeY(mMousePos, Origin(g)),
                                button);
}

void App::MouseUp(int x, int y, int button)
{
    --mMouseButtonsDown;
    if (mMouseButtonsDown >= 0 || mManualDrag)
        DeliverMouseUp(x, y, button);
    if (mMouseButtonsDown < 0)
    {
        // A release without its press (the press activated the window) is delivered
        // once as an ordinary release.
        mMouseButtonsDown = 1;
        mReleasingMouse = true;
        MouseUp(x, y, button);
        mMouseButtonsDown = 0;
        mReleasingMouse = false;
    }
}

void App::DeliverMouseUp(int x, int y, int button)
{
    if (button == MouseButton::Left)
        mManualDrag = false;
    if (button == MouseButton::Left && mDragGadget)
    {
        Gadget* dragged = mDragGadget;
        mDragGadget = nullptr;
        mMousePos = PagePosition(x, y);
        if (!dragged->mKilled)
        {
            Point p = dragged->GetRealPosition();
            dragged->BaseMouseUp(RelativeX(mMousePos, p), RelativeY(mMousePos, p), button);
        }
        return;
    }
    Gadget* g = mDragGadget ? mDragGadget : mGadgets.Pick(Trunc(mMousePos.mX), Trunc(mMousePos.mY));
    mMousePos = PagePosition(x, y);
    if (g)
    {
        Point p = g->GetRealPosition();
        g->BaseMouseUp(RelativeX(mMousePos, p), RelativeY(mMousePos, p), button);
    }
}

void App::MouseWheel(int delta)
{
    if (Live(mMouseWheelFocus))
        mMouseWheelFocus->BaseMouseWheel(delta);
}

void App::MouseFunctionRelease()
{
    mReleasingMouse = true;
    MouseUp(kFarAway, kFarAway, MouseButton::Left);
    mReleasingMouse = false;
    mResendMouse = true;
    mDragGadget = nullptr;
    mManualDrag = false;
    mMouseButtonsDown = 0;
}

void App::KeyDown(int key)
{
    if (Live(mKeyboardFocus))
        mKeyboardFocus->BaseKeyDown(key);
}

void App::KeyUp(int key)
{
    if (Live(mKeyboardFocus))
        mKeyboardFocus->BaseKeyUp(key);
}

void App::Char(int c)
{
    if (Live(mKeyboardFocus))
        mKeyboardFocus->BaseChar(c);
}

void App::CursorCleanup()
{
    MouseMove(Trunc(mMousePos.mX * DisplayScale(gG.mScaleX)),
              Trunc(mMousePos.mY * DisplayScale(gG.mScaleY)));
    FreshenCursor();
}

void App::PostMouseUp(int x, int y, int button)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.type = SDL_MOUSEBUTTONUP;
    event.button.button = static_cast<Uint8>(EventPump::SdlButton(button));
    event.button.state = SDL_RELEASED;
    // The platform's fields are 16-bit: -9999 arrives as 55537, still far off the page.
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    Events().PushEvent(event);
}
