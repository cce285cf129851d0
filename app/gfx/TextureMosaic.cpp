// The mosaic's size rounding, grid, merging and square tiling.
#include "gfx/TextureMosaic.h"

#include <algorithm>
#include <cstddef>

#include "core/Math.h"
#include "gfx/Graphics.h"

namespace {

// A power of two that much above the size wastes too much: a smaller one is tried.
constexpr int kGoodWaste = 64;
// A remainder up to this size is served by an edge piece.
constexpr int kGoodRemainder = 63;
// From this size on, whole powers of two are used.
constexpr int kLargeSize = 1024;
// Safe mode tiles with squares of any size up to this.
constexpr int kSafeModeLargest = 32767;

int MaxSize()
{
    return Trunc(gG.mMaxTextureWidth);
}

int MinSize()
{
    return Trunc(gG.mMinTextureWidth);
}

// Doubles the shorter side until the longer one is at most aspect times as long.
void MeetAspect(int& shorter, int longer, float aspect)
{
    constexpr int kLargestSide = 1 << 30;
    while (shorter > 0 && shorter < kLargestSide && aspect > 0.0f &&
           float(longer) > float(shorter) * aspect)
        shorter *= 2;
}

// Joins the first pair of pieces with the same x whose heights the rule accepts; the last
// piece is never joined onto another.
template <class Joinable>
bool JoinOneColumnPair(std::vector<Rect>& rects, Joinable joinable)
{
    for (size_t i = 0; i + 1 < rects.size(); ++i)
    {
        for (size_t j = i + 1; j + 1 < rects.size(); ++j)
        {
            Rect& a = rects[i];
            const Rect& b = rects[j];
            if (a.mX == b.mX && joinable(Trunc(a.mHeight + b.mHeight), a.mWidth))
            {
                a.mHeight += b.mHeight;
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
        }
    }
    return false;
}

} // namespace

int TextureMosaic::GoodTextureSize(int size)
{
    int target = gMath.NearestPowerOfTwo(size);
    // Large pictures take the largest power of two that fits, and an edge piece the rest.
    if (size >= kLargeSize)
        return target > size ? target / 2 : target;
    if (target - size > kGoodWaste)
    {
        target /= 2;
        while (size % target > kGoodRemainder && !gMath.IsPowerOfTwo(size % target))
            target /= 2;
    }
    return target;
}

void TextureMosaic::SexyGetBestTextureDimensions(int& w, int& h, bool isEdge, bool usePowerOfTwo)
{
    const int maxSize = MaxSize();
    if (usePowerOfTwo)
    {
        const auto round = [&](int size) {
            if (size >= maxSize)
                return maxSize;
            return isEdge ? gMath.NearestPowerOfTwo(size) : GoodTextureSize(size);
        };
        w = round(w);
        h = round(h);
    }
    w = std::max(w, MinSize());
    h = std::max(h, MinSize());
    if (w > h)
        MeetAspect(h, w, gG.mMaxTextureAspect);
    else if (h > w)
        MeetAspect(w, h, gG.mMaxTextureAspect);
}

void TextureMosaic::Go(int width, int height)
{
    mRects.clear();
    SexyCreateTextureDimensions(width, height);
}

void TextureMosaic::SexyCreateTextureDimensions(int width, int height)
{
    int pw = width;
    int ph = height;
    SexyGetBestTextureDimensions(pw, ph, false, true);
    // Without a texture size of at least a pixel (no display yet) nothing can be cut.
    if (pw < 1 || ph < 1)
        return;
    int rw = pw;
    int rh = ph;
    if (width % pw >= 1)
    {
        rw = width % pw;
        SexyGetBestTextureDimensions(rw, rh, true, true);
    }
    int bw = pw;
    int bh = ph;
    if (height % ph >= 1)
    {
        bh = height % ph;
        SexyGetBestTextureDimensions(bw, bh, true, true);
    }
    int cw = rw;
    int ch = bh;
    SexyGetBestTextureDimensions(cw, ch, true, true);

    const int cols = (width + pw - 1) / pw;
    const int rows = (height + ph - 1) / ph;
    float x = 0.0f;
    float y = 0.0f;
    for (int row = 0; row < rows; ++row)
    {
        for (int col = 0; col < cols; ++col)
        {
            const bool lastRow = row == rows - 1;
            const bool lastCol = col == cols - 1;
            const int w = lastRow ? (lastCol ? cw : bw) : (lastCol ? rw : pw);
            const int h = lastRow ? (lastCol ? ch : bh) : (lastCol ? rh : ph);
            mRects.push_back(Rect(x, y, float(w), float(h)));
            x += float(w);
            if (x >= float(width))
            {
                y += float(h);
                x = 0.0f;
            }
        }
    }
    SexyMerge();
}

void TextureMosaic::SexyMerge()
{
    const int maxW = MaxSize();
    const float aspect = gG.mMaxTextureAspect;
    const auto joinable = [&](int sum, float across) {
        return gMath.IsPowerOfTwo(sum) && sum <= maxW && aspect * across >= float(sum);
    };
    // Neighbours in a row.
    for (size_t i = 0; i + 1 < mRects.size();)
    {
        Rect& a = mRects[i];
        const Rect& b = mRects[i + 1];
        if (a.mY == b.mY && joinable(Trunc(a.mWidth + b.mWidth), a.mHeight))
        {
            a.mWidth += b.mWidth;
            mRects.erase(mRects.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            continue;
        }
        ++i;
    }
    // Pieces in a column, from the first piece again after every join.
    while (JoinOneColumnPair(mRects, joinable))
    {}
}

void TextureMosaic::MoltMosaic(int width, int height, Point origin)
{
    if (width < 1 || height < 1)
        return;
    const int lo = gG.mSafeMode ? 1 : MinSize();
    const int hi = gG.mSafeMode ? kSafeModeLargest : MaxSize();
    const bool row = (height > width && !gG.mMosaicOrder) || (width > height && gG.mMosaicOrder);
    const int side = gMath.Clip(gMath.NearestPowerOfTwo(row ? height : width), lo, hi);
    // Squares of no size would never cover anything.
    if (side < 1)
        return;
    const float s = float(side);
    if (row)
    {
        for (int i = 0; i < width; i += side)
            mRects.push_back(Rect(origin.mX + float(i), origin.mY, s, s));
        MoltMosaic(width, height - side, Point(origin.mX, origin.mY + s));
        return;
    }
    for (int i = 0; i < height; i += side)
        mRects.push_back(Rect(origin.mX, origin.mY + float(i), s, s));
    MoltMosaic(width - side, height, Point(origin.mX + s, origin.mY));
}
