// Hailstone: stuck and steaming, or cooling, hitting, placing, falling, drifting and bouncing
// with its splits, in update order; then its drawing.
#include "actors/Hailstone.h"

#include <algorithm>
#include <cstdlib>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

const Color kHot(1.0f, 1.0f, 0.0f, 1.0f);
constexpr float kGreenCooling = 0.0025f;
constexpr float kAlphaCooling = 0.001f;
constexpr float kMostTilt = 45.0f;

// A stuck stone steams off its hot side.
constexpr float kSteamTurn = 5.0f;
constexpr float kSteamTurnRange = 5.0f;
constexpr float kSteamScale = 0.5f;
constexpr float kSteamFade = 0.01f;
constexpr float kSteamWobble = 8.0f;
constexpr int kFullTurn = 360;

// Ground is probed this far below the stone's middle.
constexpr float kGroundProbe = 8.0f;
// Smaller stones clink higher.
constexpr float kClinkPitchRange = 0.05f;
constexpr float kSplitPitch = 0.65f;
// Each bounce throws it up again and, for a while, over the ground it hit.
constexpr float kFloorClearance = 10.0f;
constexpr float kBounce = -1.5f;
constexpr float kSideBounce = 0.5f;
constexpr float kSplitBounce = -1.5f;
constexpr float kSplitSideShare = -0.5f;
constexpr float kSpin = 5.0f;
constexpr float kSpinRange = 10.0f;
constexpr int kSplitChance = 3;
// Stones are kept off the hero's arrival: a band 189 px wide round his start, from 75 px
// above it to far below.
constexpr float kGuardLeft = 90.0f;
constexpr float kGuardAbove = 75.0f;
constexpr float kGuardWidth = 189.0f;
constexpr float kGuardHeight = 999.0f;
// Off a wall, a stone goes towards its own side of the page.
constexpr float kPageMiddle = 400.0f;

constexpr float kFlashScale = 2.0f;
constexpr float kFlashFade = 0.05f;
constexpr int kFrames = 36;
constexpr float kDegreesPerFrame = 10.0f;

} // namespace

Hailstone::Hailstone() : mRotation(gRand.GetFloat(kMostTilt, true))
{
    mSpin = gRand.GetFraction(true);
}

void Hailstone::Update()
{
    if (mStuck)
    {
        UpdateStuck();
        return;
    }
    Cool();
    HitHero();
    if (mUnplaced)
        Place();
    mPos.mY += mVelocityY;
    if (mPos.mY >= kGoneY)
        Kill();
    const float x0 = mPos.mX;
    mPos.mX += kSideStep * mVelocityX;
    mVelocityX *= kSideDrag;
    mVelocityY = std::min(mVelocityY + kGravity, kMostFall);
    mRotation += mSpin;
    if (mPos.mY <= mFloorY)
        return;
    Bounce(x0);
}

// It stays with the hero it killed, by his serial number: once his body is gone the board
// may have a new hero, whom it must not follow.
void Hailstone::UpdateStuck()
{
    ZubBrovane* hero = mBoard->mHero;
    if (!hero || hero->mUID != mStuckTo || mPos.mY > kStuckGoneY)
    {
        Kill();
        return;
    }
    mPos = hero->mPos + mStickOffset;
    mColor = kHot;
    Steam();
}

void Hailstone::Steam()
{
    if (!mApp)
        return;
    auto* puff = new Animator_Sprite(&mApp->mExhaust);
    puff->mPos = mPos;
    puff->mRotationStep = kSteamTurn + gRand.GetFloat(kSteamTurnRange);
    puff->mRotation = gRand.GetFloat(float(kFullTurn));
    puff->mScale = kSteamScale * gRand.GetFraction();
    puff->mAlphaStep = kSteamFade;
    const float wobbleX = gRand.GetFloat(kSteamWobble, true);
    const float wobbleY = gRand.GetFloat(kSteamWobble, true);
    puff->mVelocity = (mStickOffset + Point(wobbleX, wobbleY)).Unit();
    mBoard->mBackEffects += puff;
}

void Hailstone::Cool()
{
    mColor.mGreen = std::max(0.0f, mColor.mGreen - kGreenCooling);
    mColor.mAlpha = std::max(0.0f, mColor.mAlpha - kAlphaCooling);
}

void Hailstone::HitHero()
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero || !Touches(*hero, Point(Radius(), Radius()), Point(kHeroBodyX, kHeroBodyY)))
        return;
    hero->DeathByHailstone();
    // Drawn over the stones; moved once the actor list's pass is over, not in its middle.
    mBoard->mActors.MoveToEnd(hero);
    mStuck = true;
    mStuckTo = hero->mUID;
    mStickOffset = mPos - hero->mPos;
}

void Hailstone::Place()
{
    const int column = gRand.Get(3);
    float x = column == 0 ? kLeftColumn : column == 1 ? kMiddleColumn : kRightColumn;
    ZubBrovane* hero = mBoard->mHero;
    if (gRand.Get(2) != 0 && hero)
    {
        const float heroX = hero->mPos.mX;
        x = heroX < kLeftThird ? kLeftColumn : heroX <= kRightThird ? kMiddleColumn : kRightColumn;
    }
    mPos = Point(x + gRand.GetFloat(kColumnSpread, true), kStartY);
    mUnplaced = false;
}

bool Hailstone::Bounce(float x0)
{
    const PickResult ground = mBoard->PickGameObject(int(mPos.mX), int(mPos.mY + kGroundProbe));
    if (!ground.mGirder && !ground.mWall && !ground.mLadder)
        return false;
    if (mApp)
        mApp->mSoundHailClink.PlayPitched(
            (1.0f - mSize) + 1.0f + kClinkPitchRange * gRand.GetFraction(true), 1.0f);
    mFloorY = mPos.mY + kFloorClearance;
    mVelocityY = kBounce - gRand.GetFraction();
    if (mSize > kLargeSize)
    {
        mVelocityX = -1.0f;
        if (ground.mGirder)
            ground.mGirder->mWobble.mY = mSize;
    }
    else
    {
        mVelocityX = float(gRand.Get(3) - 1);
    }
    mVelocityX *= kSideBounce + kSideBounce * gRand.GetFraction();
    if (ground.mLadder && !ground.mGirder && gRand.Get(2) == 0)
        mVelocityX = 0.0f;
    const Point start = mBoard->mHeroStart;
    const Rect guard(start.mX - kGuardLeft, start.mY - kGuardAbove, kGuardWidth, kGuardHeight);
    if (guard.ContainsPoint(mPos))
    {
        mFloorY = 0.0f;
        mVelocityX = mPos.mX >= start.mX ? 1.0f : -1.0f;
    }
    mSpin = kSpin + gRand.GetFloat(kSpinRange);
    if (gRand.Get(2) == 0)
        mSpin = -mSpin;
    if (mSize > kLargeSize && gRand.Get(kSplitChance) == 0 && !ground.mWall)
        Split();
    if (ground.mWall)
    {
        mPos.mX = x0;
        mVelocityX = x0 >= kPageMiddle ? 1.0f : -1.0f;
    }
    return true;
}

void Hailstone::Split()
{
    if (mApp)
        mApp->mSoundHailClink.PlayPitched(kSplitPitch, 1.0f);
    mSize *= kSplitShrink;
    auto* half = new Hailstone();
    half->mBoard = mBoard;
    half->mSize = mSize;
    half->mPos = mPos;
    half->mFloorY = mFloorY;
    half->mVelocityY = kSplitBounce;
    half->mVelocityX = kSplitSideShare * mVelocityX;
    half->mUnplaced = false;
    mBoard->mActors += half;
    mVelocityY -= gRand.GetFraction();
    if (!mApp)
        return;
    auto* flash = new Animator_Sprite(&mApp->mGlareHalo);
    flash->mPos = mPos;
    flash->mScale = kFlashScale;
    flash->mAlphaStep = kFlashFade;
    mBoard->mFrontEffects += flash;
}

void Hailstone::Draw()
{
    if (mUnplaced || gG.mColor.mRed == 0.0f)
        return;
    Matrix m;
    m.Scale(mSize, mSize, 1.0f);
    m.Translate(mPos.mX, mPos.mY, 0.0f);
    gG.PushColor();
    gG.SetColor(mColor);
    mApp->mGlareHalo.Draw(m);
    gG.PopColor();
    const int frame = std::abs(int(mRotation / kDegreesPerFrame)) % kFrames;
    // A strip that failed to load has no frames.
    if (frame < mApp->mHailstone.mCount)
        mApp->mHailstone.mSprite[size_t(frame)].Draw(m);
}
