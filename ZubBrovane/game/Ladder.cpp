// Ladder: its vertical strip (which gives its bounds and outline) and its tiles.
#include "game/Ladder.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "gfx/Graphics.h"

void Ladder::Update()
{
    GameObject::Update();
    // Ended in the update rather than in the drawing, so that when it goes does not depend
    // on how many frames were drawn.
    if (mDisintegratedTicks >= kDissolveTicks)
        Kill();
}

void Ladder::Generate()
{
    if (!gApp)
        return;
    if (!mPoints.empty())
    {
        float x0 = mPoints.front().mX;
        for (Point& p : mPoints)
            p.mX = x0;
    }
    GenerateStrip(mPoints, &Drawn().mLadder, float(Measured().mLadder.mHeight), true);
}

void Ladder::Draw()
{
    if (mDisintegratedTicks >= kDissolveTicks || mPoints.size() < 2 || !gApp)
        return;
    DrawDissolve(mDisintegratedTicks, [this]() { DrawLadder(); });
}

void Ladder::DrawLadder()
{
    Sprite* tile = &Drawn().mLadder;
    if (tile->mHeight <= 0)
        return;
    float top = mBounds.mY;
    float bottom = mBounds.Bottom();
    float visibleTop = std::max(0.0f, top);
    float clipBottom = bottom <= kLowestRung ? bottom : kRungClipBottom;
    gG.PushClip();
    gG.Clip(mBounds.mX, visibleTop, mBounds.mWidth, clipBottom - visibleTop);
    for (float y = top; y < bottom; y += float(tile->mHeight))
        tile->Draw(mBounds.mX, y);
    gG.PopClip();
}
