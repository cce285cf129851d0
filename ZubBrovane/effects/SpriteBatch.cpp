// SpriteBatch: the copies' corners placed and coloured on the way in, sorted against the clip
// and joined into one strip on the way out.
#include "effects/SpriteBatch.h"

#include <algorithm>

#include "core/Matrix.h"
#include "gfx/Graphics.h"
#include "gfx/Sprite.h"

SpriteBatch::SpriteBatch(Sprite& picture) : mPicture(picture)
{
    static_assert(kCorners == Sprite::kQuadVertices, "a copy is the picture's quad");
}

void SpriteBatch::Add(const Matrix& world, const Color& color)
{
    mPicture.Reference();
    const Vertex2DD* quad = mPicture.mVertexBuffer.mVertices.get();
    if (!mPicture.IsRealized() || !quad || mPicture.mVertexBuffer.mCount < kCorners)
        return;
    // The drawing colour's own rule for the tint.
    gG.PushColor();
    gG.SetColor(color);
    const Color tinted = gG.mColor;
    gG.PopColor();
    // The very sums the framework's own draw makes, so that a copy covers the same pixels.
    Matrix placed = world;
    placed.Translate(gG.mTranslate.mX, gG.mTranslate.mY, 0.0f);
    for (int i = 0; i < kCorners; ++i)
    {
        Vertex2DManual v;
        v.x = quad[i].x * placed.At(0, 0) + quad[i].y * placed.At(1, 0) + placed.At(3, 0);
        v.y = quad[i].x * placed.At(0, 1) + quad[i].y * placed.At(1, 1) + placed.At(3, 1);
        v.r = tinted.mRed;
        v.g = tinted.mGreen;
        v.b = tinted.mBlue;
        v.a = tinted.mAlpha;
        v.u = quad[i].u;
        v.v = quad[i].v;
        mCorners.push_back(v);
    }
}

SpriteBatch::Lies SpriteBatch::Place(const Vertex2DManual* copy, const Rect& clip)
{
    float left = copy[0].x;
    float right = copy[0].x;
    float top = copy[0].y;
    float bottom = copy[0].y;
    for (int i = 1; i < kCorners; ++i)
    {
        left = std::min(left, copy[i].x);
        right = std::max(right, copy[i].x);
        top = std::min(top, copy[i].y);
        bottom = std::max(bottom, copy[i].y);
    }
    const float clipRight = clip.mX + clip.mWidth;
    const float clipBottom = clip.mY + clip.mHeight;
    if (right <= clip.mX || left >= clipRight || bottom <= clip.mY || top >= clipBottom)
        return Lies::Outside;
    if (left < clip.mX || right > clipRight || top < clip.mY || bottom > clipBottom)
        return Lies::Across;
    return Lies::Inside;
}

void SpriteBatch::Draw()
{
    if (mCorners.empty())
        return;
    gG.Go2D();
    gG.SetShader(mPicture.mShader);
    for (size_t first = 0; first < mCorners.size(); first += kCorners)
    {
        const Vertex2DManual* copy = &mCorners[first];
        const Lies lies = Place(copy, gG.mClipRect);
        if (lies == Lies::Outside)
            continue;
        if (lies == Lies::Across)
        {
            // In its place among the others, so that the order of drawing holds.
            Flush();
            DrawPoly(&gG.mClipRect, copy, kCorners, Matrix());
            continue;
        }
        if (!mStrip.empty())
        {
            mStrip.push_back(mStrip.back());
            mStrip.push_back(copy[0]);
        }
        mStrip.insert(mStrip.end(), copy, copy + kCorners);
    }
    Flush();
    mCorners.clear();
}

void SpriteBatch::Flush()
{
    if (mStrip.empty())
        return;
    DrawPoly(&gG.mClipRect, mStrip.data(), int(mStrip.size()), Matrix());
    mStrip.clear();
}
