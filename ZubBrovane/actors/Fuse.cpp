// Fuse: the lighting, the burn with its sparks, and the flame.
#include "actors/Fuse.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/Rope.h"

namespace {

constexpr float kIgniteScale = 2.0f;
constexpr float kIgniteFade = 0.04f;
constexpr int kFullTurn = 360;

// One spark in 50 updates, thrown a little way out and falling.
constexpr int kSparkChance = 50;
constexpr int kSparkDraw = 1;
constexpr float kSparkReach = 4.0f;
constexpr float kSparkGravity = 0.01f;
constexpr float kSparkFade = 0.01f;
constexpr int kSparkTurn = 5;
constexpr float kSparkScale = 0.5f;

// The flame flickers between a quarter of its size and full size from frame to frame.
constexpr float kFlameLeast = 0.25f;
constexpr float kFlameRange = 0.75f;

} // namespace

Fuse::Fuse(Board* board, Rope* rope)
    : mRope(rope), mBoard(board), mApp(board->mApp), mSpin(float(gRand.Get(kFullTurn)))
{
    if (!mApp)
        return;
    auto* flash = new Animator_Sprite(&mApp->mGlareHalo);
    flash->mPos = BurningEnd();
    flash->mScale = kIgniteScale;
    flash->mAlphaStep = kIgniteFade;
    mBoard->mFrontEffects += flash;
    mApp->mSoundHit.Play(1.0f);
    mApp->mLoopDissolve.Inc();
}

Fuse::~Fuse()
{
    if (mApp)
        mApp->mLoopDissolve.Dec();
}

Point Fuse::BurningEnd() const
{
    const Rect& r = mRope->mBounds;
    return Point(r.mX + r.mWidth / 2.0f, r.mY + r.mHeight);
}

void Fuse::Update()
{
    mRope->mBounds.mHeight -= kBurn;
    if (mRope->mBounds.mHeight < kShortest)
        Kill();
    if (gRand.Get(kSparkChance) == kSparkDraw)
        Spark();
    mSpin += kSpinStep;
}

void Fuse::Spark()
{
    const Point d = gMath.AngleToVector(float(gRand.Get(kFullTurn))) * gRand.GetFraction();
    if (!mApp)
        return;
    auto* spark = new Animator_Sprite(&mApp->mSpark);
    spark->mVelocity = d;
    spark->mPos = BurningEnd() + d * (kSparkReach + kSparkReach * gRand.GetFraction());
    spark->mGravity = Point(0.0f, kSparkGravity);
    spark->mAlphaStep = kSparkFade;
    spark->mRotationStep = float(gRand.Get(kSparkTurn));
    spark->mScale = kSparkScale + gRand.GetFraction();
    mBoard->mBackEffects += spark;
}

void Fuse::Draw()
{
    // The flicker is the drawing's own: a play never depends on how often it is drawn.
    const float size = kFlameLeast + kFlameRange * mApp->mDrawRand.GetFraction();
    const Point end = BurningEnd();
    Matrix m;
    m.Scale(size, size, 1.0f);
    m.RotateZ(mSpin);
    m.Translate(end.mX, end.mY, 0.0f);
    mApp->mGlareLight.Draw(m);
}
