// Board_Elevators: the two shafts, their riders, and the reversal at each bomb and death.
#include "boards/Board_Elevators.h"

#include <cmath>

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Console.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"

namespace {

float Sign(float v)
{
    return float((v > 0.0f) - (v < 0.0f));
}

} // namespace

Board_Elevators::Board_Elevators(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Elevators);
    PickLift(mLeftLift, kLeftX);
    PickLift(mRightLift, kRightX);
    UpdateGirders();
}

void Board_Elevators::PickLift(Lift& lift, int x)
{
    const int pickY[] = {kUpperPickY, kLowerPickY};
    for (size_t i = 0; i < lift.size(); ++i)
    {
        lift[i] = PickGameObject(x, pickY[i]).mGirder;
        if (!lift[i])
            gOut.Out("Level file %s has no lift girder under (%d, %d); its shaft runs without it",
                     BoardEntryOf(BoardId::Elevators).mLevel, x, pickY[i]);
    }
}

const char* Board_Elevators::Name()
{
    return BoardEntryOf(BoardId::Elevators).mName;
}

void Board_Elevators::Update()
{
    Board::Update();
    UpdateGirders();
}

void Board_Elevators::UpdateGirders()
{
    MoveShaft(mRightLift, mRightPhase, mRightSpeed);
    MoveShaft(mLeftLift, mLeftPhase, mLeftSpeed);
    if (!mTurning)
        return;
    mTurnTime -= kTurnStep;
    mLeftSpeed += kTurnStep * mLeftTurnStep;
    mRightSpeed += kTurnStep * mRightTurnStep;
    // The float countdown misses 0 by a hair after 80 steps and would run one step more,
    // leaving the shafts a fortieth too fast; the turn ends at the 80th, at the opposite speed.
    if (mTurnTime > kTurnStep / 2.0f)
        return;
    mTurning = false;
    mLeftSpeed = mLeftTurnStep;
    mRightSpeed = mRightTurnStep;
}

// A girder that wraps from one edge to the other leaves its rider behind: he is moved only
// by the shaft's speed.
void Board_Elevators::MoveShaft(Lift& lift, float& phase, float speed)
{
    for (size_t i = 0; i < lift.size(); ++i)
    {
        Girder* girder = lift[i];
        if (!girder)
            continue;
        const float y = std::fmod(float(i) * kSpacing + phase, kTravel) - kAboveTop;
        girder->mPoints[0].mY = y;
        girder->mPoints[1].mY = y;
        girder->Generate();
        if (mHero && mHero->mStandingOn == girder)
            mHero->mPos.mY += speed;
    }
    phase += speed;
    if (phase > kTravel)
        phase -= kTravel;
    if (phase < 0.0f)
        phase += kTravel;
}

void Board_Elevators::GotBomb(Bomb*)
{
    Reverse();
}

void Board_Elevators::FinishDeathCallback()
{
    Reverse();
}

// A turn already under way is cut short at the sign of the speed it has reached.
void Board_Elevators::Reverse()
{
    mTurning = true;
    mTurnTime = kTurnTime;
    mLeftSpeed = Sign(mLeftSpeed);
    mRightSpeed = Sign(mRightSpeed);
    mLeftTurnStep = -mLeftSpeed;
    mRightTurnStep = -mRightSpeed;
    if (mApp)
        mApp->mSoundOpenPanel.PlayPitched(kTurnPitch, 1.0f);
}
