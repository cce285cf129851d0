// The oscillator's registration with the application and its counting.
#include "core/Oscillator.h"

#include <algorithm>

#include "shell/App.h"

Oscillator::Oscillator()
{
    if (gAppPtr)
        gAppPtr->mObjects += this;
}

Oscillator::~Oscillator()
{
    if (gAppPtr)
        gAppPtr->mObjects -= this;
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
