// Board_Reptilia: the dragons and their rhythm.
#include "boards/Board_Reptilia.h"

#include "actors/Dragon.h"
#include "boards/BoardTable.h"
#include "core/Random.h"
#include "game/ZubBrovane.h"

Board_Reptilia::Board_Reptilia(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Reptilia);
    for (int i = 0; i < kFloors; ++i)
        mFloorY[size_t(i)] = kTopFloorY + kFloorStep * float(i);
    // The right dragon one floor above the left one, from the top four floors.
    int floor = gRand.Get(kFloors - 1);
    const struct
    {
        bool mFacingLeft;
        float mX;
        int mFloor;
        bool mJumpUp;
    } starts[] = {{true, kRightX, floor, false}, {false, kLeftX, floor + 1, true}};
    for (size_t i = 0; i < mDragons.size(); ++i)
    {
        auto* dragon = new Dragon();
        dragon->mBoard = this;
        dragon->mFacingLeft = starts[i].mFacingLeft;
        dragon->mFloor = starts[i].mFloor;
        dragon->mDragonPos = Point(starts[i].mX, mFloorY[size_t(starts[i].mFloor)]);
        dragon->mJumpUp = starts[i].mJumpUp;
        mDragons[i] = dragon;
        mBackEffects += dragon;
    }
}

const char* Board_Reptilia::Name()
{
    return BoardEntryOf(BoardId::Reptilia).mName;
}

void Board_Reptilia::Update()
{
    Board::Update();
    // mAwake is never cleared, so once the dragons are woken the rhythm keeps running even while
    // no hero is present.
    Wake();
    if (mAwake)
        Rhythm();
}

void Board_Reptilia::Wake()
{
    if (mHero && mHero->mPresent && mHero->mMode != HeroMode::Energize)
        mAwake = true;
}

void Board_Reptilia::Rhythm()
{
    mCycleTicks += 1;
    if (mBlazeCount == 0)
    {
        // Ticks count from 0 after a landing, so the first blaze comes on the 10th update.
        if (mCycleTicks <= kFirstBlaze)
            return;
        mBlazeCount = 1;
        mCycleTicks = 0;
        BothBlaze();
        // The countdown starts at 3, drops to 2 in the first cycle and to 1 in the second, which
        // makes the second cycle double. The third cycle resets it to 7, so cycles 9, 16 and so on
        // are double.
        mDoubleCountdown -= 1;
        if (mDoubleCountdown == 1)
            mBlazesPerCycle = 2;
        if (mDoubleCountdown <= 0)
        {
            mBlazesPerCycle = 1;
            mDoubleCountdown = kDoubleEvery;
        }
    }
    else if (mBlazeCount >= mBlazesPerCycle)
    {
        if (mCycleTicks <= kLeap)
            return;
        // At -1000, the ticks stay at or below kLeap for about a thousand updates, so no second
        // jump comes before DragonsLanded resets the cycle.
        mCycleTicks = kInTheAir;
        for (Dragon* dragon : mDragons)
            dragon->Jump();
    }
    else if (mCycleTicks > kSecondBlaze)
    {
        mBlazeCount += 1;
        mCycleTicks = 0;
        BothBlaze();
    }
}

void Board_Reptilia::BothBlaze()
{
    for (Dragon* dragon : mDragons)
        dragon->Blaze();
}

void Board_Reptilia::DragonsLanded()
{
    // This is called once per dragon. Only the second call clears the blaze count and the ticks,
    // which sends Rhythm back to the first-blaze branch.
    if (!mOneLanded)
    {
        mOneLanded = true;
        return;
    }
    mOneLanded = false;
    mBlazeCount = 0;
    mCycleTicks = 0;
}
