// Rope: the straight strip, the pick band, the drawing and the swing shared with Chain.
#include "game/Rope.h"

#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "gfx/Graphics.h"

namespace {
// A hold in the chain's top zone moves this far below the top.
constexpr float kChainHoldBelowZone = 1.0f;
// The swing is drawn as a true curve through its points.
constexpr float kWiggleStraightness = 1.0f;
// The cap sits one pixel left of the rope's line.
constexpr float kCapShift = -1.0f;
// The strip starts below the cap; a rope waves at its full amount from the hold down, a
// point every 40 pixels, and leans as a whole when held near its top.
constexpr float kTopGap = 7.0f;
constexpr float kAmountScale = 1.0f;
constexpr float kWaveStart = 0.0f;
constexpr float kWaveStep = 40.0f;
} // namespace

Rope::Rope()
{
    mType = PieceType::Rope;
    mSizing = kCodeRopeSizing;
}

Rope::HangingLook Rope::Look() const
{
    return {&Drawn().mRope, Measured().mRope.mHeight, kTopGap, kAmountScale, true, kWaveStart,
            kWaveStep};
}

void Rope::Generate()
{
    if (!gApp)
        return;
    std::vector<Point> controls;
    HangingLook look = Look();
    if (mPoints.size() >= 2)
    {
        float x0 = mPoints[0].mX;
        controls = {Point(x0, mPoints[0].mY + look.mTopGap), Point(x0, mPoints[1].mY)};
    }
    GenerateStrip(controls, look.mPicture, float(look.mRepeatHeight), true);
}

void Rope::GenerateWiggle(float amount, Point at)
{
    if (gG.mSafeMode || !gApp)
        return;
    mSpline.Reset();
    if (mPoints.size() < 2)
        return;
    HangingLook look = Look();
    float a = amount * look.mAmountScale;
    float x0 = mPoints[0].mX;
    float y0 = mPoints[0].mY + look.mTopGap;
    float y1 = mPoints[1].mY;
    float h = at.mY;
    auto add = [this](float x, float y) { mSpline.AddPoint(x, y); };
    if (a == 0.0f)
    {
        add(x0, y0);
        add(x0, y1);
    }
    else
    {
        add(x0, y0);
        if (!look.mLeanNearTop && h <= y0 + kHoldZone)
            h = y0 + kHoldZone + kChainHoldBelowZone;
        if (h >= y1 - kHoldZone || (look.mLeanNearTop && h <= y0 + kHoldZone))
        {
            // Held near an end: the whole piece leans, its lower end a pixels aside.
            add(x0 - a, y1);
        }
        else
        {
            // Straight above the hold, then a wave that grows towards the lower end.
            for (float y = y0 + kStraightAboveStep; y < h - kStraightAboveGap;
                 y += kStraightAboveStep)
                add(x0, y);
            for (float y = h + look.mWaveStart; y < y1 - kWaveEndMargin; y += look.mWaveStep)
            {
                add(x0 + a * std::sin(gMath.ToRadians(2.0f * (y - h))), y);
                a *= kWaveGrowth;
            }
            float end = y1 - std::fabs(2.0f * a);
            add(x0 + a * std::sin(gMath.ToRadians(end - h)), end);
        }
    }
    mSpline.mStraightness = kWiggleStraightness;
    mSpline.mTextureScale = float(look.mRepeatHeight) + mSizing;
    mSpline.Generate(look.mPicture, false);
    mGenerated = true;
}

bool Rope::Pick(int x, int y)
{
    if (mDisintegrated)
        return false;
    Rect band(mBounds.mX - kPickMargin, mBounds.mY, mBounds.mWidth + 2.0f * kPickMargin,
              mBounds.mHeight);
    return band.ContainsPoint(float(x), float(y));
}

void Rope::Draw()
{
    if (mHidden || !mGenerated || !gApp)
        return;
    Drawn().mRopeTop.Center(mPoints[0].mX + kCapShift, mPoints[0].mY);
    gG.PushClip();
    DrawHanging(&Drawn().mRope);
    gG.PopClip();
}

void Rope::DrawHanging(Sprite* tile)
{
    gG.Clip(0.0f, mBounds.mY, float(Graphics::kPageWidth), mBounds.mHeight);
    if (!gG.mSafeMode)
    {
        mSpline.Draw(0.0f, 1.0f);
        return;
    }
    // Safe mode shows the piece as stacked tiles, which never swing.
    if (tile->mHeight <= 0)
        return;
    for (float y = mBounds.mY; y < mBounds.Bottom(); y += float(tile->mHeight))
        tile->Draw(mBounds.mX, y);
}
