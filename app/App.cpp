// The application object's construction, render lock and loop timing.
#include "App.h"

#include <SDL.h>

#include <algorithm>

#include "Random.h"

namespace {
// The largest Uint32, the most SDL_Delay can be given.
constexpr double kLongestDelay = 4294967295.0;
}

App* gAppPtr = nullptr;

App::App() : mRenderMutex(SDL_CreateMutex())
{
    gAppPtr = this;
    mInstanceNumber = gRand.Get(kInstanceNumberRange, true);
}

App::~App()
{
    gAppPtr = nullptr;
}

void App::MutexDeleter::operator()(SDL_mutex* m) const
{
    SDL_DestroyMutex(m);
}

void App::ThreadSafety(bool lock)
{
    if (lock)
        SDL_mutexP(mRenderMutex.get());
    else
        SDL_mutexV(mRenderMutex.get());
}

void App::RecoverTime()
{
    // Dropping the owed time, the step remainder and the undrawn-update count, and restarting the
    // tick from now, leaves the next pass owing nothing.
    mOwedTime = 0.0;
    mStepRemainder = 0.0;
    mUpdatesWithoutDraw = 0;
    mLastTick = Tick();
}

unsigned int App::Tick()
{
    return SDL_GetTicks();
}

void Sleep(double ms)
{
    // A negative or NaN wait is no wait.
    double clamped = ms > 0.0 ? std::min(ms, kLongestDelay) : 0.0;
    // Any fraction of a millisecond is cut off by the conversion.
    SDL_Delay(static_cast<Uint32>(clamped));
}
