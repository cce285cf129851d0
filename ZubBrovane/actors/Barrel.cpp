// Barrel: the recoil, the motion clock, the shot's smoke and the drawing.
#include "actors/Barrel.h"

#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "gfx/Graphics.h"

namespace {

// The shake steps a tenth of its first size an update and ends once halved to this.
constexpr float kShakeSteps = 10.0f;
constexpr float kShakeRest = 0.5f;
constexpr int kFireShake = 10;
// Smoke rings the muzzle, a puff every 5 degrees 20 to 44 px out, drifting on along the barrel
// and darkening as it fades.
constexpr int kSmokeStep = 5;
constexpr int kFullTurn = 360;
constexpr float kSmokeRadius = 20.0f;
constexpr int kSmokeRadiusRange = 25;
constexpr float kSmokeSlowness = 30.0f;
constexpr float kSmokeDrift = 2.5f;
constexpr float kSmokeFriction = 0.98f;
constexpr float kSmokeScale = 0.8f;
constexpr float kSmokeScaleRange = 0.8f;
constexpr float kSmokeAlpha = 0.3f;
constexpr float kSmokeAlphaRange = 0.5f;
constexpr float kSmokeFade = 0.004f;
constexpr float kSmokeDarken = 0.003f;
constexpr float kPlateScale = 0.75f;
const Point kShadowOffset(5.0f, 5.0f);
const Color kShadow(0.0f, 0.0f, 0.0f, 0.5f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

} // namespace

void Barrel::Bounce(float size, float angle)
{
    mBouncing = true;
    mBounceSize = size;
    mBounceOffset = 0.0f;
    mBounceStep = size / kShakeSteps;
    mBounceOut = false;
    mBounceAngle = angle;
}

void Barrel::Update()
{
    Shake();
    if (mHold)
        mSpeed = mOccupied ? std::min(mSpeed + kHeldGain, kHeldSpeed) : 0.0f;
    RunClock();
    if (mRotate && mPingPong)
        mAngle =
            mAngleMin + (mReverse ? 1.0f - Swing(mTurns) : Swing(mTurns)) * (mAngleMax - mAngleMin);
    else if (mRotate)
    {
        const float u = float(mTurns) * mClock / mPeriod;
        mAngle = float(kFullTurn) * (mReverse ? 1.0f - u : u);
    }
    if (mTravel)
        mPos = mTravelFrom + (mTravelTo - mTravelFrom) * Swing(mTravelTurns);
}

// The step keeps its first size, so the shake overshoots the halved limits.
void Barrel::Shake()
{
    if (!mBouncing)
        return;
    bool halved = false;
    if (mBounceOut)
    {
        mBounceOffset += mBounceStep;
        if (mBounceOffset >= mBounceSize)
        {
            mBounceOut = false;
            halved = true;
        }
    }
    else
    {
        mBounceOffset -= mBounceStep;
        if (mBounceOffset <= -mBounceSize)
        {
            mBounceOut = true;
            halved = true;
        }
    }
    if (!halved)
        return;
    mBounceSize /= 2.0f;
    if (mBounceSize <= kShakeRest)
        mBouncing = false;
}

// The part of a step beyond the period is dropped, so each cycle takes whole updates.
void Barrel::RunClock()
{
    if (mHold && !mOccupied)
        return;
    mClock += mSpeed;
    if (mClock > mPeriod)
        mClock = 0.0f;
}

float Barrel::Swing(int turns) const
{
    float t = std::fmod(2.0f * float(turns) * mClock / mPeriod, 2.0f);
    return t > 1.0f ? 2.0f - t : t;
}

void Barrel::Blast()
{
    if (mApp)
        mApp->mSoundBarrelShoot.Play(1.0f);
    if (mBoard)
        mBoard->mShakeTicks = kFireShake;
    mOccupied = false;
    Bounce(kRecoil, mAngle);
    const Point along = gMath.AngleToVector(mAngle);
    Smoke(mPos + along * kMuzzle, along * kSmokeDrift);
}

void Barrel::Smoke(Point muzzle, Point drift)
{
    for (int a = 0; a < kFullTurn; a += kSmokeStep)
    {
        const Point out =
            gMath.AngleToVector(float(a)) * (kSmokeRadius + float(gRand.Get(kSmokeRadiusRange)));
        const float scale = kSmokeScale + kSmokeScaleRange * gRand.GetFraction();
        const float rotation = float(gRand.Get(kFullTurn));
        const float turn = gRand.GetFraction(true);
        const float alpha = kSmokeAlpha + kSmokeAlphaRange * gRand.GetFraction();
        const float red = kSmokeDarken + kSmokeDarken * gRand.GetFraction();
        const float green = kSmokeDarken + kSmokeDarken * gRand.GetFraction();
        const float blue = kSmokeDarken + kSmokeDarken * gRand.GetFraction();
        if (!mApp || !mBoard)
            continue;
        auto* puff = new Animator_Sprite(&mApp->mExhaust);
        puff->mPos = muzzle + out;
        puff->mVelocity = out / kSmokeSlowness + drift;
        puff->mFriction = Point(kSmokeFriction, kSmokeFriction);
        puff->mScale = scale;
        puff->mRotation = rotation;
        puff->mRotationStep = turn;
        puff->mAlpha = alpha;
        puff->mAlphaStep = kSmokeFade;
        puff->mColorStep = Color(-red, -green, -blue, 0.0f);
        mBoard->mFrontEffects += puff;
    }
}

// The plate stays put while the barrel shakes on it; the shadow is always the empty barrel.
void Barrel::Draw()
{
    if (!mApp)
        return;
    gG.SetColor(kWhite);
    mApp->mBarrelBacking.DrawEx(mPos.mX, mPos.mY, 0.0f, kPlateScale);
    Matrix m;
    m.RotateZ(mAngle);
    m.Translate(mPos.mX, mPos.mY, 0.0f);
    if (mBouncing)
    {
        const Point kick = gMath.AngleToVector(mBounceAngle) * mBounceOffset;
        m.Translate(kick.mX, kick.mY, 0.0f);
    }
    gG.SetColor(kShadow);
    gG.Translate(kShadowOffset.mX, kShadowOffset.mY);
    mApp->mBarrel.Draw(m);
    gG.Translate(-kShadowOffset.mX, -kShadowOffset.mY);
    gG.SetColor(kWhite);
    (mOccupied ? mApp->mBarrelZub : mApp->mBarrel).Draw(m);
}
