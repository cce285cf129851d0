// Chain: its strip, drawing with cap and swinging tip, and its swing.
#include "game/Chain.h"

#include "ZubBrovaneApp.h"
#include "gfx/Graphics.h"

namespace {
constexpr float kPageWidth = 800.0f;
} // namespace

const Rope::HangingShape Chain::kShape = {6.0f, 0.75f, false, 20.0f, 30.0f};

Chain::Chain()
{
    mType = PieceType::Chain;
    mSizing = 0.0f;
}

void Chain::Generate()
{
    if (gApp)
        GenerateHanging(kShape, &Drawn().mChain, Measured().mChain.mHeight);
}

void Chain::GenerateWiggle(float amount, Point at)
{
    if (gApp)
        WiggleHanging(amount, at, kShape, &Drawn().mChain, Measured().mChain.mHeight);
}

void Chain::Draw()
{
    if (!mGenerated || !gApp)
        return;
    Drawn().mChainTop.Center(mPoints[0].mX, mPoints[0].mY);
    gG.PushClip();
    DrawHanging(&Drawn().mChain);
    // The tip follows the lower end of a swinging chain.
    if (mSpline.mLineCount > 0)
    {
        gG.Clip(0.0f, mBounds.mY, kPageWidth, mBounds.mHeight + kTipReach);
        const Line& last = mSpline.mLines[mSpline.mLineCount - 1];
        Point tip = (last.mStart + last.mEnd) * 0.5f;
        Drawn().mChainTip.Center(tip.mX, tip.mY);
    }
    gG.PopClip();
}
