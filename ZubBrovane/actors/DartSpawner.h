// DartSpawner: the timing of the boards on which one smart dart flies at a time. Its countdown
// runs only while none of the board's darts flies, so each dart comes a fresh random delay
// after the last one has gone.
#pragma once

class OldObjectManager;

class DartSpawner
{
public:
    // The first dart comes `first` updates into the board; each later one `delay` to
    // `delay` + `range` - 1 updates after the one before has gone.
    DartSpawner(int first, int delay, int range);

    // One update of the board: true when a new dart is due now, the countdown then set for
    // the next one.
    bool Due(const OldObjectManager& actors);

    // Updates, counted while no dart flies, until the next one comes.
    int mCountdown;
    int mDelay;
    int mRange;
};
