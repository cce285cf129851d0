// FireBall: flight, carry, smoke, the burst at a wall, and the flame's picture.
#include "actors/FireBall.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"

namespace {

constexpr float kFullTurn = 360.0f;
// The hero's ellipse for the catch, taken from the shared hero body radii.
const Point kHeroRadii(Player::kHeroBodyX, Player::kHeroBodyY);
// The smoke: orange fading through red to dark.
const Color kSmoke(1.0f, 0.75f, 0.5f, 1.0f);
const Color kSmokeInner(1.0f, 1.0f, 0.75f, 1.0f);
// Each step takes blue away fastest, so the orange smoke goes red and then dark.
const Color kSmokeDarkening(-0.025f, -0.05f, -0.1f, 0.0f);
constexpr float kSmokeFriction = 0.92f;
constexpr float kSmokeAlpha = 0.3f;
constexpr float kSmokeAlphaRange = 0.5f;
constexpr float kSmokeScale = 0.4f;
// The trail: one thin puff an update, three thick lingering ones more while it carries.
constexpr int kTrailReach = 5;
// With slowdown 300, trail puffs barely drift: a 9 px offset moves 0.03 px an update.
constexpr float kTrailSlowdown = 300.0f;
constexpr float kTrailScale = 0.25f;
constexpr float kTrailFade = 0.0175f;
constexpr int kCarryPuffs = 3;
constexpr int kCarryReach = 10;
constexpr int kCarrySpread = 15;
constexpr float kCarryScale = 0.5f;
constexpr float kCarryFade = 0.0035f;
// The burst: a half ring of puffs every 25 degrees away from the wall, and the flash.
constexpr int kRingStep = 25;
constexpr int kRingOuter = 20;
constexpr int kRingInner = 10;
constexpr int kRingOuterSpread = 10;
constexpr int kRingInnerSpread = 5;
constexpr float kRingSlowdown = 30.0f;
constexpr float kRingScaleFree = 0.25f;
constexpr float kFlashDrift = 10.0f;
constexpr float kFlashEdge = 5.0f;
constexpr float kFlashFade = 0.025f;
// Drawn at this size, turned to fly head first.
constexpr float kDrawScale = 0.6f;
constexpr float kHeadingRight = 270.0f;
constexpr float kHeadingLeft = 90.0f;
// Stepping back out of a wall stops after this many pixels, should a wall be that wide.
constexpr int kMostSteps = 1000;

} // namespace

FireBall::FireBall()
{
    // It starts beyond the side it flies away from: moving right, at x -100; moving left, at x
    // 900; y is 50 plus a random spread.
    mFrame = float(gRand.Get(kFrames));
    mMovingRight = gRand.Get(2) == 1;
    float y = kStartTop + float(gRand.Get(kStartSpread));
    mFirePos = Point(mMovingRight ? kStartLeft : kStartRight, y);
    mSpin = gRand.GetFloat(kFullTurn);
}

ZubBrovane* FireBall::Carried() const
{
    if (!mCarrying)
        return nullptr;
    // The hero is looked up by serial each time, so one who has left the board, or is no longer
    // dying by fireball, is not returned.
    ZubBrovane* hero = mBoard->HeroWithSerial(mCarriedUID);
    bool stillCarried =
        hero && hero->mMode == HeroMode::Dying && hero->mDeathType == DeathType::Fireball;
    return stillCarried ? hero : nullptr;
}

void FireBall::Update()
{
    mSpin += kSpinStep;
    mFrame += kFrameStep;
    if (mFrame >= float(kFrames))
        mFrame -= float(kFrames);
    // At 5.5 px an update it crosses the 1000 px between its two limits in about 182 updates.
    mFirePos.mX += mMovingRight ? mFlySpeed : -mFlySpeed;
    if (mFirePos.mX < kGoneLeft || mFirePos.mX > kGoneRight)
    {
        Kill();
        // Killed first, then a carried hero is dropped to a fall death wherever he is.
        if (ZubBrovane* hero = Carried())
            hero->DeathByFalling(true);
        return;
    }
    // Catching before smoking lets the thick carry puffs start on the update of the catch.
    Catch();
    Smoke();
    if (!WallAhead())
        return;
    int steps = 0;
    // One update can carry it up to 5.5 px into a wall; it backs off a pixel at a time until the
    // probe is clear, so the burst sits just outside the wall.
    while (WallAhead() && steps < kMostSteps)
    {
        mFirePos.mX += mMovingRight ? -1.0f : 1.0f;
        ++steps;
    }
    Explode();
}

void FireBall::Catch()
{
    ZubBrovane* hero = mBoard->HeroInPlay();
    if (!hero || !gMath.EllipseIntersect(hero->mPos, kHeroRadii, mFirePos, Point(kRadius, kRadius)))
        return;
    hero->DeathByFireball(this);
    mCarrying = true;
    // The serial is kept rather than a pointer, so Carried can tell when the hero is gone.
    mCarriedUID = hero->mUID;
}

void FireBall::Puff(Point offset, float slowdown, float scale, float alphaStep, const Color& colour)
{
    auto* puff = new Animator_Sprite(&mApp->mExhaust);
    puff->mPos = mFirePos + offset;
    // Puffs move outwards from the centre, at the offset divided by the slowdown.
    puff->mVelocity = offset / slowdown;
    puff->mFriction = Point(kSmokeFriction, kSmokeFriction);
    puff->mScale = scale;
    puff->mRotation = float(gRand.Get(int(kFullTurn)));
    puff->mRotationStep = gRand.GetFraction(true);
    puff->mAlpha = kSmokeAlpha + kSmokeAlphaRange * gRand.GetFraction();
    puff->mAlphaStep = alphaStep;
    puff->mColor = colour;
    puff->mColorStep = kSmokeDarkening;
    mBoard->mBackEffects += puff;
}

void FireBall::Smoke()
{
    // Trail puffs sit 5 px plus a random amount out, in a random direction, at a quarter of the
    // usual smoke size.
    float reach = float(kTrailReach + gRand.Get(kTrailReach));
    Point offset = gMath.AngleToVector(&gRand) * reach;
    float scale = (kSmokeScale + kSmokeScale * gRand.GetFraction()) * kTrailScale;
    Puff(offset, kTrailSlowdown, scale, kTrailFade, kSmoke);
    if (!mCarrying)
        return;
    for (int i = 0; i < kCarryPuffs; ++i)
    {
        float thick = float(kCarryReach + gRand.Get(kCarrySpread));
        Point out = gMath.AngleToVector(&gRand) * thick;
        float size = (kSmokeScale + kSmokeScale * gRand.GetFraction()) * kCarryScale;
        Puff(out, kTrailSlowdown, size, kCarryFade, kSmoke);
    }
}

bool FireBall::WallAhead() const
{
    // The probe looks ahead along its flight on its own row, with the coordinates truncated.
    int x = int(mFirePos.mX) + (mMovingRight ? kProbeAhead : -kProbeAhead);
    return (mBoard->PickGameObject(x, int(mFirePos.mY)).mMask & PieceMask::Wall) != 0;
}

void FireBall::Explode()
{
    Kill();
    if (ZubBrovane* hero = Carried())
    {
        // The carried hero's death count is reset before he falls from the burst point.
        hero->mDeathTicks = 0;
        hero->DeathByFalling(false);
    }
    mApp->mSoundExplodeFireball.Play(1.0f);
    HalfRing();
    Flash();
}

void FireBall::HalfRing()
{
    // Away from the wall; a carried hero is dropped under a ring that opens to the right.
    int first = mMovingRight && !mCarrying ? int(kFullTurn) / 2 : 0;
    for (int a = first; a < first + int(kFullTurn) / 2; a += kRingStep)
    {
        Point direction = gMath.AngleToVector(float(a));
        float outer = float(kRingOuter + gRand.Get(kRingOuterSpread));
        float outerScale = kSmokeScale + kSmokeScale * gRand.GetFraction();
        // A free fireball's burst uses puffs a quarter the size of one carrying a hero.
        if (!mCarrying)
            outerScale *= kRingScaleFree;
        Puff(direction * outer, kRingSlowdown, outerScale, kTrailFade, kSmoke);
        float inner = float(kRingInner + gRand.Get(kRingInnerSpread));
        float innerScale = kSmokeScale + kSmokeScale * gRand.GetFraction();
        if (!mCarrying)
            innerScale *= kRingScaleFree;
        Puff(direction * inner, kRingSlowdown, innerScale, kTrailFade, kSmokeInner);
    }
}

void FireBall::Flash()
{
    auto* flash = new Animator_Sprite(&mApp->mHalfBlast);
    flash->mPos = mFirePos;
    flash->mPos.mY += gRand.GetFloat(kFlashDrift, true);
    float scale = 0.5f + 0.5f * gRand.GetFraction();
    flash->mScale = scale;
    // The flash is pushed back from the wall by its scaled half width less 5 px: a 100 px wide
    // sprite at scale 1 moves 45 px.
    float bulge = scale * (mApp->mHalfBlast.mWidth / 2.0f - kFlashEdge);
    // It bulges away from the wall.
    flash->mFlipX = !mMovingRight;
    flash->mPos.mX += mMovingRight ? -bulge : bulge;
    flash->mAlphaStep = kFlashFade;
    flash->mColor = kSmoke;
    flash->mColorStep = kSmokeDarkening;
    mBoard->mBackEffects += flash;
}

void FireBall::Draw()
{
    int frame = int(mFrame);
    // A frame past the loaded strip is not drawn.
    if (frame >= mApp->mFireball.mCount)
        return;
    // Scaled, turned head first, spun, then moved to the fireball's centre.
    Matrix m;
    m.Scale(kDrawScale, kDrawScale, 1.0f);
    m.RotateZ(mMovingRight ? kHeadingRight : kHeadingLeft);
    m.RotateZ(mSpin);
    m.Translate(mFirePos.mX, mFirePos.mY, 0.0f);
    mApp->mFireball.mSprite[frame].Draw(m);
}
