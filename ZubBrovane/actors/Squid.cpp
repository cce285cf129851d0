// Squid: rising, sinking and leaping under the flood, its grab and squeeze, and its drawing.
#include "actors/Squid.h"

#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Bubble.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

constexpr float kFullTurn = 360.0f;
// The negative gravity makes bubbles rise.
constexpr float kBubbleRise = -0.1f;
// Each bubble lingers a random 0 to 99 ticks at the surface.
constexpr int kBubbleSurfaceTicks = 100;
// The ring of stars and the blue burst where it ends a hero.
constexpr float kStarRing = 40.0f;
const Color kBurstColor(0.75f, 0.75f, 1.0f, 1.0f);
constexpr float kBurstShrink = -0.05f;
// It bobs this far up and down; charging, it is drawn this far left.
constexpr float kBob = 4.0f;
constexpr float kChargeShift = 10.0f;
constexpr float kShake = 5.0f;
constexpr int kSwimFrames = 11;
// The hero's body ellipse, used in the grab test.
const Point kHeroRadii(Player::kHeroBodyX, Player::kHeroBodyY);

} // namespace

// The random frame and phase keep squids from swimming and bobbing in step.
Squid::Squid(Board* board)
    : mSea(board),
      mSeaApp(board->mApp),
      mFrame(gRand.GetFloat(float(kSwimFrames))),
      mPhase(gRand.GetFloat(kFullTurn))
{
    mBoard = board;
}

void Squid::Update()
{
    // Rising only while the water still does, it falls a pixel behind at the end of each rise.
    if (mSea->mWaterLevel > mSea->mWaterTarget)
        mPos.mY -= 1.0f;
    // mFrame wraps, and Draw folds it back so the swim plays forwards and then backwards.
    mFrame += kFrameStep;
    if (mFrame >= kFrames)
        mFrame -= kFrames;
    mPhase += 1.0f;
    if (mCharging)
        Charge();
    else if (mPos.mY < kPlayfieldBottom)
        Swim();
    // A held hero is squeezed every update until mHoldTicks runs out.
    if (mVictimUID != 0)
        Hold();
    Grab();
    // The leap fades by 1 an update. Swim subtracts it from the sink, so a leap lifts the squid
    // and then gives way to sinking.
    mLeap = std::max(mLeap - 1.0f, 0.0f);
}

void Squid::Charge()
{
    mCharge += kChargeStep;
    // Draw uses mCharge as the jump picture's frame until the charge is full.
    if (mCharge < kFullCharge)
        return;
    mCharging = false;
    mSeaApp->mSoundSquidJump.Play(1.0f);
    mLeap = kLeapSpeed;
    for (int i = 0; i < kLeapBubbles; ++i)
    {
        float reach = gRand.GetFloat(kLeapBubbleReach);
        Point direction = gMath.AngleToVector(gRand.GetFloat(kFullTurn));
        Bubble(mPos + direction * reach, Point());
    }
}

void Squid::Swim()
{
    float level = mSea->mWaterLevel;
    mPos.mY += kSink - mLeap;
    // Larger y is lower, so this clamp keeps the squid at least kWaterGap below the surface.
    mPos.mY = std::max(mPos.mY, level + kWaterGap);
    if (mPos.mY <= level + kDeep)
        return;
    bool chance = gRand.Get(kChargeChance) == kChargeDraw;
    // Once deeper than kDeep, it may charge by chance. Below kLowDown it always charges.
    if (chance || mPos.mY > kLowDown)
    {
        mCharging = true;
        mCharge = 0.0f;
    }
}

void Squid::Hold()
{
    float reach = gRand.GetFloat(kGrabBubbleReach);
    Point direction = gMath.AngleToVector(gRand.GetFloat(kFullTurn));
    Bubble(mGrabPos + direction * reach, direction * kGrabBubbleSpeed);
    mHoldTicks -= 1;
    if (mHoldTicks >= 1)
        return;
    // Only the hero it grabbed, and only while he is still hidden in its grip: he may have gone
    // with the board's end or another death since.
    ZubBrovane* victim = mSea->HeroWithSerial(mVictimUID);
    // The hero is looked up by serial rather than by a held pointer. He may be gone.
    if (victim && victim->mMode == HeroMode::Dying)
    {
        victim->CircleOfStars(kStarRing);
        auto* burst = new Animator_Sprite(&mSeaApp->mBlast);
        burst->mPos = mGrabPos;
        burst->mRotation = gRand.GetFloat(kFullTurn);
        burst->mColor = kBurstColor;
        burst->mScaleStep = kBurstShrink;
        mSea->mBackEffects += burst;
        victim->Kill();
        mSeaApp->mSoundSplashIn.Play(1.0f);
        mSeaApp->mSoundLaserOuch.Play(1.0f);
    }
    // Letting go, it charges at once and so leaps away from the spot.
    mVictimUID = 0;
    mCharging = true;
    mCharge = 0.0f;
}

void Squid::Grab()
{
    ZubBrovane* hero = mSea->HeroInPlay();
    if (!hero ||
        !gMath.EllipseIntersect(mPos + Point(kReachOffsetX, 0.0f), Point(kReachX, kReachY),
                                hero->mPos, kHeroRadii))
        return;
    hero->DeathBySquid();
    mVictimUID = hero->mUID;
    mGrabPos = hero->mPos;
    Point toSquid = mPos - mGrabPos;
    // The angle is 0 for a squid straight above the hero and 180 straight below (y grows
    // downward). For example, directly below gives atan2(0, d) = 180, and adding 360 gives 540.
    // The hold position and the drawn rotation both use this angle.
    mGrabAngle = gMath.ToDegrees(std::atan2(toSquid.mX, -toSquid.mY)) + kFullTurn;
    mHoldPos = mGrabPos + gMath.AngleToVector(mGrabAngle) * kHoldDistance;
    mHoldTicks = kHoldTicks;
}

void Squid::Bubble(Point at, Point velocity)
{
    auto* bubble = new Animator_Bubble(&mSeaApp->mBubble, mSea);
    bubble->mPos = at;
    bubble->mVelocity = velocity;
    bubble->mGravity = Point(0.0f, kBubbleRise);
    // Bubbles take a scale between 0.5 and 1.
    bubble->mScale = 0.5f + 0.5f * gRand.GetFraction();
    bubble->mSurfaceTicks = float(gRand.Get(kBubbleSurfaceTicks));
    mSea->mBackEffects += bubble;
}

void Squid::Draw()
{
    if (mVictimUID != 0)
    {
        Point jitter = gMath.GetRandomPoint(kShake, &mSeaApp->mDrawRand);
        // The shake is undone before returning, so it does not carry into later drawing.
        gG.Translate(jitter.mX, jitter.mY);
        Matrix m;
        m.RotateZ(mGrabAngle);
        m.Translate(mHoldPos.mX, mHoldPos.mY, 0.0f);
        if (mSeaApp->mSquid.mCount > 0)
            mSeaApp->mSquid.mSprite[0].Draw(m);
        mSeaApp->mZubSqueeze.Center(mGrabPos.mX, mGrabPos.mY);
        gG.Translate(-jitter.mX, -jitter.mY);
        return;
    }
    int k = int(mFrame);
    // The index folds back: 11 shows frame 10, 12 shows frame 9, and so on.
    if (k >= kSwimFrames)
        k = 2 * kSwimFrames - 1 - k;
    float y = mPos.mY + kBob * std::sin(gMath.ToRadians(mPhase));
    if (mCharging)
    {
        int frame = int(mCharge);
        // A charge past the jump strip's length draws nothing.
        if (frame < mSeaApp->mSquidJump.mCount)
            mSeaApp->mSquidJump.mSprite[frame].Center(mPos.mX - kChargeShift, y);
        return;
    }
    if (k < mSeaApp->mSquid.mCount)
        mSeaApp->mSquid.mSprite[k].Center(mPos.mX, y);
}
