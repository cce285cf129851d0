// The hero's deaths, how each begins: the mode and kind, the sounds, the flash and the first
// effects, and what the death needs to play out (ZubBrovaneDying.cpp runs it). Also the
// pop dart's knock, which is no death, and the removal without a death picture.
#include "ZubBrovaneApp.h"
#include "actors/Ball.h"
#include "actors/FireBall.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Bubble.h"
#include "effects/Animator_Sprite.h"
#include "game/ZubBrovane.h"

namespace {

// Flung up, spinning, in one of three broken poses.
constexpr float kFlingSpeed = -4.0f;
constexpr int kDeathPoses = 3;
constexpr int kFullTurn = 360;
constexpr int kFallBounces = 3;
constexpr float kFallDrift = 1.215f;
constexpr float kLaserDrift = 0.8f;

// Star rings and chunks: the stars come from the second frame of the ouchies strip.
constexpr int kStarFrame = 1;
constexpr int kRingStep = 20;
constexpr int kRingSpread = 10;
constexpr float kRingSpeedRange = 0.2f;
constexpr float kBigRing = 80.0f;
constexpr float kSwallowRing = 60.0f;
constexpr float kBurnRing = 40.0f;
constexpr float kBlastRingSpeed = 0.6f;
constexpr int kChunksMin = 3;
constexpr int kChunksSpread = 3;
constexpr int kRareChunkChance = 10;
constexpr int kOuchiesFrames = 4;
constexpr float kChunkReach = 50.0f;
constexpr float kChunkSpeed = 0.6f;
constexpr float kStarAlpha = 3.0f;
constexpr float kStarAlphaStep = 0.1f;
constexpr float kImpactAlphaStep = 0.25f;
constexpr int kStarTilt = 45;
constexpr float kStarScaleStep = -0.04f;

// The blast throws him this fast, never downward.
constexpr float kBlastSpeed = 12.0f;

// The dart's knock, and how long its death lasts in its count (2 a update).
constexpr float kDartKnock = 2.0f;
constexpr int kDartTicks = 80;
constexpr int kPhageTicks = 75;
constexpr float kDeathRayFade = 1.5f;

// The freeze flash.
constexpr float kFreezeGlareTurn = 3.0f;
constexpr float kFreezeGlareShrink = -0.04f;

// Swallowed: a cloud of bubbles around him.
constexpr int kSquidBubbles = 400;
constexpr float kSquidBubbleReach = 150.0f;
constexpr float kSquidBubbleSpeed = 0.01f;
constexpr int kBubbleSurfaceTicks = 100;
constexpr float kOuchPitchRange = 0.1f;

// Caught by a fireball: his own crunch a little higher or lower, the fireball's burst higher.
constexpr float kFireballBurstPitch = 1.25f;

// Seized by a robot: a ring of red stars; thrown, he hops up.
const Color kRobotStarColor(1.0f, 0.0f, 0.0f, 1.0f);
constexpr float kRobotStarFade = 0.01f;
constexpr float kThrowHop = -2.0f;

// The pop dart's push to either side, and the pause before he grabs anything again.
constexpr float kPopPush = 2.3625f;
constexpr int kPopGrabDelay = 20;

} // namespace

void ZubBrovane::StartDying(int type)
{
    mMode = HeroMode::Dying;
    mDeathType = type;
}

void ZubBrovane::Flash()
{
    mBoard->mFlashColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void ZubBrovane::CircleOfStars(float radius, float speed)
{
    for (int angle = 0; angle < kFullTurn; angle += kRingStep)
    {
        Point direction = gMath.AngleToVector(float(angle));
        float reach = radius + float(gRand.Get(kRingSpread, true));
        auto* star = new Animator_Sprite(mApp->mOuchies.Frame(kStarFrame));
        star->mPos = mPos + direction * reach;
        star->mVelocity = direction * (1.0f + kRingSpeedRange * gRand.GetFraction()) * speed;
        star->mAlpha = kStarAlpha;
        star->mAlphaStep = kStarAlphaStep;
        star->mRotation = float(gRand.Get(kStarTilt, true));
        star->mScale = 0.5f + gRand.GetFraction();
        star->mScaleStep = kStarScaleStep;
        mBoard->mFrontEffects += star;
    }
}

void ZubBrovane::DeathByFalling(bool withBounces)
{
    StartDying(DeathType::Fall);
    mApp->mSoundOuchCrunch.Play(1.0f);
    mDeathPose = gRand.Get(kDeathPoses);
    mDeathSpin[0] = float(gRand.Get(kFullTurn));
    mVelocityY = kFlingSpeed;
    Flash();
    FallDeathEffects();
    if (withBounces)
        mDeathTicks = gRand.Get(kFallBounces);
    mDeathVelocity = Point(float(gRand.Get(3) - 1) * kFallDrift, 0.0f);
}

void ZubBrovane::FallDeathEffects()
{
    int chunks = kChunksMin + gRand.Get(kChunksSpread);
    for (int i = 0; i < chunks; ++i)
    {
        int frame = gRand.Get(kRareChunkChance) == 0 ? gRand.Get(kOuchiesFrames) : kStarFrame;
        auto* chunk = new Animator_Sprite(mApp->mOuchies.Frame(frame));
        Point direction = gMath.AngleToVector(&gRand);
        chunk->mPos = mPos + direction * kChunkReach;
        chunk->mVelocity = direction * kChunkSpeed;
        chunk->mAlpha = kStarAlpha;
        chunk->mAlphaStep = kStarAlphaStep;
        chunk->mRotation = float(gRand.Get(kStarTilt, true));
        chunk->mScale = 0.5f + gRand.GetFraction();
        chunk->mScaleStep = kStarScaleStep;
        mBoard->mFrontEffects += chunk;
    }
    auto* impact = new Animator_Sprite(&mApp->mImpactStar);
    impact->mPos = mPos;
    impact->mAlpha = kStarAlpha;
    impact->mAlphaStep = kImpactAlphaStep;
    impact->mRotation = float(gRand.Get(kStarTilt, true));
    mBoard->mFrontEffects += impact;
}

void ZubBrovane::DeathByRubble()
{
    Flash();
    mApp->mSoundHeadCrunch.Play(1.0f);
    mAlive = false;
    CircleOfStars(kBigRing);
    DeathByFalling(false);
    mDeathVelocity = Point();
}

void ZubBrovane::DeathByLBolt(Point velocity)
{
    StartDying(DeathType::LaserBolt);
    mApp->mSoundLaserOuch.Play(1.0f);
    mDeathPose = gRand.Get(kDeathPoses);
    mVelocityY = kFlingSpeed;
    mDeathSpin[0] = float(gRand.Get(kFullTurn));
    Flash();
    // No bounces: the first girder below lets him through.
    mDeathTicks = 0;
    mDeathVelocity = Point(kLaserDrift * velocity.mX, 0.0f);
    CircleOfStars(kBigRing);
}

void ZubBrovane::DeathByExplosion(Point blast)
{
    StartDying(DeathType::Explosion);
    mAlive = false;
    Point away = mPos - blast;
    away.mY = std::min(away.mY, 0.0f);
    float length = away.Length();
    mDeathVelocity = length > 0.0f ? away * (kBlastSpeed / length) : Point();
    mDeathSpin[0] = 0.0f;
    mDeathPose = gRand.Get(kDeathPoses);
    CircleOfStars(kBigRing, kBlastRingSpeed);
}

void ZubBrovane::DeathByHailstone()
{
    StartDying(DeathType::Hailstone);
    mAlive = false;
    mDeathTicks = 0;
    mApp->mSoundSteamPants.Play(1.0f);
    mDeathAnchor = mPos;
    mVelocityY = 0.0f;
    CircleOfStars(kBurnRing);
    Flash();
}

void ZubBrovane::DeathByHotBall(Ball* ball)
{
    StartDying(DeathType::HotBall);
    mCarrier = ball;
    mAlive = false;
    mDeathFade = 1.0f;
    mBallOffset = mPos - ball->mPos;
    mDeathAnchor = mPos;
    // The shiver that runs beside the burn counts from the hit.
    mDeathTicks = 0;
    mApp->mSoundSteamPants.Play(1.0f);
}

void ZubBrovane::DeathBySteam(Point jet)
{
    DeathByHailstone();
    mDeathType = DeathType::Steam;
    mJetPos = jet;
}

void ZubBrovane::DeathByDart(Point velocity)
{
    StartDying(DeathType::Dart);
    mApp->mSoundElectrocute.Play(1.0f);
    mPos += velocity * kDartKnock;
    Flash();
    for (float& spin : mDeathSpin)
        spin = float(gRand.Get(kFullTurn));
    mDeathTicks = kDartTicks;
}

void ZubBrovane::DeathByPhage()
{
    StartDying(DeathType::Phage);
    Flash();
    mApp->mSoundOuchCrunch.Play(1.0f);
    mDeathTicks = kPhageTicks;
}

void ZubBrovane::DeathByDeathRay(Color color)
{
    if (!InPlay())
        return;
    StartDying(DeathType::DeathRay);
    mDeathTicks = 0;
    mBoard->mFlashColor = color;
    mApp->mSoundDeathRayed.Play(1.0f);
    mDeathColor = color;
    mDeathFade = kDeathRayFade;
}

void ZubBrovane::DeathByIce()
{
    StartDying(DeathType::Ice);
    Flash();
    mAlive = false;
    CircleOfStars(kBigRing);
    mApp->mSoundFreezeYa.Play(1.0f);
    auto* glare = new Animator_Sprite(&mApp->mGlareLight);
    glare->mPos = mPos;
    glare->mRotation = float(gRand.Get(kFullTurn + 1));
    glare->mRotationStep = kFreezeGlareTurn * gRand.GetFraction(true);
    glare->mScale = 1.0f + gRand.GetFraction();
    glare->mScaleStep = kFreezeGlareShrink;
    mBoard->mBackEffects += glare;
    mDeathSpin[0] = 0.0f;
    mVelocityY = 0.0f;
    mCubeSlide = 0.0f;
    mCubeSlope = 0;
}

void ZubBrovane::DeathByFireball(FireBall* fireball)
{
    StartDying(DeathType::Fireball);
    mAlive = false;
    mDeathPose = gRand.Get(kDeathPoses);
    Flash();
    CircleOfStars(kSwallowRing);
    mApp->mSoundOuchCrunch.PlayPitched(1.0f + kOuchPitchRange * gRand.GetFraction(), 1.0f);
    mApp->mSoundExplodeFireball.PlayPitched(kFireballBurstPitch, 1.0f);
    mApp->mSoundSteamPants.Play(1.0f);
    mFireballUID = fireball->mUID;
    mDeathAnchor = Point(mPos.mX - fireball->mFirePos.mX, 0.0f);
    mFireballCarry = true;
}

void ZubBrovane::DeathBySquid()
{
    StartDying(DeathType::Squid);
    mAlive = false;
    mPresent = false;
    CircleOfStars(kSwallowRing);
    mApp->mSoundOuchCrunch.PlayPitched(1.0f + kOuchPitchRange * gRand.GetFraction(), 1.0f);
    mApp->mSoundSqueeze.Play(1.0f);
    for (int i = 0; i < kSquidBubbles; ++i)
    {
        Point offset = gMath.GetRandomPoint(kSquidBubbleReach);
        float scale = 0.5f + 0.5f * gRand.GetFraction();
        Animator_Bubble* bubble =
            AddBubble(mPos + offset, scale, float(gRand.Get(kBubbleSurfaceTicks)));
        bubble->mVelocity = offset * kSquidBubbleSpeed;
    }
    FinishDeath();
}

void ZubBrovane::DeathByManOWar()
{
    StartDying(DeathType::Squid);
    mAlive = false;
    mPresent = false;
    mApp->mSoundSquish.Play(1.0f);
    CircleOfStars(kSwallowRing);
    mApp->mSoundOuchCrunch.PlayPitched(1.0f + kOuchPitchRange * gRand.GetFraction(), 1.0f);
    FinishDeath();
}

// The robot carries him off hidden; his death kind stays as it was, as no dying update or
// picture runs while he is hidden.
void ZubBrovane::DeathByRobot()
{
    mMode = HeroMode::Dying;
    mPresent = false;
    mAlive = false;
    Flash();
    mBoard->mWhiteColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    mApp->mSoundRoboGrab.Play(1.0f);
    PuffRing(mApp->mOuchies.Frame(kStarFrame), mPos, kRobotStarFade, kRobotStarColor);
}

void ZubBrovane::DeathByRobotFinish(Point at, float speed)
{
    mPos = at;
    mPresent = true;
    mDoomed = true;
    mThrownPose = gRand.Get(kDeathPoses);
    mMode = HeroMode::Jump;
    mVelocityY = kThrowHop;
    mThrowSpeed = speed;
}

void ZubBrovane::DeathByPopDart()
{
    int side = gRand.Get(3);
    // Knocked off a ladder, chain or rope he always flies to one side.
    bool hanging = mMode == HeroMode::Ladder || mMode == HeroMode::Chain || mMode == HeroMode::Rope;
    if (hanging && side == 1)
        side = gRand.Get(2) * 2;
    GoJumpMode(false, false);
    mPushSpeed = float(side - 1) * kPopPush;
    mPushWeight = 1.0f;
    mLadderGrabDelay = kPopGrabDelay;
    mChainGrabDelay = kPopGrabDelay;
    mRopeGrabDelay = kPopGrabDelay;
}

void ZubBrovane::InstantDeath()
{
    if (mBoard->mHero == this)
        mBoard->mHero = nullptr;
    FinishDeath();
    Kill();
}
