// LoopClock: the main loop's millisecond clock and sleep, kept behind one small
// interface so that tests can pace the loop on a clock they drive themselves.
// SteadyClock is the real one; it also seeds the random numbers.
#pragma once

class LoopClock
{
public:
    virtual ~LoopClock() = default;
    // Milliseconds since an arbitrary start; wraps after 2^32.
    virtual unsigned int Now() = 0;
    virtual void Delay(unsigned int ms) = 0;
};

// The system's steady clock: it never jumps when the wall clock is set.
class SteadyClock : public LoopClock
{
public:
    unsigned int Now() override { return Ticks(); }
    void Delay(unsigned int ms) override;
    // Milliseconds since an arbitrary start; wraps after 2^32.
    static unsigned int Ticks();
};

// Waits the given milliseconds, clamped to what a delay can take: a negative or NaN wait
// is no wait.
void Sleep(double ms);
