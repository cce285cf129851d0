// GIF decoding: the first picture of the file through our own LZW decoder, which checks
// every code against its table and every length against the bytes left, so a damaged
// file is refused in time bounded by its size.
#include "gfx/ImageDecoder.h"

#include "gfx/Image.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::size_t kHeaderBytes = 13;
constexpr std::size_t kDescriptorBytes = 9;
constexpr unsigned char kExtensionIntroducer = 0x21;
constexpr unsigned char kImageSeparator = 0x2C;
constexpr unsigned char kTrailer = 0x3B;
constexpr unsigned char kGraphicControlLabel = 0xF9;
constexpr std::size_t kGraphicControlBytes = 4;
constexpr unsigned char kHasColorTable = 0x80;
constexpr unsigned char kInterlaced = 0x40;
constexpr unsigned char kTableSizeBits = 0x07;
constexpr unsigned char kHasTransparency = 0x01;
constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;
constexpr int kMinRootBits = 1;
constexpr int kMaxRootBits = 8;
constexpr int kNoCode = -1;
constexpr int kNoTransparency = -1;
constexpr int kRgbaBytes = 4;

// The rows of an interlaced picture arrive in four passes: every 8th row from 0, every 8th
// from 4, every 4th from 2, every 2nd from 1.
struct InterlacePass
{
    int first;
    int step;
};
constexpr InterlacePass kPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

// Reads the file front to back; every read checks the bytes left and marks the reader
// failed instead of going past the end.
class GifReader
{
public:
    GifReader(const unsigned char* data, std::size_t size) : mData(data), mSize(size) {}

    bool Has(std::size_t n) const { return !mFailed && mSize - mPosition >= n; }
    const unsigned char* Take(std::size_t n)
    {
        if (!Has(n))
        {
            mFailed = true;
            return nullptr;
        }
        const unsigned char* at = mData + mPosition;
        mPosition += n;
        return at;
    }
    int Byte()
    {
        const unsigned char* at = Take(1);
        return at ? *at : 0;
    }
    bool Failed() const { return mFailed; }

private:
    const unsigned char* mData;
    std::size_t mSize;
    std::size_t mPosition = 0;
    bool mFailed = false;
};

bool Fail(std::string& why, const char* reason)
{
    why = reason;
    return false;
}

int Word(const unsigned char* at)
{
    return at[0] | (at[1] << 8);
}

using Palette = std::array<unsigned char, 256 * 3>;

// Reads a colour table of 2^(bits + 1) entries; unused entries stay black.
bool ReadPalette(GifReader& in, int bits, Palette& palette)
{
    const std::size_t entries = std::size_t(2) << bits;
    const unsigned char* colours = in.Take(entries * 3);
    if (!colours)
        return false;
    palette.fill(0);
    std::copy(colours, colours + entries * 3, palette.begin());
    return true;
}

// The bytes of a run of sub-blocks (a length byte, that many bytes, until a zero length)
// joined into one; false when the file ends inside them.
bool ReadSubBlocks(GifReader& in, std::vector<unsigned char>* joined)
{
    for (;;)
    {
        const int length = in.Byte();
        if (in.Failed())
            return false;
        if (length == 0)
            return true;
        const unsigned char* bytes = in.Take(std::size_t(length));
        if (!bytes)
            return false;
        if (joined)
            joined->insert(joined->end(), bytes, bytes + length);
    }
}

// Reads an extension; a graphic control extension gives the transparent colour index.
bool ReadExtension(GifReader& in, int& transparent)
{
    const int label = in.Byte();
    std::vector<unsigned char> body;
    if (!ReadSubBlocks(in, &body))
        return false;
    if (label == kGraphicControlLabel && body.size() >= kGraphicControlBytes)
        transparent = (body[0] & kHasTransparency) ? body[3] : kNoTransparency;
    return true;
}

// LZW codes of a variable width, read least significant bit first.
class CodeStream
{
public:
    explicit CodeStream(const std::vector<unsigned char>& bytes) : mBytes(bytes) {}

    // The next code of `bits` bits, or kNoCode at the end of the data.
    int Next(int bits)
    {
        while (mHeld < bits)
        {
            if (mPosition >= mBytes.size())
                return kNoCode;
            mBuffer |= uint32_t(mBytes[mPosition++]) << mHeld;
            mHeld += 8;
        }
        const int code = int(mBuffer & ((1u << bits) - 1));
        mBuffer >>= bits;
        mHeld -= bits;
        return code;
    }

private:
    const std::vector<unsigned char>& mBytes;
    std::size_t mPosition = 0;
    uint32_t mBuffer = 0;
    int mHeld = 0;
};

// Decodes the colour indices of one picture into `indices` (exactly its pixel count).
// False on a code that the table does not hold yet, or when the data ends before the
// picture is complete.
class LzwDecoder
{
public:
    LzwDecoder(int rootBits, const std::vector<unsigned char>& data)
        : mRootBits(rootBits), mClear(1 << rootBits), mCodes(data)
    {
        Reset();
    }

    bool Decode(std::vector<unsigned char>& indices)
    {
        std::size_t filled = 0;
        while (filled < indices.size())
        {
            const int code = mCodes.Next(mCodeBits);
            if (code == kNoCode || code == mClear + 1)
                return false;
            if (code == mClear)
            {
                Reset();
                continue;
            }
            if (!Emit(code, indices, filled))
                return false;
        }
        return true;
    }

private:
    void Reset()
    {
        mCodeBits = mRootBits + 1;
        mNext = mClear + 2;
        mPrevious = kNoCode;
    }

    // Writes the string of `code` and grows the table by the previous string plus its
    // first byte.
    bool Emit(int code, std::vector<unsigned char>& indices, std::size_t& filled)
    {
        if (code > mNext || (code == mNext && mPrevious == kNoCode) ||
            (mPrevious == kNoCode && code >= mClear))
            return false;
        const bool known = code < mNext;
        const int first = FirstOf(known ? code : mPrevious);
        if (mPrevious != kNoCode && mNext < kTableSize)
        {
            mPrefix[mNext] = uint16_t(mPrevious);
            mSuffix[mNext] = uint8_t(first);
            ++mNext;
            if (mNext == (1 << mCodeBits) && mCodeBits < kMaxCodeBits)
                ++mCodeBits;
        }
        WriteString(code, indices, filled);
        mPrevious = code;
        return true;
    }

    // Every entry's prefix is an earlier entry, so the walk ends at a root.
    int FirstOf(int code) const
    {
        while (code >= mClear)
            code = mPrefix[code];
        return code;
    }

    void WriteString(int code, std::vector<unsigned char>& indices, std::size_t& filled)
    {
        int length = 0;
        for (int c = code; c >= mClear; c = mPrefix[c])
            mStack[length++] = mSuffix[c];
        mStack[length++] = uint8_t(FirstOf(code));
        while (length > 0 && filled < indices.size())
            indices[filled++] = mStack[--length];
    }

    int mRootBits;
    int mClear;
    CodeStream mCodes;
    int mCodeBits = 0;
    int mNext = 0;
    int mPrevious = kNoCode;
    std::array<uint16_t, kTableSize> mPrefix{};
    std::array<uint8_t, kTableSize> mSuffix{};
    std::array<uint8_t, kTableSize + 1> mStack{};
};

// The decoded row that lands on picture row `row` of an interlaced picture.
std::vector<int> InterlacedRows(int height)
{
    std::vector<int> rows;
    for (const InterlacePass& pass : kPasses)
        for (int y = pass.first; y < height; y += pass.step)
            rows.push_back(y);
    return rows;
}

void Paint(const std::vector<unsigned char>& indices, const Palette& palette, int transparent,
           bool interlaced, DecodedPicture& out)
{
    out.mBits.assign(indices.size() * kRgbaBytes, 0);
    const std::vector<int> order = interlaced ? InterlacedRows(out.mHeight) : std::vector<int>();
    for (int i = 0; i < out.mHeight; ++i)
    {
        const int y = interlaced ? order[size_t(i)] : i;
        for (int x = 0; x < out.mWidth; ++x)
        {
            const int index = indices[size_t(i) * out.mWidth + x];
            if (index == transparent)
                continue;
            unsigned char* pixel = &out.mBits[(size_t(y) * out.mWidth + x) * kRgbaBytes];
            std::copy(&palette[size_t(index) * 3], &palette[size_t(index) * 3] + 3, pixel);
            pixel[3] = 255;
        }
    }
}

// Reads one picture from its descriptor on.
bool ReadPicture(GifReader& in, const Palette* global, int transparent, DecodedPicture& out,
                 std::string& why)
{
    const unsigned char* descriptor = in.Take(kDescriptorBytes);
    if (!descriptor)
        return Fail(why, "the file ends early");
    const int width = Word(descriptor + 4);
    const int height = Word(descriptor + 6);
    const unsigned char flags = descriptor[8];
    if (width == 0 || height == 0 || !Image::IsPlausibleSize(width, height))
        return Fail(why, "impossible picture size");
    Palette local;
    if ((flags & kHasColorTable) && !ReadPalette(in, flags & kTableSizeBits, local))
        return Fail(why, "the file ends early");
    const Palette* palette = (flags & kHasColorTable) ? &local : global;
    if (!palette)
        return Fail(why, "no colour table");
    const int rootBits = in.Byte();
    std::vector<unsigned char> data;
    if (in.Failed() || !ReadSubBlocks(in, &data))
        return Fail(why, "the file ends early");
    if (rootBits < kMinRootBits || rootBits > kMaxRootBits)
        return Fail(why, "impossible code size");
    // Each code takes at least two bits and stands for at most a table's length of
    // pixels: a picture larger than that is refused before its pixels are allocated.
    if (uint64_t(width) * height > uint64_t(data.size()) * 4 * kTableSize)
        return Fail(why, "the picture is larger than its data");
    std::vector<unsigned char> indices(size_t(width) * height);
    if (!LzwDecoder(rootBits, data).Decode(indices))
        return Fail(why, "damaged picture data");
    out.mWidth = width;
    out.mHeight = height;
    Paint(indices, *palette, transparent, (flags & kInterlaced) != 0, out);
    return true;
}

bool ReadGif(GifReader& in, DecodedPicture& out, std::string& why)
{
    const unsigned char* header = in.Take(kHeaderBytes);
    if (!header)
        return Fail(why, "the file ends early");
    Palette global;
    const bool hasGlobal = (header[10] & kHasColorTable) != 0;
    if (hasGlobal && !ReadPalette(in, header[10] & kTableSizeBits, global))
        return Fail(why, "the file ends early");
    int transparent = kNoTransparency;
    for (;;)
    {
        const int block = in.Byte();
        if (in.Failed() || block == kTrailer)
            return Fail(why, "the file holds no picture");
        if (block == kImageSeparator)
            return ReadPicture(in, hasGlobal ? &global : nullptr, transparent, out, why);
        if (block != kExtensionIntroducer)
            return Fail(why, "unknown block");
        if (!ReadExtension(in, transparent))
            return Fail(why, "the file ends early");
    }
}

} // namespace

bool ImageDecoder::DecodeGif(const unsigned char* data, std::size_t size, DecodedPicture& out,
                             std::string& why)
{
    out = DecodedPicture();
    GifReader in(data, size);
    if (ReadGif(in, out, why))
        return true;
    out = DecodedPicture();
    return false;
}
