// FrameCapture: one frame of an application drawn into the back buffer and read back, so
// a test can look at what the player would see (under Xvfb, with a real OpenGL context).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "gfx/Graphics.h"

class App;

// A page pixel's red, green and blue.
using PagePixel = std::array<int, 3>;
// Each channel of one lies within the tolerance of the other's.
bool NearColour(const PagePixel& a, const PagePixel& b, int tolerance);
// Lit in the channels the colour has and dark in those it lacks: a pixel of a pure colour
// however it was blended.
bool Tinted(const PagePixel& p, const Color& c);
// "(r, g, b)", for a failure message.
std::string ShowColour(const PagePixel& p);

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
    PagePixel Pixel(int x, int y) const;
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

// How many pixels of the rectangle centred on a point are tinted in the colour.
int CountTinted(const FrameCapture& frame, Point at, int halfWidth, int halfHeight, const Color& c);
// How many pixels of the square centred on a point differ clearly between two frames.
int CountChanged(const FrameCapture& before, const FrameCapture& after, Point at, int half);
