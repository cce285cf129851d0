// Phage: its digestion, its stare and its hunt, the spacing of the pack, the meal, and its
// picture.
#include "actors/Phage.h"

#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"

namespace {

constexpr float kFullTurn = 360.0f;

// fmod keeps the sign, so -30 comes back as 330 and 725 as 5.
float Wrapped(float degrees)
{
    degrees = std::fmod(degrees, kFullTurn);
    return degrees < 0.0f ? degrees + kFullTurn : degrees;
}

// Whether two circles about the points overlap.
bool Overlap(Point a, float ra, Point b, float rb)
{
    return gMath.EllipseIntersect(a, Point(ra, ra), b, Point(rb, rb));
}

} // namespace

// A whole number of degrees, 0 to 359.
Phage::Phage()
    : mHeading(float(gRand.Get(int(kFullTurn)))),
      mTopSpeed(kMinTopSpeed + kTopSpeedRange * gRand.GetFloat(1.0f))
{
    mNibblePitch = gRand.Get(2) == 0 ? kHighPitch : kLowPitch;
    mScale = 1.0f - kSizeRange * gRand.GetFraction();
    mPulse.mPeriod = kPulsePeriod + gRand.Get(kPulseRange, true);
    mChunkAngle = gRand.GetFloat(kFullTurn);
}

void Phage::Update()
{
    // While digesting it neither moves nor spaces itself from the pack, and it cannot eat.
    if (Digesting())
    {
        Digest();
        return;
    }
    if (Chases())
        Chase(*HeroInPlay());
    else
        Stop();
    KeepApart();
    // With no hero on the board, even the arrival spot is not avoided.
    if (!mBoard || !mBoard->mHero)
        return;
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
        KeepClearOfArrival();
    else if (Touches(*hero, Point(kBiteRadius * mScale, kBiteRadius * mScale)))
        Eat(*hero);
}

void Phage::Digest()
{
    // Tested before the step: from 1.5, falling 0.005 an update, fat goes below 1.35 after 30
    // updates.
    if (mFat < kSwallowedBelow)
        mMouthful = false;
    // Snapped at the end, so that the sum of the steps cannot leave it a hair above its size.
    mFat -= kDigestStep;
    // Below 1.0025 fat is set to exactly 1, which ends Digesting.
    if (mFat < 1.0f + kDigestStep / 2.0f)
        mFat = 1.0f;
    if (!Chew())
        return;
    Bite(true);
    Spit();
}

bool Phage::Chases() const
{
    const ZubBrovane* hero = HeroInPlay();
    if (!hero)
        return false;
    // In any mode but walking or jumping, it comes at him wherever it is.
    if (hero->mMode != HeroMode::Walk && hero->mMode != HeroMode::Jump)
        return true;
    // Facing 0, it chases when at or right of his x; any other facing, when at or left of it.
    return hero->mFacing == 0 ? mPos.mX >= hero->mPos.mX : mPos.mX <= hero->mPos.mX;
}

void Phage::Stop()
{
    // The stare pops only on the first update after a chase.
    if (mChasing)
    {
        mApp->mSoundPhageStop.Play(mScale);
        auto* stare = new Animator_Sprite(&mApp->mEyeballPop);
        stare->mPos = mPos;
        stare->mScale = kStareScale;
        stare->mScaleStep = kStareStep;
        stare->mAlphaStep = kStareStep;
        mBoard->mBackEffects += stare;
    }
    mFrame = 1;
    // Speed falls by 5% an update; for example, 1 falls to about 0.5 in 14 updates.
    mSpeed *= kCoast;
    MoveAlongHeading();
    mChasing = false;
}

void Phage::Chase(const ZubBrovane& hero)
{
    mChasing = true;
    mSpeed = std::min(mSpeed + kAcceleration, mTopSpeed);
    // The turn toward the hero is scaled by this phage's own turn rate, and the heading is kept
    // within 0 to 360.
    mHeading =
        Wrapped(mHeading + mTurnRate * gMath.GetBestRotation(mHeading, DirectionTo(hero.mPos)));
    MoveAlongHeading();
    if (Chew())
        Bite(false);
}

bool Phage::Chew()
{
    // Reading clears the flag, so each flip of the pulse counts as one chew only.
    const bool flipped = mPulse.mChanged;
    mPulse.mChanged = false;
    return flipped;
}

void Phage::Bite(bool resume)
{
    mFrame = 1 - mFrame;
    if (resume)
        mChunkAngle = gRand.GetFloat(kFullTurn);
    // Only the shutting half of a bite nibbles.
    if (mFrame != 0)
        return;
    mApp->mSoundPhageNibble.PlayPitched(mNibblePitch, mScale);
    if (resume)
        mSpeed = mTopSpeed;
    mNibblePitch = mNibblePitch == kLowPitch ? kHighPitch : kLowPitch;
}

void Phage::Spit()
{
    const Point d = gMath.AngleToVector(mHeading + gRand.GetFloat(kSpitSpread, true));
    // The bit's speed comes out from 1 to 2.5.
    const float r = gRand.GetFloat(kSpitSpeedRange);
    auto* bit = new Animator_Sprite(&mApp->mWhite);
    bit->mPos = mPos + d * kSpitFrom;
    bit->mVelocity = d * (1.0f + 0.5f * r);
    bit->mGravity = Point(0.0f, kSpitGravity);
    bit->mAlpha = kSpitAlpha;
    bit->mAlphaStep = kSpitFade;
    if (gRand.Get(2) == 1)
        bit->mColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    mBoard->mBackEffects += bit;
}

void Phage::MoveAlongHeading()
{
    mPos += gMath.AngleToVector(mHeading) * mSpeed;
}

void Phage::KeepApart()
{
    if (!mPack)
        return;
    // Each overlapping neighbour pushes it 0.75 px, so two neighbours give two steps; they move
    // apart in their own updates.
    for (const Phage* other : *mPack)
        if (other != this &&
            Overlap(mPos, kSpacingRadius * mScale, other->mPos, kSpacingRadius * other->mScale))
            StepAwayFrom(other->mPos);
}

void Phage::KeepClearOfArrival()
{
    // The arrival radius is not scaled by size.
    if (Overlap(mPos, kSpacingRadius * mScale, mBoard->mHeroStart, kArrivalRadius))
        StepAwayFrom(mBoard->mHeroStart);
}

void Phage::StepAwayFrom(Point from)
{
    const Point away = mPos - from;
    const float length = std::sqrt(away.mX * away.mX + away.mY * away.mY);
    // A phage exactly on the point is not pushed, since there is no way to call away.
    if (length > 0.0f)
        mPos += away * (kSpacingStep / length);
}

void Phage::Eat(ZubBrovane& hero)
{
    mHeading = Wrapped(DirectionTo(hero.mPos));
    mPos += gMath.AngleToVector(mHeading) * kLunge;
    hero.CircleOfStars(kStarRing);
    hero.DeathByPhage();
    mApp->mSoundCrunch.Play(1.0f);
    mMouthful = true;
    // From fat 1.5, digestion starts on the next update.
    mFat = kMealFat;
}

float Phage::DirectionTo(Point at) const
{
    const Point d = at - mPos;
    // With y growing downwards, atan2(dx, -dy) puts 0 straight up and turns clockwise; for
    // example, a hero straight to the right gives 90 + 360 = 450. The added turn keeps the result
    // positive.
    return gMath.ToDegrees(std::atan2(d.mX, -d.mY)) + kFullTurn;
}

void Phage::Draw()
{
    // Drawn first, so the body covers it.
    if (mMouthful)
    {
        Matrix chunk;
        chunk.RotateZ(mChunkAngle);
        // It spins about its own centre, is pushed ahead of the mouth and is then turned with the
        // heading, so it stays in front of the phage as it turns.
        chunk.Translate(0.0f, -kChunkAhead * mScale, 0.0f);
        chunk.RotateZ(mHeading);
        chunk.Translate(mPos.mX, mPos.mY, 0.0f);
        mApp->mZubChunk.Draw(chunk);
    }
    // A frame beyond the strip draws no body.
    if (mFrame >= mApp->mPhage.mCount)
        return;
    Matrix body;
    body.RotateZ(mHeading);
    // Swollen by the meal's fat as well as scaled by its size.
    body.Scale(mScale * mFat, mScale * mFat, 1.0f);
    body.Translate(mPos.mX, mPos.mY, 0.0f);
    mApp->mPhage.mSprite[mFrame].Draw(body);
}
