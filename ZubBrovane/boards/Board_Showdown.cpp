// Board_Showdown: the falling bombs, the lift and the villain's end.
#include "boards/Board_Showdown.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Console.h"
#include "core/Math.h"
#include "game/Bomb.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/Girder.h"
#include "game/OttoBomber.h"

Board_Showdown::Board_Showdown(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Showdown);
    mOtto = new OttoBomber();
    mOtto->mBoard = this;
    mOtto->mPos = Point(kOttoStartX, kOttoStartY);
    mActors += mOtto;
    mLift = PickGameObject(kLiftX, kLiftY).mGirder;
    if (!mLift)
        gOut.Out("Level file %s has no lift girder under (%d, %d); the lift stays away",
                 BoardEntryOf(BoardId::Showdown).mLevel, kLiftX, kLiftY);
}

const char* Board_Showdown::Name()
{
    return BoardEntryOf(BoardId::Showdown).mName;
}

void Board_Showdown::GotBombBase(Bomb*)
{
    if (mLiftDrop != 0)
        return;
    mGame->AddScore(kCatchScore);
    if (!mLift)
        return;
    float before = LiftHeight();
    MoveLift(-kLiftStep);
    if (mHero && mHero->mStandingOn == mLift)
        mHero->mPos.mY -= kLiftStep;
    // The next hero arrives where the lift is now, also once it has stopped at the top.
    mHeroStart.mY += LiftHeight() - before;
}

bool Board_Showdown::MoveLift(float dy)
{
    bool bottomed = false;
    for (Point& p : mLift->mPoints)
    {
        p.mY += dy;
        if (dy < 0.0f)
            p.mY = std::max(p.mY, kLiftTop);
        if (p.mY > kLiftBottom)
        {
            p.mY = kLiftBottom;
            bottomed = true;
        }
    }
    mLift->Generate();
    return bottomed;
}

float Board_Showdown::LiftHeight() const
{
    return mLift ? mLift->mPoints.front().mY : kLiftBottom;
}

void Board_Showdown::Update()
{
    if (mHero)
        mHero->mAlwaysCheckBombs = true;
    Board::Update();
    DropBombs();
    KnockDownLift();
    mLiftDrop = std::max(mLiftDrop - 1, 0);
    if (mOtto->mStopped)
        return;
    if (mHero &&
        gMath.EllipseIntersect(mHero->mPos, Point(kTouchRadiusX, kTouchRadiusY), mOtto->mPos,
                               Point(kTouchRadiusX, kTouchRadiusY)))
        Finish(true);
    else if (mOtto->mPos.mY < kEscapeHeight)
        Finish(false);
}

void Board_Showdown::DropBombs()
{
    for (Object* o : ListWalk<Object>(mPieces.mList, LIST_SITE))
    {
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mType != PieceType::Bomb || piece->mKilled)
            continue;
        auto* bomb = static_cast<Bomb*>(piece);
        if (bomb->mTaken)
            continue;
        float& y = bomb->mPos.mY;
        y += kFallSpeed;
        if (y > kFallLine)
            y += (y - kFallLine) / kFallSpeedUp;
        if (y > LiftHeight() - kLiftReach)
            BlowUpAtLift(bomb);
    }
}

// The bomb goes off at once with the small debris ring of a sunk bomb. The hero is taken off
// the board while it does, so that nobody can be hurt by it.
void Board_Showdown::BlowUpAtLift(Bomb* bomb)
{
    if (mLift)
        mLiftDrop = kKnockSpeed;
    bomb->mFuseLit = true;
    bomb->mFuse = 0;
    bomb->mSunk = true;
    ZubBrovane* hero = mHero;
    mHero = nullptr;
    bomb->Update();
    mHero = hero;
    bomb->Kill();
}

void Board_Showdown::KnockDownLift()
{
    if (mLiftDrop <= 0 || !mLift)
        return;
    float drop = float(mLiftDrop);
    float before = LiftHeight();
    bool bottomed = MoveLift(drop);
    // The next hero arrives where the lift is now, also once it has stopped at the bottom.
    mHeroStart.mY += LiftHeight() - before;
    if (mHero && !bottomed && mHero->mStandingOn == mLift)
        mHero->mPos.mY += drop;
}

void Board_Showdown::Finish(bool captured)
{
    mOtto->mStopped = true;
    if (mApp->mGameMode != GameMode::ChallengeRuns)
    {
        // Paused, the board stays as it is under the win screen.
        Pause();
        mGame->Win(captured);
        return;
    }
    mComplete = true;
    if (!mHero)
        return;
    if (mHero->mMode != HeroMode::Jump)
        mHero->GoJumpMode(true, true);
    if (captured)
        Bonus::Award(mHero, ResourceId::BonusBonus, kCaptureTime, kCaptureScore);
}

Point Board_Showdown::VillainPosition() const
{
    return mOtto ? mOtto->mPos : Board::VillainPosition();
}
