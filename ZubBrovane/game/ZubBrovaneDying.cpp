// The hero's deaths as they play out, one update at a time, until he is removed and the board
// makes the next hero; the ice cube slides down girders and may break free again.
#include <algorithm>
#include <cmath>
#include <utility>

#include "ZubBrovaneApp.h"
#include "actors/Ball.h"
#include "actors/FireBall.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

constexpr int kFullTurn = 360;
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// The fall: flung up, drifting sideways, bouncing off girders below until the bounces are
// spent, removed once below the page.
constexpr float kFallGravity = 0.27f;
constexpr float kFallBounceProbeY = 20.0f;
constexpr float kFallGoneY = 600.0f;

// The dart: the stars turn each their own way; the count falls 2 an update, bursts at 0 and
// ends 60 updates later.
constexpr float kDartSpin[3] = {5.0f, -4.0f, 2.5f};
constexpr int kDartStep = 2;
constexpr int kDartEnd = -119;
constexpr int kDartFlashEvery = 25;
constexpr int kDartWhiteEvery = 30;
constexpr float kDartBurstRing = 80.0f;

// The death ray: the colour brightens while the picture narrows, then a glare of 45 updates.
constexpr float kRayBrighten = 0.02f;
constexpr float kRayFadeStep = 0.025f;
constexpr int kRayGlareStep = 2;
constexpr int kRayGlareEnd = 90;

// Blown up: he tumbles under a light gravity until he leaves this area, smoking.
constexpr float kBlastTumble = 10.0f;
constexpr float kBlastGravity = 0.225f;
const Rect kBlastArea(-100.0f, -150.0f, 1000.0f, 700.0f);
constexpr int kBlastPuffReach = 2;
constexpr int kBlastPuffSpread = 5;
const Color kSmokeDarkening(-0.01f, -0.02f, -0.04f, 0.0f);
constexpr float kBlastPuffFade = 0.005f;

// Hailstone and steam: he shivers in place, then drops (hailstone) or is cooked (steam).
constexpr float kShiver = 5.0f;
constexpr int kHailShiverTicks = 54;
constexpr float kHailGravity = 0.2f;
constexpr int kSteamTicks = 100;
constexpr float kSteamPush = 0.25f;
constexpr int kSteamPuffs = 3;
constexpr float kSteamPuffReach = 15.0f;
constexpr float kSteamPuffSpeed = 2.25f;
constexpr float kSteamPuffScale = 0.25f;
constexpr float kSteamPuffGrowth = 0.03f;
constexpr float kSteamPuffFade = 0.03f;
constexpr float kSteamPuffFriction = 0.98f;
const Color kSteamColor(1.0f, 0.8f, 0.7f, 1.0f);
constexpr float kSteamBurstRing = 50.0f;

// The hot ball: he fades onto the ball over 90 updates while it swells, burbling once on the
// way and smoking, and ends low on the page if the ball carries him there first.
constexpr float kBurnFade = 0.01f;
constexpr float kBallSwell = 0.0075f;
constexpr float kGloopFade = 0.75f;
constexpr float kBurntAway = 0.1f;
constexpr float kBurnGoneY = 550.0f;
constexpr int kBurnPuffReach = 2;
constexpr int kBurnPuffSpread = 5;
constexpr float kBurnPuffAlpha = 0.25f;
constexpr float kBurnPuffFade = 0.00625f;

// The ice cube: it slides and spins down a sloping girder, slows in the air, and breaks on a
// landing at least this fast.
constexpr float kCubeSlowdown = 0.88f;
constexpr float kCubeSpinSlowdown = 0.93f;
constexpr float kCubeRest = 0.3f;
constexpr float kCubeGravity = 0.2f;
constexpr float kCubeSpinStep = 0.2f;
constexpr float kCubeMaxSpin = 5.0f;
constexpr float kCubeSlideStep = 0.2f;
constexpr float kCubeMaxSlide = 2.4f;
constexpr float kCubeSink = 0.5f;
constexpr float kIceBreakSpeed = 7.37f;
// The cube's lower edge, where it scrapes the girder, and the probes for the slope below it.
constexpr float kCubeHalfWidth = 20.0f;
constexpr float kCubeEdgeY = 22.0f;
constexpr float kSlopeProbeX = 20.0f;
constexpr float kSlopeProbeY = 27.0f;
constexpr int kSlopeDownRight = 1;
constexpr int kSlopeDownLeft = 2;
constexpr int kBumpProbes = 10;
constexpr float kBumpProbeY = 21.0f;
constexpr float kBumpStep = 0.5f;
// A cube buried deeper than the page is high stops rising there.
constexpr int kMaxBumpSteps = 1200;
constexpr int kSparkleChance = 3;
constexpr float kSparkleScale = 0.1f;
constexpr float kSparkleFade = 0.015f;
constexpr float kSparkleGravity = 0.025f;
constexpr int kShards = 12;
constexpr int kShardStep = 30;
constexpr float kShardSpeed = 2.5f;
constexpr float kShardSpeedRange = 0.25f;
constexpr float kShardReach = 20.0f;
constexpr int kShardReachSpread = 9;
constexpr float kShardFade = 0.05f;
constexpr float kShardGravity = 0.1f;
constexpr int kBreakSparkles = 50;
constexpr float kBreakSparkleFade = 0.025f;
constexpr int kBreakSparkleRise = 26;

// Carried by a fireball he smokes thickly, on one update in three.
constexpr int kCarrySmokeChance = 3;
constexpr int kCarrySmokeReach = 10;
constexpr int kCarrySmokeSpread = 15;
constexpr float kCarrySmokeScale = 0.5f;
constexpr float kCarrySmokeFade = 0.0035f;
constexpr float kCarrySmokeSlowdown = 300.0f;
constexpr float kCarrySmokeFriction = 0.92f;
const Color kFireSmoke(1.0f, 0.75f, 0.5f, 1.0f);
const Color kFireSmokeDarkening(-0.025f, -0.05f, -0.1f, 0.0f);

// The fireball of a serial number while it still flies: its list deletes it in the very update
// it is killed, so he looks it up rather than keep a pointer to it.
const FireBall* FlyingFireball(const OldObjectManager& list, int uid)
{
    for (int i = 0; i < list.mList.mCount; ++i)
    {
        const auto* o = static_cast<const Object*>(list.mList.mData[i]);
        if (o->mUID == uid && !o->mKilled)
            return static_cast<const FireBall*>(o);
    }
    return nullptr;
}

} // namespace

void ZubBrovane::UpdateD()
{
    if (mFireballCarry)
        FireballSmoke();
    switch (mDeathType)
    {
    case DeathType::Fall:
    case DeathType::LaserBolt: UpdateFallDeath(); break;
    case DeathType::Dart: UpdateDartDeath(); break;
    case DeathType::DeathRay: UpdateDeathRayDeath(); break;
    case DeathType::Explosion: UpdateExplosionDeath(); break;
    case DeathType::HotBall: UpdateHotBallDeath(); break;
    case DeathType::Hailstone: UpdateHailstoneDeath(); break;
    case DeathType::Ice: UpdateIceDeath(); break;
    case DeathType::Phage: UpdatePhageDeath(); break;
    case DeathType::Steam: UpdateSteamDeath(); break;
    case DeathType::Fireball: UpdateFireballDeath(); break;
    // Swallowed, he waits hidden until the creature ends him.
    default: break;
    }
}

void ZubBrovane::EndDeath()
{
    if (mBoard->mHero == this)
        mBoard->mHero = nullptr;
    FinishDeath();
    Kill();
}

Animator_Sprite* ZubBrovane::AddPuff(OldObjectManager& list, Point at)
{
    auto* puff = new Animator_Sprite(&mApp->mExhaust);
    puff->mPos = at;
    list += puff;
    return puff;
}

void ZubBrovane::UpdateFallDeath()
{
    float speed = mVelocityY;
    mVelocityY += kFallGravity;
    mPos.mX += mDeathVelocity.mX;
    mPos.mY += speed;
    if (speed > 0.0f &&
        mBoard->PickGameObject(Trunc(mPos.mX + 0.5f), Trunc(mPos.mY + kFallBounceProbeY + 0.5f))
            .mGirder)
    {
        if (--mDeathTicks >= 0)
            DeathByFalling(false);
    }
    if (mPos.mY > kFallGoneY)
        EndDeath();
}

void ZubBrovane::UpdateDartDeath()
{
    for (int i = 0; i < 3; ++i)
        mDeathSpin[i] += kDartSpin[i];
    mDeathTicks -= kDartStep;
    if (mDeathTicks == 0)
    {
        mApp->mSoundElectroBurst.Play(1.0f);
        CircleOfStars(kDartBurstRing);
    }
    if (mDeathTicks < kDartEnd)
    {
        FinishDeath();
        Kill();
        return;
    }
    if (mDeathTicks <= 0)
        return;
    if (mDeathTicks % kDartFlashEvery == 0)
        Flash();
    if (mDeathTicks % kDartWhiteEvery == 0)
        mBoard->mWhiteColor = kWhite;
}

void ZubBrovane::UpdateDeathRayDeath()
{
    mDeathColor.mRed = std::min(1.0f, mDeathColor.mRed + kRayBrighten);
    mDeathColor.mGreen = std::min(1.0f, mDeathColor.mGreen + kRayBrighten);
    mDeathColor.mBlue = std::min(1.0f, mDeathColor.mBlue + kRayBrighten);
    mDeathFade -= kRayFadeStep;
    if (mDeathFade > 0.0f)
        return;
    if (mDeathTicks == 0)
        mApp->mSoundTing.Play(1.0f);
    mDeathTicks += kRayGlareStep;
    if (mDeathTicks >= kRayGlareEnd)
    {
        FinishDeath();
        Kill();
    }
}

void ZubBrovane::UpdateExplosionDeath()
{
    mDeathSpin[0] += kBlastTumble;
    mPos += mDeathVelocity;
    mDeathVelocity.mY += kBlastGravity;
    if (mPos.mX < kBlastArea.mX || mPos.mX > kBlastArea.mX + kBlastArea.mWidth ||
        mPos.mY < kBlastArea.mY || mPos.mY > kBlastArea.mY + kBlastArea.mHeight)
    {
        FinishDeath();
        Kill();
        return;
    }
    // Safe mode spares the smoke.
    if (gG.mSafeMode)
        return;
    Point direction = gMath.AngleToVector(&gRand);
    Animator_Sprite* puff =
        AddPuff(mBoard->mBackEffects,
                mPos + direction * float(kBlastPuffReach + gRand.Get(kBlastPuffSpread)));
    puff->mScale = 0.6f + 0.8f * gRand.GetFraction();
    puff->mRotation = float(gRand.Get(kFullTurn));
    puff->mRotationStep = gRand.GetFraction(true);
    puff->mColorStep = kSmokeDarkening;
    puff->mAlpha = 0.3f + 0.5f * gRand.GetFraction();
    puff->mAlphaStep = kBlastPuffFade;
}

// The shiver of the hailstone death runs on beside the burn; it moves him only until the next
// update puts him back beside the ball.
void ZubBrovane::UpdateHotBallDeath()
{
    if (!mCarrier)
    {
        EndDeath();
        return;
    }
    const float fade = mDeathFade;
    mDeathFade -= kBurnFade;
    mCarrier->mScale += kBallSwell;
    mPos = mCarrier->mPos + mBallOffset;
    if (fade >= kGloopFade && mDeathFade < kGloopFade)
        mApp->mSoundGloop.Play(1.0f);
    if (mDeathFade < kBurntAway || mPos.mY > kBurnGoneY)
    {
        mCarrier = nullptr;
        EndDeath();
        return;
    }
    Point direction = gMath.AngleToVector(&gRand);
    Animator_Sprite* puff =
        AddPuff(mBoard->mBackEffects,
                mCarrier->mPos + direction * float(kBurnPuffReach + gRand.Get(kBurnPuffSpread)));
    puff->mScale = (0.6f + 0.8f * gRand.GetFraction()) * mDeathFade;
    puff->mRotation = float(gRand.Get(kFullTurn));
    puff->mRotationStep = gRand.GetFraction(true);
    puff->mAlpha = kBurnPuffAlpha;
    puff->mAlphaStep = kBurnPuffFade;
    UpdateHailstoneDeath();
}

// Up to 54 updates he shivers in place; then he drops, and leaving the page below ends him
// in the fall death.
void ZubBrovane::UpdateHailstoneDeath()
{
    ++mDeathTicks;
    if (mDeathTicks <= kHailShiverTicks)
    {
        mPos = mDeathAnchor + gMath.GetRandomPoint(kShiver);
        return;
    }
    mPos.mY += mVelocityY;
    mVelocityY += kHailGravity;
}

void ZubBrovane::UpdatePhageDeath()
{
    if (--mDeathTicks == 0)
        EndDeath();
}

void ZubBrovane::UpdateSteamDeath()
{
    ++mDeathTicks;
    if (mDeathTicks == kSteamTicks)
    {
        CircleOfStars(kSteamBurstRing);
        mApp->mSoundSmallBurst.Play(1.0f);
        EndDeath();
        return;
    }
    if (mDeathTicks > kSteamTicks)
        return;
    mDeathAnchor += (mPos - mJetPos).Unit() * kSteamPush;
    mPos = mDeathAnchor + gMath.GetRandomPoint(kShiver);
    for (int i = 0; i < kSteamPuffs; ++i)
    {
        Animator_Sprite* puff =
            AddPuff(mBoard->mBackEffects, mPos + gMath.AngleToVector(&gRand) * kSteamPuffReach);
        puff->mVelocity = gMath.AngleToVector(&gRand) * kSteamPuffSpeed;
        puff->mScale = kSteamPuffScale;
        puff->mScaleStep = kSteamPuffGrowth;
        puff->mRotation = float(gRand.Get(kFullTurn));
        puff->mRotationStep = gRand.GetFraction(true);
        puff->mAlpha = 0.3f + 0.5f * gRand.GetFraction();
        puff->mAlphaStep = kSteamPuffFade;
        puff->mFriction = Point(kSteamPuffFriction, kSteamPuffFriction);
        puff->mColor = kSteamColor;
    }
}

int ZubBrovane::GridSlope()
{
    int y = Trunc(mPos.mY + kSlopeProbeY);
    Girder* girder = mBoard->PickGameObject(Trunc(mPos.mX + kSlopeProbeX), y).mGirder;
    if (!girder)
        girder = mBoard->PickGameObject(Trunc(mPos.mX - kSlopeProbeX), y).mGirder;
    if (!girder)
        return 0;
    // The cube slides toward the lower end, whichever way the girder's points run; on a
    // level girder it slides left.
    Point left = girder->mSpline.GetPoint(0.0f);
    Point right = girder->mSpline.GetPoint(1.0f);
    if (left.mX > right.mX)
        std::swap(left, right);
    return left.mY < right.mY ? kSlopeDownRight : kSlopeDownLeft;
}

void ZubBrovane::BumpCubeToGirder()
{
    float height = mPos.mY + kBumpStep;
    for (int step = 0; step < kMaxBumpSteps; ++step)
    {
        bool inGirder = false;
        for (int i = 0; i < kBumpProbes && !inGirder; ++i)
        {
            float x = mPos.mX - kCubeHalfWidth +
                2.0f * kCubeHalfWidth * float(i) / float(kBumpProbes - 1);
            inGirder = mBoard->PickGameObject(Trunc(x), Trunc(height + kBumpProbeY)).mGirder;
        }
        mPos.mY = height - kBumpStep;
        if (!inGirder)
            return;
        height -= kBumpStep;
    }
}

void ZubBrovane::UpdateIceDeath()
{
    float startSpeed = mVelocityY;
    int slope = GridSlope();
    if (slope == 0)
    {
        auto settle = [](float& v, float factor) {
            v *= factor;
            if (std::fabs(v) < kCubeRest)
                v = 0.0f;
        };
        settle(mCubeSlide, kCubeSlowdown);
        settle(mDeathSpin[0], kCubeSpinSlowdown);
        mPos.mY += mVelocityY;
        mVelocityY += kCubeGravity;
        ReleaseLowHiss();
    }
    else
    {
        SlideDownGirder(slope);
    }
    mCubeSlope = slope;
    BumpCubeToGirder();
    if (mVelocityY == 0.0f && startSpeed >= kIceBreakSpeed)
        BreakTheIce();
    else
        mPos.mX += mCubeSlide;
}

// On a girder the cube scrapes down its slope, speeding up and spinning, with a hiss and
// now and then a sparkle.
void ZubBrovane::SlideDownGirder(int slope)
{
    if (mCubeSlope == 0)
    {
        mApp->mSoundClink.Play(1.0f);
        TakeLowHiss();
    }
    mVelocityY = 0.0f;
    float side = slope == kSlopeDownRight ? 1.0f : -1.0f;
    mDeathSpin[0] = std::clamp(mDeathSpin[0] + side * kCubeSpinStep, -kCubeMaxSpin, kCubeMaxSpin);
    mCubeSlide = std::clamp(mCubeSlide + side * kCubeSlideStep, -kCubeMaxSlide, kCubeMaxSlide);
    mPos.mY += kCubeSink;
    if (gRand.Get(kSparkleChance) == 0)
        AddIceSparkle(0.0f, Point(0.0f, -gRand.GetFraction()), kSparkleFade);
}

// A sparkle at a random point of the cube's lower edge, turned with the cube, raised by
// `raise` pixels.
void ZubBrovane::AddIceSparkle(float raise, Point velocity, float alphaStep)
{
    Matrix cube;
    cube.RotateZ(mDeathSpin[0]);
    cube.Translate(mPos.mX, mPos.mY - raise, 0.0f);
    float along = -kCubeHalfWidth + 2.0f * kCubeHalfWidth * gRand.GetFraction();
    auto* sparkle = new Animator_Sprite(&mApp->mGlareHalo);
    sparkle->mPos = cube.ProcessPoint(Point(along, kCubeEdgeY));
    sparkle->mScale = (0.35f + 0.55f * gRand.GetFraction()) * kSparkleScale;
    sparkle->mRotation = float(gRand.Get(kFullTurn));
    sparkle->mRotationStep = gRand.GetFraction(true);
    sparkle->mAlpha = 0.6f + 0.5f * gRand.GetFraction();
    sparkle->mAlphaStep = alphaStep;
    sparkle->mVelocity = velocity;
    sparkle->mGravity = Point(0.0f, kSparkleGravity);
    mBoard->mBackEffects += sparkle;
}

// A hard landing shatters the cube: shards and sparkles fly, and he hops out free.
void ZubBrovane::BreakTheIce()
{
    for (int angle = 0; angle < kShards * kShardStep; angle += kShardStep)
    {
        Point velocity = gMath.AngleToVector(float(angle)) *
            (kShardSpeed + kShardSpeedRange * gRand.GetFraction());
        auto* shard = new Animator_Sprite(&mApp->mShard);
        shard->mPos = mPos + velocity * (kShardReach + float(gRand.Get(kShardReachSpread)));
        shard->mVelocity = velocity;
        shard->mRotation = float(gRand.Get(kFullTurn + 1));
        shard->mRotationStep = gRand.GetFraction(true);
        shard->mAlphaStep = kShardFade;
        shard->mGravity = Point(0.0f, kShardGravity);
        mBoard->mBackEffects += shard;
    }
    for (int i = 0; i < kBreakSparkles; ++i)
    {
        float rise = float(gRand.Get(kBreakSparkleRise));
        const float up = gRand.GetFraction();
        const Point velocity(gRand.GetFraction(true), -up);
        AddIceSparkle(rise, velocity, kBreakSparkleFade);
    }
    ReleaseLowHiss();
    mApp->mSoundBreakTheIce.Play(1.0f);
    mAlive = true;
    GoJumpMode(false, false);
}

void ZubBrovane::FireballSmoke()
{
    if (gRand.Get(kCarrySmokeChance) != 0)
        return;
    float reach = float(kCarrySmokeReach + gRand.Get(kCarrySmokeSpread));
    Point offset = gMath.AngleToVector(&gRand) * reach;
    Animator_Sprite* puff = AddPuff(mBoard->mBackEffects, mPos + offset);
    puff->mScale = (0.4f + 0.4f * gRand.GetFraction()) * kCarrySmokeScale;
    puff->mRotation = float(gRand.Get(kFullTurn));
    puff->mRotationStep = gRand.GetFraction(true);
    puff->mAlpha = 0.3f + 0.5f * gRand.GetFraction();
    puff->mAlphaStep = kCarrySmokeFade;
    puff->mVelocity = offset / kCarrySmokeSlowdown;
    puff->mFriction = Point(kCarrySmokeFriction, kCarrySmokeFriction);
    puff->mColor = kFireSmoke;
    puff->mColorStep = kFireSmokeDarkening;
}

// He rides level with the fireball; should it have gone without dropping him, he drops where
// he is.
void ZubBrovane::UpdateFireballDeath()
{
    const FireBall* fireball = FlyingFireball(mBoard->mFrontEffects, mFireballUID);
    if (!fireball)
    {
        DeathByFalling(true);
        return;
    }
    mPos = fireball->mFirePos + mDeathAnchor;
}
