// The hero's update: water, controls, timers, the ship ride, the movement of each mode over
// the level pieces, the wall stops and the taking of bombs, in that order. Every speed is per
// update (100 a second) and scaled by the speed factor, which halves in water.
#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Bubble.h"
#include "effects/Animator_Splash.h"
#include "effects/Animator_Sprite.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/Ladder.h"
#include "game/RopeWiggler.h"
#include "game/ZubBrovane.h"

namespace {

// Falling and landing. A landing faster than kDeadlyLanding kills; a walker whose fall has
// passed kWalkOffSpeed has walked off an edge. The feet probes sit 20 and 30 px below him.
constexpr float kGravity = 0.16875f;
// The cap is scaled too, so in water he falls at most 5 px per update. From rest, gravity reaches
// 10 after about 60 updates.
constexpr float kMaxFallSpeed = 10.0f;
// Compared with the speed after this update's gravity, unscaled. In water the cap of 5 keeps him
// below it, so only mDoomed can kill him there on landing.
constexpr float kDeadlyLanding = 6.7f;
// From rest a walker passes this after 8 updates (8 × 0.16875 = 1.35), so he drifts a few pixels
// down while still in Walk mode.
constexpr float kWalkOffSpeed = 1.25f;
constexpr float kStandingLift = 0.5f;
constexpr int kFeetSpread = 5;
constexpr int kFeetY = 20;
constexpr int kFloorY = 30;
constexpr int kJumpFloorY = 23;
// Any y at or beyond this kills him by falling.
constexpr float kFallOffY = 600.0f;

// Walking and the run animation with its two footsteps.
constexpr float kWalkStep = 2.025f;
// At full speed one 18-frame run cycle takes about 38 updates, with a footstep at frame 9 and
// another at the wrap.
constexpr float kRunFrameStep = 0.4725f;
constexpr float kRunFrames = 18.0f;
constexpr float kFootstepFrame = 9.0f;

// Ladders: climbing speeds, probes and the pull toward the ladder's line.
constexpr float kClimbUpStep = 1.0125f;
constexpr float kClimbDownStep = 1.35f;
constexpr int kClimbUpProbeY = 19;
constexpr int kClimbDownProbeY = 24;
constexpr float kLadderPull = 0.25f;
// If the ladder still reaches 10 px above him, stepping off looks for a girder 25 px down,
// otherwise 38 px down.
constexpr int kLadderHeadY = -10;
constexpr int kStepOffOnLadderY = 25;
constexpr int kStepOffY = 38;
constexpr int kLadderJumpDelay = 15;
constexpr int kLadderBelowY = 35;
constexpr int kRopeBelowY = 40;
// Offsets tried in order: straight below first, then alternately left and right, wider each time.
constexpr int kRopeReach[] = {0, -7, 7, -14, 14};

// Ropes and chains.
constexpr float kSlideSpeed = 2.7f;
// The slide frame reaches its last value of 10 after 50 updates on a rope.
constexpr float kSlideFrameStep = 0.2f;
constexpr float kSlideFrames = 10.0f;
constexpr float kRopeDropSpeed = 1.0f;
constexpr int kRopeFootY = 30;
constexpr int kRopeJumpDelay = 15;
constexpr float kChainClimbSpeed = 0.70875f;
constexpr float kChainFrames = 30.0f;
constexpr int kChainFootY = 35;
constexpr float kNearChainTop = 30.0f;
// The strength passed when he re-grabs a chain whose wiggler has gone, against 1.0 for a catch in
// mid-air.
constexpr float kChainRenewStrength = 0.5f;
constexpr int kChainJumpDelay = 15;
constexpr int kChainJumpDelayInWater = 30;

// Jumping: the probes that catch ladders, ropes and chains on the way, and the air push.
constexpr int kCatchLadderY = 19;
constexpr int kCatchLadderHighY = 15;
constexpr int kCatchGirderY = 22;
constexpr int kCatchRopeY = 15;
// Multiplies mThrowSpeed while he is dead and thrown.
constexpr float kThrowStep = 1.5f * 1.35f;
// A full push weight of 1 fades out in about 134 updates.
constexpr float kPushFade = 0.0075f;
// Falling faster than 3.35 hands (speed − 3.35) × 0.25 of the sideways motion to the push. A fall
// at 5.35 gives 0.5, and the weight reaches 1 at 7.35.
constexpr float kPushFallSpeed = 3.35f;
constexpr float kPushFallWeight = 0.25f;

// Walls: probes 10 px ahead, at head and body height, and while jumping 20 px up and down.
constexpr int kWallAhead = 10;
constexpr int kWallHeadY = -10;
constexpr float kWallJumpReach = 20.0f;

// Bombs within this distance are taken.
constexpr float kBombReach = 20.0f;

// Water: the surface counts from 10 px below him; bubbles and the splash of entering.
constexpr float kWaterBottom = 525.0f;
constexpr float kNoWater = -1.0f;
constexpr float kWaterDepth = 10.0f;
constexpr float kWaterSpeed = 0.5f;
constexpr int kBubbleChance = 100;
// Ambient bubbles start 25 px above his position.
constexpr float kBubbleRise = -25.0f;
constexpr float kBubbleGravity = -0.1f;
constexpr int kBubbleSurfaceTicks = 100;
// Entering water makes a splash only above this downward speed, or in Jump mode.
constexpr float kSplashSpeed = 0.5f;
constexpr int kSplashBubbles = 15;
constexpr int kSplashBubbleReach = 50;
// Splash bubbles leave at 135 degrees plus a random spread, within kSplashBubbleReach of him.
constexpr float kSplashBubbleAngle = 135.0f;
constexpr int kSplashBubbleSpread = 90;
constexpr float kSplashBubbleScale = 0.75f;
// Splash bubbles get a quarter of the ambient bubbles' random surface time.
constexpr float kSplashBubbleTicks = 0.25f;
// Sonar plays on every 200th app update while he is in water, once each two seconds.
constexpr int kSonarPeriod = 200;

// The rope hiss rises in steps of 0.05 to full volume after 100 updates of sliding.
constexpr int kHissTicksPerStep = 5;
constexpr float kHissSteps = 20.0f;

// The ship ride: its easing on the way in and out, the hand-over and the exhaust.
constexpr float kShipEaseIn = 0.9f;
constexpr float kShipEaseInLong = 0.95f;
// On the way out mShipT grows from 0.02 by 7% each update until 0.1, about 24 updates. Then it
// grows by 5% until past 2, about 62 more.
constexpr float kShipEaseOutSlow = 1.07f;
constexpr float kShipEaseOutFast = 1.05f;
constexpr float kShipEaseOutSwitch = 0.1f;
constexpr float kShipHandOver = 0.01f;
constexpr float kShipLeaveT = 0.02f;
constexpr float kShipGone = 2.0f;
// Set at hand-over and lowered by 0.1 each update, so the shake lasts 80 updates.
constexpr float kShipShake = 8.0f;
constexpr float kShipShakeFade = 0.1f;
constexpr float kShipTail = 20.0f;
// Exhaust trails only when the ship moved more than 2 px in one update.
constexpr float kShipTrailSpeed = 2.0f;
// Rings are puffed every 20 degrees, 18 puffs in all.
constexpr int kRingPuffAngle = 20;
constexpr float kRingPuffReach = 30.0f;
constexpr int kRingPuffSpread = 30;
constexpr int kTrailSpread = 40;
// A puff drifts at its offset / 300 per update, so a 30 px offset gives 0.1 px per update.
constexpr float kPuffSlowdown = 300.0f;
constexpr float kHandOverPuffFade = 0.005f;
constexpr float kTrailPuffFade = 0.015f;

// Energize: the long energize makes its sound when this many ticks are left.
constexpr int kLongEnergizeSoundTicks = 90;
constexpr float kHaloScaleStep = 0.03f;
constexpr float kHaloAlpha = 3.0f;
constexpr float kHaloAlphaStep = 0.1f;

} // namespace

void ZubBrovane::Update()
{
    // The entry mode becomes mLastMode only if some step below changed the mode.
    int entryMode = mMode;
    mPrevPos = mPos;
    UpdateWater();
    GetControls();
    UpdateControlsAndTimers();
    UpdateHisses();
    // The position after water and timers, before any movement. Wall stops and bomb taking measure
    // from it.
    Point start = mPos;
    mLastRunFrame = mRunFrame;
    // Checked before any mode runs, so a hero at or below y 600 dies by falling even while on a
    // ladder, rope or chain.
    if (mPos.mY >= kFallOffY)
        DeathByFalling(true);
    if (mInShip)
        UpdateShip();
    if (mPresent)
    {
        if (mMode == HeroMode::Dying)
            UpdateD();
        if (mMode == HeroMode::Gun || mMode == HeroMode::GunClimb)
            UpdateGun();
        if (mMode == HeroMode::Cannon)
            UpdateCannon();
        if (mMode == HeroMode::Energize)
            UpdateEnergize();
        // UpdateFall fills this with the probe 30 px under his left foot. UpdateWalk uses it to
        // decide whether the run animation advances.
        PickResult feet;
        // The modes run in sequence, so a handler that changes the mode hands over within the same
        // update. When energizing ends he becomes a jumper and falls at once. UpdateFall returns
        // false only after a deadly landing, which skips walls, bombs and the mLastMode record.
        if ((mMode == HeroMode::Walk || mMode == HeroMode::Jump) && !UpdateFall(feet))
            return;
        if (mMode == HeroMode::Walk)
            UpdateWalk(feet);
        if (mMode == HeroMode::Ladder)
            UpdateLadder();
        if (mMode == HeroMode::Rope)
            UpdateRope();
        if (mMode == HeroMode::Chain)
            UpdateChain();
        if (mMode == HeroMode::Jump)
            UpdateJump();
        StopAtWalls(start.mX);
        TakeBombs(start);
    }
    if (mMode != entryMode)
        mLastMode = entryMode;
}

// Rounds by adding 0.5 before truncating: x 12.6 gives 13 and 12.4 gives 12.
int ZubBrovane::ProbeX() const
{
    return Trunc(mPos.mX + 0.5f);
}

int ZubBrovane::ProbeY() const
{
    return Trunc(mPos.mY + 0.5f);
}

PickResult ZubBrovane::ProbeAt(int x, int y) const
{
    return mBoard->PickGameObject(x, y);
}

PickResult ZubBrovane::Probe(int dx, int dy) const
{
    return ProbeAt(ProbeX() + dx, ProbeY() + dy);
}

// A wall counts as floor too, so he can stand on top of a wall piece.
bool ZubBrovane::IsFloor(const PickResult& pick)
{
    return (pick.mMask & (PieceMask::Girder | PieceMask::Wall)) != 0;
}

void ZubBrovane::UpdateWater()
{
    float entryFactor = mSpeedFactor;
    if (!mKeepSpeed)
        mSpeedFactor = 1.0f;
    mInWater = false;
    float level = mBoard->mWaterLevel;
    // The speed factor stays at its reset value when there is no water or he is absent.
    if (!(level < kWaterBottom) || level == kNoWater || !mPresent)
        return;
    // Screen y grows downward: he is in water once the point 10 px below him passes the surface.
    if (mPos.mY + kWaterDepth > mBoard->mWaterSurface)
    {
        mSpeedFactor = kWaterSpeed;
        mInWater = true;
        if (gRand.Get(kBubbleChance) == 1)
        {
            float scale = 0.5f + 0.5f * gRand.GetFraction();
            AddBubble(mPos + Point(0.0f, kBubbleRise), scale,
                      float(gRand.Get(kBubbleSurfaceTicks)));
        }
    }
    // A changed factor means he crossed the surface, in either direction. Downward speed is
    // cleared while upward speed is kept. Entering at a fall of 3 splashes, and he stops falling
    // for that moment.
    if (mSpeedFactor != entryFactor)
    {
        if (mVelocityY > kSplashSpeed || mMode == HeroMode::Jump)
            MakeSplash();
        mVelocityY = std::min(mVelocityY, 0.0f);
    }
    if (mInWater && mApp->mUpdateCount % kSonarPeriod == 0)
        mApp->mSoundSonar.Play(1.0f);
}

Animator_Bubble* ZubBrovane::AddBubble(Point at, float scale, float surfaceTicks)
{
    auto* bubble = new Animator_Bubble(&mApp->mBubble, mBoard);
    bubble->mPos = at;
    bubble->mGravity = Point(0.0f, kBubbleGravity);
    bubble->mScale = scale;
    bubble->mSurfaceTicks = surfaceTicks;
    mBoard->mBackEffects += bubble;
    return bubble;
}

void ZubBrovane::MakeSplash()
{
    auto* splash = new Animator_Splash(&mApp->mSplash, mBoard);
    splash->mPos = mPos;
    mBoard->mOverlayEffects += splash;
    mApp->mSoundSplashIn.Play(1.0f);
    for (int i = 0; i < kSplashBubbles; ++i)
    {
        float reach = float(gRand.Get(kSplashBubbleReach));
        float angle = kSplashBubbleAngle + float(gRand.Get(kSplashBubbleSpread));
        Point at = mPos + gMath.AngleToVector(angle) * reach;
        float scale = (0.5f + 0.5f * gRand.GetFraction()) * kSplashBubbleScale;
        AddBubble(at, scale, float(gRand.Get(kBubbleSurfaceTicks)) * kSplashBubbleTicks);
    }
}

void ZubBrovane::UpdateControlsAndTimers()
{
    mStandingOn = nullptr;
    // Any push fades first, then is dropped outside Jump mode.
    mPushWeight = std::max(0.0f, mPushWeight - kPushFade);
    if (mControls.AnyHeld())
        mHasMoved = true;
    if (mMode != HeroMode::Jump)
        mPushWeight = 0.0f;
    // A fast fall takes the air control away.
    if (mVelocityY > kPushFallSpeed && mPushWeight <= 0.0f)
    {
        mPushSpeed = 0.0f;
        mPushWeight = std::min(1.0f, (mVelocityY - kPushFallSpeed) * kPushFallWeight);
    }
    mEffects.Update();
    // The grab delays count down to 0 and never go below it.
    mRopeGrabDelay = std::max(0, mRopeGrabDelay - 1);
    mChainGrabDelay = std::max(0, mChainGrabDelay - 1);
    mLadderGrabDelay = std::max(0, mLadderGrabDelay - 1);
}

void ZubBrovane::UpdateHisses()
{
    // The low hiss is the sliding ice cube's; he lets it go once he is out of the cube.
    if (mMode != HeroMode::Dying || mDeathType != DeathType::Ice)
        ReleaseLowHiss();
    if (mMode != HeroMode::Rope)
    {
        mRopeTicks = 0;
        ReleaseRopeHiss();
        return;
    }
    ++mRopeTicks;
    // Integer division, so the volume rises in steps, not smoothly.
    float steps = float(mRopeTicks / kHissTicksPerStep);
    mApp->mLoopRopeHiss.SetVolume(std::min(1.0f, steps / kHissSteps));
}

void ZubBrovane::UpdateShip()
{
    mShipPrevPos = mShipPos;
    mShipShake = std::max(0.0f, mShipShake - kShipShakeFade);
    if (mShipLeg == 0)
    {
        // Leg 0 eases along the path toward its point 1 at 1 − t. Leg 1 leaves past it at 1 + t.
        mShipT *= mLongEnergize ? kShipEaseInLong : kShipEaseIn;
        mShipPos = mShipPath.GetPoint(1.0f - mShipT);
    }
    else
    {
        mShipT *= mShipT < kShipEaseOutSwitch ? kShipEaseOutSlow : kShipEaseOutFast;
        mShipPos = mShipPath.GetPoint(1.0f + mShipT);
    }
    // The iris effect is centred on the ship for the whole ride.
    mBoard->mIrisCenter = mShipPos;
    if (mShipLeg == 0 && mShipT < kShipHandOver)
        ShipHandOver();
    if (mShipLeg == 1 && mShipT > kShipGone)
        mInShip = false;
    if (gMath.Distance(mShipPos.mX, mShipPos.mY, mShipPrevPos.mX, mShipPrevPos.mY) >
        kShipTrailSpeed)
    {
        const float spread = float(gRand.Get(kTrailSpread));
        const Point offset = gMath.AngleToVector(&gRand) * spread;
        AddDriftPuff(&mApp->mExhaust, BehindShip() + offset, offset, 0.3f, 0.5f, kTrailPuffFade);
    }
}

// The ship has reached the hero's spot: it drops him off or picks him up.
void ZubBrovane::ShipHandOver()
{
    // Snaps exactly to the hero's spot and starts leg 1 with t at 0.02.
    mShipPos = mShipPath.GetPoint(1.0f);
    mShipT = kShipLeaveT;
    mShipShake = kShipShake;
    mApp->mSoundShipLeave.Play(1.0f);
    mShipLeg = 1;
    // An arriving ship sets him down and energizes him; a departing one takes him away, hiding
    // him.
    if (mShipArriving)
    {
        GoEnergizeMode();
        mPresent = true;
    }
    else
    {
        mPresent = false;
    }
    PuffRing(&mApp->mExhaust, BehindShip(), kHandOverPuffFade, Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void ZubBrovane::PuffRing(Sprite* sprite, Point centre, float alphaStep, Color color)
{
    for (int angle = 0; angle < 360; angle += kRingPuffAngle)
    {
        float reach = kRingPuffReach + float(gRand.Get(kRingPuffSpread));
        Point offset = gMath.AngleToVector(float(angle)) * reach;
        AddDriftPuff(sprite, centre + offset, offset, 0.6f, 0.8f, alphaStep)->mColor = color;
    }
}

Point ZubBrovane::BehindShip() const
{
    // A point 20 px behind the ship, along the way it came during the last update.
    return mShipPos + (mShipPrevPos - mShipPos).Unit() * kShipTail;
}

Animator_Sprite* ZubBrovane::AddDriftPuff(Sprite* sprite, Point at, Point offset, float scaleBase,
                                          float scaleRange, float alphaStep)
{
    auto* puff = new Animator_Sprite(sprite);
    puff->mPos = at;
    // Scale is scaleBase plus up to scaleRange; alpha lies between 0.3 and 0.8; the rotation start
    // is random.
    puff->mScale = scaleBase + scaleRange * gRand.GetFraction();
    puff->mRotation = float(gRand.Get(360));
    puff->mRotationStep = gRand.GetFraction(true);
    puff->mAlpha = 0.3f + 0.5f * gRand.GetFraction();
    puff->mAlphaStep = alphaStep;
    puff->mVelocity = offset / kPuffSlowdown;
    mBoard->mBackEffects += puff;
    return puff;
}

void ZubBrovane::UpdateEnergize()
{
    // When the count runs out, the game clock starts and he becomes a jumper, so UpdateFall runs
    // for him in this same update.
    if (--mEnergizeTicks <= 0)
    {
        mBoard->mGame->mClockRunning = true;
        mMode = HeroMode::Jump;
    }
    if (mEnergizeTicks == kLongEnergizeSoundTicks)
        mApp->mSoundEnergize.PlayPitched(1.0f, 1.0f);
    // Each blink change makes one halo, red while the blink is on and pale yellow while it is off.
    // Clearing the flag stops a second halo for the same change.
    if (!mEnergizeBlink.mChanged)
        return;
    mEnergizeBlink.mChanged = false;
    auto* halo = new Animator_Sprite(&mApp->mZubEnergizeHalo);
    halo->mPos = mPos;
    halo->mScaleStep = kHaloScaleStep;
    halo->mAlpha = kHaloAlpha;
    halo->mAlphaStep = kHaloAlphaStep;
    halo->mColor =
        mEnergizeBlink.mOn ? Color(1.0f, 0.0f, 0.0f, 1.0f) : Color(1.0f, 1.0f, 0.75f, 1.0f);
    mBoard->mBackEffects += halo;
}

bool ZubBrovane::UpdateFall(PickResult& feet)
{
    // He moves by the speed from before this update's gravity, which is added afterwards.
    float speed = mVelocityY;
    float y1 = mPos.mY;
    int startRow = ProbeY();
    mPos.mY += speed;
    mVelocityY = std::min(mVelocityY + kGravity * mSpeedFactor, kMaxFallSpeed * mSpeedFactor);
    // A walker always tests for floor, while a jumper tests only once he is moving down.
    bool descending = mMode == HeroMode::Walk || mVelocityY > 0.0f;
    FeetProbe probe = FeetAt(0);
    bool landed = descending && probe.mCanLand;
    // A fast fall moves him further in one update than the band of rows in which he can
    // land on a girder: the rows he passed are tried too, from the top, so that he meets
    // every girder he crosses instead of falling through it, and stops where he met it.
    for (int row = startRow + 1; descending && !landed && row < ProbeY(); ++row)
    {
        FeetProbe passed = FeetAt(row - ProbeY());
        if (passed.mCanLand)
        {
            mPos.mY += float(row - ProbeY());
            probe = passed;
            landed = true;
        }
    }
    feet = probe.mFeet;
    mStandingOn = probe.mGirder;
    if (landed)
    {
        // The check uses the speed after gravity. Falling at 6.6, the next update's 6.77 is
        // deadly.
        if (mVelocityY > kDeadlyLanding || mDoomed)
        {
            DeathByFalling(true);
            return false;
        }
        // Standing lifts him half a pixel, so he settles with the floor 20 to 30 px below.
        mPos.mY = speed == 0.0f ? y1 - kStandingLift : y1;
        mVelocityY = 0.0f;
        mMode = HeroMode::Walk;
    }
    else if (mVelocityY > kWalkOffSpeed)
    {
        mMode = HeroMode::Jump;
    }
    // False only after a deadly landing.
    return true;
}

ZubBrovane::FeetProbe ZubBrovane::FeetAt(int dy) const
{
    FeetProbe probe;
    // He can land only with floor 30 px under his left foot and, 20 px down, floor under at least
    // one of his left foot, centre or right foot.
    probe.mFeet = Probe(-kFeetSpread, kFloorY + dy);
    PickResult left = Probe(-kFeetSpread, kFeetY + dy);
    PickResult centre = Probe(0, kFeetY + dy);
    PickResult right = Probe(kFeetSpread, kFeetY + dy);
    // The girder he stands on comes from the first probe that found one: centre, then left, right
    // and finally the lower foot probe.
    for (const PickResult* p : {&centre, &left, &right, &probe.mFeet})
    {
        if (!probe.mGirder)
            probe.mGirder = p->mGirder;
    }
    probe.mCanLand = IsFloor(probe.mFeet) && (IsFloor(left) || IsFloor(centre) || IsFloor(right));
    return probe;
}

void ZubBrovane::UpdateWalk(const PickResult& feet)
{
    if (mControls.Pressed(Control::Jump))
    {
        // Jumping needs floor 23 px under at least one of his three foot points. A cannon goes
        // before a gun.
        bool onFloor = IsFloor(Probe(-kFeetSpread, kJumpFloorY)) ||
            IsFloor(Probe(0, kJumpFloorY)) || IsFloor(Probe(kFeetSpread, kJumpFloorY));
        // With a weapon Jump fires it instead.
        if (onFloor && mHasCannon)
            GoCannonMode();
        else if (onFloor && mHasGun)
            GoGunMode(false);
        else if (onFloor)
            GoJumpMode(false, true);
    }
    // A jump or weapon mode ends the walk for this update.
    if (mMode != HeroMode::Walk)
        return;
    WalkSideways(feet);
    // Up takes a ladder at his own point. Down first tries ropes 40 px below, then a ladder 35 px
    // below.
    if (mControls.Held(Control::Up))
        TakeLadderAt(Probe(0, 0));
    if (mMode != HeroMode::Walk || !mControls.Held(Control::Down))
        return;
    for (int dx : kRopeReach)
    {
        PickResult below = Probe(dx, kRopeBelowY);
        if (below.mRope)
        {
            mRope = below.mRope;
            GoRopeMode(mRope, false);
            return;
        }
    }
    TakeLadderAt(Probe(0, kLadderBelowY));
}

void ZubBrovane::WalkSideways(const PickResult& feet)
{
    // In water a step is 1.0125 px. Left wins when both sides are held.
    float step = kWalkStep * mSpeedFactor;
    if (mControls.Held(Control::Left))
    {
        mFacing = 0;
        mPos.mX -= step;
    }
    else if (mControls.Held(Control::Right))
    {
        mFacing = 1;
        mPos.mX += step;
    }
    else
    {
        return;
    }
    // The run animation advances only while the probe under his left foot finds floor.
    if (IsFloor(feet))
        AdvanceRunFrame();
}

void ZubBrovane::AdvanceRunFrame()
{
    float before = mRunFrame;
    mRunFrame += kRunFrameStep * mSpeedFactor;
    // The remainder is kept over the wrap. Going from 8.8 to 9.2725 plays the first footstep.
    if (before < kFootstepFrame && mRunFrame >= kFootstepFrame && mFootsteps)
        mApp->mSoundFootstep[0].Play(1.0f);
    if (mRunFrame >= kRunFrames)
    {
        mRunFrame -= kRunFrames;
        if (mFootsteps)
            mApp->mSoundFootstep[1].Play(1.0f);
    }
}

// A ladder found while walking is taken once the grab delay has run out; either way he
// measures his climb from it.
void ZubBrovane::TakeLadderAt(const PickResult& pick)
{
    if (!pick.mLadder)
        return;
    GoLadderMode(pick.mLadder, false);
    mLadderAnchor = FirstPoint(pick.mLadder);
}

void ZubBrovane::UpdateLadder()
{
    // Cleared each update, so leaving the ladder starts any fall from rest.
    mVelocityY = 0.0f;
    // The gun needs him to have climbed at least once since taking the ladder.
    if (mHasGun && mControls.Pressed(Control::Jump) && mClimbDir != 0.0f)
    {
        GoGunMode(true);
        return;
    }
    if (mControls.Held(Control::Up))
    {
        // He climbs only while the ladder continues at the probe. Up and Down held together both
        // apply.
        if (Probe(0, kClimbUpProbeY).mLadder)
            mPos.mY -= kClimbUpStep * mSpeedFactor;
        mLadderShotY = kNoLadderShot;
        mClimbDir = -1.0f;
        // Pulls him a quarter of the way to the ladder's line each update: 8 px off becomes 6.
        mPos.mX += (mLadderAnchor.mX - mPos.mX) * kLadderPull;
    }
    if (mControls.Held(Control::Down))
    {
        if (Probe(0, kClimbDownProbeY).mLadder)
            mPos.mY += kClimbDownStep * mSpeedFactor;
        mLadderShotY = kNoLadderShot;
        mClimbDir = 1.0f;
        mPos.mX += (mLadderAnchor.mX - mPos.mX) * kLadderPull;
    }
    // Stepping off needs a girder at the step-off depth. Otherwise sideways keys do nothing on a
    // ladder.
    if (mControls.SidewaysHeld())
    {
        int floorY = Probe(0, kLadderHeadY).mLadder ? kStepOffOnLadderY : kStepOffY;
        if (Probe(0, floorY).mGirder)
            mMode = HeroMode::Walk;
    }
    if (mControls.Pressed(Control::Jump) && mControls.SidewaysHeld())
    {
        // The delay is set even with a cannon, which stops the jump.
        mLadderGrabDelay = kLadderJumpDelay;
        if (!mHasCannon)
            GoJumpMode(false, true);
    }
}

void ZubBrovane::UpdateRope()
{
    if (mWiggler)
        mWiggler->mPoint = mPos;
    mSlideFrame = std::min(kSlideFrames, mSlideFrame + kSlideFrameStep);
    mVelocityY = 0.0f;
    // He slides down whatever the controls: 2.7 px per update, or 1.35 in water.
    mPos.mY += kSlideSpeed * mSpeedFactor;
    // With no rope at his hands or 30 px below, he drops off as a walker at 1 px per update, and
    // the next update's fall handles him.
    if (!Probe(0, 0).mRope && !Probe(0, kRopeFootY).mRope)
    {
        mMode = HeroMode::Walk;
        mVelocityY = kRopeDropSpeed;
    }
    if (mControls.Pressed(Control::Jump) && mControls.SidewaysHeld())
    {
        GoJumpMode(false, true);
        mRopeGrabDelay = kRopeJumpDelay;
    }
}

void ZubBrovane::UpdateChain()
{
    if (mWiggler)
        mWiggler->mPoint = mPos;
    // The climb animation uses the run step and wraps at 30 frames.
    mChainFrame = std::fmod(mChainFrame + kRunFrameStep * mSpeedFactor, kChainFrames);
    mVelocityY = 0.0f;
    mPos.mY -= kChainClimbSpeed * mSpeedFactor;
    PickResult hands = Probe(0, 0);
    PickResult feet = Probe(0, kChainFootY);
    // The flag is set within 30 px below the grab point and is not cleared here.
    if (mPos.mY < mChainGrabPoint.mY + kNearChainTop)
        mNearChainTop = true;
    if (!hands.mChain && !feet.mChain)
        mMode = HeroMode::Walk;
    else if (hands.mChain && !mWiggler && mChain)
        GoChainMode(mChain, kChainRenewStrength);
    if (mControls.Pressed(Control::Jump) && mControls.SidewaysHeld())
    {
        GoJumpMode(false, true);
        mChainGrabDelay = mInWater ? kChainJumpDelayInWater : kChainJumpDelay;
    }
}

void ZubBrovane::UpdateJump()
{
    // A dead hero thrown sideways keeps drifting and faces the way he is thrown.
    if (!mAlive && mThrowSpeed != 0.0f)
    {
        mFacing = mThrowSpeed > 0.0f ? 1 : 0;
        mPos.mX += mThrowSpeed * kThrowStep * mSpeedFactor;
    }
    // The player steers his share of the sideways motion; a push takes the rest.
    float weight = mPushWeight;
    // With push weight 0.5 and push speed 3, holding Right moves 1.0125 + 1.5 = 2.5125 px and
    // holding Left 0.4875 px. With no key held and a push, the full push speed applies.
    float steer = kWalkStep * mSpeedFactor * (1.0f - weight);
    if (mControls.Held(Control::Left))
    {
        mFacing = 0;
        mPos.mX += -steer + weight * mPushSpeed;
    }
    else if (mControls.Held(Control::Right))
    {
        mFacing = 1;
        mPos.mX += steer + weight * mPushSpeed;
    }
    else if (weight != 0.0f)
    {
        mPos.mX += mPushSpeed;
    }
    // A dead hero catches nothing.
    if (!mAlive)
        return;
    if (mLadderGrabDelay == 0)
    {
        CatchLadder(kCatchLadderY);
        CatchLadder(kCatchLadderHighY);
    }
    // One probe 15 px down serves ropes and chains; both may fire in one update.
    PickResult hands = Probe(0, kCatchRopeY);
    if (hands.mRope)
        GoRopeMode(hands.mRope, true);
    if (hands.mChain)
        GoChainMode(hands.mChain, 1.0f);
}

// A jumping hero catches a ladder at the probe unless a girder lies right under him there.
void ZubBrovane::CatchLadder(int probeDy)
{
    PickResult pick = Probe(0, probeDy);
    if (!pick.mLadder)
        return;
    if (!Probe(0, kCatchGirderY).mGirder)
        GoLadderMode(pick.mLadder, true);
    // The anchor is set even when the girder stops the catch.
    mLadderAnchor = FirstPoint(pick.mLadder);
}

// Only the net sideways motion of this update is checked. Hitting a wall undoes all of it but
// leaves the vertical motion.
void ZubBrovane::StopAtWalls(float x0)
{
    if (mPos.mX > x0 && WallAhead(1))
        mPos.mX = x0;
    else if (mPos.mX < x0 && WallAhead(-1))
        mPos.mX = x0;
}

bool ZubBrovane::WallAhead(int side) const
{
    int x = ProbeX() + side * kWallAhead;
    // Probes 10 px ahead, at his centre row and 10 px above it. A jumper is also probed 20 px up
    // and down, truncated without rounding.
    if (ProbeAt(x, ProbeY() + kWallHeadY).mWall || ProbeAt(x, ProbeY()).mWall)
        return true;
    if (mMode != HeroMode::Jump)
        return false;
    return ProbeAt(x, Trunc(mPos.mY + kWallJumpReach)).mWall ||
        ProbeAt(x, Trunc(mPos.mY - kWallJumpReach)).mWall;
}

void ZubBrovane::TakeBombs(Point start)
{
    // A hero who has not moved takes no bombs unless mAlwaysCheckBombs is set. Nothing is taken
    // while the board explodes.
    if (mPos == start && !mAlwaysCheckBombs)
        return;
    if (mBoard->mExploding)
        return;
    for (Object* o : ListWalk<Object>(mBoard->mPieces.mList, LIST_SITE))
    {
        // The cast to Bomb rests on the piece type check.
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mType != PieceType::Bomb)
            continue;
        auto* bomb = static_cast<Bomb*>(piece);
        // Only bombs not yet taken and strictly under 20 px away count.
        if (bomb->mTaken ||
            !(gMath.Distance(bomb->mPos.mX, bomb->mPos.mY, mPos.mX, mPos.mY) < kBombReach))
            continue;
        // A clone passes over bombs but only the hero himself takes them from the board.
        PassoverBomb(bomb);
        if (mIsClone)
            continue;
        mBoard->TakeBomb(bomb);
    }
}
