// SpriteCover: the largest opaque rectangle of a picture, found row by row from the heights
// of the opaque runs above each pixel.
#include "ui/SpriteCover.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "gfx/Image.h"
#include "gfx/Sprite.h"
#include "gfx/Texture.h"

namespace {
constexpr int kAlphaBits = 32;
constexpr Uint8 kOpaqueByte = 255;

// The picture shows its whole texture, texel for pixel, from an upload that is done.
bool WholeTexture(Sprite& picture)
{
    Texture* texture = picture.GetTexture();
    if (!picture.IsRealized() || !texture || !texture->mSurface || !texture->mLoaded ||
        texture->mSurface->mPowerOfTwo)
        return false;
    const Rect& t = picture.mTextureRect;
    return t.mX == 0.0f && t.mY == 0.0f && t.mWidth == float(picture.mWidth) &&
        t.mHeight == float(picture.mHeight);
}

// The largest rectangle under a histogram of opaque heights whose bottom is row `bottom`.
void LargestOnRow(const std::vector<int>& heights, int bottom, Rect& best)
{
    std::vector<int> rising;
    const int width = int(heights.size());
    for (int x = 0; x <= width; ++x)
    {
        const int h = x < width ? heights[x] : 0;
        while (!rising.empty() && heights[rising.back()] >= h)
        {
            const int tall = heights[rising.back()];
            rising.pop_back();
            const int left = rising.empty() ? 0 : rising.back() + 1;
            const int wide = x - left;
            if (float(tall) * float(wide) > best.mWidth * best.mHeight)
                best = Rect(float(left), float(bottom - tall + 1), float(wide), float(tall));
        }
        rising.push_back(x);
    }
}
} // namespace

Rect SpriteCover::Of(Sprite& picture)
{
    if (mPicture == &picture && mWidth == picture.mWidth && mHeight == picture.mHeight)
        return mCover;
    if (!WholeTexture(picture))
        return Rect();
    mPicture = &picture;
    mWidth = picture.mWidth;
    mHeight = picture.mHeight;
    mCover = Measure(*picture.GetTexture()->mSurface);
    return mCover;
}

// Read from the picture's own pixels (back from the card when memory no longer holds them):
// a picture that cannot be read covers nothing.
Rect SpriteCover::Measure(const CP_Texture& texture) const
{
    if (texture.mOpaque)
        return Rect(0.0f, 0.0f, float(mWidth), float(mHeight));
    SurfacePtr spare;
    SDL_Surface* s = texture.Picture(spare);
    if (!s || s->format->BitsPerPixel != kAlphaBits || s->w < mWidth || s->h < mHeight)
        return Rect();
    Rect best;
    std::vector<int> heights(size_t(mWidth), 0);
    SurfaceLock lock(s);
    for (int y = 0; y < mHeight; ++y)
    {
        const Uint8* line = static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < mWidth; ++x)
        {
            Uint32 pixel;
            std::memcpy(&pixel, line + size_t(x) * 4, sizeof pixel);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
            heights[size_t(x)] = a == kOpaqueByte ? heights[size_t(x)] + 1 : 0;
        }
        LargestOnRow(heights, y, best);
    }
    return best;
}
