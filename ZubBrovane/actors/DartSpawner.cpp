// DartSpawner: the countdown while no dart flies, and the next delay.
#include "actors/DartSpawner.h"

#include "core/Random.h"
#include "game/OldObjectManager.h"
#include "game/Player.h"

DartSpawner::DartSpawner(int first, int delay, int range)
    : mCountdown(first), mDelay(delay), mRange(range)
{}

bool DartSpawner::Due(const OldObjectManager& actors)
{
    if (actors.FindID(ActorID::Dart))
        return false;
    if (--mCountdown >= 1)
        return false;
    mCountdown = mDelay + gRand.Get(mRange);
    return true;
}
