// Rope: the straight strip, the pick band, the drawing and the swing shared with Chain.
#include "game/Rope.h"

#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "gfx/Graphics.h"

namespace {
constexpr float kPageWidth = 800.0f;
// A hold in the chain's top zone moves this far below the top.
constexpr float kChainHoldBelowZone = 1.0f;
// The swing is drawn as a true curve through its points.
constexpr float kWiggleStraightness = 1.0f;
// The cap sits one pixel left of the rope's line.
constexpr float kCapShift = -1.0f;
} // namespace

const Rope::HangingShape Rope::kShape = {7.0f, 1.0f, true, 0.0f, 40.0f};

Rope::Rope()
{
    mType = PieceType::Rope;
    mSizing = kCodeRopeSizing;
}

void Rope::Generate()
{
    if (gApp)
        GenerateHanging(kShape, &Drawn().mRope, Measured().mRope.mHeight);
}

void Rope::GenerateWiggle(float amount, Point at)
{
    if (gApp)
        WiggleHanging(amount, at, kShape, &Drawn().mRope, Measured().mRope.mHeight);
}

void Rope::GenerateHanging(const HangingShape& shape, Sprite* picture, int repeatHeight)
{
    std::vector<Point> controls;
    if (mPoints.size() >= 2)
    {
        float x0 = mPoints[0].mX;
        controls = {Point(x0, mPoints[0].mY + shape.mTopGap), Point(x0, mPoints[1].mY)};
    }
    GenerateStrip(controls, picture, float(repeatHeight), true);
}

void Rope::WiggleHanging(float amount, Point at, const HangingShape& shape, Sprite* picture,
                         int repeatHeight)
{
    if (gG.mSafeMode)
        return;
    mSpline.Reset();
    if (mPoints.size() < 2)
        return;
    float a = amount * shape.mAmountScale;
    float x0 = mPoints[0].mX;
    float y0 = mPoints[0].mY + shape.mTopGap;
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
        if (!shape.mLeanNearTop && h <= y0 + kHoldZone)
            h = y0 + kHoldZone + kChainHoldBelowZone;
        if (h >= y1 - kHoldZone || (shape.mLeanNearTop && h <= y0 + kHoldZone))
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
            for (float y = h + shape.mWaveStart; y < y1 - kWaveEndMargin; y += shape.mWaveStep)
            {
                add(x0 + a * std::sin(gMath.ToRadians(2.0f * (y - h))), y);
                a *= kWaveGrowth;
            }
            float end = y1 - std::fabs(2.0f * a);
            add(x0 + a * std::sin(gMath.ToRadians(end - h)), end);
        }
    }
    mSpline.mStraightness = kWiggleStraightness;
    mSpline.mTextureScale = float(repeatHeight) + mSizing;
    mSpline.Generate(picture, false);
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
    gG.Clip(0.0f, mBounds.mY, kPageWidth, mBounds.mHeight);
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
