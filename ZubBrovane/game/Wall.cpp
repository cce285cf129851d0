// Wall: its bounds, its pick and its tiles.
#include "game/Wall.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "gfx/Graphics.h"

void Wall::Update()
{
    GameObject::Update();
    // Ended in the update rather than in the drawing, so that when it goes does not depend
    // on how many frames were drawn.
    if (mDisintegratedTicks >= kDissolveTicks)
        Kill();
}

void Wall::Generate()
{
    mBounds = Rect();
    if (mPoints.size() < 2 || !gApp)
        return;
    Point top = mPoints[0];
    int width = Measured().mWall.mWidth;
    mBounds = Rect(top.mX - float(width / 2), top.mY, float(width), mPoints[1].mY - top.mY);
}

bool Wall::Pick(int x, int y)
{
    return !mDisintegrated && mBounds.ContainsPoint(float(x), float(y));
}

void Wall::Draw()
{
    if (mDisintegratedTicks >= kDissolveTicks || mPoints.size() < 2 || !gApp)
        return;
    gG.PushClip();
    gG.Clip(float(Trunc(mBounds.mX)), float(Trunc(mBounds.mY)), float(Trunc(mBounds.mWidth)),
            float(Trunc(mBounds.mHeight)));
    DrawDissolve(mDisintegratedTicks, [this]() { DrawTiles(); });
    gG.PopClip();
}

// Laid from the bottom point upwards, so that the clip trims the topmost tile.
void Wall::DrawTiles()
{
    int width = Measured().mWall.mWidth;
    int height = Measured().mWall.mHeight;
    if (height <= 0)
        return;
    float left = mPoints[0].mX - float(width / 2);
    float top = mPoints[0].mY;
    for (float y = mPoints[1].mY - float(height); y > top - float(height); y -= float(height))
        Drawn().mWall.Draw(left, y);
}
