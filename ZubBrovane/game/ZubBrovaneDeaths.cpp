// The hero's deaths: how each begins and how it plays out, update by update, until he is
// removed and the board makes the next hero. The fall is the death his own movement causes.
#include "ZubBrovaneApp.h"
#include "actors/Animator_Sprite.h"
#include "core/Math.h"
#include "core/Random.h"
#include "game/ZubBrovane.h"

namespace {

// The fall: flung up, drifting sideways, bouncing off girders below until the bounces are
// spent, removed once below the page.
constexpr float kFallFling = -4.0f;
constexpr float kFallGravity = 0.27f;
constexpr float kFallDrift = 1.215f;
constexpr int kFallBounces = 3;
constexpr float kFallBounceProbeY = 20.0f;
constexpr float kFallGoneY = 600.0f;
constexpr int kDeathPoses = 3;

// The burst of star chunks and the impact star a fall starts with.
constexpr int kChunksMin = 3;
constexpr int kChunksSpread = 3;
constexpr int kRareChunkChance = 10;
constexpr int kOuchiesFrames = 4;
constexpr float kChunkReach = 50.0f;
constexpr float kChunkSpeed = 0.6f;
constexpr float kStarAlpha = 3.0f;
constexpr float kChunkAlphaStep = 0.1f;
constexpr float kImpactAlphaStep = 0.25f;
constexpr int kStarTilt = 45;
constexpr float kChunkScaleStep = -0.04f;

Sprite* StripFrame(SpriteStrip& strip, int index)
{
    return index < strip.mCount ? &strip.mSprite[index] : nullptr;
}

} // namespace

void ZubBrovane::DeathByFalling(bool withBounces)
{
    mMode = HeroMode::Dying;
    mDeathType = DeathType::Fall;
    mApp->mSoundOuchCrunch.Play(1.0f);
    mDeathPose = gRand.Get(kDeathPoses);
    mDeathSpin[0] = float(gRand.Get(360));
    mVelocityY = kFallFling;
    mBoard->mFlashColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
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
        int frame = gRand.Get(kRareChunkChance) == 0 ? gRand.Get(kOuchiesFrames) : 1;
        auto* chunk = new Animator_Sprite(StripFrame(mApp->mOuchies, frame));
        Point direction = gMath.AngleToVector(&gRand);
        chunk->mPos = mPos + direction * kChunkReach;
        chunk->mVelocity = direction * kChunkSpeed;
        chunk->mAlpha = kStarAlpha;
        chunk->mAlphaStep = kChunkAlphaStep;
        chunk->mRotation = float(gRand.Get(kStarTilt, true));
        chunk->mScale = 0.5f + gRand.GetFraction();
        chunk->mScaleStep = kChunkScaleStep;
        mBoard->mFrontEffects += chunk;
    }
    auto* impact = new Animator_Sprite(&mApp->mImpactStar);
    impact->mPos = mPos;
    impact->mAlpha = kStarAlpha;
    impact->mAlphaStep = kImpactAlphaStep;
    impact->mRotation = float(gRand.Get(kStarTilt, true));
    mBoard->mFrontEffects += impact;
}

void ZubBrovane::UpdateD()
{
    if (mDeathType == DeathType::Fall)
        UpdateFallDeath();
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
    if (mPos.mY <= kFallGoneY)
        return;
    if (mBoard->mHero == this)
        mBoard->mHero = nullptr;
    FinishDeath();
    Kill();
}
