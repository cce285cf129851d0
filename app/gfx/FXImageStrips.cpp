// FXImage: the strip stream, a run-length form of a picture that stores only the
// pixels that can be seen. Runs of transparent pixels are counted, visible runs are
// stored byte for byte; all integers are 32-bit little-endian through IOBuffer.
#include "gfx/FXImage.h"

#include "io/IOBuffer.h"

namespace {

enum StripRecord : int
{
    kClearRun = 0, // count; the pixels read back as (0, 0, 0, 0)
    kPixelRun = 1, // count, then count x 4 bytes
    kEnd = 2,
};

constexpr int kEmptyWidth = -1;
constexpr int kHeaderBytes = 8;

bool Visible(const unsigned char* pixel)
{
    return pixel[3] != 0;
}

bool Exhausted(const IOBuffer& in)
{
    return in.mError || in.mPosition >= in.mSize;
}

} // namespace

void FXImage::ExportAsStrips(IOBuffer& out) const
{
    out.WriteInt(mWidth);
    out.WriteInt(mHeight);
    if (mWidth == kEmptyWidth)
        return;
    const size_t pixels = HasPixels() ? mBits.size() / 4 : 0;
    size_t start = 0;
    while (start < pixels)
    {
        const bool visible = Visible(&mBits[start * 4]);
        size_t end = start + 1;
        while (end < pixels && Visible(&mBits[end * 4]) == visible)
            ++end;
        if (!visible && end == pixels)
            break;
        out.WriteInt(visible ? kPixelRun : kClearRun);
        out.WriteInt(int(end - start));
        if (visible)
            out.WriteRaw(&mBits[start * 4], int(end - start) * 4);
        start = end;
    }
    out.WriteInt(kEnd);
}

// Damaged streams end the import where they go wrong: a size that cannot be a picture
// leaves the Image empty, and a run that reaches past the last pixel, or data that ends
// before the end record, stops reading with the pixels read so far.
void FXImage::ImportAsStrips(IOBuffer& in)
{
    if (in.mError || in.mSize - in.mPosition < kHeaderBytes)
    {
        Clean();
        return;
    }
    const int width = in.ReadInt();
    const int height = in.ReadInt();
    if (width == kEmptyWidth)
        return;
    MakeBlank(width, height, true);
    if (mWidth != width)
        return;
    const int64_t pixels = int64_t(width) * height;
    int64_t at = 0;
    while (!Exhausted(in))
    {
        const int kind = in.ReadInt();
        if (kind == kEnd)
            return;
        if (kind != kClearRun && kind != kPixelRun)
            continue;
        const int count = in.ReadInt();
        if (in.mError || count < 0 || count > pixels - at)
            return;
        if (kind == kPixelRun)
            in.ReadRaw(&mBits[size_t(at) * 4], count * 4);
        at += count;
    }
}
