// Rubble: the fall, the crush, the close call and the smash.
#include "actors/Rubble.h"

#include <cmath>

#include "ZubBrovaneApp.h"
#include "boards/Board_RubbleRouser.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/GameObject.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"

namespace {

// Sparks burst from both ends as the girder breaks loose.
constexpr int kSparkPairs = 50;
constexpr int kSparkSpread = 15;
constexpr float kSparkFade = 0.025f;
const Point kSparkGravity(0.0f, 0.1f);

constexpr int kSmashShake = 8;
// Dust puffs along the girder every few pixels, drifting out from its middle, more sideways
// than up or down, and settling slowly in a cold blue.
constexpr float kDustStep = 5.0f;
constexpr float kDustScale = 0.8f;
constexpr float kDustScaleRange = 0.8f;
constexpr float kDustAlpha = 0.3f;
constexpr float kDustAlphaRange = 0.5f;
constexpr float kDustFade = 0.0025f;
constexpr float kDustSidewaysSlowness = 10.0f;
constexpr float kDustUpSlowness = 20.0f;
constexpr float kFriction = 0.95f;
const Color kDust(0.25f, 0.65f, 1.0f, 1.0f);
constexpr int kFullTurn = 360;

// The smash picture rises a little over the landing and grows as it fades.
constexpr float kSmashRise = 10.0f;
constexpr float kSmashGrowth = 0.01f;
constexpr float kSmashFade = 0.025f;

// A carried hero bursts in a ring of red and white puffs.
constexpr int kBurstPuffs = 24;
constexpr float kBurstRadius = 20.0f;
constexpr float kBurstSpeed = 2.0f;
constexpr float kBurstFade = 0.02f;
const Point kBurstKnock(0.0f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

Point Unit(Point v)
{
    const float length = std::sqrt(v.mX * v.mX + v.mY * v.mY);
    return length > 0.0f ? v / length : Point();
}

// A line moved out (or, for a negative reach, in) at both ends along its own direction.
Line Stretched(const Line& line, float reach)
{
    const Point along = Unit(line.mEnd - line.mStart) * reach;
    return Line(line.mStart - along, line.mEnd + along);
}

} // namespace

Rubble::Rubble(Board_RubbleRouser* board, GameObject* piece)
    : mBoard(board), mPiece(piece), mSpin(float(gRand.Negate(1)) * kSpin)
{
    if (mBoard->mApp)
        mBoard->mApp->mSoundRubbleFall.Play(1.0f);
    mBoard->mPieces -= mPiece;
    mBoard->mPieces += mPiece;
    mEnds[0] = mPiece->mPoints.front();
    mEnds[1] = mPiece->mPoints.back();
    mCentre = (mEnds[0] + mEnds[1]) / 2.0f;
    Sparks();
}

void Rubble::Sparks()
{
    ZubBrovaneApp* app = mBoard->mApp;
    for (int i = 0; i < kSparkPairs; ++i)
        for (const Point end : mEnds)
        {
            const float drop = float(gRand.Get(kSparkSpread, true));
            const float speed = gRand.GetFraction(true);
            if (!app)
                continue;
            auto* spark = new Animator_Sprite(&app->mSpark);
            spark->mPos = end + Point(0.0f, drop);
            spark->mVelocity = Unit(end - mCentre) * speed;
            spark->mAlphaStep = kSparkFade;
            spark->mGravity = kSparkGravity;
            mBoard->mFrontEffects += spark;
        }
}

Line Rubble::CrushEdge() const
{
    const TextureSpline& spline = mPiece->mSpline;
    if (spline.mLineCount < 2)
        return Line(mEnds[0], mEnds[1]);
    return Line(spline.mLines[0].mStart, spline.mLines[1].mStart);
}

void Rubble::Update()
{
    Fall();
    WriteBack();
    CrushHero();
    if (LandsOnGirder())
    {
        Smash();
        return;
    }
    if (mCentre.mY > kFallenOut)
        Vanish();
}

void Rubble::Vanish()
{
    Kill();
    mPiece->Kill();
    // The girder is deleted with the pieces' next pass; nobody may stand on it then.
    if (mBoard->mHero && static_cast<GameObject*>(mBoard->mHero->mStandingOn) == mPiece)
        mBoard->mHero->mStandingOn = nullptr;
}

// The ends swap places each update as they turn (a half turn and the spin), which the order
// they are written back in hides.
void Rubble::Fall()
{
    for (Point& end : mEnds)
        end.mY += mFallSpeed;
    mCentre.mY += mFallSpeed;
    ZubBrovane* hero = mBoard->mHero;
    // Only the hero it crushed rides down with it, never the one who comes after him.
    if (mCarrying && hero && hero->mMode == HeroMode::Dying)
    {
        hero->mVelocityY = 0.0f;
        hero->mPos.mY += mFallSpeed;
    }
    for (Point& end : mEnds)
        end = gMath.Rotate2D(end, mCentre, mSpin);
    mFallSpeed += kGravity;
}

void Rubble::WriteBack()
{
    const bool firstLeads = mEnds[0].mX > mEnds[1].mX;
    mPiece->mPoints = {firstLeads ? mEnds[0] : mEnds[1], firstLeads ? mEnds[1] : mEnds[0]};
    mPiece->Generate();
}

void Rubble::CrushHero()
{
    ZubBrovane* hero = mBoard->HeroInPlay();
    if (!hero)
        return;
    const Point radii(kHeroRadiusX, kHeroRadiusY);
    const Line edge = CrushEdge();
    if (gMath.EllipseIntersectLine(hero->mPos, radii, Stretched(edge, -kEdgeMargin)))
    {
        hero->DeathByRubble();
        mCarrying = true;
    }
    else if (gMath.EllipseIntersectLine(hero->mPos, radii, Stretched(edge, kEdgeMargin)))
    {
        mBoard->CloseCall();
    }
}

// The girder it is made of is left out, so it never lands on itself.
bool Rubble::LandsOnGirder()
{
    mBoard->mPieces -= mPiece;
    const PickResult below = mBoard->PickGameObject(int(mCentre.mX), int(mCentre.mY));
    mBoard->mPieces += mPiece;
    return below.mGirder != nullptr;
}

void Rubble::Smash()
{
    mBoard->mShakeTicks = kSmashShake;
    ZubBrovaneApp* app = mBoard->mApp;
    if (app)
        app->mSoundRubbleSmash.Play(1.0f);
    Dust();
    if (app)
    {
        auto* smash = new Animator_Sprite(&app->mSmashGirder);
        smash->mPos = mCentre - Point(0.0f, kSmashRise);
        smash->mScaleStep = kSmashGrowth;
        smash->mAlphaStep = kSmashFade;
        mBoard->mBackEffects += smash;
    }
    Vanish();
    EndCarriedHero();
}

void Rubble::Dust()
{
    const float length = gMath.Distance(mEnds[0].mX, mEnds[0].mY, mEnds[1].mX, mEnds[1].mY);
    const float across = length > 0.0f ? (mEnds[1].mX - mEnds[0].mX) / length : 0.0f;
    for (float k = 0.0f; k < length; k += kDustStep)
    {
        const Point at(mEnds[0].mX + k * across, mEnds[0].mY);
        const float scale = kDustScale + kDustScaleRange * gRand.GetFraction();
        const float rotation = float(gRand.Get(kFullTurn));
        const float turn = gRand.GetFraction(true);
        const float alpha = kDustAlpha + kDustAlphaRange * gRand.GetFraction();
        if (!mBoard->mApp)
            continue;
        auto* puff = new Animator_Sprite(&mBoard->mApp->mExhaust);
        puff->mPos = at;
        puff->mScale = scale;
        puff->mRotation = rotation;
        puff->mRotationStep = turn;
        puff->mAlpha = alpha;
        puff->mAlphaStep = kDustFade;
        const Point out = at - mCentre;
        puff->mVelocity = Point(out.mX / kDustSidewaysSlowness, out.mY / kDustUpSlowness);
        puff->mFriction = Point(kFriction, kFriction);
        puff->mColor = kDust;
        mBoard->mBackEffects += puff;
    }
}

void Rubble::EndCarriedHero()
{
    ZubBrovane* hero = mBoard->mHero;
    if (!mCarrying || !hero || hero->mMode != HeroMode::Dying)
        return;
    const Point at = hero->mPos;
    hero->DeathByLBolt(kBurstKnock);
    hero->Kill();
    for (int i = 0; i < kBurstPuffs; ++i)
    {
        const Point direction = gMath.AngleToVector(float(i * kFullTurn / kBurstPuffs));
        const float scale = kDustScale + kDustScaleRange * gRand.GetFraction();
        const float rotation = float(gRand.Get(kFullTurn));
        const float turn = gRand.GetFraction(true);
        const float alpha = kDustAlpha + kDustAlphaRange * gRand.GetFraction();
        const bool white = gRand.Get(2) == 0;
        if (!mBoard->mApp)
            continue;
        auto* puff = new Animator_Sprite(&mBoard->mApp->mExhaust);
        puff->mPos = at + direction * kBurstRadius;
        puff->mVelocity = direction * kBurstSpeed;
        puff->mScale = scale;
        puff->mRotation = rotation;
        puff->mRotationStep = turn;
        puff->mAlpha = alpha;
        puff->mAlphaStep = kBurstFade;
        puff->mFriction = Point(kFriction, kFriction);
        puff->mColor = white ? kWhite : kRed;
        mBoard->mBackEffects += puff;
    }
}
