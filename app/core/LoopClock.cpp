// The steady system clock in milliseconds, and sleeping on it.
#include "core/LoopClock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// The largest value an unsigned 32-bit millisecond count can hold.
constexpr double kLongestDelay = 4294967295.0;
} // namespace

unsigned int SteadyClock::Ticks()
{
    auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    // The narrowing keeps the low 32 bits, which is where Ticks wraps.
    return static_cast<unsigned int>(ms);
}

void SteadyClock::Delay(unsigned int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Sleep(double ms)
{
    // The test is false for NaN, so NaN and negatives become 0. The upper clamp keeps the cast in
    // range.
    double clamped = ms > 0.0 ? std::min(ms, kLongestDelay) : 0.0;
    SteadyClock().Delay(static_cast<unsigned int>(clamped));
}
