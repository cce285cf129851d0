// Girder: its strip and its drawing with wobble, band cuts and their dissolve.
#include "game/Girder.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "gfx/Graphics.h"

namespace {
// A band is taken out over the whole height of the page.
constexpr float kBandTop = 0.0f;
constexpr float kBandHeight = 600.0f;
constexpr float kPageRight = 800.0f;
} // namespace

void Girder::Generate()
{
    if (!gApp)
        return;
    mSpline.mTextureOffset = mOffset;
    GenerateStrip(mPoints, &Drawn().mGirder, float(Measured().mGirder.mHeight), !mSmooth);
}

void Girder::Draw()
{
    gG.mTranslate += mWobble;
    if (mGenerated)
    {
        if (mDisintegrate1.mActive || mDisintegrate2.mActive)
            DrawCut();
        else
            mSpline.Draw(0.0f, 1.0f);
    }
    gG.mTranslate -= mWobble;
}

void Girder::DrawBand(float left, float width)
{
    gG.Clip(left, kBandTop, width, kBandHeight);
    mSpline.Draw(0.0f, 1.0f);
}

void Girder::DrawCut()
{
    gG.PushClip();
    const Rect& r1 = mDisintegrate1.mRect;
    const Rect& r2 = mDisintegrate2.mRect;
    if (mDisintegrate1.mActive && mDisintegrate2.mActive)
    {
        // With cut 2 left of cut 1 the middle band has a negative width and shows nothing.
        DrawBand(0.0f, float(Trunc(r1.mX)));
        DrawBand(float(Trunc(r1.Right())), float(Trunc(r2.mX) - Trunc(r1.Right())));
        DrawBand(float(Trunc(r2.Right())), kPageRight);
    }
    else
    {
        const Rect& r = mDisintegrate1.mActive ? r1 : r2;
        DrawBand(0.0f, float(Trunc(r.mX)));
        DrawBand(float(Trunc(r.Right())), kPageRight);
    }
    for (const DisintegrateEffect* cut : {&mDisintegrate1, &mDisintegrate2})
    {
        if (!cut->mActive || cut->mTicks >= kDissolveTicks)
            continue;
        const Rect& r = cut->mRect;
        gG.Clip(float(Trunc(r.mX)), float(Trunc(r.mY)), float(Trunc(r.mWidth)),
                float(Trunc(r.mHeight)));
        DrawDissolve(cut->mTicks, [this]() { mSpline.Draw(0.0f, 1.0f); });
    }
    gG.PopClip();
}
