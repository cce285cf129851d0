// Image: an RGBA picture in memory and the loader that finds picture files by their
// resource name (raw ".cached" dumps, GIF/JPEG/PNG, redirect files and alpha masks).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

// Holds a surface locked for the scope where SDL needs that before its pixels are read
// or written.
class SurfaceLock
{
public:
    explicit SurfaceLock(SDL_Surface* s);
    ~SurfaceLock();
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    SDL_Surface* mSurface;
};

class Image
{
public:
    // Pictures larger than this are refused when a file or stream announces them:
    // a damaged header must not make us allocate gigabytes.
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t(8192) * 8192;

    Image() = default;
    Image(const char* name, const char* mask = nullptr);
    explicit Image(const Image* source);
    Image(const Image&) = default;
    Image& operator=(const Image&) = default;
    virtual ~Image() = default;

    // Finds and decodes the named picture (see Image.cpp for the order of file kinds).
    // A picture found nowhere shows "Could not load image: %s" and leaves the Image empty.
    void Load(const char* name, const char* mask = nullptr);
    void LoadBits(const char* path);
    void LoadCached(const char* path);
    bool Cache(const char* path) const;
    void LoadAlpha(const char* name);

    // Becomes a copy of the rectangle of source whose top-left pixel is (x, y); the part
    // of the rectangle outside the source is clipped away.
    void Copy(const Image* source, int x, int y, int width, int height);
    void MakeBlank(int width, int height, bool clear);
    void Clean();
    void Resize(int width, int height, Image* target = nullptr);
    void SetExtraData(const void* data, int size);

    // A new 32-bit surface holding the pixels; the caller frees it.
    SDL_Surface* GetSDLSurface() const;

    // Writes the picture as an 8-bit RGBA PNG file; false when it cannot.
    bool SavePNG(const char* path) const;

    bool HasPixels() const { return mWidth > 0 && mHeight > 0 && !mBits.empty(); }
    static bool IsPlausibleSize(int64_t width, int64_t height);

    int mWidth = -1;
    int mHeight = -1;
    std::vector<unsigned char> mBits;      // 4 bytes a pixel: red, green, blue, alpha
    std::vector<unsigned char> mExtraData; // carried along, never interpreted

    // Pixel (x, y) starts at byte 4 * (y * width + x); callers keep (x, y) inside.
    unsigned char* PixelAt(int x, int y) { return &mBits[(size_t(y) * mWidth + x) * 4]; }
    const unsigned char* PixelAt(int x, int y) const
    {
        return &mBits[(size_t(y) * mWidth + x) * 4];
    }

private:
    void LoadChain(const std::string& name, const char* mask, int depth);
    bool LoadDecoded(const std::string& base, const char* const* extensions);
    bool FollowRedirect(const std::string& base, const std::string& redirectFile, int depth);
    void ApplyAlphaFrom(const std::string& maskName, int depth);
    void CopyRedToAlpha(const Image& mask);
    void ShowNotFound(const std::string& name);
};
