// Texture upload, deferral, padding, recovery and alpha maps.
#include "gfx/Texture.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/Math.h"
#include "core/RunState.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"

namespace {

constexpr unsigned char kOpaque = 255;
constexpr float kTexelCentre = 0.5f;
constexpr float kInsetNear = 1.0f;
constexpr float kInsetFar = 1.5f;

bool IsPowerOfTwoSized(const SDL_Surface* s)
{
    return gMath.IsPowerOfTwo(s->w) && gMath.IsPowerOfTwo(s->h);
}

// The picture in the top-left corner of a power-of-two surface of the same pixel
// format, the rest transparent black.
SDL_Surface* PaddedCopy(SDL_Surface* s)
{
    const SDL_PixelFormat* f = s->format;
    SDL_Surface* padded = SDL_CreateRGBSurface(SDL_SWSURFACE, gMath.NearestPowerOfTwo(s->w),
                                               gMath.NearestPowerOfTwo(s->h), f->BitsPerPixel,
                                               f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!padded)
        return nullptr;
    std::memset(padded->pixels, 0, size_t(padded->pitch) * padded->h);
    SurfaceLock lock(s);
    size_t rowBytes = size_t(s->w) * f->BytesPerPixel;
    for (int y = 0; y < s->h; ++y)
        std::memcpy(static_cast<Uint8*>(padded->pixels) + size_t(y) * padded->pitch,
                    static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch, rowBytes);
    return padded;
}

// Whether every pixel that OpenGL reads from the surface has an alpha of 255: it reads
// 32-bit pixels as red, green, blue and alpha bytes in memory order, and gives 24-bit
// ones an alpha of 255.
bool EveryPixelOpaque(SDL_Surface* s)
{
    int bytesPerPixel = s->format->BytesPerPixel;
    if (bytesPerPixel == 3)
        return true;
    if (bytesPerPixel != 4)
        return false;
    constexpr int kAlphaByte = 3;
    SurfaceLock lock(s);
    for (int y = 0; y < s->h; ++y)
    {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < s->w; ++x)
        {
            if (row[4 * x + kAlphaByte] != kOpaque)
                return false;
        }
    }
    return true;
}

bool LoaderRunning()
{
    const RunState* run = RunState::Current();
    return run && run->mLoading;
}

} // namespace

void SurfaceDeleter::operator()(SDL_Surface* s) const
{
    SDL_FreeSurface(s);
}

CP_Texture::CP_Texture()
{
    RecoverMe();
}

CP_Texture::~CP_Texture()
{
    LeaveDeviceList();
    // The loader thread may drop a texture while a frame is drawn with it bound.
    RenderLock lock;
    if (gG.mBoundRectangle == this)
        gG.mBoundRectangle = nullptr;
    Clear();
}

void CP_Texture::SetPendingSurface(SDL_Surface* s)
{
    if (s != mUploadSurface.get())
        mUploadSurface.reset(s);
    mUploadPending = true;
}

void CP_Texture::CopySurfaceToGLTexture(SDL_Surface* s)
{
    if (!s)
        return;
    RenderLock lock;
    SetPendingSurface(s);
    if ((LoaderRunning() && !mRecovered) || !gG.CanTalkToGL())
        return;
    mUploadPending = false;
    Upload();
}

void CP_Texture::Upload()
{
    ForgetName();
    GLenum target = mPowerOfTwo ? GL_TEXTURE_2D : GL_TEXTURE_RECTANGLE_ARB;
    if (mPowerOfTwo && !IsPowerOfTwoSized(mUploadSurface.get()))
    {
        if (SDL_Surface* padded = PaddedCopy(mUploadSurface.get()))
            mUploadSurface.reset(padded);
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(target, name);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    SDL_Surface* s = mUploadSurface.get();
    int bytesPerPixel = s->format->BytesPerPixel;
    bool uploaded = bytesPerPixel == 4 || bytesPerPixel == 3;
    if (uploaded)
    {
        SurfaceLock lock(s);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, s->pitch / bytesPerPixel);
        GLint internal = bytesPerPixel == 4 ? GL_RGBA : GL_RGB;
        GLenum format = bytesPerPixel == 4 ? GL_RGBA : GL_RGB;
        glTexImage2D(target, 0, internal, s->w, s->h, 0, format, GL_UNSIGNED_BYTE, s->pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    mName = name;
    mNearest = false;
    mWrapMode = 0;
    mOpaque = EveryPixelOpaque(s);
    mGeneration = gG.mContextGeneration;
    mKeptForRecovery = false;
    if (!uploaded)
        return;
    const SDL_PixelFormat* f = s->format;
    mUploaded = PictureFormat{
        s->w, s->h, f->BitsPerPixel, {f->Rmask, f->Gmask, f->Bmask, f->Amask}, mPowerOfTwo};
    // OpenGL has its own copy now; ours would only double the picture's memory.
    if (!mKeepsPicture)
        mUploadSurface.reset();
}

// A surface of the uploaded picture's size and form, filled from the card. Rows of our
// own surfaces are padded to four bytes, which is OpenGL's default packing.
SurfacePtr CP_Texture::ReadBack() const
{
    const int bytesPerPixel = mUploaded.mBits / 8;
    if (mName == 0 || !gG.ContextLive(mGeneration) || !gG.CanTalkToGL() ||
        (bytesPerPixel != 4 && bytesPerPixel != 3))
        return nullptr;
    SurfacePtr s(SDL_CreateRGBSurface(SDL_SWSURFACE, mUploaded.mWidth, mUploaded.mHeight,
                                      mUploaded.mBits, mUploaded.mMasks[0], mUploaded.mMasks[1],
                                      mUploaded.mMasks[2], mUploaded.mMasks[3]));
    if (!s)
        return nullptr;
    RenderLock lock;
    const GLenum target = mUploaded.mPowerOfTwo ? GL_TEXTURE_2D : GL_TEXTURE_RECTANGLE_ARB;
    GLint bound = 0;
    glGetIntegerv(mUploaded.mPowerOfTwo ? GL_TEXTURE_BINDING_2D : GL_TEXTURE_BINDING_RECTANGLE_ARB,
                  &bound);
    glBindTexture(target, mName);
    {
        SurfaceLock surfaceLock(s.get());
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glGetTexImage(target, 0, bytesPerPixel == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE,
                      s->pixels);
    }
    // A draw under way keeps the texture it bound.
    glBindTexture(target, GLuint(bound));
    return s;
}

SDL_Surface* CP_Texture::Picture(SurfacePtr& spare) const
{
    if (mUploadSurface)
        return mUploadSurface.get();
    spare = ReadBack();
    return spare.get();
}

int CP_Texture::PictureBits() const
{
    return mUploadSurface ? mUploadSurface->format->BitsPerPixel : mUploaded.mBits;
}

void CP_Texture::KeepPicture()
{
    RenderLock lock;
    if (!mUploadSurface)
        mUploadSurface = ReadBack();
}

void CP_Texture::PreRecover()
{
    RenderLock lock;
    if (mUploadSurface || mName == 0)
        return;
    KeepPicture();
    mKeptForRecovery = mUploadSurface != nullptr;
}

void CP_Texture::MoveToPowerOfTwo()
{
    if (mPowerOfTwo)
        return;
    KeepPicture();
    mPowerOfTwo = true;
    mUploadPending = true;
}

void CP_Texture::BindTexture()
{
    // A name from a context that is gone would bind some other texture, or none.
    if (mName != 0 && !gG.ContextLive(mGeneration))
    {
        mName = 0;
        mUploadPending = true;
    }
    // Without a picture there is nothing to upload again: a live name shows what it has.
    if (mUploadPending && mUploadSurface)
        CopySurfaceToGLTexture(mUploadSurface.get());
    glBindTexture(mPowerOfTwo ? GL_TEXTURE_2D : GL_TEXTURE_RECTANGLE_ARB, mName);
}

void CP_Texture::ForgetName()
{
    if (mName != 0)
        gG.DeleteTextureName(mName, mGeneration);
    mName = 0;
    mGeneration = 0;
}

void CP_Texture::Recover()
{
    RenderLock lock;
    // In a live context the name is about to be deleted: its picture comes back first.
    if (mName != 0 && gG.ContextLive(mGeneration))
        KeepPicture();
    ForgetName();
    mUploadPending = true;
    mRecovered = true;
    // A picture read back only to outlive the old display goes to the new one at once, so
    // that it leaves memory again rather than at its next draw.
    if (mKeptForRecovery && mUploadSurface && gG.CanTalkToGL())
        CopySurfaceToGLTexture(mUploadSurface.get());
}

void CP_Texture::Clear()
{
    RenderLock lock;
    ForgetName();
    mUploadSurface.reset();
    mUploaded = PictureFormat{};
    mKeptForRecovery = false;
}

unsigned char* CP_Texture::CreateAlphaArray(int x1, int y1, int x2, int y2, int* w, int* h)
{
    int width = std::abs(x2 - x1);
    int height = std::abs(y2 - y1);
    size_t bytes = size_t(width) * size_t(height);
    auto* alpha = static_cast<unsigned char*>(std::malloc(std::max<size_t>(bytes, 1)));
    if (!alpha)
        return nullptr;
    std::memset(alpha, kOpaque, bytes);
    SurfacePtr spare;
    SDL_Surface* s = Picture(spare);
    if (s && s->format->BitsPerPixel == 32 && s->w > 0 && s->h > 0)
    {
        SurfaceLock lock(s);
        for (int j = 0; j < height; ++j)
        {
            int row = std::clamp(y1 + j, 0, s->h - 1);
            const Uint8* line = static_cast<const Uint8*>(s->pixels) + size_t(row) * s->pitch;
            for (int i = 0; i < width; ++i)
            {
                int column = std::clamp(x1 + i, 0, s->w - 1);
                Uint32 pixel;
                std::memcpy(&pixel, line + size_t(column) * 4, sizeof pixel);
                Uint8 r, g, b, a;
                SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
                alpha[size_t(j) * width + i] = a;
            }
        }
    }
    if (w)
        *w = width;
    if (h)
        *h = height;
    return alpha;
}

Texture::Texture(Image* image) : mSurface(new CP_Texture)
{
    Initialize(image->mWidth, image->mHeight);
    CopyImage(image);
}

Texture::~Texture() = default;

void Texture::Initialize(int w, int h)
{
    mWidth = w;
    mHeight = h;
}

void Texture::CopyImage(Image* image)
{
    CopyImage(image, Rect(0.0f, 0.0f, float(image->mWidth), float(image->mHeight)));
}

void Texture::CopyImage(Image* image, Rect r)
{
    int x1 = Trunc(r.mX);
    int y1 = Trunc(r.mY);
    int x2 = Trunc(r.mX + r.mWidth);
    int y2 = Trunc(r.mY + r.mHeight);
    if (!(x1 < image->mWidth && y1 < image->mHeight && x2 >= 0 && y2 >= 0))
        return;
    SDL_Surface* s = image->GetSDLSurface();
    if (!s)
        return;
    if (!mSurface)
        mSurface.reset(new CP_Texture);
    if (LoaderRunning())
        mSurface->SetPendingSurface(s);
    else
        mSurface->CopySurfaceToGLTexture(s);
    mLoaded = true;
}

void Texture::EnsureWrappable()
{
    if (mSurface)
        mSurface->MoveToPowerOfTwo();
    mWidth = gMath.NearestPowerOfTwo(mWidth);
    mHeight = gMath.NearestPowerOfTwo(mHeight);
    mWrappable = true;
}

Rect Texture::AdjustTextureRect(Rect r) const
{
    if (!mSplatted)
        return r;
    float l = mSplatRect.mX;
    float t = mSplatRect.mY;
    float rr = mSplatRect.mWidth;
    float b = mSplatRect.mHeight;
    return Rect(l + (rr - l) * r.mX, t + (b - t) * r.mY, l + (rr - l) * r.mWidth,
                t + (b - t) * r.mHeight);
}

Rect Texture::KludgeTextureRect(Rect r, bool inset) const
{
    float half = gG.mSafeMode ? 0.0f : kTexelCentre;
    float w = float(mWidth);
    float h = float(mHeight);
    float left = std::trunc(w * r.mX + half);
    float top = std::trunc(h * r.mY + half);
    float right = std::trunc(w * r.mWidth + half);
    float bottom = std::trunc(h * r.mHeight + half);
    if (inset && !gG.mSafeMode)
    {
        left += kInsetNear;
        top += kInsetNear;
        right -= kInsetFar;
        bottom -= kInsetFar;
    }
    return Rect(left / w, top / h, right / w, bottom / h);
}

void Texture::Release()
{
    mSurface.reset();
}
