// The hero's construction, his controls, the operations that put him into a new mode, his
// ship ride, the rope hisses he holds, and the end of his life (Kill and FinishDeath).
#include "game/ZubBrovane.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "core/Random.h"
#include "game/Chain.h"
#include "game/Game.h"
#include "game/Ladder.h"
#include "game/RopeWiggler.h"
#include "gfx/SpriteStrip.h"

namespace {

// Jumps: the take-off speeds and the ladder-grab pause that follows a jump.
constexpr float kJumpSpeed = -3.75f;
// Negative speeds go up the page, so a hop rises at a little over half the speed of a jump.
constexpr float kHopSpeed = -2.0f;
// GoJumpMode sets this pause in mLadderGrabDelay, and GoLadderMode refuses any ladder until it is
// back to zero; in water the pause is twice as long.
constexpr int kJumpLadderDelay = 10;
constexpr int kJumpLadderDelayInWater = 20;

// Energize: updates and pitches; the first hero of a board takes his time, silently.
constexpr int kEnergizeTicks = 50;
// Twice the usual count, used when mLongEnergize is set, and then GoEnergizeMode plays no sound.
constexpr int kLongEnergizeTicks = 100;
constexpr float kEnergizePitch = 1.1f;

// Ropes and chains: the swing given when he takes one, and where the slide picture starts.
constexpr float kWiggleAmount = -10.0f;
// GoRopeMode starts the slide picture at frame 0 for a grab from the side and at frame 10
// otherwise.
constexpr float kSlideFromSideFrame = 0.0f;
constexpr float kSlideFromTopFrame = 10.0f;

// The ship's path: off-page entry and exit lines, and the random spans along them.
constexpr float kShipOffLeft = -100.0f;
constexpr float kShipOffRight = 900.0f;
constexpr float kShipOffTop = -100.0f;
constexpr float kShipOffBottom = 624.0f;
constexpr float kShipDepartBottom = 650.0f;
constexpr float kShipEdgeMargin = 20.0f;
constexpr int kShipSideSpan = 480;
constexpr int kShipTopSpan = 760;
constexpr float kPageCentreX = 400.0f;
constexpr float kPageCentreY = 300.0f;
// Entries draw among three side numbers and exits among four; side 3, kShipBottomSide, falls to
// ShipSidePoint's default, the line below the page.
constexpr int kShipEntrySides = 3;
constexpr int kShipExitSides = 4;
constexpr int kShipBottomSide = 3;
// A long energize hears the ship at normal pitch, any other at one and a half times.
constexpr float kShipPitch = 1.5f;
constexpr float kLongShipPitch = 1.0f;

// The page side a ship enters or leaves by.
Point ShipSidePoint(int side)
{
    // 0 is off the left, 1 off the right, 2 above the top, any other side below the bottom; the
    // coordinate along that line is random, offset by kShipEdgeMargin.
    switch (side)
    {
    case 0: return Point(kShipOffLeft, kShipEdgeMargin + float(gRand.Get(kShipSideSpan)));
    case 1: return Point(kShipOffRight, kShipEdgeMargin + float(gRand.Get(kShipSideSpan)));
    case 2: return Point(kShipEdgeMargin + float(gRand.Get(kShipTopSpan)), kShipOffTop);
    default: return Point(kShipEdgeMargin + float(gRand.Get(kShipTopSpan)), kShipOffBottom);
    }
}

} // namespace

bool ControlState::AnyHeld() const
{
    return std::any_of(mHeld, mHeld + kCount, [](bool held) { return held; });
}

bool ControlState::SidewaysHeld() const
{
    return mHeld[Control::Left] || mHeld[Control::Right];
}

void ControlState::Clear()
{
    std::fill(mHeld, mHeld + kCount, false);
    std::fill(mChanged, mChanged + kCount, false);
}

Sprite* HeroPictureRef::Frame(int index) const
{
    // A single picture wins over a strip when both are set.
    if (mSprite)
        return mSprite;
    if (!mStrip)
        return nullptr;
    mStrip->Reference();
    if (index < 0 || index >= mStrip->mCount)
        return nullptr;
    return &mStrip->mSprite[index];
}

ZubBrovane::ZubBrovane()
{
    mID = ActorID::Hero;
    mEnergizeBlink.mPeriod = kEnergizeBlinkPeriod;
    mCannonBlink.mPeriod = kCannonBlinkPeriod;
    // Without an application every entry stays empty, so every Frame returns null.
    if (!mApp)
        return;
    // Listed in HeroPicture order, since the table is indexed by that enum; an entry out of place
    // gives a mode the wrong picture.
    const HeroPictureRef pictures[HeroPicture::Count] = {&mApp->mZubRun,
                                                         &mApp->mZubRunCannon,
                                                         &mApp->mZubRunGun,
                                                         &mApp->mZubStanding,
                                                         &mApp->mZubStandingCannon,
                                                         &mApp->mZubStandingGun,
                                                         &mApp->mZubStandingGunRecoil,
                                                         &mApp->mZubStandingGunUp,
                                                         &mApp->mZubStandingGunDown,
                                                         &mApp->mZubClimb,
                                                         &mApp->mZubClimbCannon,
                                                         &mApp->mZubJump,
                                                         &mApp->mZubJumpCannon,
                                                         &mApp->mZubSlide,
                                                         &mApp->mZubChain,
                                                         &mApp->mZubShip,
                                                         &mApp->mZubBroken,
                                                         &mApp->mZubAimCannon,
                                                         &mApp->mZubBurnt,
                                                         &mApp->mZubClimbGun,
                                                         &mApp->mZubShock,
                                                         &mApp->mZubEnergize};
    std::copy(std::begin(pictures), std::end(pictures), mSprites);
}

ZubBrovane::~ZubBrovane()
{
    // Freed first: each wiggler's destructor writes to this hero's mWiggler.
    mEffects.Free();
    if (!mBoard)
        return;
    // The board's pointer is cleared only if it still names this hero, so a newer hero already in
    // place is kept.
    if (mBoard->mHero == this)
        mBoard->mHero = nullptr;
    // Every hero lost spoils the flawless bonus; the board makes the next one.
    if (mSpoilsFlawless)
        mBoard->mFlawless = false;
}

bool ZubBrovane::InPlay() const
{
    return mAlive && mPresent && mHasMoved && mMode != HeroMode::Energize &&
        mMode != HeroMode::Dying;
}

void ZubBrovane::MoveBy(Point d)
{
    // Every kept position moves, even those unused in the current mode, so none is stale when he
    // returns to that mode.
    for (Point* p : {&mPos, &mPrevPos, &mShipPos, &mShipPrevPos, &mLadderAnchor, &mRopeGrabPoint,
                     &mChainGrabPoint, &mDeathAnchor, &mJetPos})
        *p += d;
    // The kNoLadderShot sentinel is not shifted, so it still means no shot.
    if (mLadderShotY != kNoLadderShot)
        mLadderShotY += d.mY;
    if (mShipPath.mPointsX.empty())
        return;
    for (float& x : mShipPath.mPointsX)
        x += d.mX;
    for (float& y : mShipPath.mPointsY)
        y += d.mY;
    // The spline is recalculated from the shifted points, or the ship would follow the old path.
    mShipPath.CalculateSpline(false);
}

void ZubBrovane::GetControls()
{
    // Cleared first, so a dead hero sees nothing held or changed.
    mControls.Clear();
    if (!mAlive)
        return;
    for (int c = 0; c < ControlState::kCount; ++c)
    {
        mControls.mHeld[c] = mApp->mControlPressed[c];
        mControls.mChanged[c] = mApp->mControlChanged[c];
    }
}

void ZubBrovane::PassoverBomb(GameObject*) {}

Point ZubBrovane::FirstPoint(const GameObject* piece)
{
    return piece->mPoints.front();
}

void ZubBrovane::GoJumpMode(bool hop, bool sound)
{
    mLadderGrabDelay = mInWater ? kJumpLadderDelayInWater : kJumpLadderDelay;
    mMode = HeroMode::Jump;
    mVelocityY = hop ? kHopSpeed : kJumpSpeed;
    // One key press makes one jump.
    mApp->mControlPressed[Control::Jump] = false;
    mApp->mControlChanged[Control::Jump] = false;
    if (sound)
        mApp->mSoundJump.Play(1.0f);
}

void ZubBrovane::GoLadderMode(Ladder* ladder, bool snap)
{
    // Refused while the pause after a jump still runs; his mode stays as it was.
    if (mLadderGrabDelay != 0)
        return;
    mLadderShotY = kNoLadderShot;
    mClimbDir = 0.0f;
    if (snap)
        mPos.mX = FirstPoint(ladder).mX;
    mMode = HeroMode::Ladder;
}

void ZubBrovane::GoEnergizeMode()
{
    mMode = HeroMode::Energize;
    if (mLongEnergize)
    {
        mEnergizeTicks = kLongEnergizeTicks;
        return;
    }
    mApp->mSoundEnergize.PlayPitched(kEnergizePitch, 1.0f);
    mEnergizeTicks = kEnergizeTicks;
}

void ZubBrovane::GoChainMode(Chain* chain, float strength)
{
    if (mChainGrabDelay != 0)
        return;
    // Only a full-strength grab clears mNearChainTop; a weaker one leaves it as it was.
    if (strength == 1.0f)
        mNearChainTop = false;
    // A chain that already has his wiggler keeps its swing. Otherwise, for example, Right held at
    // strength 0.5 in water gives 1 × -10 × 0.5 × 2 = -10.
    if (!mWiggler || mWiggler->mRope != chain)
    {
        // With neither side held, the side comes from gRand.Negate(1).
        float side = mControls.Held(Control::Right) ? 1.0f
            : mControls.Held(Control::Left)         ? -1.0f
                                                    : float(gRand.Negate(1));
        float amount = side * kWiggleAmount * strength;
        if (mInWater)
            amount *= 2.0f;
        // mEffects owns the wiggler; mWiggler only points at it, and the wiggler's destructor
        // clears it.
        mWiggler = new RopeWiggler(this, chain, amount);
        mEffects += mWiggler;
        mApp->mSoundClimbChain.Play(1.0f);
    }
    mChain = chain;
    mChainGrabPoint = FirstPoint(chain);
    mMode = HeroMode::Chain;
    mPos.mX = mChainGrabPoint.mX;
}

void ZubBrovane::GoRopeMode(Rope* rope, bool fromSide)
{
    if (mRopeGrabDelay != 0)
        return;
    mSlideFrame = fromSide ? kSlideFromSideFrame : kSlideFromTopFrame;
    // Only a grab from the side swings the rope, once per rope. Left held gives -1 × -10 = 10;
    // with neither side held the amount is 0, and that wiggler straightens the rope and ends at
    // its first update.
    if (fromSide && (!mWiggler || mWiggler->mRope != rope))
    {
        float side = mControls.Held(Control::Right) ? 1.0f
            : mControls.Held(Control::Left)         ? -1.0f
                                                    : 0.0f;
        mWiggler = new RopeWiggler(this, rope, side * kWiggleAmount);
        mEffects += mWiggler;
        mApp->mSoundRopeTwang.Play(1.0f);
    }
    mRopeTicks = 0;
    // The shared hiss starts silent; TakeRopeHiss counts this hero among its users only once,
    // however often he takes a rope.
    mApp->mLoopRopeHiss.SetVolume(0.0f);
    TakeRopeHiss();
    mRope = rope;
    mRopeGrabPoint = FirstPoint(rope);
    mMode = HeroMode::Rope;
    mPos.mX = mRopeGrabPoint.mX;
}

void ZubBrovane::TakeRopeHiss()
{
    // The flag keeps each Inc paired with one Dec, so Kill can release both hisses without knowing
    // whether he held them.
    if (mHoldsRopeHiss)
        return;
    mApp->mLoopRopeHiss.Inc();
    mHoldsRopeHiss = true;
}

void ZubBrovane::ReleaseRopeHiss()
{
    if (!mHoldsRopeHiss)
        return;
    mApp->mLoopRopeHiss.Dec();
    mHoldsRopeHiss = false;
}

void ZubBrovane::TakeLowHiss()
{
    if (mHoldsLowHiss)
        return;
    mApp->mLoopRopeHissLow.Inc();
    mHoldsLowHiss = true;
}

void ZubBrovane::ReleaseLowHiss()
{
    if (!mHoldsLowHiss)
        return;
    mApp->mLoopRopeHissLow.Dec();
    mHoldsLowHiss = false;
}

void ZubBrovane::GoShipMode(bool depart)
{
    mShipPath.Reset();
    mShipLeg = 0;
    mShipArriving = !depart;
    // Drawn even for a departure, where it only keeps the exit side from matching it.
    int entry = gRand.Get(kShipEntrySides);
    // A departing ship comes from the off-page corner nearest the hero and leaves by the far one.
    Point first = depart ? Point(mPos.mX <= kPageCentreX ? kShipOffLeft : kShipOffRight,
                                 mPos.mY <= kPageCentreY ? kShipOffTop : kShipDepartBottom)
                         : ShipSidePoint(entry);
    mShipPath.AddPoint(first.mX, first.mY);
    // The path runs from the entry through the hero to the exit, so he is picked up or dropped at
    // the middle point.
    mShipPath.AddPoint(mPos.mX, mPos.mY);
    int exit;
    // The exit side always differs from the entry side.
    do
        exit = gRand.Get(kShipExitSides);
    while (exit == entry);
    // Where the board's NoSideSideShip holds, a bottom exit is drawn again until it is neither
    // bottom nor the entry.
    if (mBoard->NoSideSideShip() && exit == kShipBottomSide)
    {
        do
            exit = gRand.Get(kShipExitSides);
        while (exit == entry || exit == kShipBottomSide);
    }
    Point last = depart ? Point(mPos.mX >= kPageCentreX ? kShipOffLeft : kShipOffRight,
                                mPos.mY >= kPageCentreY ? kShipOffTop : kShipDepartBottom)
                        : ShipSidePoint(exit);
    mShipPath.AddPoint(last.mX, last.mY);
    mShipPath.CalculateSpline(false);
    mShipT = 1.0f;
    mInShip = true;
    // The ship starts at the path's first point.
    mShipPos = first;
    mShipShake = 0.0f;
    mApp->mSoundShip.PlayPitched(mLongEnergize ? kLongShipPitch : kShipPitch, 1.0f);
}

void ZubBrovane::Kill()
{
    // An energizing hero cannot be killed.
    if (mMode == HeroMode::Energize)
        return;
    // The hero leaving a completed board survives whatever hits him on the way out.
    if (mBoard && mBoard->mIrisClosing && mBoard->GetBombCount() == 0 && !mBoard->mExploding)
        return;
    // The hisses are released before Player::Kill, so a killed hero no longer counts among their
    // users.
    ReleaseRopeHiss();
    ReleaseLowHiss();
    Player::Kill();
}

void ZubBrovane::FinishDeath()
{
    Game* game = mBoard->mGame;
    // In survival a life is lost, never going below zero.
    if (mApp->mGameMode == GameMode::Survival)
        game->mLives = std::max(0, game->mLives - 1);
    game->mHeroDied = true;
    // The board's callback comes last, after the game has been told of the death.
    mBoard->FinishDeathCallback();
}
