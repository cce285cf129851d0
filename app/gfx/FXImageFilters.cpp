// FXImage: per-pixel colour and alpha filters, the box blur and the outline.
#include "gfx/FXImage.h"

#include "core/Math.h"

#include <algorithm>
#include <cstddef>

namespace {

// Speckled pixels keep this share of their colour.
constexpr float kSpeckleDarken = 0.75f;
// Average treats pixels this transparent as their left neighbour, so a blur does not
// pull the dark colour of invisible pixels into the edge of a shape.
constexpr int kAverageClearAlpha = 6;
constexpr int kAverageCells = 9;

unsigned char CappedByte(float v)
{
    return v > 255.0f ? 255 : static_cast<unsigned char>(static_cast<int>(v));
}

template <class Change>
void EachPixel(Image& image, Change change)
{
    if (!image.HasPixels())
        return;
    for (size_t i = 0; i < image.mBits.size(); i += 4)
        change(&image.mBits[i]);
}

// Offsets of the disc of radius w around a pixel, row by row, and for each row the
// rightmost one: the pixels a disc gains when it moves one column to the right.
struct DiscTables
{
    std::vector<int> full;
    std::vector<int> edge;
};

DiscTables MakeDisc(int w, int rowStride)
{
    DiscTables disc;
    for (int dy = -w; dy <= w; ++dy)
    {
        bool taken = false;
        int last = 0;
        for (int dx = -w; dx <= w; ++dx)
        {
            if (gMath.Distance(0.0f, 0.0f, float(dx), float(dy)) > float(w))
                continue;
            last = dy * rowStride + dx;
            disc.full.push_back(last);
            taken = true;
        }
        if (taken)
            disc.edge.push_back(last);
    }
    return disc;
}

} // namespace

void FXImage::GreyScale(float brightness)
{
    const int offset = int(brightness * 255.0f);
    EachPixel(*this, [offset](unsigned char* p) {
        const int v = std::min(offset + (p[0] + p[1] + p[2]) / 3, 255);
        p[0] = p[1] = p[2] = static_cast<unsigned char>(v);
    });
}

void FXImage::AdjustColors(float red, float green, float blue)
{
    EachPixel(*this, [=](unsigned char* p) {
        p[0] = CappedByte(p[0] * red);
        p[1] = CappedByte(p[1] * green);
        p[2] = CappedByte(p[2] * blue);
    });
}

void FXImage::AdjustGreyColors(float red, float green, float blue, float brightness)
{
    const int offset = int(brightness * 255.0f);
    EachPixel(*this, [=](unsigned char* p) {
        int v = (p[0] + p[1] + p[2]) / 3 + offset;
        if (v > 254)
            v = 255;
        p[0] = CappedByte(red * v);
        p[1] = CappedByte(green * v);
        p[2] = CappedByte(blue * v);
    });
}

void FXImage::Negate()
{
    EachPixel(*this, [](unsigned char* p) {
        for (int c = 0; c < 3; ++c)
            p[c] = 255 - p[c];
    });
}

void FXImage::RemoveRed()
{
    EachPixel(*this, [](unsigned char* p) { p[0] = 0; });
}

void FXImage::RemoveGreen()
{
    EachPixel(*this, [](unsigned char* p) { p[1] = 0; });
}

void FXImage::RemoveBlue()
{
    EachPixel(*this, [](unsigned char* p) { p[2] = 0; });
}

void FXImage::NegateAlpha()
{
    EachPixel(*this, [](unsigned char* p) { p[3] = 255 - p[3]; });
}

void FXImage::ClearAlpha()
{
    EachPixel(*this, [](unsigned char* p) { p[3] = 0; });
}

void FXImage::MultiplyAlpha(float factor)
{
    EachPixel(*this, [factor](unsigned char* p) {
        p[3] = static_cast<unsigned char>(int(p[3] * factor));
    });
}

void FXImage::AlphaToRGB()
{
    EachPixel(*this, [](unsigned char* p) {
        p[0] = p[1] = p[2] = p[3];
        p[3] = 255;
    });
}

void FXImage::CleanAlpha(Color color)
{
    const unsigned char r = ChannelByte(color.mRed), g = ChannelByte(color.mGreen),
                        b = ChannelByte(color.mBlue);
    EachPixel(*this, [=](unsigned char* p) {
        if (p[3] != 0)
            return;
        p[0] = r;
        p[1] = g;
        p[2] = b;
    });
}

void FXImage::SubtractRGBFromAlpha(const Image* other)
{
    if (!other || !HasPixels() || other->mWidth != mWidth || other->mHeight != mHeight)
        return;
    for (size_t i = 0; i < mBits.size(); i += 4)
        mBits[i + 3] = static_cast<unsigned char>(std::max(mBits[i + 3] - other->mBits[i], 0));
}

// Copies one byte of each source pixel into this picture's alpha. The letters name the
// bytes of the picture format this was first written for: 'R' reads byte 2, 'G' byte 1
// and 'B' byte 0. A rectangle other than all-zero limits the copy and clears the rest.
void FXImage::SplitRGBAlpha(const Image& source, char letter, Rect rect)
{
    if (!HasPixels())
        return;
    int byte = -1;
    switch (letter)
    {
    case 'R':
    case 'r': byte = 2; break;
    case 'G':
    case 'g': byte = 1; break;
    case 'B':
    case 'b': byte = 0; break;
    default: break;
    }
    if (rect == Rect())
    {
        rect = Rect(0.0f, 0.0f, float(mWidth), float(mHeight));
    }
    else
    {
        ClearAlpha();
        rect.mX = std::max(rect.mX, 0.0f);
        rect.mY = std::max(rect.mY, 0.0f);
        rect.mWidth = std::min(float(mWidth), rect.mX + rect.mWidth) - rect.mX;
        rect.mHeight = std::min(float(mHeight), rect.mY + rect.mHeight) - rect.mY;
    }
    if (byte < 0)
        return;
    const int x0 = int(rect.mX), y0 = int(rect.mY);
    for (int y = y0; y < y0 + rect.mHeight && y < mHeight; ++y)
    {
        for (int x = x0; x < x0 + rect.mWidth && x < mWidth; ++x)
        {
            const bool inSource = x < source.mWidth && y < source.mHeight && source.HasPixels();
            PixelAt(x, y)[3] = inSource ? source.PixelAt(x, y)[byte] : 0;
        }
    }
}

void FXImage::Speckle(float density)
{
    if (!HasPixels())
        return;
    const int draws = int(mWidth * mHeight * 0.5f * density);
    const Rect area(0.0f, 0.0f, float(mWidth), float(mHeight));
    for (int i = 0; i < draws; ++i)
    {
        const Point at = area.RandomPoint();
        unsigned char* p = PixelAt(int(at.mX), int(at.mY));
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<unsigned char>(int(p[c] * kSpeckleDarken));
    }
}

// A 3 by 3 box blur of the interior (column 1 and the outer ring stay). Each column's
// three values are summed once per row and shared by the three blocks that hold it.
void FXImage::Average()
{
    if (!HasPixels() || mWidth <= 3 || mHeight <= 2)
        return;
    const Image original(*this);
    std::vector<int> columnSums(size_t(mWidth) * 4);
    for (int y = 1; y <= mHeight - 2; ++y)
    {
        for (int x = 1; x < mWidth; ++x)
        {
            int* sum = &columnSums[size_t(x) * 4];
            std::fill(sum, sum + 4, 0);
            for (int r = y - 1; r <= y + 1; ++r)
            {
                const unsigned char* p = original.PixelAt(x, r);
                if (x >= 2 && p[3] < kAverageClearAlpha)
                    p = original.PixelAt(x - 1, y);
                for (int c = 0; c < 4; ++c)
                    sum[c] += p[c];
            }
        }
        for (int x = 2; x <= mWidth - 2; ++x)
            for (int c = 0; c < 4; ++c)
                PixelAt(x, y)[c] = static_cast<unsigned char>((columnSums[size_t(x - 1) * 4 + c] +
                                                               columnSums[size_t(x) * 4 + c] +
                                                               columnSums[size_t(x + 1) * 4 + c]) /
                                                              kAverageCells);
    }
}

// Paints the colour around every pixel whose alpha reaches the threshold, out to the
// given width. Hard mode paints each uncovered pixel once; additive mode adds the colour
// again for every disc that covers a pixel until its alpha reaches the threshold, which
// softens the edge. A source keeps its whole disc inside the picture, so pictures
// narrower than the outline have no sources at all.
void FXImage::Outline(Color color, int width, float threshold, bool additive)
{
    if (!HasPixels() || width < 0 || 2 * width >= mWidth || 2 * width >= mHeight)
        return;
    const unsigned char cb[4] = {ChannelByte(color.mRed), ChannelByte(color.mGreen),
                                 ChannelByte(color.mBlue), ChannelByte(color.mAlpha)};
    const int t = ChannelByte(threshold);
    const Image original(*this);
    const DiscTables disc = MakeDisc(width, mWidth);
    for (int y = width; y < mHeight - width; ++y)
    {
        bool previousWasSource = false;
        for (int x = width; x < mWidth - width; ++x)
        {
            if (original.PixelAt(x, y)[3] < t)
            {
                previousWasSource = false;
                continue;
            }
            const std::vector<int>& offsets =
                (previousWasSource && !additive) ? disc.edge : disc.full;
            previousWasSource = true;
            unsigned char* centre = PixelAt(x, y);
            for (int offset : offsets)
            {
                unsigned char* p = centre + std::ptrdiff_t(offset) * 4;
                if (p[3] >= t)
                    continue;
                for (int c = 0; c < 4; ++c)
                    p[c] =
                        additive ? static_cast<unsigned char>(std::min(p[c] + cb[c], 255)) : cb[c];
            }
        }
    }
}
