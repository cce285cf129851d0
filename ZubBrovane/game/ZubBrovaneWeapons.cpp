// The hero's weapons, for boards that hand one out: the cannon raised, aimed, charged and
// fired from the floor, and the gun fired standing or from a ladder; the modes, the recoil,
// the smoke, the flashes and the bolts they fire.
#include <algorithm>

#include "ZubBrovaneApp.h"
#include "actors/EBolt.h"
#include "actors/LBolt.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/ZubBrovane.h"

namespace {

// The cannon: the charge until the shot, the pause after it, and the kick of the shot.
constexpr int kCannonShotTicks = 75;
constexpr int kCannonCooldown = 50;
constexpr float kCannonRecoil = 5.0f;
// The muzzle by aim (down, level, up) from the picture's corner, 54 px wide, facing left.
const Point kMuzzle[] = {Point(5.0f, 32.0f), Point(6.0f, 17.0f), Point(7.0f, 7.0f)};
constexpr float kPictureWidth = 54.0f;
constexpr float kPictureHalf = 27.0f;
constexpr int kMuzzlePuffAngle = 60;
constexpr float kMuzzlePuffReach = 10.0f;
constexpr int kMuzzlePuffSpread = 10;
constexpr float kMuzzlePuffFade = 0.01f;
constexpr float kMuzzlePuffSlowdown = 100.0f;
// The shot's direction by aim, facing right, and its speed in pixels per bolt step.
const Point kShotDirection[] = {Point(9.0f, 6.0f), Point(1.0f, 0.0f), Point(22.0f, -13.0f)};
constexpr float kShotSpeed = 3.0f;

// The gun: how long a shot holds him, and where its flash shows.
constexpr int kGunTicks = 30;
constexpr float kGunHeight = 10.0f;
constexpr float kGunFlashAhead = 30.0f;
constexpr float kGunFlashUp = 30.0f;
constexpr float kGunFlashDown = 25.0f;
constexpr float kGunClimbFlashSide = 5.0f;
constexpr float kGunUpNudge = 1.0f;
constexpr float kGunDownNudge = 5.0f;
constexpr float kFlashScale = 0.5f;
constexpr float kFlashScaleStep = -0.04f;
constexpr float kGlareFade = 0.1f;

} // namespace

void ZubBrovane::GoCannonMode()
{
    mMode = HeroMode::Cannon;
    mCannonAim = kAimLevel;
    mCannonTicks = 0;
    mCannonCooldown = 0;
    mApp->mSoundChargeCannon.Play(1.0f);
}

void ZubBrovane::UpdateCannon()
{
    ++mCannonTicks;
    mCannonAim = kAimLevel;
    if (mControls.Held(Control::Left))
        mFacing = 0;
    if (mControls.Held(Control::Right))
        mFacing = 1;
    if (mControls.Held(Control::Up))
        mCannonAim = kAimUp;
    if (mControls.Held(Control::Down))
        mCannonAim = kAimDown;
    mCannonCooldown = std::max(0, mCannonCooldown - 1);
    // Letting go of Jump before the shot cancels it; after a shot the cannon stays raised
    // while Jump is held.
    if (mCannonCooldown == 0 && !mControls.Held(Control::Jump))
    {
        mApp->mSoundChargeCannon.StopAll();
        mMode = HeroMode::Walk;
    }
    if (mCannonTicks == kCannonShotTicks && mMode == HeroMode::Cannon)
        FireCannon();
}

void ZubBrovane::FireCannon()
{
    mPos.mX += mFacing == 1 ? -kCannonRecoil : kCannonRecoil;
    Point muzzle = kMuzzle[mCannonAim];
    if (mFacing == 1)
        muzzle.mX = kPictureWidth - muzzle.mX;
    Point at = mPos + muzzle - Point(kPictureHalf, kPictureHalf);
    for (int angle = 0; angle < 360; angle += kMuzzlePuffAngle)
    {
        float reach = kMuzzlePuffReach + float(gRand.Get(kMuzzlePuffSpread));
        Point offset = gMath.AngleToVector(float(angle)) * reach;
        auto* puff = new Animator_Sprite(&mApp->mExhaust);
        puff->mPos = at + offset;
        puff->mScale = 0.6f + 0.8f * gRand.GetFraction();
        puff->mRotation = float(gRand.Get(360));
        puff->mRotationStep = gRand.GetFraction(true);
        puff->mAlpha = 0.3f + 0.5f * gRand.GetFraction();
        puff->mAlphaStep = kMuzzlePuffFade;
        puff->mVelocity = offset / kMuzzlePuffSlowdown;
        mBoard->mFrontEffects += puff;
    }
    Point direction = kShotDirection[mCannonAim];
    if (mFacing == 0)
        direction.mX = -direction.mX;
    Point velocity = direction.Unit() * kShotSpeed;
    // Only the saucer board's bolts down saucers; the mothership board examines the others.
    if (mBoard->mBoltTarget == BoltTarget::Saucers)
        mBoard->mActors += new EBolt(mBoard, at, velocity);
    else
        mBoard->mActors += new EBolt2(mBoard, at, velocity);
    mBoard->mFlashColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    mCannonCooldown = kCannonCooldown;
}

void ZubBrovane::GoGunMode(bool fromLadder)
{
    mModeBeforeGun = mMode;
    mGunTicks = kGunTicks;
    mMode = fromLadder ? HeroMode::GunClimb : HeroMode::Gun;
    Point direction(-1.0f, 0.0f);
    Point start(mPos.mX, mPos.mY - kGunHeight);
    Point flash(mPos.mX - kGunFlashAhead, mPos.mY - kGunHeight);
    if (fromLadder && mClimbDir != 0.0f)
    {
        bool up = mClimbDir < 0.0f;
        direction = Point(0.0f, up ? -1.0f : 1.0f);
        start.mX -= kGunClimbFlashSide;
        flash = Point(mPos.mX - kGunClimbFlashSide, mPos.mY + (up ? -kGunFlashUp : kGunFlashUp));
    }
    else if (!fromLadder && (mControls.Held(Control::Up) || mControls.Held(Control::Down)))
    {
        bool up = mControls.Held(Control::Up);
        direction = Point(0.0f, up ? -1.0f : 1.0f);
        flash.mY = mPos.mY + (up ? -kGunFlashUp : kGunFlashDown);
        float nudge = up ? kGunUpNudge : kGunDownNudge;
        nudge = mFacing == 1 ? nudge : -nudge;
        start.mX += nudge;
        flash.mX += nudge;
    }
    else if (!fromLadder && mFacing == 1)
    {
        direction = Point(1.0f, 0.0f);
        flash.mX = mPos.mX + kGunFlashAhead;
    }
    mBoard->mActors += new LBolt(mBoard, start, direction, this);
    if (mModeBeforeGun == HeroMode::Ladder)
    {
        mLadderShotY = mPos.mY;
        mLadderShotDir = direction;
    }
    GunFlash(flash);
    mApp->mSoundHit.PlayPitched(mShotPitch, 1.0f);
}

// The muzzle flash, green for the board's own hero and yellow for a copy, and its glare.
void ZubBrovane::GunFlash(Point at)
{
    bool own = mBoard->mHero == this;
    auto* flash = new Animator_Sprite(&mApp->mDisintegratorBlast);
    flash->mPos = at;
    flash->mScale = kFlashScale;
    flash->mScaleStep = kFlashScaleStep;
    flash->mColor = own ? Color(0.5f, 1.0f, 0.5f, 1.0f) : Color(1.0f, 1.0f, 0.5f, 1.0f);
    flash->mColorStep = own ? Color(-0.1f, 0.0f, -0.1f, 1.0f) : Color(0.0f, 0.0f, -0.1f, 1.0f);
    mBoard->mFrontEffects += flash;
    auto* glare = new Animator_Sprite(&mApp->mGlareHalo);
    glare->mPos = at;
    glare->mAlphaStep = kGlareFade;
    mBoard->mBackEffects += glare;
}

void ZubBrovane::UpdateGun()
{
    if (--mGunTicks <= 0)
        mMode = mModeBeforeGun;
}
