// The platform's input through SDL.
#include "platform/EventSource.h"

#include <SDL.h>

#include <algorithm>

bool SdlEventSource::PollEvent(SDL_Event& event)
{
    return SDL_PollEvent(&event) != 0;
}

void SdlEventSource::PushEvent(const SDL_Event& event)
{
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

int SdlEventSource::PeekEvents(SDL_Event* events, int most)
{
    // Gathers what the window system has sent since the last poll.
    SDL_PumpEvents();
    return std::max(0, SDL_PeepEvents(events, most, SDL_PEEKEVENT, SDL_ALLEVENTS));
}

const uint8_t* SdlEventSource::KeyState(int* count)
{
    return SDL_GetKeyState(count);
}

void SdlEventSource::MouseState(int* x, int* y)
{
    SDL_GetMouseState(x, y);
}

uint8_t SdlEventSource::AppState()
{
    return SDL_GetAppState();
}

unsigned int SdlEventSource::Ticks()
{
    return SDL_GetTicks();
}
