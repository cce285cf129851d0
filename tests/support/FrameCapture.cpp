// Reading a drawn frame back from the window's back buffer.
#include "FrameCapture.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstdlib>

#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "shell/App.h"

namespace {
constexpr int kChannels = 3;
}

FrameCapture FrameCapture::Render(App& app)
{
    FrameCapture shot;
    app.ThreadSafety(true);
    app.PreRender();
    app.Render();
    app.PostRender();
    // The read comes after PostRender and before the render lock is released, so it sees the frame
    // just drawn.
    shot.ReadBack();
    app.ThreadSafety(false);
    return shot;
}

void FrameCapture::ReadBack()
{
    mWidth = gG.mScreenWidth;
    mHeight = gG.mScreenHeight;
    mRGB.assign(static_cast<size_t>(mWidth) * mHeight * kChannels, 0);
    glReadBuffer(GL_BACK);
    // Rows are packed without padding. A width of 641 gives 1923-byte rows, not rows padded to a
    // multiple of 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, mWidth, mHeight, GL_RGB, GL_UNSIGNED_BYTE, mRGB.data());
    // OpenGL reads bottom row first; the page counts from the top.
    size_t row = static_cast<size_t>(mWidth) * kChannels;
    // Swaps row y with its mirror up to the middle. With an odd height, the middle row stays where
    // it is.
    for (int y = 0; y < mHeight / 2; ++y)
        std::swap_ranges(mRGB.begin() + y * row, mRGB.begin() + (y + 1) * row,
                         mRGB.begin() + (mHeight - 1 - y) * row);
}

PagePixel FrameCapture::Pixel(int x, int y) const
{
    if (mWidth <= 0 || mHeight <= 0)
        return {0, 0, 0};
    // Scales page pixels to window pixels: with a window twice the page's width, page x 10 reads
    // window x 20. Off-page coordinates clamp to the edge.
    int wx = std::clamp(x * mWidth / kPageWidth, 0, mWidth - 1);
    int wy = std::clamp(y * mHeight / kPageHeight, 0, mHeight - 1);
    const uint8_t* p = &mRGB[(static_cast<size_t>(wy) * mWidth + wx) * kChannels];
    return {p[0], p[1], p[2]};
}

bool FrameCapture::IsBlank() const
{
    // Each byte is compared with the same channel of the first pixel. An empty or one-pixel frame
    // counts as blank.
    for (size_t i = kChannels; i < mRGB.size(); ++i)
        if (mRGB[i] != mRGB[i % kChannels])
            return false;
    return true;
}

bool FrameCapture::Save(const char* path) const
{
    Image picture;
    picture.MakeBlank(mWidth, mHeight, false);
    for (size_t i = 0; i < size_t(mWidth) * mHeight; ++i)
    {
        std::copy_n(&mRGB[i * kChannels], kChannels, &picture.mBits[i * 4]);
        picture.mBits[i * 4 + 3] = 255;
    }
    return picture.SavePNG(path);
}

bool Tinted(const PagePixel& p, const Color& c)
{
    const float channels[] = {c.mRed, c.mGreen, c.mBlue};
    for (int i = 0; i < 3; ++i)
    {
        // A channel above 0.5 must read at least 150, and one below 0.5 at most 110; a channel of
        // exactly 0.5 tests nothing. Pure red accepts (200, 40, 30) and rejects (200, 130, 30).
        if (channels[i] > 0.5f && p[i] < 150)
            return false;
        if (channels[i] < 0.5f && p[i] > 110)
            return false;
    }
    return true;
}

int CountTinted(const FrameCapture& frame, Point at, int halfWidth, int halfHeight, const Color& c)
{
    int count = 0;
    // Bounds are inclusive, so halfWidth 2 and halfHeight 1 cover 15 pixels. Off-page points read
    // clamped edge pixels, so an edge pixel can be counted more than once.
    for (int y = int(at.mY) - halfHeight; y <= int(at.mY) + halfHeight; ++y)
        for (int x = int(at.mX) - halfWidth; x <= int(at.mX) + halfWidth; ++x)
            count += Tinted(frame.Pixel(x, y), c) ? 1 : 0;
    return count;
}

int CountChanged(const FrameCapture& before, const FrameCapture& after, Point at, int half)
{
    int count = 0;
    for (int y = int(at.mY) - half; y <= int(at.mY) + half; ++y)
        for (int x = int(at.mX) - half; x <= int(at.mX) + half; ++x)
        {
            const PagePixel a = before.Pixel(x, y), b = after.Pixel(x, y);
            int difference = 0;
            for (int i = 0; i < 3; ++i)
                difference += std::abs(int(a[i]) - int(b[i]));
            // A pixel counts as changed when its channel differences sum above 60: (100, 100, 100)
            // to (130, 125, 110) sums 65 and counts.
            count += difference > 60 ? 1 : 0;
        }
    return count;
}

bool NearColour(const PagePixel& a, const PagePixel& b, int tolerance)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

std::string ShowColour(const PagePixel& p)
{
    return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) +
        ")";
}
