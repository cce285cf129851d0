// Saucer: its update (falling, wandering, chasing, the ray's attack) and its drawing, in
// update order.
#include "actors/Saucer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ZubBrovaneApp.h"
#include "boards/Board_CloseEncounters.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

// A saucer never strays far off the page, whatever moves it.
const Rect kLeash(-100.0f, -100.0f, 1000.0f, 750.0f);
const Color kColors[] = {Color(1.0f, 0.1f, 0.1f, 1.0f), Color(0.1f, 1.0f, 0.1f, 1.0f),
                         Color(0.1f, 0.1f, 1.0f, 1.0f), Color(1.0f, 1.0f, 0.1f, 1.0f),
                         Color(1.0f, 0.1f, 1.0f, 1.0f)};
constexpr int kColorCount = 5;
constexpr int kRingFrames = 11;
constexpr float kFullTurn = 360.0f;
constexpr float kBobTurn = 3.0f;
constexpr float kBobHeight = 3.0f;

// Falling: gravity, spin, and the wreck is gone once off the page's bottom or sides.
constexpr float kFallGravity = 0.05f;
constexpr float kFallSpinStep = 8.0f;
constexpr float kFallGoneBelow = 600.0f;
constexpr float kFallGoneRight = 850.0f;
constexpr float kFallGoneLeft = -50.0f;
// Smoke turns orange as it fades.
const Color kSmokeTint(-0.005f, -0.01f, -0.02f, 0.0f);
constexpr float kSmokeFade = 0.0025f;

// Wanders: 2 to 5 hops of 50 to 109 px inside the sky, each 75 px clear of every saucer.
const Rect kWanderArea(50.0f, 50.0f, 700.0f, 440.0f);
constexpr int kLeastHops = 2;
constexpr int kHopChoices = 4;
constexpr float kLeastHop = 50.0f;
constexpr int kHopSpread = 60;
constexpr float kSpacing = 75.0f;
constexpr int kWanderTries = 101;
// Each segment of a path takes about 143 updates, whatever its length.
constexpr float kTravelStep = 0.007f;
constexpr int kLeastRest = 50;
constexpr int kRestSpread = 250;
constexpr float kHumPitch = 1.0f;
constexpr float kChaseHumPitch = 1.25f;
constexpr float kHumPitchSpread = 0.25f;

// The chase ends 60 px to one side of the hero and 50 above him.
constexpr float kChaseStep = 0.02f;
constexpr float kBesideHero = 60.0f;
constexpr float kAboveHero = 50.0f;
constexpr float kOverHero = 60.0f;
constexpr float kUnderHero = 70.0f;
constexpr float kChargeStep = 2.0f;
constexpr float kDischargeStep = 1.0f;
constexpr int kDroppedChaseWait = 100;

// The ray: from 15 px beside and 44 below the centre, about 29 degrees below level.
constexpr float kBeamSide = 15.0f;
constexpr float kBeamDrop = 44.0f;
const Point kRayStep(0.87415725f, 0.4856429f);
constexpr int kNoGirderWait = 50;
constexpr float kSweepSpeed = 2.025f;
constexpr float kPageWidth = 800.0f;
constexpr int kSweepEnd = -50;
constexpr int kKillSweep = 10;
const Point kHeroBody(20.0f, 29.0f);
constexpr float kHeroBodyDrop = 5.0f;
constexpr int kLeastScorch = 2;
constexpr int kScorchSpread = 5;
constexpr float kScorchFade = 0.005f;
constexpr int kRestAfterAttack = 300;
// After a kill near the hero's start it leaves, so that the next hero is not rayed on arrival.
constexpr float kStartGuard = 200.0f;
constexpr float kLeaveX = 400.0f;
constexpr int kLeaveXSpread = 100;
constexpr float kLeaveY = 100.0f;
constexpr int kLeaveYSpread = 300;

// The explosion's rings of smoke and stars.
constexpr int kSmokeRingStep = 10;
constexpr float kSmokeRingReach = 50.0f;
constexpr int kSmokeRingSpread = 30;
constexpr float kSmokeRingSlowdown = 550.0f;
constexpr int kStarRingStep = 20;
constexpr float kStarRingReach = 80.0f;
constexpr int kStarRingSpread = 10;
constexpr int kStarFrame = 1;
constexpr int kShake = 5;

// Drawing: the ring below the body, the ray's glow and its flicker.
constexpr float kRingDrop = 8.0f;
constexpr float kLeastRingTurn = 0.1f;
constexpr float kRingTurnFloor = 0.15f;
constexpr float kClipSize = 800.0f;
constexpr float kGlowScale = 0.5f;
constexpr float kGlowScaleSpread = 0.2f;
constexpr int kFlickerPeriod = 3;
constexpr float kRayTaper = 3.0f;

Animator_Sprite* Smoke(ZubBrovaneApp* app, Point at, float scale)
{
    auto* puff = new Animator_Sprite(&app->mExhaust);
    puff->mPos = at;
    puff->mScale = scale;
    puff->mRotation = float(gRand.Get(360));
    puff->mRotationStep = gRand.GetFraction(true);
    puff->mAlpha = 0.3f + 0.5f * gRand.GetFraction();
    puff->mAlphaStep = kSmokeFade;
    puff->mColorStep = kSmokeTint;
    return puff;
}

} // namespace

Saucer::Saucer(Board_CloseEncounters* sky)
    : mSky(sky),
      mBeamColor(kColors[gRand.Get(kColorCount)]),
      mFrame(float(gRand.Get(kRingFrames))),
      mHoverPhase(float(gRand.Get(360)))
{
    mBoard = sky;
}

Saucer::~Saucer()
{
    ReleaseLaser();
}

void Saucer::Wait(int updates)
{
    mMode = SaucerMode::Wait;
    mWaitTime = updates;
}

void Saucer::AddModeQueue(int mode)
{
    mModeQueue.push_back(mode);
}

void Saucer::AddTravelPos(Point p)
{
    mTravelPath.AddPoint(p.mX, p.mY);
}

void Saucer::Travel()
{
    mApp->mSoundSpaceHum.PlayPitched(kHumPitch + kHumPitchSpread * gRand.GetFraction(), 1.0f);
    mMode = SaucerMode::Travel;
    mTravelPath.CalculateSpline(false);
    mTravelT = 0.0f;
}

void Saucer::Chase()
{
    mTravelPath.Reset();
    mApp->mSoundSpaceHum.PlayPitched(kChaseHumPitch + kHumPitchSpread * gRand.GetFraction(), 1.0f);
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
        return;
    mMode = SaucerMode::Chase;
    mChaseT = 0.0f;
    mSky->mChaser = this;
    // It comes at him from behind his back.
    mChaseSide = hero->mFacing == 1 ? -1.0f : 1.0f;
    mChaseAbove = hero->mPos.mY < mPos.mY ? 1.0f : -1.0f;
    mOnSide = (mChaseSide < 0.0f && hero->mPos.mX > mPos.mX) ||
        (mChaseSide > 0.0f && hero->mPos.mX < mPos.mX);
    mChaseStart = mPos;
}

void Saucer::Update()
{
    mPos.mX = std::clamp(mPos.mX, kLeash.mX, kLeash.mX + kLeash.mWidth);
    mPos.mY = std::clamp(mPos.mY, kLeash.mY, kLeash.mY + kLeash.mHeight);
    const Point before = mPos;
    mChaseCooldown = std::max(0, mChaseCooldown - 1);
    if (mMode == SaucerMode::Falling)
    {
        UpdateFalling();
        return;
    }
    mHoverPhase += kBobTurn;
    if (mHoverPhase >= kFullTurn)
        mHoverPhase -= kFullTurn;
    if (mMode == SaucerMode::Next)
        StepNext();
    if (mMode == SaucerMode::Wait && --mWaitTime < 1)
        mMode = SaucerMode::Next;
    if (mMode == SaucerMode::Travel)
        StepTravel();
    if (mMode == SaucerMode::Attack)
        StepAttack();
    if (mMode == SaucerMode::Chase)
        StepChase();
    if (Free())
        StepFree();
    float moved = gMath.Distance(before.mX, before.mY, mPos.mX, mPos.mY);
    mFrame += moved == 0.0f ? kLeastRingTurn : std::max(kRingTurnFloor, moved / 2.0f);
    mFrame = std::fmod(mFrame, float(kRingFrames));
}

void Saucer::UpdateFalling()
{
    mPos += mFallVelocity;
    mFallVelocity.mY += kFallGravity;
    mFallSpin += kFallSpinStep;
    if (!gG.mSafeMode)
    {
        const float reach = float(2 + gRand.Get(15));
        const Point offset = gMath.AngleToVector(float(gRand.Get(360))) * reach;
        mBoard->mBackEffects += Smoke(mApp, mPos + offset, 1.0f + 0.8f * gRand.GetFraction());
    }
    if (mPos.mY > kFallGoneBelow || mPos.mX > kFallGoneRight || mPos.mX < kFallGoneLeft)
        Kill();
}

void Saucer::StepNext()
{
    if (mModeQueue.empty())
    {
        PlanWander();
        return;
    }
    mMode = mModeQueue.front();
    mModeQueue.pop_front();
    if (mMode == SaucerMode::Travel)
        Travel();
}

void Saucer::PlanWander()
{
    mFacing = gRand.Get(2);
    mTravelPath.AddPoint(mPos.mX, mPos.mY);
    const int hops = kLeastHops + gRand.Get(kHopChoices);
    Point last = mPos;
    int accepted = 0;
    for (int tries = 0; tries < kWanderTries && accepted < hops; ++tries)
    {
        float reach = kLeastHop + float(gRand.Get(kHopSpread));
        Point candidate = last + gMath.AngleToVector(float(gRand.Get(360))) * reach;
        if (!kWanderArea.ContainsPoint(candidate))
            continue;
        bool clear = std::all_of(mSky->mSaucers.begin(), mSky->mSaucers.end(), [&](Saucer* s) {
            return gMath.Distance(candidate.mX, candidate.mY, s->mPos.mX, s->mPos.mY) >= kSpacing;
        });
        if (!clear)
            continue;
        mTravelPath.AddPoint(candidate.mX, candidate.mY);
        last = candidate;
        ++accepted;
    }
    Travel();
}

void Saucer::StepTravel()
{
    mTravelT += kTravelStep;
    if (mTravelT >= float(mTravelPath.mPointsX.size()) - 1.0f)
    {
        mTravelPath.Reset();
        Wait(kLeastRest + gRand.Get(kRestSpread));
        return;
    }
    mPos = mTravelPath.GetPoint(mTravelT);
}

void Saucer::Attack()
{
    mMode = SaucerMode::Attack;
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
    {
        Wait(kDroppedChaseWait);
        return;
    }
    mAttackTime = kAttackTicks;
    mSweepDir = mPos.mX < hero->mPos.mX ? 1.0f : -1.0f;
    mBeamStart = Point(kBeamSide * mSweepDir, kBeamDrop);
    Point p = mPos + mBeamStart;
    const Point step(kRayStep.mX * mSweepDir, kRayStep.mY);
    mBeamMissed = false;
    int steps = 0;
    for (; steps < kRayMaxSteps; ++steps)
    {
        if (mBoard->PickGameObject(int(p.mX), int(p.mY)).mGirder)
            break;
        if (p.mX < 0.0f || p.mX > kPageWidth)
        {
            mBeamMissed = true;
            break;
        }
        p += step;
    }
    if (steps == kRayMaxSteps)
        Wait(kNoGirderWait);
    mBeamEnd = p - mPos;
    if (!mHoldsLaser)
        mApp->mLoopSpaceLaser.Inc();
    mHoldsLaser = true;
}

void Saucer::StepAttack()
{
    const float restY = mPos.mY;
    if (mAttackTime > 0)
    {
        SweepAndKill();
        if (!mBeamMissed)
            TrackGirder(restY);
    }
    if (--mAttackTime < kSweepEnd)
        EndAttack();
}

void Saucer::SweepAndKill()
{
    mPos.mX += kSweepSpeed * mSweepDir;
    if (mPos.mX < 0.0f || mPos.mX > kPageWidth)
        mAttackTime = kSweepEnd;
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
        return;
    Line ray(mPos + mBeamStart, mPos + mBeamEnd);
    if (gMath.EllipseIntersectLine(hero->mPos + Point(0.0f, kHeroBodyDrop), kHeroBody, ray))
    {
        hero->DeathByDeathRay(mBeamColor);
        mKilledHero = true;
        mAttackTime = std::min(mAttackTime, kKillSweep);
    }
}

// Keeps the ray's end on the top edge of its girder, rising or sinking a pixel at a time; a
// ray whose end has run off its girder stops the sweep and puts the saucer back where the
// update found it.
void Saucer::TrackGirder(float restY)
{
    const int x = int(mPos.mX) + int(mBeamEnd.mX);
    const int y = int(mPos.mY) + int(mBeamEnd.mY);
    if (mBoard->PickGameObject(x, y).mGirder)
    {
        if (mBoard->PickGameObject(x, y - 1).mGirder)
            mPos.mY -= 1.0f;
    }
    else if (mBoard->PickGameObject(x, y + 1).mGirder)
        mPos.mY += 1.0f;
    else
    {
        mAttackTime = 0;
        mPos.mY = restY;
    }
    const Point end = mPos + mBeamEnd;
    const int marks = kLeastScorch + gRand.Get(kScorchSpread);
    for (int k = 1; k <= marks; ++k)
    {
        auto* scorch = new Animator_Sprite(&mApp->mWhite);
        scorch->mPos = end + Point(0.0f, float(k));
        scorch->mColor = mBeamColor;
        scorch->mAlphaStep = kScorchFade;
        mBoard->mBackEffects += scorch;
    }
}

// After the sweep the ray stays on, still, for 50 updates. A saucer that killed the hero near
// his start travels away, so that the next hero does not arrive under its ray.
void Saucer::EndAttack()
{
    if (mKilledHero)
    {
        mKilledHero = false;
        const Rect guard(mBoard->mHeroStart.mX - kStartGuard, mBoard->mHeroStart.mY - kStartGuard,
                         2.0f * kStartGuard, 2.0f * kStartGuard);
        if (guard.ContainsPoint(mPos))
        {
            mTravelPath.Reset();
            mTravelPath.AddPoint(mPos.mX, mPos.mY);
            float leaveX = kLeaveX + float(gRand.Get(kLeaveXSpread, true));
            mTravelPath.AddPoint(std::max(leaveX, mPos.mX + kStartGuard),
                                 kLeaveY + float(gRand.Get(kLeaveYSpread)));
            Travel();
            mChaseCooldown = kCooldownAfterKill;
            return;
        }
    }
    Wait(kRestAfterAttack);
    mChaseCooldown = kCooldownAfterMiss;
}

void Saucer::StepChase()
{
    mChasePath.Reset();
    mChasePath.AddPoint(mChaseStart.mX, mChaseStart.mY);
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
    {
        Wait(kDroppedChaseWait);
        return;
    }
    const float hx = hero->mPos.mX;
    const float hy = hero->mPos.mY;
    const float side = hx + kBesideHero * mChaseSide;
    if (mChaseAbove < 0.0f)
    {
        if (!mOnSide)
            mChasePath.AddPoint(hx, hy - kOverHero);
    }
    else
    {
        // A hero above is passed from below first.
        mChasePath.AddPoint(hx, hy + kUnderHero);
        if (!mOnSide)
            mChasePath.AddPoint(side, hy);
    }
    mChasePath.AddPoint(side, hy - kAboveHero);
    const float last = float(mChasePath.mPointsX.size()) - 1.0f;
    if (mChaseT < last)
    {
        mChasePath.CalculateSpline(false);
        mPos = mChasePath.GetPoint(mChaseT);
        mChaseT += kChaseStep;
        mFacing = mPos.mX <= hx ? 1 : 0;
        return;
    }
    mChaseT = last;
    mCharge = std::min(kFullCharge, mCharge + kChargeStep);
    if (mCharge >= kFullCharge)
        Attack();
}

void Saucer::StepFree()
{
    if (mSky->mChaser == this)
        mSky->mChaser = nullptr;
    // A free saucer has no ray.
    ReleaseLaser();
    mCharge = std::max(0.0f, mCharge - kDischargeStep);
    ZubBrovane* hero = mBoard->mHero;
    if (mSky->mChaser || !hero || mChaseCooldown != 0)
        return;
    if (gMath.Distance(mPos.mX, mPos.mY, hero->mPos.mX, hero->mPos.mY) < kChaseReach)
        Chase();
}

// The laser loop is given back once for each time it was taken, whichever of the end of the
// chase, the explosion and the saucer's end comes first.
void Saucer::ReleaseLaser()
{
    if (!mHoldsLaser)
        return;
    mHoldsLaser = false;
    mApp->mLoopSpaceLaser.Dec();
}

void Saucer::Explode(Point velocity)
{
    mSky->Forget(this);
    mMode = SaucerMode::Falling;
    mFallVelocity = velocity * 2.0f;
    for (int angle = 0; angle < 360; angle += kSmokeRingStep)
    {
        Point offset = gMath.AngleToVector(float(angle)) *
            (kSmokeRingReach + float(gRand.Get(kSmokeRingSpread)));
        Animator_Sprite* puff = Smoke(mApp, mPos + offset, 0.6f + 0.8f * gRand.GetFraction());
        puff->mVelocity = offset / kSmokeRingSlowdown;
        mBoard->mBackEffects += puff;
    }
    auto* flash = new Animator_Sprite(&mApp->mDisintegratorBlast);
    flash->mPos = mPos;
    flash->mScale = 2.0f;
    flash->mScaleStep = -0.1f;
    flash->mRotation = float(gRand.Get(360));
    mBoard->mBackEffects += flash;
    mApp->mSoundElectroBurst.Play(1.0f);
    // Without the stars' picture (reported when it failed to load) the ring has no stars, but
    // their random draws are made all the same: play goes the same with pictures or without.
    Sprite* starPicture = mApp->mOuchies.Frame(kStarFrame);
    for (int angle = 0; angle < 360; angle += kStarRingStep)
    {
        Point direction = gMath.AngleToVector(float(angle));
        auto star = std::make_unique<Animator_Sprite>(starPicture);
        star->mPos = mPos + direction * (kStarRingReach + float(gRand.Get(kStarRingSpread, true)));
        star->mVelocity = direction * (1.0f + 0.2f * gRand.GetFraction());
        star->mAlpha = 3.0f;
        star->mAlphaStep = 0.1f;
        star->mRotation = float(gRand.Get(45, true));
        star->mScale = 0.5f + gRand.GetFraction();
        star->mScaleStep = -0.01f;
        if (starPicture)
            mBoard->mFrontEffects += star.release();
    }
    mFallSpin = 0.0f;
    if (mSky->mChaser == this)
        mSky->mChaser = nullptr;
    ReleaseLaser();
}

void Saucer::Draw()
{
    const float bob = kBobHeight * std::sin(gMath.ToRadians(mHoverPhase));
    const bool falling = mMode == SaucerMode::Falling;
    Point shake;
    if (falling)
    {
        Random& jitter = mApp->mDrawRand;
        shake.mX = float(jitter.Get(kShake, true));
        shake.mY = float(jitter.Get(kShake, true));
        gG.RenderWhite(true);
        gG.mTranslate += shake;
    }
    if (mCharge != 0.0f)
    {
        Matrix m = Placed(Point(0.0f, bob + mCharge));
        gG.PushClip();
        gG.Clip(0.0f, mPos.mY, kClipSize, kClipSize);
        mApp->mSaucerLaser.Draw(m);
        gG.PopClip();
        if (mMode == SaucerMode::Attack)
            DrawBeam(bob);
    }
    mApp->mSaucer.Draw(Placed(Point(0.0f, bob)));
    if (falling)
    {
        gG.mTranslate -= shake;
        gG.RenderWhite(false);
        return;
    }
    Sprite* frame = mApp->mSaucerRing.Frame(int(mFrame));
    if (!frame)
        return;
    gG.PushColor();
    gG.SetColor(mBeamColor);
    Matrix ring;
    if (mFacing == 1)
        ring.Scale(-1.0f, 1.0f, 1.0f);
    ring.Translate(mPos.mX, mPos.mY + kRingDrop + bob, 0.0f);
    gG.SetAdditive(true);
    frame->Draw(ring);
    frame->Draw(ring);
    gG.SetAdditive(false);
    gG.PopColor();
}

// The mirror, the spin of a falling wreck, and the place on the page.
Matrix Saucer::Placed(Point offset) const
{
    Matrix m;
    if (mFacing == 1)
        m.Scale(-1.0f, 1.0f, 1.0f);
    if (mMode == SaucerMode::Falling)
        m.RotateZ(mFallSpin);
    m.Translate(mPos.mX + offset.mX, mPos.mY + offset.mY, 0.0f);
    return m;
}

// A fresh glow where the ray meets its girder every frame, and the ray itself in every other
// period of three updates, so that it crackles.
void Saucer::DrawBeam(float bob)
{
    const Point end = mPos + mBeamEnd;
    gG.PushColor();
    gG.SetColor(mBeamColor);
    Random& flicker = mApp->mDrawRand;
    const float turn = float(flicker.Get(360));
    mApp->mDisintegratorBlast.DrawEx(end.mX, end.mY, turn,
                                     kGlowScale + kGlowScaleSpread * flicker.GetFraction(true));
    if ((gApp->mUpdateCount / kFlickerPeriod) % 2 == 1)
    {
        Point start = mPos + mBeamStart;
        start.mY += bob;
        const float w = 1.0f + float(flicker.Get(2));
        const float s = mSweepDir;
        const Point corners[] = {
            Point(start.mX, start.mY - w), Point(end.mX + kRayTaper * s, end.mY - w),
            Point(start.mX, start.mY + w), Point(end.mX - kRayTaper * s, end.mY + w)};
        const Color colors[] = {mBeamColor, mBeamColor, mBeamColor, mBeamColor};
        gG.FillRectEX(corners, colors);
    }
    gG.PopColor();
}
