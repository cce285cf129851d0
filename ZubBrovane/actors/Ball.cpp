// Ball: the fall and roll, the burn, the bounce with its clang and sparks, and the drawing,
// in update order.
#include "actors/Ball.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

// A fast fall barely drifts sideways: the roll is divided by 1 while the ball falls at up to
// kSlowFall, by its fall speed plus kDriftDamp up to kFastFall, and by kFastDamp beyond.
constexpr float kSlowFall = 0.5f;
constexpr float kFastFall = 1.5f;
constexpr float kDriftDamp = 0.6f;
constexpr float kFastDamp = 2.1f;

// The roll direction is sought on the first row with a girder below the ball, at most this
// far down (the ball touches a girder within its radius, so it is found long before).
constexpr int kMostRollSearch = 64;

constexpr float kClangPitchRange = 0.01f;
constexpr int kSparkStep = 30;
constexpr int kSparkReach = 2;
constexpr int kSparkSpread = 15;
constexpr float kSparkSpeed = 0.05f;
constexpr float kSparkScale = 0.5f;
constexpr float kSparkAlpha = 0.3f;
constexpr float kSparkAlphaRange = 0.5f;
constexpr float kSparkDim = 0.5f;
constexpr float kSparkFade = 0.0075f;
const Color kSparkColorStep(-0.005f, -0.01f, -0.02f, 0.0f);
constexpr int kFullTurn = 360;

// The glow never fades out of sight while drawn, and sits a little above the ball's middle.
constexpr float kLeastGlow = 0.25f;
constexpr float kGlowRise = 3.0f;
// Degrees the ball leans towards its roll, and the band's turn per pixel travelled.
constexpr float kLean = 5.0f;
constexpr float kBandTurn = 4.0f;

// The steel itself glows with the heat the glow's green keeps: yellow-white fresh from the
// furnace, orange half cooled, a dull red once the green is gone, so a player sees at once
// that every ball still burns.
const Color kWhiteHot(1.0f, 0.93f, 0.58f);
const Color kOrangeHot(1.0f, 0.58f, 0.2f);
const Color kDullRed(0.72f, 0.17f, 0.1f);
constexpr float kHalfCooled = 0.5f;

Color Between(const Color& a, const Color& b, float t)
{
    return Color(a.mRed + (b.mRed - a.mRed) * t, a.mGreen + (b.mGreen - a.mGreen) * t,
                 a.mBlue + (b.mBlue - a.mBlue) * t, a.mAlpha + (b.mAlpha - a.mAlpha) * t);
}

} // namespace

Ball::Ball()
{
    mPos = Point(0.0f, kStartY);
}

Ball::~Ball()
{
    // Normally the burning hero is gone long before the ball leaves the page; a ball taken
    // away sooner (the board ending) must not leave him holding it.
    ZubBrovane* hero = mBoard ? mBoard->mHero : nullptr;
    if (hero && hero->mCarrier == this)
        hero->mCarrier = nullptr;
}

void Ball::Update()
{
    Cool();
    Move();
    BurnHero();
    if (mPos.mY > kGoneY)
    {
        Kill();
        return;
    }
    Girder* girder = GirderBelow();
    if (!girder)
        return;
    RestOnTop();
    if (mVelocityY > kImpact)
        PickRollDirection();
    Bounce(girder);
}

void Ball::Cool()
{
    mGlowColor.mGreen = std::max(0.0f, mGlowColor.mGreen - kGreenCooling);
    mGlowColor.mAlpha = std::max(0.0f, mGlowColor.mAlpha - kAlphaCooling);
}

void Ball::Move()
{
    float damp = 1.0f;
    if (mVelocityY > kFastFall)
        damp = kFastDamp;
    else if (mVelocityY > kSlowFall)
        damp = mVelocityY + kDriftDamp;
    mPos.mX += kRollSpeed * mRollDir / damp;
    mPos.mY += mVelocityY;
    mVelocityY += kGravity;
}

void Ball::BurnHero()
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero || !Touches(*hero, Point(Radius(), Radius())))
        return;
    hero->DeathByHotBall(this);
    mVelocityY = kBurnHop;
}

bool Ball::GirderAt(float x, float y) const
{
    return mBoard->PickGameObject(int(x), int(y)).mGirder != nullptr;
}

Girder* Ball::GirderBelow() const
{
    return mBoard->PickGameObject(int(mPos.mX), int(mPos.mY + Radius())).mGirder;
}

void Ball::RestOnTop()
{
    // Bounded by the page: a girder is never taller than that.
    for (int i = 0; i < int(kGoneY) && GirderAt(mPos.mX, mPos.mY + kRestDepth * mScale); ++i)
        mPos.mY -= 1.0f;
}

// On a slope the downhill side leaves the girder first; on a level girder the nearer end
// wins, and left wins a tie.
void Ball::PickRollDirection()
{
    const int x = int(mPos.mX);
    int y = int(mPos.mY);
    for (int i = 0; i < kMostRollSearch && !mBoard->PickGameObject(x, y).mGirder; ++i)
        ++y;
    for (int step = 0; step <= int(Board::kWidth); ++step)
    {
        if (!mBoard->PickGameObject(x - step, y).mGirder)
        {
            mRollDir = -1.0f;
            return;
        }
        if (!mBoard->PickGameObject(x + step, y).mGirder)
        {
            mRollDir = 1.0f;
            return;
        }
    }
}

void Ball::Bounce(Girder* girder)
{
    const float impact = mVelocityY;
    if (impact <= kStop)
    {
        mVelocityY = 0.0f;
        return;
    }
    if (impact > kClang)
        Clang(girder);
    mVelocityY = impact / kRebound;
}

void Ball::Clang(Girder* girder)
{
    girder->mWobble.mY = 2.0f * mScale;
    if (!mApp)
        return;
    mApp->mSoundBallHit.PlayPitched(1.0f + kClangPitchRange * gRand.GetFraction(true), 1.0f);
    for (int a = 0; a < kFullTurn; a += kSparkStep)
        Spark(float(a));
}

void Ball::Spark(float degrees)
{
    const Point out = gMath.AngleToVector(degrees);
    auto* spark = new Animator_Sprite(&mApp->mExhaust);
    spark->mPos = mPos + out * float(kSparkReach + gRand.Get(kSparkSpread));
    spark->mVelocity = out * kSparkSpeed;
    spark->mScale = kSparkScale;
    spark->mRotation = float(gRand.Get(kFullTurn));
    spark->mRotationStep = gRand.GetFraction(true);
    spark->mAlpha = (kSparkAlpha + kSparkAlphaRange * gRand.GetFraction()) * kSparkDim;
    spark->mAlphaStep = kSparkFade;
    spark->mColor = Color(mGlowColor.mRed, mGlowColor.mGreen, mGlowColor.mBlue, 1.0f);
    spark->mColorStep = kSparkColorStep;
    mBoard->mBackEffects += spark;
}

void Ball::Draw()
{
    if (gG.mColor.mRed != 0.0f)
    {
        gG.PushColor();
        gG.SetColor(Color(mGlowColor.mRed, mGlowColor.mGreen, mGlowColor.mBlue,
                          std::max(mGlowColor.mAlpha, kLeastGlow)));
        mApp->mSteelBallGlow.DrawEx(mPos.mX, mPos.mY - kGlowRise, 0.0f, mScale);
        gG.PopColor();
    }
    // Tinted over whatever colour the caller draws with, so a darkened pass stays dark.
    const Color heat = HeatColor();
    const Color& now = gG.mColor;
    gG.PushColor();
    gG.SetColor(
        Color(now.mRed * heat.mRed, now.mGreen * heat.mGreen, now.mBlue * heat.mBlue, now.mAlpha));
    mApp->mSteelBall.DrawEx(mPos.mX, mPos.mY, kLean * mRollDir, mScale);
    mApp->mSteelBallBand.DrawEx(mPos.mX, mPos.mY, kBandTurn * mPos.mX, mScale);
    gG.PopColor();
}

Color Ball::HeatColor() const
{
    const float heat = mGlowColor.mGreen;
    if (heat >= kHalfCooled)
        return Between(kOrangeHot, kWhiteHot, (heat - kHalfCooled) / kHalfCooled);
    return Between(kDullRed, kOrangeHot, heat / kHalfCooled);
}
