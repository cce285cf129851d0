// FXImage::Copy(Texture*): the one image operation that reads a texture: its picture in
// memory while it waits for its upload, else read back from the card.
#include "gfx/FXImage.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "gfx/Graphics.h"
#include "gfx/Texture.h"

void FXImage::Copy(Texture* texture)
{
    MakeBlank(texture->mWidth, texture->mHeight, true);
    if (!HasPixels() || !texture->mSurface)
        return;
    RenderLock lock;
    SurfacePtr spare;
    SDL_Surface* s = texture->mSurface->Picture(spare);
    if (!s || s->format->BytesPerPixel != 4)
        return;
    SurfaceLock surfaceLock(s);
    int rows = std::min(mHeight, s->h);
    size_t rowBytes = size_t(std::min(mWidth, s->w)) * 4;
    for (int y = 0; y < rows; ++y)
        std::memcpy(PixelAt(0, y),
                    static_cast<const unsigned char*>(s->pixels) + size_t(y) * s->pitch, rowBytes);
}
