// ZubClone: the clone's pictures, its update rate, its memory of bombs and ladders, and its
// steering: look around, walk and turn at girder ends, climb or decline ladders, and shoot
// at the hero.
#include "game/ZubClone.h"

#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Random.h"
#include "game/Ladder.h"

namespace {

// Clones update in four of every six updates: on even counts and on multiples of three.
constexpr int kEvenRate = 2;
constexpr int kThirdRate = 3;

int PixelOf(float v)
{
    return int(v);
}

} // namespace

ZubClone::ZubClone()
{
    mPresent = true;
    mIsClone = true;
    mShotPitch = kShotPitch;
    if (!mApp)
        return;
    // A clone wears the recoloured pictures where the hero's red would show.
    mSprites[HeroPicture::RunGun] = &mApp->mCloneRunGun;
    mSprites[HeroPicture::StandingGun] = &mApp->mCloneStandingGun;
    mSprites[HeroPicture::StandingGunRecoil] = &mApp->mCloneStandingGunRecoil;
    mSprites[HeroPicture::Climb] = &mApp->mCloneClimb;
    mSprites[HeroPicture::Jump] = &mApp->mCloneJump;
    mSprites[HeroPicture::Slide] = &mApp->mCloneSlide;
    mSprites[HeroPicture::Broken] = &mApp->mCloneBroken;
    mSprites[HeroPicture::ClimbGun] = &mApp->mCloneClimbGun;
}

void ZubClone::Update()
{
    int count = mApp->mUpdateCount;
    if (count % kEvenRate == 0 || count % kThirdRate == 0)
        ZubBrovane::Update();
}

void ZubClone::PassoverBomb(GameObject* bomb)
{
    if (bomb == mLastPassed)
        return;
    mLastPassed = bomb;
    mMemoryTicks = kBombMemory;
    if (gRand.Get(kBombWaitChance) == 1)
        mWaitTicks = kWaitTicks;
}

void ZubClone::GetControls()
{
    mControls.Clear();
    if (--mWaitTicks > 0)
    {
        LookAround();
    }
    else
    {
        if (--mMemoryTicks <= 0)
        {
            mMemoryTicks = 0;
            mLastPassed = nullptr;
        }
        if (mMode == HeroMode::Walk && !SteerWalking())
            return;
        if (mMode == HeroMode::Ladder && !SteerClimbing())
            return;
    }
    Hunt();
}

// Standing, he turns right, left and right again to look around.
void ZubClone::LookAround()
{
    if (mWaitTicks == kLookRightTick || mWaitTicks == kLookBackTick)
        Hold(Control::Right);
    else if (mWaitTicks == kLookLeftTick)
        Hold(Control::Left);
}

bool ZubClone::SteerWalking()
{
    if (gRand.Get(kWaitChance) == 1)
        mWaitTicks = kWaitTicks;
    Hold(mHeading.mX > 0.0f ? Control::Right : Control::Left);
    // At the end of a girder he turns, though he has been told to walk on in this update.
    PickResult ahead = mBoard->PickGameObject(PixelOf(mPos.mX + kLookAhead * mHeading.mX),
                                              PixelOf(mPos.mY + kFloorBelow));
    if (!ahead.mGirder)
        mHeading.mX = -mHeading.mX;
    PickResult here = mBoard->PickGameObject(PixelOf(mPos.mX), PixelOf(mPos.mY));
    if (ConsiderLadder(here.mLadder, -1.0f, Control::Up))
        return false;
    PickResult below = mBoard->PickGameObject(PixelOf(mPos.mX), PixelOf(mPos.mY + kFloorBelow));
    return !ConsiderLadder(below.mLadder, 1.0f, Control::Down);
}

bool ZubClone::ConsiderLadder(Ladder* ladder, float climb, int control)
{
    if (!ladder || ladder == mLastPassed)
        return false;
    if (gRand.Get(2) != 0)
    {
        mLadder = ladder;
        mHeading.mY = climb;
        Hold(Control::Right, false);
        Hold(Control::Jump, false);
        Hold(control);
        return true;
    }
    mLastPassed = ladder;
    mMemoryTicks = kDeclinedLadderMemory;
    return false;
}

// A clone that came onto a ladder without choosing a way (caught in a fall) climbs down.
bool ZubClone::SteerClimbing()
{
    bool up = mHeading.mY < 0.0f;
    float probe = up ? kRungAbove : kRungBelow;
    PickResult rungs =
        mBoard->PickGameObject(PixelOf(mPos.mX + 0.5f), PixelOf(mPos.mY + 0.5f + probe));
    if (rungs.mLadder)
    {
        Hold(up ? Control::Up : Control::Down);
        return true;
    }
    mMode = HeroMode::Walk;
    mLastPassed = mLadder;
    mLadder = nullptr;
    mMemoryTicks = kLeftLadderMemory;
    bool right = gRand.Get(2) != 0;
    mHeading.mX = right ? 1.0f : -1.0f;
    Hold(right ? Control::Right : Control::Left);
    return false;
}

void ZubClone::Hunt()
{
    ZubBrovane* hero = HeroInPlay();
    if (!mHunts || !hero)
        return;
    Point start = mBoard->mHeroStart;
    if (!(gMath.Distance(hero->mPos.mX, hero->mPos.mY, start.mX, start.mY) > kArrivalSpare))
        return;
    float dx = hero->mPos.mX - mPos.mX;
    float dy = hero->mPos.mY - mPos.mY;
    if (mMode == HeroMode::Walk)
    {
        bool inSight = mFacing == 1 ? dx > kShotRange : -dx > kShotRange;
        if (!inSight || !(std::fabs(dy) < kShotHeight))
            return;
        Hold(Control::Up, false);
        Hold(Control::Down, false);
        Hold(mFacing == 1 ? Control::Right : Control::Left);
        Press(Control::Jump);
        return;
    }
    if (mMode != HeroMode::Ladder || !(std::fabs(dx) < kLadderShotWidth))
        return;
    bool below = mHeading.mY > 0.0f && mClimbDir > 0.0f && dy > kLadderShotRange;
    bool above = mHeading.mY < 0.0f && mClimbDir < 0.0f && -dy > kLadderShotRange;
    if (!below && !above)
        return;
    Hold(Control::Left, false);
    Hold(Control::Right, false);
    Hold(Control::Down);
    Press(Control::Jump);
}

void ZubClone::Hold(int control, bool held)
{
    mControls.mHeld[control] = held;
}

void ZubClone::Press(int control)
{
    mControls.mHeld[control] = true;
    mControls.mChanged[control] = true;
}
