// The platform's millisecond clock for the main loop.
#include "core/LoopClock.h"

#include <SDL.h>

unsigned int SdlClock::Now()
{
    return SDL_GetTicks();
}

void SdlClock::Delay(unsigned int ms)
{
    SDL_Delay(ms);
}
