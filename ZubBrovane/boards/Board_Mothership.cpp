// Board_Mothership: the ship's bobbing and beams, putting taken bombs back, the stun of a
// cannon hit with the ship's missiles, and the board drawn with the ship in it.
#include "boards/Board_Mothership.h"

#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "actors/EBolt.h"
#include "actors/HomingMissile.h"
#include "boards/BoardTable.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "effects/Animator_Sprite.h"
#include "game/Bomb.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

constexpr float kDegToRad = 0.0174532925f;
constexpr float kRadToDeg = 57.2957795f;
constexpr float kFullTurn = 360.0f;

// The ship drifts about 80 px down and back up over 1440 updates.
constexpr float kBobStep = 0.25f;
constexpr float kBobReach = 0.25f * 0.7f;
// The outer beams leave the ship 50 px either side of its centre; the third anywhere between.
constexpr float kBeamSide = 50.0f;
// Calm beams swing at most 0.75 degrees an update, in three small turns.
constexpr int kAimPasses = 3;
constexpr float kAimStep = 0.25f;
// A raw angle this far from the target is a whole turn off, and so on target.
constexpr float kTurnedRound = 355.0f;
constexpr float kBeamPowerStep = 0.025f;
constexpr float kStrongBeams = 0.9f;
// After a bomb is put back the beams vanish for 10 updates and regain full strength in 50.
constexpr float kSpentBeams = -0.25f;
// The beams brighten over 40 updates before the bomb comes back.
constexpr float kGlowStep = 0.025f;
// A stunned ship drifts home and straightens by 3 % an update.
constexpr float kSettle = 0.97f;
constexpr int kFlashChance = 3;
constexpr int kSparkChance = 10;

// A hit: the ship tilts 20 degrees against the bolt, give or take 5, and is thrown 50 to 90 px
// along its path; its beams spin 5 to 7.5 degrees an update either way.
constexpr float kHitTilt = 20.0f;
constexpr float kHitTiltSpread = 5.0f;
constexpr float kKnockBase = 50.0f;
constexpr float kKnockSpread = 40.0f;
constexpr float kSpinBase = 10.0f;
constexpr float kSpinSpread = 5.0f;
constexpr float kSpinScale = 0.5f;
// Most hits answer with nothing; else 1 to 3 missiles within 50 px of the centre.
constexpr int kFireChance = 3;
constexpr int kMostMissiles = 3;
constexpr float kMissileSpread = 50.0f;

// The ship's picture: a wide saucer under a dome, from the ship's centre.
const Point kSaucerCentre(0.0f, 13.0f);
const Point kSaucerRadii(176.0f, 32.0f);
const Point kDomeCentre(0.0f, -8.0f);
const Point kDomeRadii(58.0f, 58.0f);

// Missiles touch each other within these radii, the hero's body within his.
const Point kMissileRadii(10.0f, 10.0f);
constexpr float kCollisionVolume = 0.5f;
constexpr float kHeroHitPitch = 1.5f;

// The effects' look.
constexpr int kPuffAngles = 36;
constexpr float kPuffAngleStep = 10.0f;
const Color kPuffTint(-0.005f, -0.01f, -0.02f, 0.0f);
const Color kBlastTint(-0.01f, -0.02f, -0.03f, 0.0f);
constexpr float kPuffFade = 0.0025f;
constexpr int kOuterPuffReach = 40;
constexpr int kOuterPuffSpread = 25;
constexpr int kInnerPuffReach = 6;
constexpr int kInnerPuffSpread = 10;
constexpr float kMissilePuffSlowdown = 30.0f;
const Point kMissilePuffFriction(0.95f, 0.95f);
constexpr float kMissilePuffScale = 0.8f;
constexpr float kMissileBlastScale = 3.0f;
constexpr float kBlastShrink = -0.1f;
constexpr float kMissileBlastAlpha = 0.5f;
constexpr int kBoltPuffReach = 50;
constexpr int kBoltPuffSpread = 30;
constexpr float kBoltPuffSlowdown = 550.0f;
constexpr float kBoltPuffScale = 0.6f;
constexpr float kBoltBlastScale = 2.0f;
constexpr int kStars = 18;
constexpr float kStarAngleStep = 20.0f;
constexpr float kStarReach = 80.0f;
constexpr int kStarSpread = 10;
constexpr int kStarFrame = 1;
constexpr float kStarAlpha = 3.0f;
constexpr float kStarFade = 0.1f;
constexpr int kStarTilt = 45;
constexpr float kStarShrink = -0.01f;
// Lightning plays over an ellipse 150 by 75 px around the ship.
const Point kLightningReach(150.0f, 75.0f);
constexpr int kLightningFrames = 4;
constexpr float kLightningFade = 0.05f;
constexpr float kLightningFadeSpread = 0.025f;
constexpr float kLightningScaleSpread = 0.1f;
constexpr float kSparkSpeed = 5.0f;
const Point kSparkGravity(0.0f, 0.05f);
constexpr float kSparkAlpha = 2.0f;
constexpr float kSparkFade = 0.025f;
constexpr float kStarBurstScaleStep = 0.1f;
constexpr float kImpactStarFade = 0.05f;

// The beams: 5 px either side at the ship, 55 at their far end, narrowing to 5 while a
// restore's delay runs out; brighter as the restore glows.
constexpr float kBeamRoot = 5.0f;
constexpr float kBeamWidth = 55.0f;
constexpr float kBeamNarrowing = 50.0f;
constexpr float kBeamRootAlpha = 0.25f;
constexpr float kBeamEndAlpha = 0.1f;
// The ship breathes a little, and jitters 2 px while stunned.
constexpr float kBreath = 0.01f;
constexpr float kStunJitter = 2.0f;

float AngleTowards(Point from, Point to)
{
    return std::atan2(to.mX - from.mX, -(to.mY - from.mY)) * kRadToDeg + kFullTurn;
}

Animator_Sprite* Puff(ZubBrovaneApp* app, Point at)
{
    auto* puff = new Animator_Sprite(&app->mExhaust);
    puff->mPos = at;
    puff->mAlpha = 0.3f + 0.5f * gRand.GetFraction();
    puff->mAlphaStep = kPuffFade;
    puff->mRotation = float(gRand.Get(360));
    puff->mRotationStep = gRand.GetFraction(true);
    puff->mColorStep = kPuffTint;
    return puff;
}

} // namespace

Board_Mothership::Board_Mothership(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Mothership);
    mBoltTarget = BoltTarget::Mothership;
    for (MothershipBeam& beam : mBeams)
        beam.mEnd = Point(float(gRand.Get(int(kBeamReach))), 600.0f);
    mBeams[0].mOffset = Point(-kBeamSide, 0.0f);
    mBeams[1].mOffset = Point(kBeamSide, 0.0f);
    mBeams[2].mOffset = Point(gRand.GetFloat(kBeamSide, true), 0.0f);
    mTrackingBeep.mPeriod = int(kTrackingPeriod);
}

Board_Mothership::~Board_Mothership()
{
    mLaunching.Free();
    mMissiles.Free();
}

const char* Board_Mothership::Name()
{
    return BoardEntryOf(BoardId::Mothership).mName;
}

void Board_Mothership::GotBomb(Bomb* bomb)
{
    mTakenBombs.push_back(bomb->mPos);
}

void Board_Mothership::Update()
{
    Board::Update();
    if (mMissiles.mList.mCount > 0 && mTrackingBeep.mChanged)
    {
        mTrackingBeep.mChanged = false;
        mApp->mSoundTracking.Play(1.0f);
    }
    if (mHero && mHero->mAlive)
        mHero->mHasCannon = true;
    Bob();
    StartRestore();
    AimBeams();
    UpdateMissiles();
    mBeamPower = std::min(mBeamPower + kBeamPowerStep, 1.0f);
    if (mRestoring)
        UpdateRestoreBomb();
    CollideMissiles();
    UpdateStun();
}

void Board_Mothership::Bob()
{
    mBobPhase += kBobStep;
    mHome.mY += std::sin(mBobPhase * kDegToRad) * kBobReach;
    mPos = mHome + mKnock;
}

// A stun cancels a restore; its bomb stays queued and is begun again from the start. Once
// the last bomb is taken, or the time is up, the ship puts nothing back: the board ends.
void Board_Mothership::StartRestore()
{
    if (Stunned() || mComplete || mIrisClosing || mExploding)
    {
        mRestoring = false;
        return;
    }
    if (mRestoring || mTakenBombs.empty())
        return;
    mRestoring = true;
    mRestorePos = mTakenBombs.front();
    mRestoreDelay = kRestoreDelay;
    mRestoreGlow = 0.0f;
    mRestoreCountdown = kRestoreCountdown;
}

// Between lives the calm beams turn to the page's corner.
void Board_Mothership::AimBeams()
{
    Point target = mHero ? mHero->mPos : Point();
    if (mRestoring)
        target = mRestorePos;
    mBeamsOffTarget = false;
    for (MothershipBeam& beam : mBeams)
        AimBeam(beam, target);
}

// The off-target test compares raw angles, so a spun beam a whole turn off counts as on.
void Board_Mothership::AimBeam(MothershipBeam& beam, Point target)
{
    const Point origin = mPos + beam.mOffset;
    if (Stunned())
    {
        beam.mAngle += beam.mSpin;
    }
    else
    {
        for (int pass = 0; pass < kAimPasses; ++pass)
        {
            const float towards = AngleTowards(origin, target);
            const float off = std::fabs(towards - beam.mAngle);
            if (off > kOnTarget && off < kTurnedRound)
                mBeamsOffTarget = true;
            beam.mAngle += kAimStep * gMath.GetBestRotation(beam.mAngle, towards);
        }
    }
    beam.mEnd = origin + gMath.AngleToVector(beam.mAngle) * kBeamReach;
}

// A missile is armed once its launch has slowed it to its cruising speed.
void Board_Mothership::UpdateMissiles()
{
    mLaunching.Update();
    mMissiles.Update();
    const std::vector<HomingMissile*> launching = [this] {
        std::vector<HomingMissile*> list;
        for (int i = 0; i < mLaunching.mList.mCount; ++i)
            list.push_back(static_cast<HomingMissile*>(mLaunching.mList.mData[i]));
        return list;
    }();
    for (HomingMissile* missile : launching)
    {
        if (!missile->Cruising())
            continue;
        mLaunching -= missile;
        mMissiles += missile;
        mApp->mSoundLaunchMissile.Play(1.0f);
    }
}

void Board_Mothership::UpdateRestoreBomb()
{
    mRestoreDelay = std::max(mRestoreDelay - 1, 0);
    if (mRestoreDelay > 0 || mBeamsOffTarget || mBeamPower < kStrongBeams)
        return;
    if (mRestoreCountdown == kRestoreCountdown)
        mApp->mSoundMakeBomb.Play(1.0f);
    if (--mRestoreCountdown > 0)
        return;
    // Forty steps make a full glow; the last one is taken as full, whatever the rounding.
    mRestoreGlow = std::min(mRestoreGlow + kGlowStep, 1.0f);
    if (mRestoreGlow >= 1.0f - kGlowStep / 2.0f)
        PutBombBack();
}

void Board_Mothership::PutBombBack()
{
    auto* bomb = new Bomb();
    bomb->mPoints.push_back(mRestorePos);
    bomb->Generate();
    mPieces += bomb;
    const auto queued = std::find(mTakenBombs.begin(), mTakenBombs.end(), mRestorePos);
    if (queued != mTakenBombs.end())
        mTakenBombs.erase(queued);
    mRestoring = false;
    mRestoreGlow = 0.0f;
    mBeamPower = kSpentBeams;
    auto* star = new Animator_Sprite(&mApp->mImpactStar);
    star->mPos = mRestorePos;
    star->mScaleStep = kStarBurstScaleStep;
    star->mAlphaStep = kImpactStarFade;
    mFrontEffects += star;
    auto* beam = new Animator_DisintegratorBeam(this, mPos, mRestorePos);
    beam->mWide = true;
    mBackEffects += beam;
}

// A missile that is killed is out of the fight at once: it neither meets another missile
// nor the hero again in the update it was killed in. A pair that meets explodes at both.
void Board_Mothership::CollideMissiles()
{
    List& armed = mMissiles.mList;
    for (int i = 0; i < armed.mCount; ++i)
    {
        auto* missile = static_cast<HomingMissile*>(armed.mData[i]);
        for (int j = 0; j < armed.mCount && !missile->mKilled; ++j)
        {
            auto* other = static_cast<HomingMissile*>(armed.mData[j]);
            if (other == missile || other->mKilled ||
                !gMath.EllipseIntersect(other->mPos, kMissileRadii, missile->mPos, kMissileRadii))
                continue;
            for (HomingMissile* burst : {missile, other})
            {
                burst->Kill();
                mApp->mSoundBigExplode.Play(kCollisionVolume);
                MissileExplosion(burst->mPos, 1, false);
            }
        }
        if (!missile->mKilled && MissileHitsHero(*missile))
            missile->Kill();
    }
}

bool Board_Mothership::MissileHitsHero(HomingMissile& missile)
{
    ZubBrovane* hero = HeroInPlay();
    const Point body(Player::kHeroBodyX, Player::kHeroBodyY);
    if (!hero || !gMath.EllipseIntersect(hero->mPos, body, missile.mPos, kMissileRadii))
        return false;
    hero->DeathByExplosion(missile.mPos);
    mApp->mSoundBigExplode.PlayPitched(kHeroHitPitch, 1.0f);
    mApp->mSoundBigExplode.Play(1.0f);
    MissileExplosion(missile.mPos, kPuffAngles, !gG.mSafeMode);
    return true;
}

void Board_Mothership::UpdateStun()
{
    if (!Stunned())
    {
        mKnock = mKnock * kSettle;
        mTilt *= kSettle;
        return;
    }
    --mStunTicks;
    if (gRand.Get(kFlashChance) == 0)
        LightningFlash();
    if (gRand.Get(kSparkChance) == 0)
        Spark();
}

// The opaque pixels of the ship's picture; without the picture, the saucer and the dome it
// shows, so that the ship can still be hit.
bool Board_Mothership::HitsShip(Point at)
{
    Sprite& ship = mApp->mMothership;
    if (ship.mWidth <= 0 || ship.mHeight <= 0)
        return gMath.EllipseIntersect(at, Point(), mPos + kSaucerCentre, kSaucerRadii) ||
            gMath.EllipseIntersect(at, Point(), mPos + kDomeCentre, kDomeRadii);
    const Point corner = mPos - Point(float(ship.mWidth / 2), float(ship.mHeight / 2));
    const Point local = at - corner;
    return ship.Pick(Trunc(local.mX), Trunc(local.mY)) != 0.0f;
}

void Board_Mothership::ProcessEBolt(EBolt2* bolt)
{
    if (!HitsShip(bolt->mPos))
        return;
    bolt->Kill();
    mBeamPower = 1.0f;
    mStunTicks = kStunTicks;
    mRestoring = false;
    mApp->mSoundZapZapZap.Play(1.0f);
    mApp->mSoundMakeBomb.StopAll();
    mFlashColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Fire();
    StunBy(*bolt);
    BoltExplosion(bolt->mPos);
    mApp->mSoundElectroBurst.Play(1.0f);
    RingOfStars(bolt->mPos);
}

void Board_Mothership::StunBy(const EBolt2& bolt)
{
    const float tilt = gRand.GetFloat(kHitTiltSpread, true);
    mTilt = (bolt.mVelocity.mX <= 0.0f ? -kHitTilt : kHitTilt) + tilt;
    const float knock = gRand.GetFloat(kKnockSpread);
    mKnock = bolt.mVelocity.Unit() * (kKnockBase + knock);
    for (MothershipBeam& beam : mBeams)
    {
        beam.mAngle = gRand.GetFloat(kFullTurn);
        const float spin = gRand.GetFloat(kSpinSpread);
        beam.mSpin = gRand.NegateFloat((kSpinBase + spin) * kSpinScale);
    }
}

void Board_Mothership::Fire()
{
    if (gRand.Get(kFireChance) != 0)
        return;
    const int count = 1 + gRand.Get(kMostMissiles);
    for (int i = 0; i < count; ++i)
    {
        auto* missile = new HomingMissile(this);
        const Point direction = gMath.AngleToVector(nullptr);
        const float distance = gRand.GetFloat(kMissileSpread);
        missile->mPos = mPos + direction * distance;
        mLaunching += missile;
    }
}

void Board_Mothership::MissileExplosion(Point at, int blasts, bool inner)
{
    for (int k = 0; k < kPuffAngles; ++k)
    {
        const Point direction = gMath.AngleToVector(float(k) * kPuffAngleStep);
        for (int ring = 0; ring < (inner ? 2 : 1); ++ring)
        {
            const int reach = ring == 0 ? kOuterPuffReach + gRand.Get(kOuterPuffSpread)
                                        : kInnerPuffReach + gRand.Get(kInnerPuffSpread);
            const Point offset = direction * float(reach);
            Animator_Sprite* puff = Puff(mApp, at + offset);
            puff->mVelocity = offset / kMissilePuffSlowdown;
            puff->mFriction = kMissilePuffFriction;
            puff->mScale = kMissilePuffScale + kMissilePuffScale * gRand.GetFraction();
            mBackEffects += puff;
        }
    }
    for (int k = 0; k < blasts; ++k)
    {
        auto* blast = new Animator_Sprite(&mApp->mDisintegratorBlast);
        blast->mPos = at;
        blast->mScale = kMissileBlastScale;
        blast->mScaleStep = kBlastShrink;
        blast->mRotation = float(gRand.Get(360));
        blast->mAlpha = kMissileBlastAlpha;
        blast->mColorStep = kBlastTint;
        mBackEffects += blast;
    }
}

void Board_Mothership::BoltExplosion(Point at)
{
    for (int k = 0; k < kPuffAngles; ++k)
    {
        const int reach = kBoltPuffReach + gRand.Get(kBoltPuffSpread);
        const Point offset = gMath.AngleToVector(float(k) * kPuffAngleStep) * float(reach);
        Animator_Sprite* puff = Puff(mApp, at + offset);
        puff->mVelocity = offset / kBoltPuffSlowdown;
        puff->mScale = kBoltPuffScale + 0.8f * gRand.GetFraction();
        mFrontEffects += puff;
    }
    auto* blast = new Animator_Sprite(&mApp->mDisintegratorBlast);
    blast->mPos = at;
    blast->mScale = kBoltBlastScale;
    blast->mScaleStep = kBlastShrink;
    blast->mRotation = float(gRand.Get(360));
    mFrontEffects += blast;
}

void Board_Mothership::RingOfStars(Point at)
{
    if (mApp->mOuchies.mCount <= kStarFrame)
        return;
    for (int k = 0; k < kStars; ++k)
    {
        const Point direction = gMath.AngleToVector(float(k) * kStarAngleStep);
        const int reach = gRand.Get(kStarSpread, true);
        auto* star = new Animator_Sprite(&mApp->mOuchies.mSprite[kStarFrame]);
        star->mPos = at + direction * (kStarReach + float(reach));
        const float speed = gRand.GetFraction();
        star->mVelocity = direction * (1.0f + 0.2f * speed);
        star->mAlpha = kStarAlpha;
        star->mAlphaStep = kStarFade;
        star->mRotation = float(gRand.Get(kStarTilt, true));
        star->mScale = 0.5f + gRand.GetFraction();
        star->mScaleStep = kStarShrink;
        mFrontEffects += star;
    }
}

void Board_Mothership::LightningFlash()
{
    if (mApp->mLightning.mCount < kLightningFrames)
        return;
    const int frame = gRand.Get(kLightningFrames);
    const Point v = gMath.AngleToVector(nullptr);
    const float f = gRand.GetFraction();
    auto* flash = new Animator_Sprite(&mApp->mLightning.mSprite[frame]);
    flash->mPos = mPos + Point(kLightningReach.mX * f * v.mX, kLightningReach.mY * f * v.mY);
    flash->mRotation = gRand.GetFloat(kFullTurn);
    const float fade = gRand.GetFraction();
    flash->mAlphaStep = kLightningFade + kLightningFadeSpread * fade;
    flash->mScale = 1.0f + kLightningScaleSpread * gRand.GetFraction(true);
    mFrontEffects += flash;
}

void Board_Mothership::Spark()
{
    const float angle = gRand.GetFloat(kFullTurn);
    const Point v = gMath.AngleToVector(angle);
    const float g = 0.5f + 0.5f * gRand.GetFraction();
    auto* spark = new Animator_Sprite(&mApp->mLightningSpark);
    spark->mPos = mPos + Point(kLightningReach.mX * g * v.mX, kLightningReach.mY * g * v.mY);
    spark->mVelocity = v * gRand.GetFloat(kSparkSpeed);
    spark->mGravity = kSparkGravity;
    spark->mRotation = gRand.GetFloat(kFullTurn);
    spark->mAlpha = kSparkAlpha;
    const float fade = gRand.GetFraction();
    spark->mAlphaStep = 2.0f * (kSparkFade + kSparkFade * fade);
    spark->mScale = 1.0f + kLightningScaleSpread * gRand.GetFraction(true);
    mFrontEffects += spark;
}

void Board_Mothership::Draw()
{
    const Point shake = ShakeOffset();
    gG.mTranslate += shake;
    DrawBackdrop();
    DrawFlash();
    DrawPieces();
    mBackEffects.Draw();
    mLaunching.Draw();
    DrawMothership();
    mMissiles.Draw();
    mActors.Draw();
    mFrontEffects.Draw();
    gG.mTranslate -= shake;
}

void Board_Mothership::DrawMothership()
{
    if (mBeamPower > 0.0f)
        for (const MothershipBeam& beam : mBeams)
            DrawBeam(beam);
    Matrix m;
    if (!gG.mSafeMode)
        m.Scale(1.0f, 1.0f + kBreath * std::cos(mBobPhase * kDegToRad), 1.0f);
    m.RotateZ(mTilt);
    m.Translate(mPos.mX, mPos.mY, 0.0f);
    if (Stunned())
    {
        const Point jitter = gMath.AngleToVector(&mApp->mDrawRand) * kStunJitter;
        m.Translate(jitter.mX, jitter.mY, 0.0f);
    }
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    mApp->mMothership.Draw(m);
}

void Board_Mothership::DrawBeam(const MothershipBeam& beam)
{
    const Point origin = mPos + beam.mOffset;
    const Point along = beam.mEnd - origin;
    const float length = std::sqrt(along.mX * along.mX + along.mY * along.mY);
    if (length <= 0.0f)
        return;
    const Point across(along.mY / length, -along.mX / length);
    const float width =
        mRestoring ? kBeamWidth - (kBeamNarrowing - float(mRestoreDelay / 2)) : kBeamWidth;
    const Point corners[] = {origin - across * kBeamRoot, origin + across * kBeamRoot,
                             beam.mEnd - across * width, beam.mEnd + across * width};
    const float rootAlpha = std::min(kBeamRootAlpha + mRestoreGlow / 2.0f, 1.0f) * mBeamPower;
    const float endAlpha = std::min(kBeamEndAlpha + mRestoreGlow / 2.0f, 1.0f) * mBeamPower;
    const Color root(1.0f, 1.0f, 1.0f, rootAlpha);
    const Color end(1.0f, 1.0f, 1.0f, endAlpha);
    const Color colors[] = {root, root, end, end};
    gG.FillRectEX(corners, colors);
}
