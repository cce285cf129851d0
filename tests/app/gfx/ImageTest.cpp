// Image: the load chain over picture and side files the tests write into a temporary
// folder, the pixel byte layout, the raw ".cached" form with its refusals of damaged
// files, redirect circles and over-long names, copies, surfaces and resampling.
#include "gfx/Image.h"
#include "PictureBytes.h"
#include "Rgba.h"
#include "TempFolder.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Appends v as four bytes, least significant first; going through uint32_t gives negative values
// their two's-complement bytes, so 258 becomes 02 01 00 00 and -4 becomes FC FF FF FF.
void AppendInt(std::vector<unsigned char>& out, int32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>(uint32_t(v) >> shift));
}

// The bytes of a ".cached" file: width, height, pixels, extra size, extra bytes.
std::vector<unsigned char> CachedBytes(int width, int height, Rgba c, int extraSize)
{
    // Worked size: a 1x1 picture with extraSize 0 gives 4 + 4 + 4 + 4 = 16 bytes, which
    // CachedFileWithoutExtraEndsAfterExtraSize checks.
    std::vector<unsigned char> bytes;
    AppendInt(bytes, width);
    AppendInt(bytes, height);
    Image solid = Solid<Image>(width, height, c);
    // The pixel bytes come from a Solid Image's own mBits, so this layout matches whatever byte
    // order Image keeps in memory.
    bytes.insert(bytes.end(), solid.mBits.begin(), solid.mBits.end());
    AppendInt(bytes, extraSize);
    // A negative extraSize is still written as the count, but no extra bytes follow it; this is
    // how the "extra size negative" damaged case is built.
    bytes.insert(bytes.end(), size_t(std::max(extraSize, 0)), 0x5A);
    return bytes;
}

// Writes a PNG with libpng directly, for the colour types SavePNG does not produce.
void WriteRawPng(const std::string& path, int width, int height, int colorType, int channels,
                 const std::vector<png_color>& palette, const std::vector<png_byte>& transparency,
                 const std::vector<unsigned char>& rows)
{
    // ASSERT_NE in a void helper returns from the helper only; the calling test goes on and fails
    // later on the missing file.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    // Bit depth is fixed at 8, so each sample is one byte and rows hold width * channels bytes.
    png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette and the tRNS entries are written only when given; for a palette picture each
    // tRNS byte is the alpha of the palette index at that position.
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!transparency.empty())
        png_set_tRNS(png, info, transparency.data(), int(transparency.size()), nullptr);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(&rows[size_t(y) * width * channels]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// Each test runs in its own temporary folder, which is the working directory that
// relative resource names resolve against.
class ImageFiles : public ::testing::Test
{
protected:
    void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) const
    {
        mFolder.WriteFile(path, std::string(bytes.begin(), bytes.end()));
    }

    void WriteText(const std::string& path, const std::string& text) const
    {
        mFolder.WriteFile(path, text);
    }

    void WritePng(const std::string& path, int width, int height, Rgba c) const
    {
        // The parent folder is made first because SavePNG does not create folders;
        // SavesThatCannotBeWrittenReportFailure shows it fails into a missing one.
        mFolder.MakeFolder(fs::path(path).parent_path());
        // The ASSERT here ends only this helper, not the test that called it; the path is streamed
        // so a failure names the file.
        ASSERT_TRUE(Solid<Image>(width, height, c).SavePNG(path.c_str())) << path;
    }

    // Loads and returns what standard error received meanwhile.
    static std::string LoadCapturing(Image& image, const char* name, const char* mask)
    {
        // Message box text is expected on standard error with a "MSGBOX: " prefix, so capturing it
        // is how the chain tests see which name failed to load.
        testing::internal::CaptureStderr();
        image.Load(name, mask);
        return testing::internal::GetCapturedStderr();
    }

    // The declaration order matters: mWorkingDirectory is initialised from mFolder.Path(), so
    // mFolder must be built first, and members are destroyed in reverse, so mWorkingDirectory goes
    // before mFolder.
    TempFolder mFolder;
    WorkingDirectory mWorkingDirectory{mFolder.Path()};
};

// One file that a load-chain case puts on disk.
struct FileSpec
{
    // Selects which writer WriteSpec uses for the file.
    enum Kind
    {
        Png,
        Cached,
        Text,
        Garbage
    } kind;
    const char* path;
    // The defaults let the helpers below aggregate-initialise only the fields their kind uses.
    int width = 0;
    int height = 0;
    Rgba color = {0, 0, 0, 0};
    const char* text = "";
};

FileSpec PngFile(const char* path, int w, int h, Rgba c)
{
    return {FileSpec::Png, path, w, h, c};
}
FileSpec CachedFile(const char* path, int w, int h, Rgba c)
{
    return {FileSpec::Cached, path, w, h, c};
}
FileSpec TextFile(const char* path, const char* text)
{
    // Text files carry no size or colour, so the colour is value-initialised to all zero.
    return {FileSpec::Text, path, 0, 0, {}, text};
}
FileSpec GarbageFile(const char* path)
{
    return {FileSpec::Garbage, path};
}

// Each case lists the files to write, the name and mask given to Load, and what the loaded picture
// must look like. Names use backslashes and may differ in case from the files, which use forward
// slashes.
struct ChainCase
{
    const char* what;
    std::vector<FileSpec> files;
    const char* name;
    const char* mask;
    int width; // -1: the load must leave the Image empty
    int height;
    // Only compared when width is positive; for an empty result the test checks that mBits is
    // empty instead.
    Rgba topLeft;
    const char* message; // the message box text expected on standard error, or null
};

const Rgba kRed = {200, 10, 20, 255};
const Rgba kGreen = {10, 200, 20, 255};
const Rgba kWhite = {255, 255, 255, 255};

// The cases pin down the chain order. A .cached file is taken before a .png. Files that fail to
// decode are skipped. A same-sized _alpha picture supplies alpha from its red channel, or it gives
// a white picture when no main picture exists. A mask argument wins over _alpha, except after a
// .cached load. A .shortcut, or a folder's __notfound.shortcut, redirects the folder; a trailing
// line end is dropped, and text that starts with a line end is ignored. Only a missing main
// picture or a missing mask shows a message, and a missing mask still leaves the picture loaded.
const ChainCase kChainCases[] = {
    {"a cached dump wins over a PNG",
     {CachedFile("textures/foo.cached", 2, 2, kRed), PngFile("textures/foo.png", 3, 3, kGreen)},
     "textures\\foo",
     nullptr,
     2,
     2,
     kRed,
     nullptr},
    {"a file that cannot be decoded is passed over",
     {GarbageFile("textures/foo.gif"), GarbageFile("textures/foo.jpg"),
      PngFile("textures/foo.png", 3, 1, kGreen)},
     "textures\\foo",
     nullptr,
     3,
     1,
     kGreen,
     nullptr},
    {"a same-sized alpha picture gives its red channel as alpha",
     {PngFile("textures/foo.png", 4, 4, {10, 20, 30, 255}),
      PngFile("textures/foo_alpha.png", 4, 4, {77, 0, 0, 255})},
     "textures\\foo",
     nullptr,
     4,
     4,
     {10, 20, 30, 77},
     nullptr},
    {"an alpha picture of another size is ignored",
     {PngFile("textures/foo.png", 64, 64, kRed),
      PngFile("textures/foo_alpha.png", 64, 32, {0, 0, 0, 255})},
     "textures\\foo",
     nullptr,
     64,
     64,
     kRed,
     nullptr},
    {"a lone alpha picture loads white with its red as alpha",
     {PngFile("textures/foo_alpha.png", 5, 5, {90, 1, 2, 255})},
     "textures\\foo",
     nullptr,
     5,
     5,
     {255, 255, 255, 90},
     nullptr},
    {"a cached dump drops the mask argument but takes the alpha picture",
     {CachedFile("textures/foo.cached", 2, 2, {1, 2, 3, 255}),
      PngFile("masks/m.png", 2, 2, {5, 0, 0, 255}),
      PngFile("textures/foo_alpha.png", 2, 2, {60, 0, 0, 255})},
     "textures\\foo",
     "masks\\m",
     2,
     2,
     {1, 2, 3, 60},
     nullptr},
    {"a mask argument gives its red channel as alpha",
     {PngFile("textures/foo.png", 2, 2, kGreen), PngFile("masks/m.png", 2, 2, {44, 0, 0, 255}),
      PngFile("textures/foo_alpha.png", 2, 2, {60, 0, 0, 255})},
     "textures\\foo",
     "masks\\m",
     2,
     2,
     {10, 200, 20, 44},
     nullptr},
    {"a shortcut sends the name to another folder",
     {TextFile("textures/foo.shortcut", "..\\other\\\r\n"), PngFile("other/foo.png", 3, 1, kGreen),
      PngFile("textures/foo_alpha.png", 2, 2, kWhite)},
     "textures\\foo",
     nullptr,
     3,
     1,
     kGreen,
     nullptr},
    {"a shortcut starting with a line end is ignored",
     {TextFile("textures/foo.shortcut", "\n..\\other"), PngFile("other/foo.png", 3, 1, kGreen),
      PngFile("textures/foo_alpha.png", 2, 2, {50, 0, 0, 255})},
     "textures\\foo",
     nullptr,
     2,
     2,
     {255, 255, 255, 50},
     nullptr},
    {"the folder's not-found shortcut catches a missing picture",
     {TextFile("textures/__notfound.shortcut", "..\\other\\\r\n"),
      PngFile("other/foo.png", 1, 3, kRed)},
     "textures\\foo",
     nullptr,
     1,
     3,
     kRed,
     nullptr},
    {"a picture found nowhere shows the message",
     {PngFile("textures/bar.png", 1, 1, kRed)},
     "textures\\foo",
     nullptr,
     -1,
     -1,
     {},
     "MSGBOX: Could not load image: textures/foo\n"},
    {"a missing alpha picture is silent", {}, "textures\\foo_alpha", nullptr, -1, -1, {}, nullptr},
    {"a missing mask argument has its own message",
     {PngFile("textures/foo.png", 2, 2, kGreen)},
     "textures\\foo",
     "masks\\none",
     2,
     2,
     kGreen,
     "MSGBOX: Could not load image: masks/none\n"},
    {"folder and file names match without regard to case",
     {PngFile("textures/foo.png", 2, 1, kRed)},
     "Textures\\Foo",
     nullptr,
     2,
     1,
     kRed,
     nullptr},
};

class ImageLoadChain : public ImageFiles, public ::testing::WithParamInterface<ChainCase>
{
protected:
    void WriteSpec(const FileSpec& f)
    {
        // Cached dumps are written with no extra data. Garbage is plain text under a picture
        // extension, so it exists but cannot be decoded.
        switch (f.kind)
        {
        case FileSpec::Png: WritePng(f.path, f.width, f.height, f.color); break;
        case FileSpec::Cached:
            WriteBytes(f.path, CachedBytes(f.width, f.height, f.color, 0));
            break;
        case FileSpec::Text: WriteText(f.path, f.text); break;
        case FileSpec::Garbage: WriteText(f.path, "this is not a picture"); break;
        }
    }
};

TEST_P(ImageLoadChain, FindsThePictureInChainOrder)
{
    const ChainCase& c = GetParam();
    // All files go on disk before the Image is built, so the chain sees the whole set at once.
    for (const FileSpec& f : c.files)
        WriteSpec(f);
    Image image;
    const std::string err = LoadCapturing(image, c.name, c.mask);
    ASSERT_EQ(image.mWidth, c.width) << c.what;
    ASSERT_EQ(image.mHeight, c.height) << c.what;
    // Width -1 marks the empty result; in that case no pixel can be read, so the bytes are checked
    // to be gone instead.
    if (c.width > 0)
        EXPECT_EQ(PixelOf(image, 0, 0), c.topLeft) << c.what;
    else
        EXPECT_TRUE(image.mBits.empty()) << c.what;
    // With no expected message, any "MSGBOX" at all fails the case, so silent failures must stay
    // silent.
    if (c.message)
        EXPECT_NE(err.find(c.message), std::string::npos) << c.what << "; stderr was: " << err;
    else
        EXPECT_EQ(err.find("MSGBOX"), std::string::npos) << c.what << "; stderr was: " << err;
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageLoadChain, ::testing::ValuesIn(kChainCases));

// Pixels are stored row-major as four bytes each, red, green, blue, alpha, with no padding; a 2x1
// picture therefore has exactly 8 bytes.
TEST_F(ImageFiles, PixelsAreRedGreenBlueAlphaBytes)
{
    WritePng("p.png", 2, 1, {10, 20, 30, 40});
    Image image;
    image.LoadBits("p.png");
    ASSERT_EQ(image.mWidth, 2);
    const std::vector<unsigned char> expected = {10, 20, 30, 40, 10, 20, 30, 40};
    EXPECT_EQ(image.mBits, expected);
}

TEST_F(ImageFiles, PicturesOfOtherColourTypesLoadAsRedGreenBlueAlpha)
{
    struct Case
    {
        const char* what;
        int colorType;
        int channels;
        std::vector<png_color> palette;
        std::vector<png_byte> transparency;
        std::vector<unsigned char> rows;
        Rgba left, right;
    };
    // RGB has no alpha channel, so alpha must come out as 255. For the palette picture only index
    // 0 has a tRNS entry, so index 1 stays opaque. The transparent pixel's colour bytes are
    // expected as 0 as well, not the 9, 9, 9 of its palette entry.
    const Case cases[] = {
        {"a picture without alpha loads opaque",
         PNG_COLOR_TYPE_RGB,
         3,
         {},
         {},
         {1, 2, 3, 4, 5, 6},
         {1, 2, 3, 255},
         {4, 5, 6, 255}},
        // Index 0 is the one transparent colour, as in a GIF with a transparent colour.
        {"the transparent colour of a palette picture becomes clear",
         PNG_COLOR_TYPE_PALETTE,
         1,
         {{9, 9, 9}, {100, 150, 200}},
         {0},
         {0, 1},
         {0, 0, 0, 0},
         {100, 150, 200, 255}},
    };
    for (const Case& c : cases)
    {
        // Every case writes the same file name, overwriting the one before, so each load reads
        // only its own case's picture.
        WriteRawPng("raw.png", 2, 1, c.colorType, c.channels, c.palette, c.transparency, c.rows);
        Image image;
        image.LoadBits("raw.png");
        ASSERT_EQ(image.mWidth, 2) << c.what;
        EXPECT_EQ(PixelOf(image, 0, 0), c.left) << c.what;
        EXPECT_EQ(PixelOf(image, 1, 0), c.right) << c.what;
    }
}

// A failed LoadBits keeps the previous 1x1 red contents and reports the file by name on standard
// error.
TEST_F(ImageFiles, UndecodableFileIsRefusedByNameAndLeavesImageUnchanged)
{
    WriteText("bad.png", "not a png");
    Image image = Solid<Image>(1, 1, kRed);
    testing::internal::CaptureStderr();
    image.LoadBits("bad.png");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(image.mWidth, 1);
    EXPECT_EQ(PixelOf(image, 0, 0), kRed);
    EXPECT_NE(err.find("Refused picture bad.png: "), std::string::npos) << err;
}

// GIF comes before JPEG and JPEG before PNG, each decoded into the same byte layout.
TEST_F(ImageFiles, GifAndJpegPicturesLoadInChainOrder)
{
    mFolder.MakeFolder("textures");
    // Both a.gif and a.jpg exist, so width 3 rather than 8 shows the GIF was taken. For b, width 8
    // rather than 2 shows the JPEG came before the PNG.
    WriteBytes("textures/a.gif", GifBytes(3, 1, {0, 1, 2}, {{0, 0, 0, 255}, kRed, kGreen}));
    WriteBytes("textures/a.jpg", JpegBytes(Solid<Image>(8, 8, kWhite)));
    WriteBytes("textures/b.jpg", JpegBytes(Solid<Image>(8, 8, kWhite)));
    WritePng("textures/b.png", 2, 2, kRed);
    Image gif("textures\\a");
    ASSERT_EQ(gif.mWidth, 3);
    EXPECT_EQ(PixelOf(gif, 1, 0), kRed);
    EXPECT_EQ(PixelOf(gif, 2, 0), kGreen);
    Image jpeg("textures\\b");
    ASSERT_EQ(jpeg.mWidth, 8);
    // The centre of a solid white 8x8 JPEG is compared exactly; the test expects no lossy drift
    // there.
    EXPECT_EQ(PixelOf(jpeg, 4, 4), kWhite);
}

TEST_F(ImageFiles, CacheRoundTripKeepsPixelsAndExtraData)
{
    Image image = Solid<Image>(3, 2, {1, 2, 3, 4});
    // Byte 5 is the green of the second pixel; changing it makes the pixels non-uniform, so a
    // round trip that rebuilt a solid colour would fail.
    image.mBits[5] = 99;
    const unsigned char extra[] = {7, 8, 9};
    image.SetExtraData(extra, 3);
    ASSERT_TRUE(image.Cache("round.cached"));
    Image loaded;
    loaded.LoadCached("round.cached");
    EXPECT_EQ(loaded.mWidth, 3);
    EXPECT_EQ(loaded.mHeight, 2);
    EXPECT_EQ(loaded.mBits, image.mBits);
    EXPECT_EQ(loaded.mExtraData, image.mExtraData);
}

TEST_F(ImageFiles, CachedFileWithoutExtraEndsAfterExtraSize)
{
    WriteBytes("small.cached", CachedBytes(1, 1, kGreen, 0));
    // 8 header bytes, then 4 pixel bytes for one pixel, then the 4-byte extra size, and nothing
    // after it.
    EXPECT_EQ(fs::file_size("small.cached"), 8u + 4u + 4u);
    Image image;
    image.LoadCached("small.cached");
    EXPECT_EQ(image.mWidth, 1);
    EXPECT_EQ(PixelOf(image, 0, 0), kGreen);
    EXPECT_TRUE(image.mExtraData.empty());
}

TEST_F(ImageFiles, CachedPipeIsRefusedWithoutWaitingForAWriter)
{
    // Opening a named pipe for reading would block until a writer appears, so the test only
    // returns if LoadCached refuses it without reading. The refusal also empties the image.
    ASSERT_EQ(0, mkfifo("pipe.cached", 0600));
    Image image = Solid<Image>(1, 1, kRed);
    testing::internal::CaptureStderr();
    image.LoadCached("pipe.cached");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(image.mWidth, -1);
    EXPECT_TRUE(image.mBits.empty());
}

struct DamagedCached
{
    const char* what;
    std::vector<unsigned char> bytes;
};

// drop must not exceed bytes.size(); the size_t subtraction would otherwise wrap around.
std::vector<unsigned char> Truncated(std::vector<unsigned char> bytes, size_t drop)
{
    bytes.resize(bytes.size() - drop);
    return bytes;
}

// Only width and height, with no pixels, so any size that passes the checks still finds the file
// too short.
std::vector<unsigned char> Header(int width, int height)
{
    std::vector<unsigned char> bytes;
    AppendInt(bytes, width);
    AppendInt(bytes, height);
    return bytes;
}

class ImageDamagedCached : public ImageFiles, public ::testing::WithParamInterface<DamagedCached>
{};

// First the damaged file is loaded directly, which must empty the preset 1x1 image, extra data
// included. Then a PNG is added beside it, and Load must pass over the .cached file to the PNG.
TEST_P(ImageDamagedCached, IsRefusedAndTheChainMovesOn)
{
    const DamagedCached& c = GetParam();
    WriteBytes("textures/foo.cached", c.bytes);
    Image image = Solid<Image>(1, 1, kRed);
    testing::internal::CaptureStderr();
    image.LoadCached("textures/foo.cached");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(image.mWidth, -1) << c.what;
    EXPECT_TRUE(image.mBits.empty()) << c.what;
    EXPECT_TRUE(image.mExtraData.empty()) << c.what;

    WritePng("textures/foo.png", 2, 3, kGreen);
    Image chained;
    testing::internal::CaptureStderr();
    chained.Load("textures\\foo");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(chained.mWidth, 2) << c.what;
    EXPECT_EQ(chained.mHeight, 3) << c.what;
}

// Worked sizes: 1<<20 on each side needs 2^42 pixel bytes against an 8-byte file. 65536 squared
// times 4 is 2^34, past 32 bits. INT_MIN times INT_MIN is 2^62, and times 4 it reaches 2^64, past
// 64 bits. For "pixels cut short", 4x4 gives 8 + 64 + 4 = 76 bytes, and dropping 20 removes the
// extra size and 16 pixel bytes. "extra size missing" keeps 24 of 28 bytes. The 16-byte extra is
// cut to 15, and the 3-byte header is shorter than one int.
const DamagedCached kDamagedCached[] = {
    {"negative width", Header(-4, 4)},
    {"negative height", Header(4, -1)},
    {"zero size", Header(0, 0)},
    {"huge size with a tiny file", Header(1 << 20, 1 << 20)},
    {"size whose byte count overflows 32 bits", Header(65536, 65536)},
    {"negative sides whose byte count overflows 64 bits", Header(INT_MIN, INT_MIN)},
    {"pixels cut short", Truncated(CachedBytes(4, 4, kRed, 0), 20)},
    {"extra size missing", Truncated(CachedBytes(2, 2, kRed, 0), 4)},
    {"extra size negative", CachedBytes(2, 2, kRed, -5)},
    {"extra bytes cut short", Truncated(CachedBytes(2, 2, kRed, 16), 1)},
    {"header cut short", {1, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ImageDamagedCached, ::testing::ValuesIn(kDamagedCached));

TEST_F(ImageFiles, RedirectCirclesEndWithTheMessage)
{
    // Each circle has no picture anywhere, so the only way out is to detect the loop and report
    // failure.
    struct Circle
    {
        const char* what;
        std::vector<std::pair<const char*, const char*>> files;
    };
    const Circle circles[] = {
        {"shortcut files", {{"a/foo.shortcut", "..\\b"}, {"b/foo.shortcut", "..\\a"}}},
        {"a shortcut to its own folder", {{"a/foo.shortcut", "..\\a"}}},
        {"not-found shortcuts",
         {{"a/__notfound.shortcut", "..\\b"}, {"b/__notfound.shortcut", "..\\a"}}},
    };
    for (const Circle& c : circles)
    {
        // Both folders are cleared between circles (relative to the temporary working directory),
        // so leftovers from one circle cannot break the next.
        fs::remove_all("a");
        fs::remove_all("b");
        for (const auto& f : c.files)
            WriteText(f.first, f.second);
        Image image;
        const std::string err = LoadCapturing(image, "a\\foo", nullptr);
        EXPECT_EQ(image.mWidth, -1) << c.what;
        EXPECT_NE(err.find("MSGBOX: Could not load image: "), std::string::npos) << c.what;
    }
}

TEST_F(ImageFiles, OverlongNamesAreRefusedWithTheMessage)
{
    // A 3000-character file name must be refused with the usual message rather than loaded or cut
    // short.
    const std::string longName = "textures\\" + std::string(3000, 'x');
    Image image;
    std::string err = LoadCapturing(image, longName.c_str(), nullptr);
    EXPECT_EQ(image.mWidth, -1);
    EXPECT_NE(err.find("MSGBOX: Could not load image: "), std::string::npos);

    // A redirect whose text makes the joined name too long is refused the same way.
    WriteText("textures/foo.shortcut", std::string(600, 'y') + "\\");
    err = LoadCapturing(image, "textures\\foo", nullptr);
    EXPECT_EQ(image.mWidth, -1);
    EXPECT_NE(err.find("MSGBOX: Could not load image: "), std::string::npos);
}

// The 3x2 picture does not match the 2x2 image, so LoadAlpha must leave alpha at 255. The 2x2 one
// replaces only alpha, with its red 33, and keeps the green colour bytes.
TEST_F(ImageFiles, LoadAlphaTakesRedOfSameSizedPicture)
{
    WritePng("m.png", 2, 2, {33, 0, 0, 255});
    WritePng("wrong.png", 3, 2, {99, 0, 0, 255});
    Image image = Solid<Image>(2, 2, kGreen);
    image.LoadAlpha("wrong");
    EXPECT_EQ(PixelOf(image, 1, 1).a, 255);
    image.LoadAlpha("m");
    EXPECT_EQ(PixelOf(image, 1, 1), (Rgba{10, 200, 20, 33}));
}

TEST_F(ImageFiles, SavedPngLoadsBackByteForByte)
{
    Image image = Solid<Image>(3, 2, {0, 0, 0, 0});
    // The values i * 11 for i below 24 run from 0 to 253 and are all distinct, so any reordering
    // or alpha change in the PNG round trip shows up.
    for (size_t i = 0; i < image.mBits.size(); ++i)
        image.mBits[i] = static_cast<unsigned char>(i * 11);
    ASSERT_TRUE(image.SavePNG("out.png"));
    Image loaded;
    loaded.LoadBits("out.png");
    EXPECT_EQ(loaded.mWidth, 3);
    EXPECT_EQ(loaded.mHeight, 2);
    EXPECT_EQ(loaded.mBits, image.mBits);
    // Saving an empty Image fails and must not leave a file behind.
    EXPECT_FALSE(Image().SavePNG("empty.png"));
    EXPECT_FALSE(fs::exists("empty.png"));
}

TEST_F(ImageFiles, SavesThatCannotBeWrittenReportFailure)
{
    const Image image = Solid<Image>(2, 2, kRed);
    testing::internal::CaptureStderr();
    // Neither save creates the missing folder; both report failure, and the capture swallows their
    // diagnostics.
    EXPECT_FALSE(image.Cache("missing/picture.cached"));
    EXPECT_FALSE(image.SavePNG("missing/picture.png"));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists("missing"));
}

TEST(Image, CopyClipsTheRectangleToTheSource)
{
    Image source = Solid<Image>(4, 3, kRed);
    source.PixelAt(3, 2)[0] = 1;
    const unsigned char extra[] = {42};
    source.SetExtraData(extra, 1);
    struct Case
    {
        const char* what;
        int x, y, w, h;
        int width, height;
    };
    // Rectangles are clipped to the 4x3 source. -2,-1 with size 4x3 covers x -2..1 and y -1..1,
    // which clips to 2x2. 2,1 with size 10x10 clips to x 2..3 and y 1..2, also 2x2. A rectangle
    // starting past the right edge, or one with a negative width, gives an empty image.
    const Case cases[] = {
        {"inside", 1, 1, 2, 2, 2, 2},
        {"whole", 0, 0, 4, 3, 4, 3},
        {"reaching left and up", -2, -1, 4, 3, 2, 2},
        {"reaching right and down", 2, 1, 10, 10, 2, 2},
        {"wholly outside", 5, 0, 2, 2, -1, -1},
        {"negative size", 1, 1, -2, 2, -1, -1},
    };
    for (const Case& c : cases)
    {
        Image copy;
        copy.Copy(&source, c.x, c.y, c.w, c.h);
        EXPECT_EQ(copy.mWidth, c.width) << c.what;
        EXPECT_EQ(copy.mHeight, c.height) << c.what;
        // Four bytes per pixel; the max turns the -1 of an empty result into 0 bytes.
        EXPECT_EQ(copy.mBits.size(), size_t(std::max(c.width, 0) * std::max(c.height, 0) * 4))
            << c.what;
    }
    Image corner;
    // Source pixel (3,2), marked with red 1, lands at (1,1) because the copy starts at (2,1); the
    // extra data comes along unchanged.
    corner.Copy(&source, 2, 1, 10, 10);
    EXPECT_EQ(PixelOf(corner, 1, 1).r, 1);
    EXPECT_EQ(corner.mExtraData, source.mExtraData);
}

TEST(Image, CopyOfItselfKeepsTheRectangle)
{
    Image image = Solid<Image>(3, 3, kRed);
    image.PixelAt(2, 2)[1] = 77;
    // Copying from itself must read the source rectangle before overwriting it, so (2,2)'s green
    // 77 ends up at (1,1).
    image.Copy(&image, 1, 1, 2, 2);
    ASSERT_EQ(image.mWidth, 2);
    EXPECT_EQ(PixelOf(image, 1, 1).g, 77);
}

TEST(Image, CopyConstructionOfEmptyImageIsEmpty)
{
    Image empty;
    // Copy construction from an empty image keeps the -1 sides rather than making a 0x0 image.
    Image copy(&empty);
    EXPECT_EQ(copy.mWidth, -1);
    EXPECT_EQ(copy.mHeight, -1);
    Image blank;
    // Whatever MakeBlank leaves for a zero width, a copy of it has width -1.
    blank.MakeBlank(0, 5, true);
    Image copyOfBlank(&blank);
    EXPECT_EQ(copyOfBlank.mWidth, -1);
}

TEST(Image, MakeBlankRefusesImpossibleSizes)
{
    // The last size is 2^28 pixels, 2^30 bytes; each image starts as 1x1 red, so a refusal must
    // also clear the old contents.
    for (auto size :
         {std::pair<int, int>{-1, 4}, {4, -1}, {Image::kMaxSide + 1, 1}, {1 << 14, 1 << 14}})
    {
        Image image = Solid<Image>(1, 1, kRed);
        image.MakeBlank(size.first, size.second, true);
        EXPECT_EQ(image.mWidth, -1) << size.first << "x" << size.second;
        EXPECT_TRUE(image.mBits.empty());
    }
}

TEST(Image, SurfaceHoldsThePixelBytes)
{
    Image image = Solid<Image>(3, 2, {1, 2, 3, 4});
    image.PixelAt(2, 1)[2] = 250;
    SDL_Surface* surface = image.GetSDLSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 3);
    EXPECT_EQ(surface->h, 2);
    EXPECT_EQ(surface->format->BitsPerPixel, 32);
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(0,
                  std::memcmp(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch,
                              image.PixelAt(0, y), 12));
    Uint8 r, g, b, a;
    // Offset pitch + 8 is pixel (2,1), whose blue was set to 250. Reading it through the surface
    // format checks the channel mapping, not only the raw bytes.
    SDL_GetRGBA(*reinterpret_cast<Uint32*>(static_cast<unsigned char*>(surface->pixels) +
                                           surface->pitch + 8),
                surface->format, &r, &g, &b, &a);
    EXPECT_EQ(b, 250);
    EXPECT_EQ(a, 4);
    // The caller owns the returned surface and must free it.
    SDL_FreeSurface(surface);
}

TEST(Image, ResizeInterpolatesGrowsAndAveragesShrinks)
{
    struct Case
    {
        const char* what;
        std::vector<int> row; // one grey level per pixel of a single-row picture
        int newWidth;
        std::vector<int> expected;
    };
    // Growing places the ends on the ends: 2 to 3 gives midpoint 127, and 2 to 5 steps by (250 -
    // 10) / 4 = 60. Shrinking averages whole groups: (30 + 60 + 90) / 3 = 60. The tolerance of 1
    // allows for rounding.
    const Case cases[] = {
        {"same size copies", {0, 17, 128, 255}, 4, {0, 17, 128, 255}},
        {"growing interpolates", {0, 254}, 3, {0, 127, 254}},
        {"growing keeps the ends", {10, 250}, 5, {10, 70, 130, 190, 250}},
        {"shrinking by two averages pairs", {0, 0, 200, 200}, 2, {0, 200}},
        {"shrinking by three averages triples", {30, 60, 90, 0, 0, 0}, 2, {60, 0}},
    };
    for (const Case& c : cases)
    {
        Image image;
        image.MakeBlank(int(c.row.size()), 1, true);
        for (size_t i = 0; i < c.row.size(); ++i)
            std::fill_n(image.PixelAt(int(i), 0), 4, static_cast<unsigned char>(c.row[i]));
        image.Resize(c.newWidth, 1);
        ASSERT_EQ(image.mWidth, c.newWidth) << c.what;
        for (int i = 0; i < c.newWidth; ++i)
            EXPECT_NEAR(PixelOf(image, i, 0).r, c.expected[i], 1) << c.what << " pixel " << i;
    }
}

TEST(Image, ResizeIntoTargetLeavesSourceAndCopiesExtraData)
{
    Image source = Solid<Image>(4, 4, {100, 50, 25, 255});
    const unsigned char extra[] = {1, 2};
    source.SetExtraData(extra, 2);
    Image target = Solid<Image>(1, 1, kRed);
    // Width shrinks while height grows in the same call. The source keeps its size, and the target
    // is resized and gets a copy of the extra data.
    source.Resize(2, 8, &target);
    EXPECT_EQ(source.mWidth, 4);
    ASSERT_EQ(target.mWidth, 2);
    ASSERT_EQ(target.mHeight, 8);
    EXPECT_EQ(PixelOf(target, 1, 7), (Rgba{100, 50, 25, 255}));
    EXPECT_EQ(target.mExtraData, source.mExtraData);
    Image empty;
    // Resizing an empty source into the target leaves the target as it was, still 2 wide.
    empty.Resize(5, 5, &target);
    EXPECT_EQ(target.mWidth, 2);
}

} // namespace
