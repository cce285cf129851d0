// Image: pixels in memory and the load chain that turns a resource name into them.
#include "gfx/Image.h"

#include "core/Console.h"
#include "gfx/ImageDecoder.h"
#include "io/Files.h"
#include "io/IOBuffer.h"

#include <SDL/SDL.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

// Redirect files may point at each other in a circle; past this many hops the load
// gives up with the not-found message instead of recursing for ever.
constexpr int kMaxRedirects = 8;
// Only the first line of a redirect file matters, and only this much of it is read.
constexpr int kShortcutReadLimit = 512;
constexpr int kCachedExtraSizeBytes = 4;

const char* const kDecodedKinds[] = {".gif", ".jpg", ".png", nullptr};
const char* const kAlphaKinds[] = {"_alpha.png", "_alpha.gif", "_alpha.jpg", nullptr};
const char kAlphaMarker[] = "_alpha";
const char kNotFoundFile[] = "__notfound.shortcut";
// Longest resource name the chain accepts: every file name it builds must still fit the
// path limit once the longest suffix is added.
constexpr size_t kMaxNameLength = kMaxPathLength - sizeof kNotFoundFile;

std::string Resolve(const std::string& path)
{
    return ClassifyFile(path.c_str());
}

bool Exists(const std::string& path)
{
    return DoesFileExist(path.c_str());
}

bool HasAlphaMarker(const std::string& name)
{
    return name.find(kAlphaMarker) != std::string::npos;
}

// Index of the last separator when there is one after the first character, else npos.
size_t FolderSplit(const std::string& name)
{
    size_t at = name.find_last_of("/\\");
    return (at == std::string::npos || at == 0) ? std::string::npos : at;
}

// The first line of a redirect file: at most kShortcutReadLimit bytes, ending at the
// first control byte or byte above 127. Empty when the file is empty or unreadable.
std::string ReadShortcut(const std::string& path)
{
    int fd = ::open(Resolve(path).c_str(), O_RDONLY);
    if (fd < 0)
        return std::string();
    int length = filelength(fd);
    char text[kShortcutReadLimit];
    ssize_t got = ::read(fd, text, std::min(std::max(length, 0), kShortcutReadLimit));
    ::close(fd);
    std::string result;
    for (ssize_t i = 0; i < got; ++i)
    {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 32 || c > 127)
            break;
        result += static_cast<char>(c);
    }
    return result;
}

// Channel masks that put red, green, blue and alpha in consecutive bytes on either host
// byte order.
struct RgbaMasks
{
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
    static constexpr Uint32 kRed = 0xFF000000, kGreen = 0x00FF0000, kBlue = 0x0000FF00,
                            kAlpha = 0x000000FF;
#else
    static constexpr Uint32 kRed = 0x000000FF, kGreen = 0x0000FF00, kBlue = 0x00FF0000,
                            kAlpha = 0xFF000000;
#endif
};

SDL_Surface* MakeRgbaSurface(int width, int height)
{
    return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, RgbaMasks::kRed,
                                RgbaMasks::kGreen, RgbaMasks::kBlue, RgbaMasks::kAlpha);
}

void PngWriteToVector(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void PngFlushNothing(png_structp) {}

bool EncodePng(int width, int height, const unsigned char* rgba, std::vector<unsigned char>& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, PngWriteToVector, PngFlushNothing);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba + size_t(y) * width * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Fixed-point weights of the two resampling passes: the row pass scales samples to
// 16 bits (x 257), the column pass by 256 more, and the result is divided by 65536.
constexpr int kRowPassScale = 257;
constexpr int kColumnPassScale = 256;
constexpr int kResampleShift = 16;

// Resamples one line of samples, `step` apart, from oldCount to newCount, multiplying by
// `scale`. Growing interpolates between the two source samples around position
// i * (old - 1) / (new - 1), the last sample standing in for its missing right
// neighbour; shrinking spreads each source sample over the output cells its span covers,
// weighted by the overlap.
void ResampleLine(const int64_t* in, int oldCount, int inStep, int64_t* out, int newCount,
                  int outStep, int scale)
{
    if (newCount >= oldCount)
    {
        const int64_t den = std::max(newCount - 1, 1);
        for (int i = 0; i < newCount; ++i)
        {
            const int64_t num = int64_t(i) * (oldCount - 1);
            const int64_t left = num / den;
            const int64_t right = std::min<int64_t>(left + 1, oldCount - 1);
            const int64_t rightWeight = (num % den) * scale / den;
            out[i * outStep] =
                (scale - rightWeight) * in[left * inStep] + rightWeight * in[right * inStep];
        }
        return;
    }
    // Source k covers [k * new, (k + 1) * new) and cell c covers [c * old, (c + 1) * old),
    // both in units of 1 / old of an output cell.
    for (int c = 0; c < newCount; ++c)
    {
        const int64_t cellStart = int64_t(c) * oldCount, cellEnd = cellStart + oldCount;
        int64_t sum = 0;
        for (int64_t k = cellStart / newCount; k < oldCount && k * newCount < cellEnd; ++k)
        {
            const int64_t overlap =
                std::min(cellEnd, (k + 1) * newCount) - std::max(cellStart, k * newCount);
            sum += overlap * in[k * inStep];
        }
        out[c * outStep] = sum * scale / oldCount;
    }
}

} // namespace

SurfaceLock::SurfaceLock(SDL_Surface* s) : mSurface(SDL_MUSTLOCK(s) ? s : nullptr)
{
    if (mSurface)
        SDL_LockSurface(mSurface);
}

SurfaceLock::~SurfaceLock()
{
    if (mSurface)
        SDL_UnlockSurface(mSurface);
}

Image::Image(const char* name, const char* mask)
{
    Load(name, mask);
}

Image::Image(const Image* source)
{
    if (source && source->mWidth > 0 && source->mHeight > 0)
        Copy(source, 0, 0, source->mWidth, source->mHeight);
}

bool Image::IsPlausibleSize(int64_t width, int64_t height)
{
    return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide &&
        width * height <= kMaxPixels;
}

void Image::Clean()
{
    mWidth = -1;
    mHeight = -1;
    std::vector<unsigned char>().swap(mBits);
    std::vector<unsigned char>().swap(mExtraData);
}

// The pixels always start cleared; the flag only ever saved the time of clearing.
void Image::MakeBlank(int width, int height, bool)
{
    Clean();
    if (!IsPlausibleSize(width, height))
        return;
    mWidth = width;
    mHeight = height;
    mBits.assign(size_t(width) * height * 4, 0);
}

void Image::Resize(int width, int height, Image* target)
{
    if (!HasPixels() || width < 1 || height < 1 || !IsPlausibleSize(width, height))
        return;
    const int oldWidth = mWidth, oldHeight = mHeight;
    std::vector<int64_t> source(mBits.begin(), mBits.end());
    std::vector<int64_t> rows(size_t(width) * oldHeight * 4);
    for (int y = 0; y < oldHeight; ++y)
        for (int c = 0; c < 4; ++c)
            ResampleLine(&source[size_t(y) * oldWidth * 4 + c], oldWidth, 4,
                         &rows[size_t(y) * width * 4 + c], width, 4, kRowPassScale);
    std::vector<int64_t> columns(size_t(width) * height * 4);
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c)
            ResampleLine(&rows[size_t(x) * 4 + c], oldHeight, width * 4,
                         &columns[size_t(x) * 4 + c], height, width * 4, kColumnPassScale);
    Image& result = target ? *target : *this;
    if (&result != this)
    {
        result.Clean();
        result.mExtraData = mExtraData;
    }
    result.mWidth = width;
    result.mHeight = height;
    result.mBits.resize(columns.size());
    for (size_t i = 0; i < columns.size(); ++i)
        result.mBits[i] =
            static_cast<unsigned char>(std::min<int64_t>(columns[i] >> kResampleShift, 255));
}

void Image::SetExtraData(const void* data, int size)
{
    if (!data || size <= 0)
    {
        std::vector<unsigned char>().swap(mExtraData);
        return;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    mExtraData.assign(bytes, bytes + size);
}

void Image::Copy(const Image* source, int x, int y, int width, int height)
{
    if (source == this)
    {
        Image original(*this);
        Copy(&original, x, y, width, height);
        return;
    }
    Clean();
    if (!source || !source->HasPixels())
        return;
    // Keep only the part of the rectangle that lies on the source.
    int64_t left = std::max<int64_t>(x, 0);
    int64_t top = std::max<int64_t>(y, 0);
    int64_t right = std::min<int64_t>(int64_t(x) + width, source->mWidth);
    int64_t bottom = std::min<int64_t>(int64_t(y) + height, source->mHeight);
    if (right <= left || bottom <= top)
        return;
    MakeBlank(int(right - left), int(bottom - top), false);
    for (int row = 0; row < mHeight; ++row)
        std::memcpy(PixelAt(0, row), source->PixelAt(int(left), int(top) + row),
                    size_t(mWidth) * 4);
    mExtraData = source->mExtraData;
}

void Image::Load(const char* name, const char* mask)
{
    LoadChain(name ? name : "", mask, 0);
}

// The chain, in order: a raw ".cached" dump, then GIF, JPEG and PNG, then a ".shortcut"
// redirect, then a lone "_alpha" picture made white, then the folder's
// "__notfound.shortcut", and finally the not-found message. A picture that loaded takes
// its alpha from the mask argument or from a same-sized "_alpha" picture beside it.
void Image::LoadChain(const std::string& name, const char* mask, int depth)
{
    Clean();
    if (name.size() > kMaxNameLength || depth > kMaxRedirects)
    {
        ShowNotFound(name);
        return;
    }
    const std::string n = Resolve(name);
    if (Exists(n + ".cached"))
    {
        LoadCached((n + ".cached").c_str());
        mask = nullptr;
    }
    if (!HasPixels() && !LoadDecoded(n, kDecodedKinds))
    {
        if (FollowRedirect(n, n + ".shortcut", depth))
            return;
        if (HasAlphaMarker(n))
            return;
        if (!LoadDecoded(n, kAlphaKinds))
        {
            size_t folderEnd = n.find_last_of("/\\");
            std::string prefix =
                folderEnd == std::string::npos ? std::string() : n.substr(0, folderEnd + 1);
            if (!FollowRedirect(n, prefix + kNotFoundFile, depth))
                ShowNotFound(n);
            return;
        }
        std::fill(mBits.begin(), mBits.end(), 255);
    }
    if (mask)
        ApplyAlphaFrom(mask, depth);
    else if (!HasAlphaMarker(n))
        ApplyAlphaFrom(n + kAlphaMarker, depth);
}

bool Image::LoadDecoded(const std::string& base, const char* const* extensions)
{
    for (; *extensions; ++extensions)
    {
        std::string path = base + *extensions;
        if (!Exists(path))
            continue;
        LoadBits(path.c_str());
        if (HasPixels())
            return true;
    }
    return false;
}

// Reruns the chain on the folder named by a redirect file, keeping the picture's own file
// name. False when the file is missing or empty or the name has no folder to redirect.
bool Image::FollowRedirect(const std::string& base, const std::string& redirectFile, int depth)
{
    if (!Exists(redirectFile))
        return false;
    std::string text = ReadShortcut(redirectFile);
    size_t split = FolderSplit(base);
    if (text.empty() || split == std::string::npos)
        return false;
    char joined[kMaxPathLength] = {};
    RelativePath(base.substr(0, split).c_str(), text.c_str(), joined);
    LoadChain(joined + base.substr(split + 1), nullptr, depth + 1);
    return true;
}

void Image::ApplyAlphaFrom(const std::string& maskName, int depth)
{
    Image mask;
    mask.LoadChain(maskName, nullptr, depth + 1);
    CopyRedToAlpha(mask);
}

void Image::CopyRedToAlpha(const Image& mask)
{
    if (!HasPixels() || mask.mWidth != mWidth || mask.mHeight != mHeight)
        return;
    for (size_t i = 0; i < mBits.size(); i += 4)
        mBits[i + 3] = mask.mBits[i];
}

void Image::ShowNotFound(const std::string& name)
{
    std::string text = "Could not load image: " + name;
    MessageBox(nullptr, text.c_str(), "Image Load Error", 0);
}

void Image::LoadAlpha(const char* name)
{
    if (!HasPixels())
        return;
    Image mask;
    mask.Load(name);
    CopyRedToAlpha(mask);
}

// A file that is no picture or a damaged one is refused with a line saying why, and the
// Image keeps what it held.
void Image::LoadBits(const char* path)
{
    const std::string file = Resolve(path ? path : "");
    IOBuffer in;
    if (!in.SetFileSource(file.c_str()) || in.mSize == 0)
        return;
    DecodedPicture picture;
    std::string why;
    if (!ImageDecoder::Decode(in.mData, size_t(in.mSize), picture, why))
    {
        gOut.Out("Refused picture %s: %s", file.c_str(), why.c_str());
        return;
    }
    mWidth = picture.mWidth;
    mHeight = picture.mHeight;
    mBits = std::move(picture.mBits);
}

// A ".cached" file is a raw dump: width, height, the pixels, the extra size and the
// extra bytes. Its header is checked against the file's real length before anything is
// allocated, so a damaged or truncated file is refused and leaves the Image empty.
void Image::LoadCached(const char* path)
{
    Clean();
    const std::string file = Resolve(path ? path : "");
    if (!Exists(file))
        return;
    IOBuffer in;
    in.SetFileSource(file.c_str());
    const int32_t width = in.ReadInt();
    const int32_t height = in.ReadInt();
    const bool plausible = !in.mError && width > 0 && height > 0 && IsPlausibleSize(width, height);
    // Only a plausible size is multiplied out: the sides of a damaged header could overflow.
    const int64_t pixelBytes = plausible ? int64_t(width) * height * 4 : 0;
    auto remaining = [&in]() { return int64_t(in.mSize) - in.mPosition; };
    bool ok = plausible && remaining() >= pixelBytes + kCachedExtraSizeBytes;
    if (ok)
    {
        mBits.resize(size_t(pixelBytes));
        in.ReadRaw(mBits.data(), int(pixelBytes));
        const int32_t extraSize = in.ReadInt();
        ok = extraSize >= 0 && extraSize <= remaining();
        if (ok && extraSize > 0)
        {
            mExtraData.resize(size_t(extraSize));
            in.ReadRaw(mExtraData.data(), extraSize);
        }
    }
    if (!ok)
    {
        gOut.Out("Refused damaged cached picture: %s", path);
        Clean();
        return;
    }
    mWidth = width;
    mHeight = height;
}

bool Image::Cache(const char* path) const
{
    IOBuffer out;
    out.WriteInt(mWidth);
    out.WriteInt(mHeight);
    out.WriteRaw(mBits.data(), int(mBits.size()));
    out.WriteInt(int(mExtraData.size()));
    out.WriteRaw(mExtraData.data(), int(mExtraData.size()));
    return out.CommitFile(path);
}

SDL_Surface* Image::GetSDLSurface() const
{
    SDL_Surface* surface = MakeRgbaSurface(std::max(mWidth, 0), std::max(mHeight, 0));
    if (!surface || !HasPixels())
        return surface;
    SurfaceLock lock(surface);
    for (int row = 0; row < mHeight; ++row)
        std::memcpy(static_cast<unsigned char*>(surface->pixels) + size_t(row) * surface->pitch,
                    PixelAt(0, row), size_t(mWidth) * 4);
    return surface;
}

bool Image::SavePNG(const char* path) const
{
    std::vector<unsigned char> encoded;
    if (!HasPixels() || !EncodePng(mWidth, mHeight, mBits.data(), encoded))
        return false;
    return WriteWholeFile(path, encoded.data(), encoded.size());
}
