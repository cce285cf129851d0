// Animator_SmokyBit: the puff's random start, its drift and fade, and its additive drawing.
#include "effects/Animator_SmokyBit.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "gfx/Graphics.h"

Animator_SmokyBit::Animator_SmokyBit(Point at) : mPos(at)
{
    mAlpha = kAlphaBase * (1.0f + kAlphaRange * gRand.GetFraction());
    mAlphaStep = kFadeShare * (kFadeBase + kFadeRange * gRand.GetFraction());
    mScale = 1.0f + kScaleRange * gRand.GetFraction();
    if (gRand.Get(2) == 0)
        mScale /= 2.0f;
    mVelocity = gMath.GetRandomPoint(kDriftRadius) / kDriftDivisor;
}

void Animator_SmokyBit::Update()
{
    mPos += mVelocity;
    mAlpha -= mAlphaStep;
    if (mAlpha <= 0.0f)
        Kill();
}

void Animator_SmokyBit::Draw()
{
    if (!gApp)
        return;
    gG.PushColor();
    gG.SetAdditive(true);
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, mAlpha));
    Matrix m;
    m.Scale(mScale, mScale, mScale);
    m.Translate(mPos.mX, mPos.mY, 0.0f);
    gApp->mSmokyBit.Draw(m);
    gG.SetAdditive(false);
    gG.PopColor();
}
