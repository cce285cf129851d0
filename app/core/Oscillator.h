// Oscillator: a toggle timer that flips mOn every mPeriod updates and raises mChanged at
// each flip (cursor blink, bomb blink, spawn pulses). It registers itself with the
// application's object list, so it counts updates wherever its holder keeps it.
#pragma once

#include "core/Object.h"

class Oscillator : public Object
{
public:
    Oscillator();
    ~Oscillator() override;

    void Update() override;

    static constexpr int kDefaultPeriod = 100;

    int mCounter = 0;
    // Updates per flip; holders set it directly. A period below 1 counts as 1.
    int mPeriod = kDefaultPeriod;
    bool mOn = false;
    // Set at every flip and never cleared here: the holder clears it after acting on it.
    bool mChanged = false;
};
