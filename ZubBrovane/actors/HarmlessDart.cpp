// HarmlessDart: its shot, its thin trail and its own picture.
#include "actors/HarmlessDart.h"

#include "ZubBrovaneApp.h"
#include "core/Random.h"

namespace {

// The ring handed to every launch of this dart, together with kFireSpeed.
const MuzzleRing kRing = {8, 15.0f, 2.5f};

} // namespace

HarmlessDart::HarmlessDart(Board* board) : SmartDart(board)
{
    mID = ActorID::HarmlessDart;
    mCloseCallAllowed = false;
}

void HarmlessDart::Fire(Point direction)
{
    mApp->mSoundDartZoom.PlayPitched(kZoomPitch, kZoomVolume);
    // The zoom plays first; the launch takes this dart's own speed and ring.
    Launch(direction, kFireSpeed, kRing);
}

void HarmlessDart::AmbientSmoke()
{
    // The inherited puff runs only when the throw lands on 0, one of kTrailChance values.
    if (gRand.Get(kTrailChance) == 0)
        SmartDart::AmbientSmoke();
}

void HarmlessDart::Draw()
{
    DrawDart(mApp->mHarmlessDart, mDir);
}
