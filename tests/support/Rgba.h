// A pixel's four bytes as numbers, with reading, writing and one-colour pictures, for
// tests that look at the bytes of an Image or FXImage.
#pragma once

#include <ostream>

#include "gfx/Image.h"

struct Rgba
{
    int r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& os, const Rgba& c);

Rgba PixelOf(const Image& image, int x, int y);
void SetPixel(Image& image, int x, int y, Rgba c);

// A width-by-height picture (an Image or an FXImage) of one colour.
template <class Picture>
Picture Solid(int width, int height, Rgba c)
{
    Picture picture;
    picture.MakeBlank(width, height, true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(picture, x, y, c);
    return picture;
}
