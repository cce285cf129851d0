// FXImage: fills, gradients, the ellipse, stamping of other pictures, cropping, borders
// and the picture queries. Filters and outlines live in FXImageFilters.cpp, the strip
// stream in FXImageStrips.cpp.
#include "gfx/FXImage.h"

#include "core/List.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Source pixels this faint are left out of a stamp; this opaque they replace the target.
constexpr int kStampSkipAlpha = 2;
constexpr float kStampOpaqueAlpha = 250.0f;
// An ellipse picture leaves this much room around its radii for the soft edge.
constexpr int kEllipseMargin = 5;

void SetBytes(unsigned char* pixel, unsigned char r, unsigned char g, unsigned char b,
              unsigned char a)
{
    pixel[0] = r;
    pixel[1] = g;
    pixel[2] = b;
    pixel[3] = a;
}

// Where a clipped walk starts along one axis: the first step at which both the
// destination and the source index are no longer negative.
int FirstInside(int destinationStart, int sourceStart)
{
    return std::max({0, -destinationStart, -sourceStart});
}

// One crossing of a polygon edge with a pixel row.
struct Crossing
{
    float x;
    float y;
};

float RoundHalfUp(float v)
{
    return std::floor(v + 0.5f);
}

// Every crossing of the polygon's edges with the pixel rows, ordered by row and then by x;
// equal crossings keep the order in which the edges made them.
std::vector<Crossing> PolygonCrossings(const Point* points, int count)
{
    std::vector<Crossing> crossings;
    for (int i = 0; i < count; ++i)
    {
        Point a(RoundHalfUp(points[i].mX), RoundHalfUp(points[i].mY));
        const Point& next = points[(i + 1) % count];
        Point b(RoundHalfUp(next.mX), RoundHalfUp(next.mY));
        if (std::fabs(b.mY - a.mY) < 0.5f)
        {
            crossings.push_back({a.mX, a.mY});
            crossings.push_back({b.mX, b.mY});
            continue;
        }
        if (b.mY < a.mY)
            std::swap(a, b);
        float slope = (b.mX - a.mX) / (b.mY - a.mY);
        float x = a.mX;
        for (float y = a.mY; y < b.mY; y += 1.0f, x += slope)
            crossings.push_back({x, y});
    }
    std::stable_sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) {
        return l.y != r.y ? l.y < r.y : l.x < r.x;
    });
    return crossings;
}

} // namespace

unsigned char FXImage::Blend(float sourceTimesWeight, unsigned char destination,
                             float destinationWeight)
{
    float v = (sourceTimesWeight + 0.5f) + (destination * destinationWeight + 0.5f);
    return v > 255.0f ? 255 : static_cast<unsigned char>(static_cast<int>(v));
}

void FXImage::Fill(Color color, bool withAlpha)
{
    if (!HasPixels())
        return;
    const unsigned char r = ChannelByte(color.mRed), g = ChannelByte(color.mGreen);
    const unsigned char b = ChannelByte(color.mBlue), a = ChannelByte(color.mAlpha);
    for (size_t i = 0; i < mBits.size(); i += 4)
        SetBytes(&mBits[i], r, g, b, withAlpha ? a : mBits[i + 3]);
}

void FXImage::Clear(int x, int y, int width, int height)
{
    if (!HasPixels() || x + width < 0 || y + height < 0 || x >= mWidth || y >= mHeight)
        return;
    const int left = std::max(x, 0), right = std::min(x + width, mWidth);
    const int top = std::max(y, 0), bottom = std::min(y + height, mHeight);
    for (int row = top; row < bottom && left < right; ++row)
        std::memset(PixelAt(left, row), 0, size_t(right - left) * 4);
}

void FXImage::StampPixel(int x, int y, Color color)
{
    const float a = color.mAlpha;
    if (!HasPixels() || x < 0 || y < 0 || x >= mWidth || y >= mHeight || a == 0.0f)
        return;
    unsigned char* p = PixelAt(x, y);
    if (a == 1.0f)
    {
        SetBytes(p, ChannelByte(color.mRed), ChannelByte(color.mGreen), ChannelByte(color.mBlue),
                 255);
        return;
    }
    const unsigned char alphaByte = ChannelByte(a);
    if (p[3] == 0)
    {
        SetBytes(p, ChannelByte(color.mRed), ChannelByte(color.mGreen), ChannelByte(color.mBlue),
                 alphaByte);
        return;
    }
    const float keep = 1.0f - a;
    p[0] = Blend(color.mRed * a * 255.0f, p[0], keep);
    p[1] = Blend(color.mGreen * a * 255.0f, p[1], keep);
    p[2] = Blend(color.mBlue * a * 255.0f, p[2], keep);
    p[3] = std::max(p[3], alphaByte);
}

void FXImage::FillRect(Rect rect, Color color)
{
    const int right = int(rect.mX + rect.mWidth), bottom = int(rect.mY + rect.mHeight);
    for (int y = std::max(int(rect.mY), 0); y <= bottom && y < mHeight; ++y)
        for (int x = std::max(int(rect.mX), 0); x <= right && x < mWidth; ++x)
            StampPixel(x, y, color);
}

// Crossings are taken in pairs on each row. A pair whose ends coincide (a vertex, or the
// ends of a flat edge) takes the next crossing as its right end, so flat top and bottom
// edges are filled across; the filled span includes both ends.
void FXImage::FillPolygon(const Point* points, int count, Color color, bool)
{
    if (!points || count < 1)
        return;
    const std::vector<Crossing> crossings = PolygonCrossings(points, count);
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
    {
        const Crossing& a = crossings[i];
        Crossing b = crossings[i + 1];
        if (a.x == b.x && i + 2 < crossings.size())
            b = crossings[i + 2];
        for (float x = a.x; x <= b.x; x += 1.0f)
            StampPixel(int(x), int(a.y), color);
    }
}

void FXImage::PaintRows(int firstRow, int endRow, Color start, Color step, bool withAlpha)
{
    Color c = start;
    for (int row = firstRow; row < endRow && row < mHeight; ++row)
    {
        const unsigned char r = ChannelByte(c.mRed), g = ChannelByte(c.mGreen),
                            b = ChannelByte(c.mBlue);
        const unsigned char a = ChannelByte(c.mAlpha);
        unsigned char* p = PixelAt(0, row);
        for (int x = 0; x < mWidth; ++x, p += 4)
            SetBytes(p, r, g, b, withAlpha ? a : p[3]);
        c = Color(c.mRed + step.mRed, c.mGreen + step.mGreen, c.mBlue + step.mBlue,
                  c.mAlpha + step.mAlpha);
    }
}

// The bottom colour itself is never reached: row 0 is the top colour and each row adds
// one step of (bottom - top) / height.
void FXImage::GradientV(Color top, Color bottom, bool withAlpha)
{
    if (!HasPixels())
        return;
    const float h = float(mHeight);
    Color step((bottom.mRed - top.mRed) / h, (bottom.mGreen - top.mGreen) / h,
               (bottom.mBlue - top.mBlue) / h, (bottom.mAlpha - top.mAlpha) / h);
    PaintRows(0, mHeight, top, step, withAlpha);
}

void FXImage::GradientV(List& colors, bool withAlpha)
{
    std::vector<const Color*> entries;
    for (int i = 0; i < colors.mCount; ++i)
        entries.push_back(static_cast<const Color*>(colors.Fetch(i)));
    GradientBands(entries.data(), int(entries.size()), withAlpha);
}

void FXImage::GradientV(const Color* colors, int count, bool withAlpha)
{
    std::vector<const Color*> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(&colors[i]);
    GradientBands(entries.data(), int(entries.size()), withAlpha);
}

// Equal bands of height div (count - 1) rows, each running from one colour toward the
// next; the rows left below the last band keep their pixels.
void FXImage::GradientBands(const Color* const* colors, int count, bool withAlpha)
{
    if (!HasPixels() || count < 1)
        return;
    if (count == 1)
    {
        Fill(*colors[0], withAlpha);
        return;
    }
    const int band = mHeight / (count - 1);
    if (band < 1)
        return;
    const float rows = float(band);
    for (int i = 0; i + 1 < count; ++i)
    {
        const Color& from = *colors[i];
        const Color& to = *colors[i + 1];
        Color step((to.mRed - from.mRed) / rows, (to.mGreen - from.mGreen) / rows,
                   (to.mBlue - from.mBlue) / rows, (to.mAlpha - from.mAlpha) / rows);
        PaintRows(i * band, (i + 1) * band, from, step, withAlpha);
    }
}

// A white ellipse whose alpha falls from 255 to 0 over the last pixel of its radius.
void FXImage::MakeEllipseImage(float radiusX, float radiusY)
{
    MakeBlank(int(2.0f * radiusX) + kEllipseMargin, int(2.0f * radiusY) + kEllipseMargin, true);
    if (!HasPixels())
        return;
    Fill(Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    const int cx = mWidth / 2, cy = mHeight / 2;
    const float big = std::max(radiusX, radiusY), small = std::min(radiusX, radiusY);
    const float ratio = small / big;
    for (int y = 0; y < mHeight; ++y)
    {
        for (int x = 0; x < mWidth; ++x)
        {
            float dx = float(x - cx), dy = float(y - cy);
            if (big == radiusX)
                dx *= ratio;
            if (big == radiusY)
                dy *= ratio;
            const float sum = dx * dx + dy * dy;
            const float d = sum > 0.0f ? std::sqrt(sum) : 0.0f;
            if (d > small)
                continue;
            if (d < small - 1.0f)
            {
                PixelAt(x, y)[3] = 255;
                continue;
            }
            const float v = (1.0f - (d - (small - 1.0f))) * 255.0f;
            PixelAt(x, y)[3] = v < 0.0f ? 0 : v > 255.0f ? 255 : static_cast<unsigned char>(int(v));
        }
    }
}

// Blends a rectangle of the source onto this picture, its top-left at (x, y). Faint
// source pixels are skipped; near-opaque ones (and any over a transparent pixel) replace
// the target; the rest are mixed by the source alpha. A colour other than white tints.
void FXImage::StampImage(const Image& source, int x, int y, Rect rect, Color color)
{
    if (!HasPixels() || !source.HasPixels())
        return;
    if (x + source.mWidth < 0 || y + source.mHeight < 0 || x >= mWidth || y >= mHeight)
        return;
    const bool plain = IsPlainStamp(color);
    const int sx0 = int(rect.mX), sy0 = int(rect.mY);
    const int columns = int(rect.mWidth), rows = int(rect.mHeight);
    for (int j = FirstInside(y, sy0); j < rows && y + j < mHeight && sy0 + j < source.mHeight; ++j)
    {
        const unsigned char* s = source.PixelAt(0, sy0 + j);
        unsigned char* d = PixelAt(0, y + j);
        for (int i = FirstInside(x, sx0); i < columns && x + i < mWidth && sx0 + i < source.mWidth;
             ++i)
        {
            const unsigned char* sp = s + (sx0 + i) * 4;
            if (sp[3] > kStampSkipAlpha)
                StampOver(sp, d + (x + i) * 4, color, plain);
        }
    }
}

bool FXImage::IsPlainStamp(Color color)
{
    return color == Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void FXImage::StampOver(const unsigned char* sp, unsigned char* dp, Color color, bool plain)
{
    const unsigned char sa = sp[3];
    const float keep = 1.0f - sa / 255.0f;
    if (plain)
    {
        if (sa >= kStampOpaqueAlpha || dp[3] == 0)
        {
            std::memcpy(dp, sp, 4);
            return;
        }
        const float k = sa / 255.0f;
        for (int c = 0; c < 3; ++c)
            dp[c] = Blend(sp[c] * k, dp[c], keep);
    }
    else
    {
        const float tint[3] = {color.mRed, color.mGreen, color.mBlue};
        const float a = color.mAlpha;
        if (sa * a >= kStampOpaqueAlpha || dp[3] == 0)
        {
            for (int c = 0; c < 3; ++c)
                dp[c] = static_cast<unsigned char>(int(sp[c] * tint[c]));
            dp[3] = static_cast<unsigned char>(int(sa * a));
            return;
        }
        const float k = (sa / 255.0f) * a;
        for (int c = 0; c < 3; ++c)
            dp[c] = Blend((sp[c] * tint[c]) * k, dp[c], keep);
    }
    dp[3] = std::max(dp[3], sa);
}

void FXImage::StampImage(const Image& source, int x, int y, Color color)
{
    StampImage(source, x, y, Rect(0.0f, 0.0f, float(source.mWidth), float(source.mHeight)), color);
}

// Copies a rectangle of the source row by row, all four bytes, without blending.
void FXImage::StampBits(const Image& source, int x, int y, Rect rect)
{
    if (!HasPixels() || !source.HasPixels())
        return;
    if (x + source.mWidth < 0 || y + source.mHeight < 0 || x >= mWidth || y >= mHeight)
        return;
    int first = int(rect.mX), end = int(rect.mX + rect.mWidth), to = x;
    if (x < 0)
    {
        first -= x;
        to = 0;
    }
    first = std::max(first, 0);
    end = std::min(end, source.mWidth);
    const int count = std::min(end - first, mWidth - to);
    if (count <= 0)
        return;
    const int sy0 = int(rect.mY), rows = int(rect.mHeight);
    for (int j = FirstInside(y, sy0); j < rows && y + j < mHeight && sy0 + j < source.mHeight; ++j)
        std::memcpy(PixelAt(to, y + j), source.PixelAt(first, sy0 + j), size_t(count) * 4);
}

// An all-zero rectangle crops to the visible pixels; any other is clipped to the picture.
void FXImage::Crop(Rect rect)
{
    if (rect == Rect())
        rect = GetBounds();
    Copy(this, int(rect.mX), int(rect.mY), int(rect.mWidth), int(rect.mHeight));
}

void FXImage::AddBorders(int size, Color color)
{
    if (!HasPixels() || size < 0)
        return;
    FXImage inner;
    inner.mWidth = mWidth;
    inner.mHeight = mHeight;
    inner.mBits.swap(mBits);
    MakeBlank(inner.mWidth + 2 * size, inner.mHeight + 2 * size, true);
    Fill(color, true);
    StampImage(inner, size, size, Color(1.0f, 1.0f, 1.0f, 1.0f));
}

// Grows the picture by a ring of copies of its own edge pixels, so that a texture filter
// sampling past the edge sees the edge colour instead of transparency.
void FXImage::MakeTilingBorder()
{
    if (!HasPixels())
        return;
    AddBorders(1, Color(0.0f, 0.0f, 0.0f, 0.0f));
    const int w = mWidth, h = mHeight;
    for (int x = 1; x <= w - 2; ++x)
    {
        std::memcpy(PixelAt(x, 0), PixelAt(x, 1), 4);
        std::memcpy(PixelAt(x, h - 1), PixelAt(x, h - 2), 4);
    }
    for (int y = 1; y <= h - 2; ++y)
    {
        std::memcpy(PixelAt(0, y), PixelAt(1, y), 4);
        std::memcpy(PixelAt(w - 1, y), PixelAt(w - 2, y), 4);
    }
    std::memcpy(PixelAt(0, 0), PixelAt(1, 1), 4);
    std::memcpy(PixelAt(w - 1, 0), PixelAt(w - 2, 1), 4);
    std::memcpy(PixelAt(0, h - 1), PixelAt(1, h - 2), 4);
    std::memcpy(PixelAt(w - 1, h - 1), PixelAt(w - 2, h - 2), 4);
}

void FXImage::FlipH()
{
    if (!HasPixels())
        return;
    for (int y = 0; y < mHeight; ++y)
        for (int left = 0, right = mWidth - 1; left < right; ++left, --right)
            std::swap_ranges(PixelAt(left, y), PixelAt(left, y) + 4, PixelAt(right, y));
}

Rect FXImage::GetBounds() const
{
    int minX = mWidth, minY = mHeight, maxX = -1, maxY = -1;
    for (int y = 0; y < mHeight; ++y)
    {
        for (int x = 0; x < mWidth; ++x)
        {
            if (PixelAt(x, y)[3] == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0)
        return Rect(0.0f, 0.0f, 1.0f, 1.0f);
    return Rect(float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1));
}

// The first or mean colour of the pixels whose alpha reaches the threshold. Byte 2 is
// reported as red and byte 0 as blue. With no such pixel the result is opaque black.
Color FXImage::GetApproximateColor(float threshold, bool firstOnly) const
{
    const int t = ChannelByte(threshold);
    long sum[3] = {0, 0, 0};
    long count = 0;
    for (size_t i = 0; HasPixels() && i < mBits.size(); i += 4)
    {
        if (mBits[i + 3] < t)
            continue;
        for (int c = 0; c < 3; ++c)
            sum[c] += mBits[i + c];
        ++count;
        if (firstOnly)
            break;
    }
    if (count == 0)
        return Color(0.0f, 0.0f, 0.0f, 1.0f);
    return Color(float(sum[2] / count) / 255.0f, float(sum[1] / count) / 255.0f,
                 float(sum[0] / count) / 255.0f, 1.0f);
}
