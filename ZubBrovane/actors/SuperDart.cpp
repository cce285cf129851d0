// SuperDart: the first flight as a smart dart's, the miss, the braking and the second shot.
#include "actors/SuperDart.h"

#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"

namespace {

constexpr float kFullTurn = 360.0f;

} // namespace

SuperDart::SuperDart(Board* board) : SmartDart(board) {}

void SuperDart::Update()
{
    if (CheatedAway())
        return;
    mSmoke.Update();
    if (!mBraking && !mSecondFlight)
    {
        Step();
        TestMiss();
    }
    if (mBraking)
        Brake();
    if (mSecondFlight)
        FlySecondShot();
}

void SuperDart::TestMiss()
{
    ZubBrovane* hero = mFired && InFiringArea() ? HeroInPlay() : nullptr;
    if (!hero)
        return;
    // Flying along his row it has passed him once it is in his column, and the other way.
    if (mVelocity.mY == 0.0f && std::fabs(hero->mPos.mX - mPos.mX) < kColumnReach)
    {
        mBraking = true;
        mApp->mSoundSkid.Play(1.0f);
    }
    if (mVelocity.mX == 0.0f && std::fabs(hero->mPos.mY - mPos.mY) < kRowReach)
    {
        mBraking = true;
        mApp->mSoundSkid.Play(1.0f);
    }
}

void SuperDart::Brake()
{
    Drift();
    Leaving();
    mVelocity *= kBraking;
    if (mVelocity.Length() < kStopSpeed && !mKilled)
        ReAim();
}

void SuperDart::ReAim()
{
    Point direction = LeadDirection();
    Fire(direction);
    mVelocity = direction * kSecondShotSpeed;
    mAngle = gMath.ToDegrees(std::atan2(mVelocity.mX, -mVelocity.mY)) + kFullTurn;
    mSecondFlight = true;
    mBraking = false;
}

Point SuperDart::LeadDirection() const
{
    const ZubBrovane* hero = mBoard->mHero;
    if (!hero)
        return gMath.AngleToVector(&gRand);
    // The updates the shot will take, times his last step.
    float flight = (hero->mPos - mPos).Length() / kSecondShotSpeed;
    Point lead = hero->mPos + (hero->mPos - hero->mPrevPos) * flight - mPos;
    // A target right on the dart gives no heading; it shoots off anywhere instead.
    if (lead.LengthSquared() == 0.0f)
        return gMath.AngleToVector(&gRand);
    return lead / lead.Length();
}

void SuperDart::FlySecondShot()
{
    if (ZubBrovane* hero = HeroInPlay())
        TestHero(*hero);
    mPos += mVelocity;
    Leaving();
}

void SuperDart::Draw()
{
    if (mSecondFlight)
        DrawDart(mApp->mSmartDart, DartDir::Up, mAngle);
    else
        SmartDart::Draw();
}
