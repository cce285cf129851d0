// FrameCapture: one frame of an application drawn into the back buffer and read back, so
// a test can look at what the player would see (under Xvfb, with a real OpenGL context).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gfx/Graphics.h"

class App;

class FrameCapture
{
public:
    static constexpr int kPageWidth = Graphics::kPageWidth;
    static constexpr int kPageHeight = Graphics::kPageHeight;

    // Draws one frame of the application's screens under its render lock, without
    // showing it, and reads the window back.
    static FrameCapture Render(App& app);

    // Red, green and blue of a page pixel (the window pixel at the same place when the
    // window is scaled), counted from the top-left corner.
    std::array<int, 3> Pixel(int x, int y) const;
    // Every pixel has one colour: nothing was drawn.
    bool IsBlank() const;
    // Writes the frame as a PNG picture, for a person to look at.
    bool Save(const char* path) const;

    int mWidth = 0;
    int mHeight = 0;
    // Rows from the window's top, three bytes a pixel.
    std::vector<uint8_t> mRGB;

private:
    void ReadBack();
};
