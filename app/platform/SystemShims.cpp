// The desktop-interface stand-ins; only CreateBitmap does real work (through SDL).
#include "platform/SystemShims.h"

#include <SDL.h>
#include <cstdio>
#include <cstring>

namespace {

// Channel masks that put the bytes R, G, B, A in this order in memory on a
// little-endian host, the layout of every picture in the framework.
constexpr Uint32 kRedMask = 0x000000FF;
constexpr Uint32 kGreenMask = 0x0000FF00;
constexpr Uint32 kBlueMask = 0x00FF0000;
constexpr Uint32 kAlphaMask = 0xFF000000;

} // namespace

void ZeroMemory(void* p, unsigned long n)
{
    memset(p, 0, n);
}

void* CreateBitmap(int width, int height, unsigned int, unsigned int bitsPerPixel, const void*)
{
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, static_cast<int>(bitsPerPixel), kRedMask,
                             kGreenMask, kBlueMask, kAlphaMask);
    if (!surface)
        fprintf(stderr, "CreatRGBSurface failed: %s\n", SDL_GetError());
    return surface;
}

int DeleteObject(void*)
{
    return 0;
}
int SelectObject(unsigned int, void*)
{
    return 0;
}
int GetBitmapBits(void*, unsigned int, void*)
{
    return 0;
}
int GetDeviceCaps(unsigned int, int)
{
    return 0;
}
int SetDIBitsToDevice(unsigned int, int, int, unsigned int, unsigned int, int, int, unsigned int,
                      unsigned int, const void*, const void*, unsigned int)
{
    return 0;
}
unsigned int CreateCompatibleDC(unsigned int)
{
    return 0;
}
int DeleteDC(unsigned int)
{
    return 1;
}
int BitBlt(unsigned int, int, int, int, int, unsigned int, int, int, unsigned int)
{
    return 0;
}
void MessageBeep(int) {}
