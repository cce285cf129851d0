// Dragon: the leap, the landing, the blaze and the picture.
#include "actors/Dragon.h"

#include "ZubBrovaneApp.h"
#include "actors/FireBall.h"
#include "boards/Board_Reptilia.h"
#include "gfx/Graphics.h"

// Drives one dragon of the lizard tower: the board calls Jump and Blaze, Update carries the leap
// under gravity until Land sets the dragon at its new floor's height from the tower's floor table,
// and Update also ends a blaze once its ticks run out. Tower casts the board to the tower board,
// so a dragon belongs only on that board.
Board_Reptilia* Dragon::Tower() const
{
    return static_cast<Board_Reptilia*>(mBoard);
}

void Dragon::Update()
{
    if (mInAir)
    {
        mVelocityY += kGravity;
        mDragonPos.mY += mVelocityY;
        // Only a falling dragon lands, so a leap up first rises past its new floor and settles
        // onto it on the way down.
        if (mVelocityY > 0.0f && mDragonPos.mY >= Tower()->mFloorY[mFloor])
            Land();
    }
    if (mPose == kBlazing)
    {
        mBlazeTicks -= 1;
        if (mBlazeTicks <= 0)
            mPose = kStanding;
    }
}

void Dragon::Jump()
{
    mPose = kJumping;
    mInAir = true;
    if (mJumpUp)
    {
        mFloor -= 1;
        mVelocityY = kLeapUp;
    }
    else
    {
        mFloor += 1;
        mVelocityY = kLeapDown;
    }
}

void Dragon::Land()
{
    mPose = kStanding;
    // At the top or bottom floor the next leap turns back.
    if (mFloor <= kTopFloor)
        mJumpUp = false;
    if (mFloor >= kBottomFloor)
        mJumpUp = true;
    mDragonPos.mY = Tower()->mFloorY[mFloor];
    Tower()->DragonsLanded();
    mInAir = false;
    mBoard->mShakeTicks = kLandingShake;
    mApp->mSoundThud.Play(1.0f);
}

void Dragon::Blaze()
{
    mPose = kBlazing;
    mBlazeTicks = kBlazeTicks;
    mApp->mSoundShootFireball.Play(1.0f);
    auto* fireball = new FireBall();
    fireball->mBoard = mBoard;
    float side = mFacingLeft ? -1.0f : 1.0f;
    fireball->mFirePos = Point(mDragonPos.mX + side * kMouthX, mDragonPos.mY - kMouthY);
    fireball->mMovingRight = !mFacingLeft;
    mBoard->mFrontEffects += fireball;
}

void Dragon::Draw()
{
    SpriteStrip& strip = mApp->mLiz[mFacingLeft ? 1 : 0];
    // A pose with no frame in the strip draws nothing.
    if (mPose >= strip.mCount)
        return;
    float recoil = mPose == kBlazing ? (mFacingLeft ? kRecoil : -kRecoil) : 0.0f;
    gG.Translate(recoil, 0.0f);
    strip.mSprite[mPose].Center(mDragonPos.mX, mDragonPos.mY - kPictureLift);
    // The shift is undone, so whatever is drawn next is not moved.
    gG.Translate(-recoil, 0.0f);
}
