// EBolt: the flight with its trail of sparks, and the drawing.
#include "actors/EBolt.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"

namespace {

// A spark stays behind at each step, drifting slowly off and fading.
constexpr int kSparkReach = 2;
constexpr float kSparkSlowdown = 300.0f;
constexpr float kSparkFade = 0.02f;
constexpr float kSparkScale = 0.15f;
constexpr float kSparkScaleRange = 0.8f;

} // namespace

EBolt::EBolt(Board* board, Point pos, Point velocity) : mVelocity(velocity)
{
    mBoard = board;
    mPos = pos;
    mApp->mSoundBrovaneCannonFire.Play(1.0f);
}

void EBolt::Update()
{
    const Rect playfield(0.0f, 0.0f, Board::kWidth, Board::kHeight);
    for (int step = 0; step < kSteps; ++step)
    {
        mPos += mVelocity;
        if (!playfield.ContainsPoint(mPos))
        {
            Kill();
            break;
        }
        Point offset = gMath.AngleToVector(float(step)) * float(gRand.Get(kSparkReach));
        auto* spark = new Animator_Sprite(&mApp->mGlareHalo);
        spark->mPos = mPos + offset;
        spark->mVelocity = offset / kSparkSlowdown;
        spark->mAlphaStep = kSparkFade;
        spark->mScale = kSparkScale * (1.0f + kSparkScaleRange * gRand.GetFraction());
        mBoard->mFrontEffects += spark;
    }
    mVelocity.mY += kSink;
}

void EBolt::Draw()
{
    mApp->mGlareHalo.Center(mPos.mX, mPos.mY);
}
