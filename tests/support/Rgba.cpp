// Printing a pixel, so a failed colour check shows the four bytes it found.
#include "Rgba.h"

std::ostream& operator<<(std::ostream& os, const Rgba& c)
{
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

Rgba PixelOf(const Image& image, int x, int y)
{
    const unsigned char* p = image.PixelAt(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void SetPixel(Image& image, int x, int y, Rgba c)
{
    unsigned char* p = image.PixelAt(x, y);
    p[0] = static_cast<unsigned char>(c.r);
    p[1] = static_cast<unsigned char>(c.g);
    p[2] = static_cast<unsigned char>(c.b);
    p[3] = static_cast<unsigned char>(c.a);
}
