// Chain: its strip, drawing with cap and swinging tip, and its swing.
#include "game/Chain.h"

#include "ZubBrovaneApp.h"
#include "gfx/Graphics.h"

namespace {
// A chain swings at three quarters of the amount, with a point every 30 pixels from 20
// below the hold, and never leans as a whole from its top.
constexpr float kTopGap = 6.0f;
constexpr float kAmountScale = 0.75f;
constexpr float kWaveStart = 20.0f;
constexpr float kWaveStep = 30.0f;
} // namespace

Chain::Chain()
{
    mType = PieceType::Chain;
    mSizing = 0.0f;
}

Rope::HangingLook Chain::Look() const
{
    return {&Drawn().mChain, Measured().mChain.mHeight, kTopGap, kAmountScale, false, kWaveStart,
            kWaveStep};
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
        gG.Clip(0.0f, mBounds.mY, float(Graphics::kPageWidth), mBounds.mHeight + kTipReach);
        const Line& last = mSpline.mLines[mSpline.mLineCount - 1];
        Point tip = (last.mStart + last.mEnd) * 0.5f;
        Drawn().mChainTip.Center(tip.mX, tip.mY);
    }
    gG.PopClip();
}
