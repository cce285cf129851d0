// EventPump: empties the platform's event queue once per update and turns each event
// into the application's quit, activation, key, character and mouse calls, with double
// clicks and the Ctrl+Q (quit) and Ctrl+M (minimise) shortcuts.
#pragma once

#include <memory>

#include "platform/EventSource.h"

class App;
struct SDL_KeyboardEvent;
struct SDL_ActiveEvent;

class EventPump
{
public:
    // A press this soon after the previous press or an activation is a double click.
    static constexpr unsigned int kDoubleClickTime = 300;

    EventPump();

    void Run(App& app);
    // True when input waiting to be read asks to quit: the window closed, or Ctrl+Q. Nothing
    // is taken from the source, so the request is still handled in its turn.
    bool QuitWaiting();
    EventSource& Source() { return *mSource; }
    void SetSource(std::unique_ptr<EventSource> source) { mSource = std::move(source); }

    // SDL button 1 is the left button, 2 the middle one, every other (the wheel's too)
    // the right one; and back.
    static int MapButton(int sdlButton);
    static int SdlButton(int button);

private:
    void Handle(App& app, const SDL_Event& event);
    void KeyPressed(App& app, const SDL_KeyboardEvent& key);
    void ButtonPressed(App& app, int x, int y, int sdlButton);
    void Activation(App& app, const SDL_ActiveEvent& active);
    // Whether an activation event goes on to change the application's activity.
    bool ActivationCounts(uint8_t mask);

    std::unique_ptr<EventSource> mSource;
    bool mStarted = false;
    // Tick of the last activation or press, for double clicks.
    unsigned int mActivateDoubleClickFudge = 0;
    // An application-active event was just handled: the input-focus event that
    // follows it is the same change and is swallowed.
    bool mActiveFlag = false;
};
