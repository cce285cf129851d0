// The platform's input through SDL.
#include "platform/EventSource.h"

#include <SDL.h>

bool SdlEventSource::PollEvent(SDL_Event& event)
{
    return SDL_PollEvent(&event) != 0;
}

void SdlEventSource::PushEvent(const SDL_Event& event)
{
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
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
