// FootBomb: the walker's pace, its steering and its quiet end.
#include "game/FootBomb.h"

#include "core/Random.h"

FootBomb::FootBomb()
{
    mHunts = false;
    mFootsteps = false;
    mHeading = Point(float(gRand.Negate(1)), 0.0f);
    mSpeedFactor = kSpeed;
    mKeepSpeed = true;
    mSpoilsFlawless = false;
}

void FootBomb::Update()
{
    ZubBrovane::Update();
}

void FootBomb::GetControls()
{
    mWaitTicks = 0;
    ZubClone::GetControls();
}
