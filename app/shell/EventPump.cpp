// The event pump: platform events to application input calls.
#include "shell/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/Keyboard.h"
#include "shell/App.h"
#include "ui/Gadget.h"

namespace {
// Keysyms 32 to 127 equal the ASCII codes of their characters, so KeyPressed also sends them to
// Char.
constexpr int kFirstCharacter = 32;
constexpr int kLastCharacter = 127;
// Ctrl stands for the command key of the desktop the shortcuts come from; the Meta
// keys count too.
constexpr int kCommandModifiers = KMOD_CTRL | KMOD_META;
// SDL keeps no more events than this waiting.
constexpr int kMostWaitingEvents = 128;

// True only for a key down of `code` with Ctrl or Meta held; Shift or other modifiers held as well
// do not stop it.
bool CommandKeyPressed(const SDL_KeyboardEvent& key, int code)
{
    return key.state == SDL_PRESSED && (key.keysym.mod & kCommandModifiers) != 0 &&
        key.keysym.sym == code;
}

bool AsksToQuit(const SDL_Event& event)
{
    return event.type == SDL_QUIT ||
        (event.type == SDL_KEYDOWN && CommandKeyPressed(event.key, SDLK_q));
}
} // namespace

EventPump::EventPump() : mSource(std::make_unique<SdlEventSource>()) {}

// So a wheel turn (SDL buttons 4 and 5) reaches the application as a right press and a right
// release.
int EventPump::MapButton(int sdlButton)
{
    switch (sdlButton)
    {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return MouseButton::Right;
    }
}

int EventPump::SdlButton(int button)
{
    switch (button)
    {
    case MouseButton::Left: return SDL_BUTTON_LEFT;
    case MouseButton::Middle: return SDL_BUTTON_MIDDLE;
    default: return SDL_BUTTON_RIGHT;
    }
}

void EventPump::Run(App& app)
{
    if (app.mQuit)
        return;
    // The first pass stamps the clock: a first pass at tick 5000 and a press at 5200 give 5200 <
    // 5300, a double click.
    if (!mStarted)
    {
        mStarted = true;
        mActivateDoubleClickFudge = mSource->Ticks();
    }
    SDL_Event event;
    // Any event may change what the page shows: the mouse, a key, the focus, an exposed
    // window.
    while (!app.mQuit && mSource->PollEvent(event))
    {
        app.ForcePaint();
        Handle(app, event);
    }
    // With the queue empty, a resend that the application asked for and that no motion event
    // cleared sends the pointer's current position as a move.
    if (app.mQuit || !app.mResendMouse)
        return;
    app.ForcePaint();
    int x = 0;
    int y = 0;
    mSource->MouseState(&x, &y);
    // Cleared before MouseMove, so a request that MouseMove itself makes waits for the next pass.
    app.mResendMouse = false;
    app.MouseMove(x, y);
}

bool EventPump::QuitWaiting()
{
    SDL_Event waiting[kMostWaitingEvents];
    int count = mSource->PeekEvents(waiting, kMostWaitingEvents);
    return std::any_of(waiting, waiting + count, AsksToQuit);
}

void EventPump::Handle(App& app, const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT: app.Quit(); break;
    case SDL_KEYDOWN: KeyPressed(app, event.key); break;
    case SDL_KEYUP: app.KeyUp(event.key.keysym.sym); break;
    case SDL_MOUSEMOTION:
        app.mResendMouse = false;
        // A drag only while a button is held or the drag was started by hand.
        if (app.mDragGadget && (app.mMouseButtonsDown != 0 || app.mManualDrag))
            app.MouseDrag(event.motion.x, event.motion.y);
        else
            app.MouseMove(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        ButtonPressed(app, event.button.x, event.button.y, event.button.button);
        break;
    case SDL_MOUSEBUTTONUP:
        app.MouseUp(event.button.x, event.button.y, MapButton(event.button.button));
        break;
    case SDL_ACTIVEEVENT: Activation(app, event.active); break;
    default: break;
    }
}

void EventPump::KeyPressed(App& app, const SDL_KeyboardEvent& key)
{
    int c = key.keysym.sym;
    if (key.state == SDL_PRESSED)
        gKeyboard.NotePress(c, key.keysym.mod);
    // The shortcuts do not consume the key: the q or m still goes on to Char and KeyDown.
    if (CommandKeyPressed(key, SDLK_q))
        app.Quit();
    if (CommandKeyPressed(key, SDLK_m))
        app.Iconify();
    if (c >= kFirstCharacter && c <= kLastCharacter)
    {
        // Shift+a gives keysym 97, which toupper makes 65, 'A', for Char and KeyDown alike; digits
        // and signs are unchanged.
        if (key.keysym.mod & KMOD_SHIFT)
            c = std::toupper(c);
        app.Char(c);
    }
    app.KeyDown(c);
}

void EventPump::ButtonPressed(App& app, int x, int y, int sdlButton)
{
    unsigned int now = mSource->Ticks();
    // The stamp moves on with each press: presses at 1000, 1250 and 1500 give single, double,
    // double.
    bool isDouble = now < mActivateDoubleClickFudge + kDoubleClickTime;
    mActivateDoubleClickFudge = now;
    int button = MapButton(sdlButton);
    if (isDouble)
        app.MouseDoubleClick(x, y, button);
    else
        app.MouseDown(x, y, button);
}

// Both bits: not counted, and a pending swallow is dropped. Active alone: counted, and the next
// focus-only event is swallowed. Neither bit: not counted. Focus alone: swallowed once after an
// active event, otherwise counted.
bool EventPump::ActivationCounts(uint8_t mask)
{
    bool appActive = (mask & SDL_APPACTIVE) != 0;
    bool inputFocus = (mask & SDL_APPINPUTFOCUS) != 0;
    if (appActive && inputFocus)
    {
        mActiveFlag = false;
        return false;
    }
    if (appActive)
    {
        mActiveFlag = true;
        return true;
    }
    if (!inputFocus)
        return false;
    if (mActiveFlag)
    {
        mActiveFlag = false;
        return false;
    }
    return true;
}

void EventPump::Activation(App& app, const SDL_ActiveEvent& active)
{
    // Every activation, counted or not, restarts the double-click clock.
    mActivateDoubleClickFudge = mSource->Ticks();
    bool gain = active.gain != 0;
    if (active.state & SDL_APPMOUSEFOCUS)
    {
        app.mMouseInWindow = gain;
        if (!gain)
        {
            app.MouseMove(App::kFarAway, App::kFarAway);
            app.ShowSystemCursor();
        }
    }
    if (!ActivationCounts(active.state))
        return;
    app.Activate(gain);
    app.MouseFunctionRelease();
    // Only a focus-only gain gets the synthetic left click at (0, 0).
    bool inputFocusOnly = (active.state & SDL_APPACTIVE) == 0;
    if (inputFocusOnly && gain)
    {
        // The click that gave the window its focus was swallowed by the desktop.
        app.MouseDown(0, 0, MouseButton::Left);
        app.MouseUp(0, 0, MouseButton::Left);
    }
}
