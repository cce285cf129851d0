// EventSource: where the event pump and the keyboard get the platform's input: the
// event queue, the key-state array, the mouse and focus state and the clock. The SDL
// one is used by the game; tests put in their own to feed keys and mouse events (SDL's
// key-state array cannot be changed by pushing events).
#pragma once

#include <cstdint>

union SDL_Event;

class EventSource
{
public:
    virtual ~EventSource() = default;
    // Takes the next pending event; false when none is left.
    virtual bool PollEvent(SDL_Event& event) = 0;
    // Queues an event for a later PollEvent.
    virtual void PushEvent(const SDL_Event& event) = 0;
    // Copies up to `most` of the events waiting to be taken, in order, and leaves them
    // waiting; returns how many it copied.
    virtual int PeekEvents(SDL_Event* events, int most) = 0;
    // The key-state array and its length.
    virtual const uint8_t* KeyState(int* count) = 0;
    // The mouse position in window pixels.
    virtual void MouseState(int* x, int* y) = 0;
    // The window's focus bits: mouse focus 1, input focus 2, application active 4.
    virtual uint8_t AppState() = 0;
    // Milliseconds, for double-click timing.
    virtual unsigned int Ticks() = 0;
};

class SdlEventSource : public EventSource
{
public:
    bool PollEvent(SDL_Event& event) override;
    void PushEvent(const SDL_Event& event) override;
    int PeekEvents(SDL_Event* events, int most) override;
    const uint8_t* KeyState(int* count) override;
    void MouseState(int* x, int* y) override;
    uint8_t AppState() override;
    unsigned int Ticks() override;
};
