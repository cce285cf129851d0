// ScriptedInput: an event source that tests fill by hand: queued key, mouse and focus
// events, held keys for the key snapshots, the mouse position, focus bits and a clock.
// Install it on an application with App::SetEventSource; screen tests drive the game
// through it without a real keyboard or mouse.
#pragma once

#include <SDL.h>

#include <deque>
#include <vector>

#include "platform/EventSource.h"

struct InputStep;

class App;

class ScriptedInput : public EventSource
{
public:
    ScriptedInput();

    // Makes a ScriptedInput the application's event source and returns it.
    static ScriptedInput& Install(App& app);

    bool PollEvent(SDL_Event& event) override;
    void PushEvent(const SDL_Event& event) override;
    int PeekEvents(SDL_Event* events, int most) override;
    const uint8_t* KeyState(int* count) override;
    void MouseState(int* x, int* y) override;
    uint8_t AppState() override { return mAppState; }
    unsigned int Ticks() override { return mTicks; }

    // Holds or lets go of a key in the key-state array (what the snapshots read).
    void Hold(int key, bool down = true);
    // Queues a key press (with modifiers) or release; the key-state array is unchanged.
    void KeyPress(int key, int modifiers = 0);
    void KeyRelease(int key, int modifiers = 0);
    // Queues mouse motion, a press and a release, in window pixels; moves the mouse.
    void Move(int x, int y);
    void Press(int x, int y, int sdlButton = SDL_BUTTON_LEFT);
    void Release(int x, int y, int sdlButton = SDL_BUTTON_LEFT);
    // Queues an activation event with its gain and focus mask.
    void Activation(bool gain, int mask);
    void Quit();
    // Gives what a recorded update read: its readings stand from now on, and its events come
    // before any the application queued itself, as they did when it was recorded.
    void Play(const InputStep& step);

    std::deque<SDL_Event> mQueue;
    std::vector<uint8_t> mKeys;
    int mMouseX = 0;
    int mMouseY = 0;
    uint8_t mAppState = SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    unsigned int mTicks = 100000;
};
