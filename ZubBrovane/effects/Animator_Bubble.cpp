// Animator_Bubble: rising under water and drifting along the surface as the board draws it.
#include "effects/Animator_Bubble.h"

#include "core/Random.h"
#include "game/Board.h"

Animator_Bubble::Animator_Bubble(Sprite* sprite, Board* board)
    : Animator_Sprite(sprite), mBoard(board)
{}

void Animator_Bubble::Update()
{
    // The surface bobs, so a bubble held at it finds itself above it in some updates: only
    // then does it drift and count down.
    float surface = mBoard->mWaterSurface;
    if (mPos.mY < surface)
    {
        mPos.mY = surface;
        mPos.mX += mVelocity.mX / kDriftShare;
        if (mVelocity.mX == 0.0f)
            mVelocity.mX = kDriftSpeed * gRand.GetFraction(true);
        mSurfaceTicks -= 1.0f;
        if (mSurfaceTicks <= 0.0f)
            Kill();
        return;
    }
    Animator_Sprite::Update();
    if (mPos.mY < surface)
        mPos.mY = surface;
}
