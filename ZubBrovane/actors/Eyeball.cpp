// Eyeball: its row, its drift or glide, the pop, and its picture.
#include "actors/Eyeball.h"

#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"

namespace {

// Phase values are kept in degrees, so every sine here goes through this conversion first.
float SinDegrees(float degrees)
{
    return std::sin(gMath.ToRadians(degrees));
}

} // namespace

Eyeball::Eyeball()
{
    const int row = gRand.Get(kRows);
    // Direction follows row parity: row 3 is odd, so it starts at x 850, y 32 + 64 × 3 = 224,
    // heading left.
    const bool fromLeft = row % 2 == 0;
    mDir = Point(fromLeft ? 1.0f : -1.0f, 0.0f);
    mPos = Point(fromLeft ? kLeftEnd : kRightEnd, kFirstRowY + kRowHeight * float(row));
    mPhase = gRand.GetFloat(360.0f);
}

void Eyeball::Update()
{
    if (mBlind)
    {
        // Zeroing the speed makes Glide climb back from 0 by 0.025 an update once sight returns,
        // reaching 1.5 after 60 updates.
        mSpeed = 0.0f;
        mPhase += kBlindPhaseStep;
        mPos.mY += kBlindDrift * SinDegrees(mPhase);
        return;
    }
    Glide();
}

void Eyeball::Glide()
{
    mSpeed = std::min(mSpeed + kAcceleration, kTopSpeed);
    mPos.mY += kBob * SinDegrees(mPhase);
    mPhase += kPhaseStep;
    mPos.mX += mDir.mX * mSpeed;
    // Kill does not end the update; the wall probe below still runs, and it is skipped when no
    // board is set.
    if (mPos.mX > kRightEnd || mPos.mX < kLeftEnd)
        Kill();
    // A wall ahead pops it even as it leaves.
    if (mBoard &&
        mBoard->PickGameObject(Trunc(mPos.mX + kWallAhead * mDir.mX), Trunc(mPos.mY)).mWall)
        Pop();
}

void Eyeball::PopAnim()
{
    auto* flash = new Animator_Sprite(&mApp->mEyeballPop);
    flash->mPos = mPos;
    flash->mScaleStep = kFlashStep;
    flash->mAlphaStep = kFlashStep;
    mBoard->mBackEffects += flash;
}

void Eyeball::Pop()
{
    PopAnim();
    mApp->mSoundEyeballPop.Play(1.0f);
    Kill();
}

void Eyeball::Draw()
{
    if (mBlind)
        mApp->mEyeballHalo.DrawEx(mPos.mX, mPos.mY, 0.0f, 1.0f + kHaloPulse * SinDegrees(mPhase));
    mApp->mEyeball.Center(mPos.mX, mPos.mY);
    // At top speed the pupil sits 1.5 × 3.33, about 5 px, ahead; blind, at speed 0, it is centred.
    mApp->mEyeballPupil.Center(mPos.mX + kLookAhead * mSpeed * mDir.mX, mPos.mY);
}
