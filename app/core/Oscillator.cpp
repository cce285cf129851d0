// The oscillator's place among the free objects updated every step, and its counting.
#include "core/Oscillator.h"

#include <algorithm>

#include "core/RunState.h"

Oscillator::Oscillator()
{
    RunState::JoinFreeObjects(this);
}

Oscillator::~Oscillator()
{
    RunState::LeaveFreeObjects(this);
}

void Oscillator::Update()
{
    // A period of 0 or less would let the counter grow without bound.
    int period = std::max(mPeriod, 1);
    ++mCounter;
    if (mCounter < period)
        return;
    mOn = !mOn;
    // The excess carries over, so lowering the period below the count flips once.
    mCounter -= period;
    mChanged = true;
}
