// Text pictures: glyphs of a Font stamped or copied into an FXImage, and the word balloon.
#include "gfx/FXImage.h"

#include "core/Math.h"
#include "core/String.h"
#include "gfx/Font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Codes at or below the space have nothing to stamp.
constexpr int kLastBlankCode = 32;
constexpr int kBalloonMargin = 10;
constexpr float kBalloonDiagonal = 45.0f;

} // namespace

// The stamp blend without skipping faint source pixels: a glyph pixel of alpha 0 still
// blends with weights 0 and 1 over a visible ground pixel.
void FXImage::StampGlyph(const Image& glyph, int x, int y, Color color)
{
    const bool plain = IsPlainStamp(color);
    for (int j = 0; j < glyph.mHeight; ++j)
    {
        if (y + j < 0 || y + j >= mHeight)
            continue;
        for (int i = 0; i < glyph.mWidth; ++i)
        {
            if (x + i >= 0 && x + i < mWidth)
                StampOver(glyph.PixelAt(i, j), PixelAt(x + i, y + j), color, plain);
        }
    }
}

// Copies a glyph's pixels over the picture's, four bytes a pixel, clipped to the picture.
void FXImage::CopyGlyph(const Image& glyph, int x, int y)
{
    for (int j = 0; j < glyph.mHeight && y + j < mHeight; ++j)
    {
        if (y + j < 0)
            continue;
        for (int i = 0; i < glyph.mWidth; ++i)
            if (x + i >= 0 && x + i < mWidth)
                std::memcpy(PixelAt(x + i, y + j), glyph.PixelAt(i, j), 4);
    }
}

namespace {

// Calls place(glyph, x, y) for every byte of the text that has a glyph picture to put
// down, at the text's top-left (x, y) plus the byte's position.
template <class Place>
void ForEachGlyph(String text, Font& font, int x, int y, Place place)
{
    const char* bytes = text;
    const size_t count = std::strlen(bytes);
    if (count == 0)
        return;
    std::vector<Point> positions(count);
    font.GetPositionArray(text, positions.data());
    for (size_t i = 0; i < count; ++i)
    {
        const signed char c = static_cast<signed char>(bytes[i]);
        if (c <= kLastBlankCode || !font.mCharacter[static_cast<unsigned char>(c)].mDefined)
            continue;
        const Image* glyph = font.ManualGetCharImage(bytes[i]);
        if (!glyph || !glyph->HasPixels())
            continue;
        place(*glyph, x + int(positions[i].mX), y + int(positions[i].mY));
    }
}

} // namespace

void FXImage::StampText(String text, Font& font, int x, int y, Color color)
{
    if (!HasPixels())
        return;
    ForEachGlyph(text, font, x, y,
                 [&](const Image& glyph, int gx, int gy) { StampGlyph(glyph, gx, gy, color); });
}

void FXImage::MakeTextImage(String text, Font& font, int margin, bool raw)
{
    Clean();
    const Point size = font.StringDimensions(text);
    const float twice = 2.0f * float(margin);
    MakeBlank(int(size.mX + twice), int(size.mY + twice), true);
    if (!HasPixels())
        return;
    if (raw)
        ForEachGlyph(text, font, margin, margin,
                     [&](const Image& glyph, int gx, int gy) { CopyGlyph(glyph, gx, gy); });
    else
        StampText(text, font, margin, margin, Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void FXImage::MakeWordBalloon(String text, Font& font, int extraLineSpacing, int leastHeight)
{
    font.mLineHeight += float(extraLineSpacing);
    FXImage words;
    words.MakeTextImage(text, font, kBalloonMargin, false);
    words.Crop(Rect());
    font.mLineHeight -= float(extraLineSpacing);
    const int tw = words.mWidth;
    const int th = words.mHeight;
    const float a = (float(tw) + font.mLineHeight / 2.0f) / 2.0f;
    const float b = (float(std::max(leastHeight, th)) + font.mLineHeight / 2.0f) / 2.0f;
    // The ellipse through the corners of the 2a by 2b box, found by turning (s, s).
    const float s = std::min(a, b);
    const float ratio = std::min(a, b) / std::max(a, b);
    Point first = gMath.Rotate2D(Point(s, s), Point(), -kBalloonDiagonal);
    Point second = gMath.Rotate2D(Point(s, s), Point(), kBalloonDiagonal);
    if (a >= b)
    {
        first.mX /= ratio;
        second.mX /= ratio;
    }
    if (b >= a)
    {
        first.mY /= ratio;
        second.mY /= ratio;
    }
    MakeEllipseImage(std::fabs(first.mX), std::fabs(second.mY));
    StampImage(words, mWidth / 2 - tw / 2, mHeight / 2 - th / 2,
               Rect(0.0f, 0.0f, float(tw), float(th)), Color(0.0f, 0.0f, 0.0f, 1.0f));
}
