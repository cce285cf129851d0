// Girder: its strip and its drawing with wobble, band cuts and their dissolve.
#include "game/Girder.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "gfx/Graphics.h"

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

// A band reaches over the whole height of the page, also where the cut is lower.
void Girder::DrawBand(float left, float width)
{
    gG.Clip(left, 0.0f, width, float(Graphics::kPageHeight));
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
        DrawBand(float(Trunc(r2.Right())), float(Graphics::kPageWidth));
    }
    else
    {
        const Rect& r = mDisintegrate1.mActive ? r1 : r2;
        DrawBand(0.0f, float(Trunc(r.mX)));
        DrawBand(float(Trunc(r.Right())), float(Graphics::kPageWidth));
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
