// Textures: CP_Texture is one OpenGL texture with the surface that holds its pixels until
// they are uploaded; Texture owns one and adds the picture size, wrap mode and wrappable
// flag that drawing code reads. Only the main thread talks to OpenGL, so a texture made
// while the loader thread runs keeps its picture and uploads it at its first bind. Once
// uploaded, the picture lives on the card alone: whoever reads its pixels later gets them
// back from there, and before the display is re-created every texture takes its picture
// back into memory, to upload it again into the new display.
#pragma once

#include <memory>

#include "core/Geometry.h"
#include "gfx/GraphicDevice.h"

class Image;
struct SDL_Surface;

struct SurfaceDeleter
{
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class CP_Texture : public GraphicDevice
{
public:
    CP_Texture();
    ~CP_Texture() override;

    // Takes the surface and uploads it, or keeps it pending for the main thread's next
    // bind while loading (or when called off the main thread).
    void CopySurfaceToGLTexture(SDL_Surface* s);
    // Keeps the surface as the picture to upload at the next bind; no OpenGL call.
    void SetPendingSurface(SDL_Surface* s);
    // Uploads a pending picture, then binds the texture on its target.
    void BindTexture();
    // The display is about to be re-created (main thread): the picture is read back from
    // the card, so that it survives the display's end.
    void PreRecover() override;
    // The display was re-created or its textures must be made again: the OpenGL name
    // is deleted while its context lives, forgotten when that context is gone, and the
    // picture uploads again: at once when it was kept only for this, else at the next bind.
    void Recover() override;
    // Keeps the picture in memory again (read back from the card when it was dropped)
    // until the next upload.
    void KeepPicture();
    // Moves the texture to the power-of-two target: its picture uploads again, padded.
    void MoveToPowerOfTwo();
    // Deletes the OpenGL texture and frees the picture.
    void Clear();
    // Alpha bytes of the rectangle (x1, y1)-(x2, y2), row by row, from malloc (the caller
    // frees them). Columns and rows outside the picture read its nearest edge pixel;
    // without a picture every byte is 255.
    unsigned char* CreateAlphaArray(int x1, int y1, int x2, int y2, int* w, int* h);
    unsigned int TextureNumber() const { return mName; }
    // The picture waiting for its upload, or null once it was uploaded and dropped.
    SDL_Surface* KeptSurface() const { return mUploadSurface.get(); }
    // The picture's pixels: the kept surface, or else a copy read back from the card into
    // `spare` (main thread only); null when there is neither.
    SDL_Surface* Picture(SurfacePtr& spare) const;
    // Bits a pixel of the picture, kept or uploaded (0 while there is none).
    int PictureBits() const;

    unsigned int mName = 0;
    // The display context the name belongs to (0 = none).
    int mGeneration = 0;
    // The picture to upload; dropped once uploaded, unless mKeepsPicture.
    SurfacePtr mUploadSurface;
    // Set by an owner that wants the picture kept in memory after its upload.
    bool mKeepsPicture = false;
    bool mRecovered = false;
    bool mUploadPending = true;
    // GL_TEXTURE_2D padded to powers of two with 0..1 coordinates; otherwise the
    // rectangle target, unpadded, with coordinates in texels.
    bool mPowerOfTwo = false;
    // The texture is set to sample without filtering (uploads set filtering).
    bool mNearest = false;
    // Every texel of the uploaded picture is opaque.
    bool mOpaque = false;
    // The wrap mode last given to OpenGL for this texture (Graphics::kWrap...), 0 while
    // none: wrapping belongs to each texture, so each remembers its own.
    int mWrapMode = 0;

private:
    // What the uploaded picture was, so that it can be read back into the same form.
    struct PictureFormat
    {
        int mWidth = 0;
        int mHeight = 0;
        int mBits = 0;
        unsigned int mMasks[4] = {};
        bool mPowerOfTwo = false;
    };

    void Upload();
    void ForgetName();
    SurfacePtr ReadBack() const;

    PictureFormat mUploaded;
    // The picture was read back only to outlive a re-created display.
    bool mKeptForRecovery = false;
};

class Texture : public GraphicDevice
{
public:
    static constexpr int kModeRepeat = 1;
    static constexpr int kModeClamp = 2;

    explicit Texture(Image* image);
    ~Texture() override;

    void Initialize(int w, int h);
    // Copies the whole image when r overlaps it; nothing otherwise.
    void CopyImage(Image* image, Rect r);
    void CopyImage(Image* image);
    // Moves the texture to the power-of-two target (once), so its picture can repeat.
    void EnsureWrappable();
    // Maps a 0..1 rectangle (left, top, right, bottom) into the atlas place.
    Rect AdjustTextureRect(Rect r) const;
    // Snaps a 0..1 rectangle (left, top, right, bottom) to texel centres, optionally
    // pulled in so filtering never samples a neighbour.
    Rect KludgeTextureRect(Rect r, bool inset) const;
    void Release() override;

    std::unique_ptr<CP_Texture> mSurface;
    bool mLoaded = false;
    int mWidth = 0;
    int mHeight = 0;
    int mMode = kModeRepeat;
    bool mSplatted = false;
    Rect mSplatRect;
    bool mWrappable = false;
};
