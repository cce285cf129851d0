// FallingBomb: the fall, the hits and grazes, the burst with its smoke and flash, the blast on
// the hero and the dent in the floor, in update order.
#include "actors/FallingBomb.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "boards/Board_Bombed.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Bonus.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

// Random rotations of the puffs and the flash are whole degrees drawn below this.
constexpr int kFullTurn = 360;

// The smoke ring: a full ring in the air, the upper half from the floor, one puff every
// 10 degrees (both ends counted), each with an inner puff unless graphics run safe.
constexpr int kRingStep = 10;
// The air ring runs 0 to 350 in steps of 10, 36 angles; the landed one runs 260 to 450, 20 angles
// spanning 190 degrees.
constexpr int kAirRingFirst = 0;
constexpr int kAirRingLast = 350;
constexpr int kLandedRingFirst = 260;
constexpr int kLandedRingLast = 450;
constexpr float kAirRingOffset = 40.0f;
constexpr float kLandedRingOffset = 20.0f;
constexpr int kRingSpread = 25;
constexpr float kInnerOffset = 6.0f;
constexpr int kInnerSpread = 10;
// Landed smoke is thrown up harder, and the side bursts sideways.
constexpr float kLandedRise = 2.5f;
// Each of the 10 rounds throws a left puff, and a right one only outside safe mode.
constexpr int kSideBursts = 10;
constexpr int kSideAngleLeft = 270;
constexpr int kSideAngleRight = 90;
constexpr int kSideSpread = 25;
constexpr float kSideOffset = 20.0f;
constexpr float kSideThrow = 3.0f;

// Each puff drifts out at a thirtieth of its offset per update, slowing, fading and
// darkening towards red.
constexpr float kPuffSlowdown = 30.0f;
constexpr float kPuffScale = 0.8f;
constexpr float kPuffScaleRange = 0.8f;
constexpr float kPuffAlpha = 0.3f;
constexpr float kPuffAlphaRange = 0.5f;
constexpr float kPuffFade = 0.0025f;
constexpr float kPuffFriction = 0.95f;
// Blue drains fastest and red slowest, which reddens the smoke as it darkens.
const Color kPuffColorStep(-0.005f, -0.01f, -0.02f, 0.0f);

// The flash starts at three times size with a scale step of -0.1.
constexpr float kFlashScale = 3.0f;
constexpr float kFlashShrink = 0.1f;
const Color kFlashColor(1.0f, 1.0f, 1.0f, 0.5f);
const Color kFlashColorStep(-0.01f, -0.02f, -0.03f, 0.0f);

} // namespace

// The spin frame and the extra speed are drawn here; the far-off position keeps the bomb off the
// page until its first update places it.
FallingBomb::FallingBomb(Board_Bombed* board)
    : mBombedBoard(board),
      mFrame(float(gRand.Get(kFrames))),
      mExtraSpeed(gRand.GetFloat(kMostExtraSpeed))
{
    // The plain board pointer is set too, so base-class picks and effect lists reach the bombed
    // board.
    mBoard = board;
    mPos = Point(-1000.0f, -1000.0f);
}

void FallingBomb::Update()
{
    // Placement happens on the first update, not in the constructor; the drop sound is skipped
    // when there is no app.
    if (mUnplaced)
    {
        mPos = Point(float(gRand.Get(kDropWidth)), kStartY);
        mUnplaced = false;
        if (mApp)
            mApp->mSoundDropBomb.Play(1.0f);
    }
    // Each update falls 2.5 to 2.75 px, so getting from y -50 past 468 takes about 189 to 208
    // updates.
    mPos.mY += kFallSpeed + mExtraSpeed;
    // The hero is checked before the landing test, so a bomb on the hero bursts in the air even on
    // the update it reaches the floor.
    if (PassHero())
        return;
    if (mPos.mY > kLandingY)
    {
        Land();
        return;
    }
    // At 0.25 frames an update, the 21-frame strip turns once every 84 updates.
    mFrame += kSpinStep;
    if (mFrame >= float(kFrames))
        mFrame -= float(kFrames);
}

bool FallingBomb::PassHero()
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
        return false;
    // A direct hit ends the bomb here; Update returns at once, so it neither lands nor spins.
    if (Touches(*hero, Point(kBodyX, kBodyY)))
    {
        StopFalling();
        Burst(false);
        Kill();
        return true;
    }
    // Only a hero who leapt or fell from a ladder earns a close call from a passing bomb.
    const bool offLadder = hero->mMode == HeroMode::Jump && hero->mLastMode == HeroMode::Ladder;
    if (offLadder && Touches(*hero, Point(kGrazeX, kGrazeY)))
        mBombedBoard->MaybeCloseCall();
    return false;
}

void FallingBomb::Land()
{
    StopFalling();
    // The board shakes for 10 ticks from this landing.
    mBoard->mShakeTicks = kLandingShake;
    Burst(true);
    Kill();
}

void FallingBomb::StopFalling()
{
    std::vector<FallingBomb*>& falling = mBombedBoard->mFallingBombs;
    // Erase-remove drops every entry equal to this bomb and does nothing when it is absent.
    falling.erase(std::remove(falling.begin(), falling.end(), this), falling.end());
}

void FallingBomb::Burst(bool landed)
{
    // Sounds and visuals need the app; the blast on the hero and the dent run without it.
    if (mApp)
        mApp->mSoundBigExplode.Play(1.0f);
    if (landed)
        mPos.mY = kBurstY;
    if (mApp)
    {
        SmokeRing(landed);
        if (landed)
            SideBursts();
        Flash();
    }
    BlastHero(landed);
    if (landed)
        Dent();
}

void FallingBomb::SmokeRing(bool landed)
{
    const int first = landed ? kLandedRingFirst : kAirRingFirst;
    const int last = landed ? kLandedRingLast : kAirRingLast;
    const float reach = landed ? kLandedRingOffset : kAirRingOffset;
    // Landed puffs keep their sideways drift but rise 2.5 times as fast.
    const Point speedUp(1.0f, landed ? kLandedRise : 1.0f);
    for (int a = first; a <= last; a += kRingStep)
    {
        const Point out = gMath.AngleToVector(float(a));
        Puff(out * (reach + float(gRand.Get(kRingSpread))), speedUp);
        if (!gG.mSafeMode)
            Puff(out * (kInnerOffset + float(gRand.Get(kInnerSpread))), speedUp);
    }
}

void FallingBomb::SideBursts()
{
    const Point sideways(kSideThrow, 1.0f);
    for (int i = 0; i < kSideBursts; ++i)
    {
        // Left puffs aim between 270 and 270 plus the spread; right ones mirror them, counting
        // down from 90.
        const float left = float(kSideAngleLeft + gRand.Get(kSideSpread));
        Puff(gMath.AngleToVector(left) * (kSideOffset + float(gRand.Get(kSideSpread))), sideways);
        if (gG.mSafeMode)
            continue;
        const float right = float(kSideAngleRight - gRand.Get(kSideSpread));
        Puff(gMath.AngleToVector(right) * (kSideOffset + float(gRand.Get(kSideSpread))), sideways);
    }
}

void FallingBomb::Puff(Point offset, Point speedUp)
{
    auto* puff = new Animator_Sprite(&mApp->mExhaust);
    puff->mPos = mPos + offset;
    puff->mVelocity = offset / kPuffSlowdown;
    puff->mVelocity.mX *= speedUp.mX;
    puff->mVelocity.mY *= speedUp.mY;
    puff->mScale = kPuffScale + kPuffScaleRange * gRand.GetFraction();
    puff->mRotation = float(gRand.Get(kFullTurn));
    puff->mRotationStep = gRand.GetFraction(true);
    puff->mAlpha = kPuffAlpha + kPuffAlphaRange * gRand.GetFraction();
    puff->mAlphaStep = kPuffFade;
    puff->mFriction = Point(kPuffFriction, kPuffFriction);
    puff->mColorStep = kPuffColorStep;
    mBoard->mBackEffects += puff;
}

void FallingBomb::Flash()
{
    auto* flash = new Animator_Sprite(&mApp->mDisintegratorBlast);
    flash->mPos = mPos;
    flash->mScale = kFlashScale;
    flash->mScaleStep = -kFlashShrink;
    flash->mRotation = float(gRand.Get(kFullTurn));
    flash->mColor = kFlashColor;
    flash->mColorStep = kFlashColorStep;
    mBoard->mFrontEffects += flash;
}

void FallingBomb::BlastHero(bool landed)
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
        return;
    const Point blast =
        landed ? Point(kLandingBlastX, kLandingBlastY) : Point(kAirBlast, kAirBlast);
    if (Touches(*hero, blast))
    {
        // A hero killed by the blast gets no close-call bonus.
        hero->DeathByExplosion(mPos);
        return;
    }
    // Only a hero on the move gets out of the way on purpose.
    if (landed && Touches(*hero, Point(kCloseCallX, kLandingBlastY)) &&
        hero->mPos != hero->mPrevPos)
        Bonus::Award(hero, ResourceId::BonusCloseCall, kCloseCallTime, kCloseCallScore);
}

void FallingBomb::Dent()
{
    Girder* floor = mBoard->PickGameObject(kFloorPickX, kFloorPickY).mGirder;
    if (!floor || floor->mPoints.empty())
        return;
    std::vector<Point>& points = floor->mPoints;
    size_t nearest = 0;
    // A linear scan for the nearest point; on equal distances the first one found stays.
    float best = gMath.Distance(points[0].mX, points[0].mY, mPos.mX, mPos.mY);
    for (size_t i = 1; i < points.size(); ++i)
    {
        const float d = gMath.Distance(points[i].mX, points[i].mY, mPos.mX, mPos.mY);
        if (d < best)
        {
            best = d;
            nearest = i;
        }
    }
    Point& crater = points[nearest];
    // The crater sinks 0.3 per landing and stops at 518: a point at 517.9 goes to 518, and one
    // already there is left alone.
    if (crater.mY < kDeepestDent)
        crater.mY = std::min(crater.mY + kDent, kDeepestDent);
    // The points beside it, where it has them, rise as its rim.
    for (size_t side : {nearest - 1, nearest + 1})
    {
        if (side >= points.size() || points[side].mY <= kHighestRim)
            continue;
        // Rims rise, their y shrinking, by 0.3 each landing, to no higher than 505.
        points[side].mY = std::max(points[side].mY - kDent, kHighestRim);
    }
    // Regenerated once, after all three points have moved.
    floor->Generate();
}

void FallingBomb::Draw()
{
    // A frame index with no sprite draws nothing.
    if (Sprite* picture = mApp->mFallingBomb.Frame(int(mFrame)))
        picture->Center(mPos.mX, mPos.mY);
}
