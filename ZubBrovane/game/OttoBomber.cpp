// OttoBomber: the villain's cycles of bombs, his walk between the ends of the board, his
// flight up the escape ladder, and his pictures.
#include "game/OttoBomber.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Random.h"
#include "game/Bomb.h"

namespace {

// One bombing cycle: the drop interval, the turn chance, the bombs (a base and a random
// spread) and his walking speed.
struct Cycle
{
    int mInterval;
    int mTurnChance;
    int mBombs;
    int mBombSpread;
    float mSpeed;
};

const Cycle kCycles[OttoBomber::kLastCycle + 1] = {
    {75, 50, 10, 0, 0.6f},  {50, 5, 5, 0, 0.85f},    {65, 5, 10, 0, 0.65f},
    {20, 9999, 3, 3, 1.0f}, {40, 10, 12, 10, 0.85f}, {30, 5, 12, 10, 0.9f},
    {25, 15, 15, 5, 0.95f}, {20, 15, 20, 0, 1.0f},   {20, 15, 10, 0, 1.025f},
};

} // namespace

OttoBomber::OttoBomber()
{
    mHunts = false;
    mFootsteps = false;
    mHeading = Point(float(gRand.Negate(1)), 0.0f);
    mKeepSpeed = true;
}

void OttoBomber::Update()
{
    if (mStopped)
        return;
    ZubBrovane::Update();
    if (mState == OttoState::Escape)
        return;
    // The update in which he decides to flee still runs a drop that was due.
    bool bombing = mState == OttoState::Bombing;
    ZubBrovane* hero = mBoard->mHero;
    if (hero && hero->mPos.mY < kFleeHeight)
    {
        mState = OttoState::Escape;
        mSpeedFactor = kFleeSpeed;
    }
    if (mState == OttoState::Wait)
        Rest();
    if (mState == OttoState::WaitForBombs)
        AwaitEmptyBoard();
    if (bombing || mState == OttoState::Bombing)
        UpdateBombing();
}

void OttoBomber::Rest()
{
    if (--mRestTicks <= 0)
        mState = OttoState::WaitForBombs;
}

// A new cycle begins once every bomb of the last has been caught, has shrunk away or has
// gone off.
void OttoBomber::AwaitEmptyBoard()
{
    if (mBoard->GetBombCount() != 0)
        return;
    SetupCycle();
    mState = OttoState::Bombing;
}

void OttoBomber::UpdateBombing()
{
    if (--mDropCountdown != 0)
        return;
    mDropCountdown = mDropInterval;
    DropBomb();
    if (gRand.Get(mTurnChance) == 0)
        Switch();
    if (--mDropsLeft == 0)
    {
        mState = OttoState::Wait;
        mRestTicks = kRest;
    }
}

void OttoBomber::DropBomb()
{
    auto* bomb = new Bomb();
    bomb->mPos = mPos + Point(kDropAhead * mHeading.mX, kDropBelow);
    mBoard->mPieces += bomb;
}

void OttoBomber::SetupCycle()
{
    const Cycle& cycle = kCycles[mCycle];
    mDropInterval = cycle.mInterval;
    mTurnChance = cycle.mTurnChance;
    mDropsLeft = cycle.mBombs + (cycle.mBombSpread ? gRand.Get(cycle.mBombSpread) : 0);
    mSpeedFactor = cycle.mSpeed;
    mDropCountdown = mDropInterval;
    if (++mCycle > kLastCycle)
        mCycle = gRand.Get(kRestartCycles);
}

void OttoBomber::Switch()
{
    mHeading.mX = -mHeading.mX;
    if (mPos.mX >= kTurnRight)
        mHeading.mX = -1.0f;
    if (mPos.mX <= kTurnLeft)
        mHeading.mX = 1.0f;
}

void OttoBomber::GetControls()
{
    mControls.Clear();
    if (mState == OttoState::Escape)
    {
        int control = mPos.mX > kEscapeRight ? Control::Left
            : mPos.mX < kEscapeLeft          ? Control::Right
                                             : Control::Up;
        mControls.mHeld[control] = true;
        return;
    }
    if (mState != OttoState::Bombing)
        return;
    if (mPos.mX >= kWalkRight || mPos.mX < kWalkLeft)
        Switch();
    mControls.mHeld[mHeading.mX > 0.0f ? Control::Right : Control::Left] = true;
}

void OttoBomber::Draw()
{
    if (!mPresent)
        return;
    if (mMode == HeroMode::Walk)
    {
        // The run picture only while his run phase moved in the last update.
        Point at(mPos.mX, mPos.mY - kPictureLift);
        if (mRunFrame == mLastRunFrame)
        {
            DrawPicture(&mApp->mOttoStanding, Posed(at, true), true);
            return;
        }
        at.mY -= kRunLift;
        DrawPicture(HeroPictureRef(&mApp->mOttoRun).Frame(Trunc(mRunFrame)), Posed(at, true), true);
        return;
    }
    if (mMode != HeroMode::Ladder)
        return;
    DrawPicture(HeroPictureRef(&mApp->mOttoClimb).Frame(ClimbFrame(mLadderAnchor.mY)),
                Posed(Point(mPos.mX, mPos.mY - kClimbLift), false), true);
}
