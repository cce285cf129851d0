// HomingMissile: the launch, the slow turn after the hero, the exhaust, and the drawing.
#include "actors/HomingMissile.h"

#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"

namespace {

// It leaves within this many degrees either side of straight up.
constexpr float kLaunchSpread = 90.0f;
// Cruising speed and turn: a base with a random share either way.
constexpr float kCruiseScale = 0.5f;
constexpr float kCruiseBase = 1.25f;
constexpr float kCruiseSpread = 0.25f;
constexpr float kTurnScale = 0.5f;
constexpr float kTurnSpread = 0.15f;
// Two small turns an update, and the launch slowing by 5 % an update.
constexpr int kTurnPasses = 2;
constexpr float kTurnStep = 0.35f;
constexpr float kSlowdown = 0.95f;
constexpr float kRadToDeg = 57.2957795f;
constexpr float kFullTurn = 360.0f;

// An exhaust puff one update in three.
constexpr int kPuffChance = 3;
constexpr float kPuffAlpha = 0.5f;
constexpr float kPuffFade = 0.005f;
constexpr float kPuffScale = 0.25f;
constexpr float kPuffShrink = 0.001f;
constexpr float kPuffSpin = 5.0f;

} // namespace

HomingMissile::HomingMissile(Board* board)
    : mHeading(gRand.GetFloat(kLaunchSpread, true)), mBoard(board), mApp(board->mApp)
{
    const float cruise = gRand.GetFraction(true);
    mMinSpeed = kCruiseScale * (kCruiseBase + kCruiseSpread * cruise);
    const float turn = gRand.GetFraction(true);
    mTurn = kTurnScale * (1.0f + kTurnSpread * turn);
}

HomingMissile::~HomingMissile()
{
    mSmoke.Free();
}

void HomingMissile::Update()
{
    if (ZubBrovane* hero = mBoard->HeroInPlay())
        Steer(hero->mPos);
    mSpeed = std::max(mSpeed * kSlowdown, mMinSpeed);
    mPos += gMath.AngleToVector(mHeading) * mSpeed;
    if (gRand.Get(kPuffChance) == 0)
        Puff();
    mSmoke.Update();
}

void HomingMissile::Steer(Point target)
{
    for (int pass = 0; pass < kTurnPasses; ++pass)
    {
        const float towards =
            std::atan2(target.mX - mPos.mX, -(target.mY - mPos.mY)) * kRadToDeg + kFullTurn;
        mHeading += kTurnStep * mTurn * gMath.GetBestRotation(mHeading, towards);
    }
}

// The launch's puffs stay behind as a trail; a cruising missile's follow it.
void HomingMissile::Puff()
{
    auto* puff = new Animator_Sprite(&mApp->mExhaust);
    puff->mPos = mPos;
    puff->mAlpha = kPuffAlpha;
    puff->mAlphaStep = kPuffFade;
    puff->mScale = kPuffScale;
    puff->mScaleStep = -kPuffShrink;
    puff->mRotationStep = kPuffSpin * gRand.GetFraction(true);
    if (Cruising())
        mSmoke += puff;
    else
        mBoard->mBackEffects += puff;
}

void HomingMissile::Draw()
{
    mSmoke.Draw();
    mApp->mHomingMissile.DrawEx(mPos.mX, mPos.mY, mHeading, 1.0f);
}
