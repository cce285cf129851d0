// LoopClock: the main loop's millisecond clock and sleep, kept behind one small
// interface so that tests can pace the loop on a clock they drive themselves.
#pragma once

class LoopClock
{
public:
    virtual ~LoopClock() = default;
    // Milliseconds since an arbitrary start; wraps after 2^32.
    virtual unsigned int Now() = 0;
    virtual void Delay(unsigned int ms) = 0;
};

// The platform's clock: SDL's millisecond ticks and delay.
class SdlClock : public LoopClock
{
public:
    unsigned int Now() override;
    void Delay(unsigned int ms) override;
};
