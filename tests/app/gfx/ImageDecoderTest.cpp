// ImageDecoder: PNG, GIF and JPEG decoded by their signatures; damaged files of each kind
// (cut short, lying about their size, holding impossible codes, endless chunks, thousands
// of scans) refused with a reason, and randomly damaged files never crash the decoders.
#include "gfx/ImageDecoder.h"
#include "PictureBytes.h"
#include "Rgba.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// JPEG keeps colours only nearly.
constexpr int kJpegTolerance = 6;

struct Result
{
    bool ok;
    DecodedPicture picture;
    std::string why;
};

Result Decode(const Bytes& bytes)
{
    Result r;
    r.ok = ImageDecoder::Decode(bytes.data(), bytes.size(), r.picture, r.why);
    return r;
}

Rgba PixelAt(const DecodedPicture& p, int x, int y)
{
    const unsigned char* c = &p.mBits[(size_t(y) * p.mWidth + x) * 4];
    return {c[0], c[1], c[2], c[3]};
}

bool Near(Rgba a, Rgba b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
        std::abs(a.b - b.b) <= tolerance && a.a == b.a;
}

// A picture of distinct colours, so a misplaced pixel shows.
Image Pattern(int width, int height)
{
    Image image;
    image.MakeBlank(width, height, true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(image, x, y, {x * 40 % 256, y * 60 % 256, (x + y) * 25 % 256, 255});
    return image;
}

const std::vector<Rgba> kPalette = {
    {0, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};

// Pseudo-random colour indices: poorly compressible, so the code table fills up.
std::vector<unsigned char> NoiseIndices(int count, int colours)
{
    std::mt19937 random(7);
    std::vector<unsigned char> indices(size_t(count), 0);
    for (unsigned char& i : indices)
        i = static_cast<unsigned char>(random() % unsigned(colours));
    return indices;
}

std::vector<Rgba> GreyPalette(int colours)
{
    std::vector<Rgba> palette;
    for (int i = 0; i < colours; ++i)
        palette.push_back({i * 255 / (colours - 1), i, 255 - i, 255});
    return palette;
}

void ExpectRefused(const Result& r, const std::string& what)
{
    EXPECT_FALSE(r.ok) << what;
    EXPECT_FALSE(r.why.empty()) << what << ": no reason given";
    EXPECT_EQ(r.picture.mWidth, 0) << what;
    EXPECT_TRUE(r.picture.mBits.empty()) << what;
}

// --- PNG chunk surgery ------------------------------------------------------------------

constexpr size_t kPngSignatureBytes = 8;
constexpr size_t kIhdrWidthAt = 16;

uint32_t BigEndian(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

void PutBigEndian(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// Offset of the first chunk of the given type.
size_t FindChunk(const Bytes& png, const char* type)
{
    for (size_t at = kPngSignatureBytes; at + 8 <= png.size(); at += 12 + BigEndian(png, at))
        if (std::equal(type, type + 4, png.begin() + long(at) + 4))
            return at;
    ADD_FAILURE() << "no chunk " << type;
    return 0;
}

void FixCrc(Bytes& png, size_t chunk)
{
    const uint32_t length = BigEndian(png, chunk);
    const uint32_t crc = uint32_t(crc32(0, &png[chunk + 4], uInt(length + 4)));
    PutBigEndian(png, chunk + 8 + length, crc);
}

Bytes WithSize(Bytes png, uint32_t width, uint32_t height)
{
    PutBigEndian(png, kIhdrWidthAt, width);
    PutBigEndian(png, kIhdrWidthAt + 4, height);
    FixCrc(png, FindChunk(png, "IHDR"));
    return png;
}

// A text chunk whose checksum is wrong, inserted before the picture data.
Bytes WithDamagedTextChunks(Bytes png, int count)
{
    const Bytes chunk = {0, 0, 0, 4, 't', 'E', 'X', 't', 'a', 0, 'b', 'c', 1, 2, 3, 4};
    const size_t at = FindChunk(png, "IDAT");
    for (int i = 0; i < count; ++i)
        png.insert(png.begin() + long(at), chunk.begin(), chunk.end());
    return png;
}

// --- GIF by hand ------------------------------------------------------------------------

// A 2-by-2 GIF with two-bit roots whose picture data is the given three-bit codes.
Bytes GifOfCodes(const std::vector<int>& codes)
{
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0x81, 0, 0};
    gif.insert(gif.end(), {0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 255, 0});
    gif.insert(gif.end(), {0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0, 2});
    Bytes data;
    uint32_t buffer = 0;
    int held = 0;
    for (int code : codes)
    {
        buffer |= uint32_t(code) << held;
        for (held += 3; held >= 8; held -= 8, buffer >>= 8)
            data.push_back(static_cast<unsigned char>(buffer));
    }
    if (held > 0)
        data.push_back(static_cast<unsigned char>(buffer));
    gif.push_back(static_cast<unsigned char>(data.size()));
    gif.insert(gif.end(), data.begin(), data.end());
    gif.insert(gif.end(), {0, 0x3B});
    return gif;
}

constexpr int kClear = 4;
constexpr int kEnd = 5;

Bytes GoodGif()
{
    return GifBytes(4, 3, {0, 1, 2, 3, 3, 2, 1, 0, 1, 1, 2, 2}, kPalette, 2);
}

// Offset of the image descriptor of a GifBytes file.
size_t GifDescriptorAt(const Bytes& gif)
{
    size_t at = 13 + 3 * (size_t(2) << (gif[10] & 7));
    return gif[at] == 0x21 ? at + 8 : at;
}

// --- JPEG surgery -----------------------------------------------------------------------

// Offset of the first marker of the given kind.
size_t FindMarker(const Bytes& jpeg, unsigned char marker, size_t from = 2)
{
    for (size_t at = from; at + 1 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] == marker)
            return at;
    ADD_FAILURE() << "no marker " << int(marker);
    return 0;
}

Bytes JpegWithSize(Bytes jpeg, int width, int height)
{
    const size_t sof = FindMarker(jpeg, 0xC0);
    jpeg[sof + 5] = static_cast<unsigned char>(height >> 8);
    jpeg[sof + 6] = static_cast<unsigned char>(height);
    jpeg[sof + 7] = static_cast<unsigned char>(width >> 8);
    jpeg[sof + 8] = static_cast<unsigned char>(width);
    return jpeg;
}

// The last scan of a progressive file repeated `scans` more times before its end marker.
// A marker's byte pair cannot occur inside coded data, so the last one found is the scan.
Bytes WithRepeatedLastScan(Bytes jpeg, int scans)
{
    size_t last = 0;
    for (size_t at = 2; at + 1 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xDA)
            last = at;
    const Bytes scan(jpeg.begin() + long(last), jpeg.end() - 2);
    for (int i = 0; i < scans; ++i)
        jpeg.insert(jpeg.end() - 2, scan.begin(), scan.end());
    return jpeg;
}

} // namespace

TEST(ImageDecoder, EachKindIsKnownByItsSignatureAndDecodesToRgba)
{
    const Image pattern = Pattern(5, 3);
    const Result png = Decode(PngBytes(pattern));
    ASSERT_TRUE(png.ok) << png.why;
    ASSERT_EQ(png.picture.mWidth, 5);
    ASSERT_EQ(png.picture.mHeight, 3);
    EXPECT_EQ(png.picture.mBits, pattern.mBits);

    const Result gif = Decode(GoodGif());
    ASSERT_TRUE(gif.ok) << gif.why;
    ASSERT_EQ(gif.picture.mWidth, 4);
    ASSERT_EQ(gif.picture.mHeight, 3);
    EXPECT_EQ(PixelAt(gif.picture, 1, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(gif.picture, 3, 1), (Rgba{0, 0, 0, 255}));
    // Index 2 is the transparent colour: clear black, not green.
    EXPECT_EQ(PixelAt(gif.picture, 2, 0), (Rgba{0, 0, 0, 0}));

    const Image solid = Solid<Image>(16, 8, {200, 40, 90, 255});
    const Result jpeg = Decode(JpegBytes(solid));
    ASSERT_TRUE(jpeg.ok) << jpeg.why;
    ASSERT_EQ(jpeg.picture.mWidth, 16);
    ASSERT_EQ(jpeg.picture.mHeight, 8);
    EXPECT_TRUE(Near(PixelAt(jpeg.picture, 7, 3), {200, 40, 90, 255}, kJpegTolerance))
        << PixelAt(jpeg.picture, 7, 3);

    const Result text = Decode(Bytes{'h', 'e', 'l', 'l', 'o'});
    ExpectRefused(text, "a text file");
}

// Enough noise to fill the 4096-entry code table several times, in plain and in
// interlaced row order (with a height that is no multiple of eight).
TEST(ImageDecoder, GifCodesGrowFillTheTableAndStartAgain)
{
    struct Case
    {
        int width, height, colours;
        bool interlaced;
    };
    for (const Case& c :
         {Case{160, 120, 16, false}, Case{61, 13, 256, true}, Case{33, 9, 2, false}})
    {
        const std::vector<unsigned char> indices = NoiseIndices(c.width * c.height, c.colours);
        const std::vector<Rgba> palette = GreyPalette(c.colours);
        const Result r = Decode(GifBytes(c.width, c.height, indices, palette, -1, c.interlaced));
        ASSERT_TRUE(r.ok) << c.width << "x" << c.height << ": " << r.why;
        bool same = true;
        for (int y = 0; y < c.height && same; ++y)
            for (int x = 0; x < c.width && same; ++x)
                same = PixelAt(r.picture, x, y) == palette[indices[size_t(y) * c.width + x]];
        EXPECT_TRUE(same) << c.width << "x" << c.height << " interlaced " << c.interlaced;
    }
}

// A file cut anywhere is refused, or (cut after its picture data) decodes to the whole
// picture: never a partial picture, a crash or a hang.
TEST(ImageDecoder, FilesCutShortAreRefusedOrWhole)
{
    const std::vector<std::pair<const char*, Bytes>> files = {
        {"PNG", PngBytes(Pattern(9, 7))},
        {"GIF", GifBytes(40, 30, NoiseIndices(1200, 16), GreyPalette(16))},
        {"JPEG", JpegBytes(Pattern(24, 16))},
        {"progressive JPEG", JpegBytes(Pattern(24, 16), true)}};
    for (const auto& [kind, bytes] : files)
    {
        const Result whole = Decode(bytes);
        ASSERT_TRUE(whole.ok) << kind << ": " << whole.why;
        for (size_t length = 0; length < bytes.size(); ++length)
        {
            const Result cut = Decode(Bytes(bytes.begin(), bytes.begin() + long(length)));
            if (cut.ok)
                EXPECT_EQ(cut.picture.mBits, whole.picture.mBits) << kind << " cut at " << length;
            else
                ExpectRefused(cut, std::string(kind) + " cut at " + std::to_string(length));
        }
    }
}

TEST(ImageDecoder, DamagedFilesAreRefusedWithAReason)
{
    const Bytes png = PngBytes(Pattern(9, 7));
    const Bytes jpeg = JpegBytes(Pattern(24, 16));
    Bytes pngBadHeaderSum = png;
    pngBadHeaderSum[kIhdrWidthAt + 3] ^= 1;
    Bytes pngLongChunk = png;
    PutBigEndian(pngLongChunk, FindChunk(png, "IDAT"), 0x7FFFFFF0u);
    Bytes gifHuge = GoodGif();
    gifHuge[GifDescriptorAt(gifHuge) + 5] = 0xFF;
    gifHuge[GifDescriptorAt(gifHuge) + 6] = 0xFF;
    gifHuge[GifDescriptorAt(gifHuge) + 7] = 0xFF;
    gifHuge[GifDescriptorAt(gifHuge) + 8] = 0xFF;
    Bytes gifWideCodes = GoodGif();
    gifWideCodes[GifDescriptorAt(gifWideCodes) + 10] = 12;
    Bytes gifNoTable = GoodGif();
    gifNoTable[10] &= 0x7F;
    Bytes gifEndlessComment = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x21, 0xFE};
    for (int i = 0; i < 20; ++i)
        gifEndlessComment.insert(gifEndlessComment.end(), {1, 'x'});
    Bytes gifBlockPastEnd = {'G', 'I', 'F', '8', '9',  'a',  1,   0,  1,
                             0,   0,   0,   0,   0x21, 0xFE, 200, 'x'};

    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"PNG header with a wrong checksum", pngBadHeaderSum},
        {"PNG of 20000 by 20000", WithSize(png, 20000, 20000)},
        {"PNG of 8000 by 8000 in a few hundred bytes", WithSize(png, 8000, 8000)},
        {"PNG of no width", WithSize(png, 0, 7)},
        {"PNG chunk longer than the file", pngLongChunk},
        {"GIF of 65535 by 65535", gifHuge},
        {"GIF with twelve-bit colour codes", gifWideCodes},
        {"GIF without a colour table", gifNoTable},
        {"GIF comment that never ends", gifEndlessComment},
        {"GIF block longer than the file", gifBlockPastEnd},
        {"GIF code beyond the table", GifOfCodes({kClear, 1, 7, kEnd})},
        {"GIF starting with a table code", GifOfCodes({kClear, 6, 1, 1, kEnd})},
        {"GIF ending before its last pixel", GifOfCodes({kClear, 1, 2, kEnd})},
        {"GIF data that stops without an end code", GifOfCodes({kClear, 1})},
        {"JPEG of 60000 by 60000", JpegWithSize(jpeg, 60000, 60000)},
        {"JPEG of 8000 by 8000 in a few hundred bytes", JpegWithSize(jpeg, 8000, 8000)},
        {"JPEG of no width", JpegWithSize(jpeg, 0, 16)},
    };
    for (const auto& [what, bytes] : cases)
        ExpectRefused(Decode(bytes), what);
}

// Each scan of a progressive JPEG costs a pass over the whole picture.
TEST(ImageDecoder, JpegWithThousandsOfScansIsRefused)
{
    const Bytes progressive = JpegBytes(Pattern(32, 32), true);
    ASSERT_TRUE(Decode(progressive).ok);
    const Result r = Decode(WithRepeatedLastScan(progressive, 1000));
    ExpectRefused(r, "a thousand scans");
    EXPECT_NE(r.why.find("scans"), std::string::npos) << r.why;
}

// Optional chunks with wrong checksums are skipped; the picture itself is sound.
TEST(ImageDecoder, PngOptionalChunksWithWrongSumsAreSkipped)
{
    const Image pattern = Pattern(9, 7);
    const Result r = Decode(WithDamagedTextChunks(PngBytes(pattern), 50));
    ASSERT_TRUE(r.ok) << r.why;
    EXPECT_EQ(r.picture.mBits, pattern.mBits);
}

// Random damage to a few bytes: the decoders return (decoded or refused) and what they
// return is consistent.
TEST(ImageDecoder, RandomlyDamagedFilesNeverBreakTheDecoders)
{
    const std::vector<Bytes> files = {PngBytes(Pattern(12, 10)),
                                      GifBytes(20, 10, NoiseIndices(200, 4), kPalette, 1),
                                      JpegBytes(Pattern(16, 16)), JpegBytes(Pattern(16, 16), true)};
    std::mt19937 random(2026);
    for (const Bytes& file : files)
        for (int round = 0; round < 300; ++round)
        {
            Bytes damaged = file;
            const int hits = 1 + int(random() % 4);
            for (int i = 0; i < hits; ++i)
                damaged[random() % damaged.size()] = static_cast<unsigned char>(random());
            const Result r = Decode(damaged);
            if (!r.ok)
            {
                ExpectRefused(r, "damaged in round " + std::to_string(round));
                continue;
            }
            EXPECT_TRUE(Image::IsPlausibleSize(r.picture.mWidth, r.picture.mHeight));
            EXPECT_EQ(r.picture.mBits.size(), size_t(r.picture.mWidth) * r.picture.mHeight * 4);
        }
}
