// Font files: the description folder, the ".font" glyph file and the ".txt" statement
// file, with damaged and truncated files; and the game's generated fonts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FontFileBytes.h"
#include "ScopedRunState.h"
#include "TempFolder.h"
#include "gfx/Font.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"
#include "io/IOBuffer.h"

namespace fs = std::filesystem;

namespace {

// Textures made while the loader runs are only queued for upload: no window is needed.
class FontFiles : public testing::Test
{
protected:
    // Each test gets its own run state with loading on, and TearDown clears the flag again.
    void SetUp() override
    {
        mRun = std::make_unique<ScopedRunState>();
        mRun->mLoading = true;
    }
    void TearDown() override { mRun->mLoading = false; }

    // The parent folders are created first, and the stream is binary so the bytes reach the file
    // unchanged.
    static void Write(const fs::path& path, const std::vector<unsigned char>& bytes)
    {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // A picture of the given size, every pixel (r, g, b, a).
    void WritePicture(const fs::path& path, int w, int h, const unsigned char rgba[4])
    {
        fs::create_directories(path.parent_path());
        Image picture;
        picture.MakeBlank(w, h, true);
        for (int i = 0; i < w * h; ++i)
            std::memcpy(&picture.mBits[size_t(i) * 4], rgba, 4);
        // An ASSERT in a void helper only leaves the helper; the calling test goes on.
        ASSERT_TRUE(picture.SavePNG(path.c_str()));
    }

    // Loads a font by name and gives what it reported.
    static std::string LoadReporting(Font& font, const char* name)
    {
        // Both streams are captured so that a test can look for the damage message in either one.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        font.Load(name, false);
        return testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    }

    std::unique_ptr<ScopedRunState> mRun;
    TempFolder mFolder;
    // Fonts are named like the game names them: relative to the working folder.
    WorkingDirectory mWorkingDirectory{mFolder.Path()};
    fs::path mDir = mFolder.Path();
};

// A partly red, partly visible pixel. Whitening turns it into white at alpha 100*200/255=78.
const unsigned char kRedPixel[4] = {100, 7, 9, 200};

} // namespace

// The picture and description share the folder "big", which is the name passed to Load. Of the two
// 'A' entries only the first defines the glyph, yet the second one's 25 still sets the line
// height. The space entry is defined with no sprite and a zero width, and its 7 goes to
// mSpaceWidth.
TEST_F(FontFiles, DescriptionFolderDefinesGlyphsAndTheSpace)
{
    WritePicture(mDir / "big" / "data0.png", 32, 32, kRedPixel);
    Write(mDir / "big" / "font.description",
          DescriptionBytes(1,
                           {{'A', 0, 1, 2, 9, 11, 12, 1, -2},
                            {' ', 0, 0, 0, 0, 19, 7, 0, 0},
                            {'A', 0, 0, 0, 3, 25, 99, 0, 0}}));
    Font font;
    font.Load("big", false);
    EXPECT_TRUE(font.mLoaded);
    const FontCharacter& a = font.mCharacter[int('A')];
    EXPECT_TRUE(a.mDefined);
    EXPECT_EQ(12.0f, a.mWidth) << "the first entry of a code wins";
    EXPECT_EQ(Point(1, -2), a.mOffset);
    ASSERT_NE(nullptr, a.mSprite);
    EXPECT_EQ(nullptr, a.mImage);
    EXPECT_EQ(1.0f, a.mSourceRect.mX);
    EXPECT_EQ(10.0f, a.mSourceRect.mWidth);
    EXPECT_EQ(12.0f, a.mSourceRect.mHeight);
    EXPECT_EQ(25.0f, font.mLineHeight) << "the ignored entry's h still counts";
    const FontCharacter& space = font.mCharacter[int(' ')];
    EXPECT_TRUE(space.mDefined);
    EXPECT_EQ(nullptr, space.mSprite);
    EXPECT_EQ(0.0f, space.mWidth);
    EXPECT_EQ(7.0f, font.mSpaceWidth);
    EXPECT_EQ(1, font.mTextureList.mCount);
}

// A description with no pictures and no entries still leaves the font loaded, with no textures and
// no glyphs.
TEST_F(FontFiles, EmptyDescriptionDefinesNothing)
{
    Write(mDir / "none" / "font.description", DescriptionBytes(0, {}));
    Font font;
    font.Load("none", false);
    EXPECT_TRUE(font.mLoaded);
    EXPECT_EQ(0, font.mTextureList.mCount);
    EXPECT_EQ(0.0f, font.mLineHeight);
    for (const FontCharacter& record : font.mCharacter)
        EXPECT_FALSE(record.mDefined);
}

// Every damaged variant must report the damage and leave the font loaded, but define neither 'A'
// nor 'B' and make no texture. The entries that are intact are dropped along with the rest.
TEST_F(FontFiles, DamagedDescriptionIsRefusedWhole)
{
    const std::vector<unsigned char> good =
        DescriptionBytes(1, {{'A', 0, 0, 0, 3, 4, 5, 0, 0}, {'B', 0, 0, 0, 3, 4, 5, 0, 0}});
    struct Damage
    {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Damage> damages = {
        {"header cut", std::vector<unsigned char>(good.begin(), good.begin() + 6)},
        {"last entry cut", std::vector<unsigned char>(good.begin(), good.end() - 1)},
        {"more entries announced than held", good},
        {"negative entry count", good},
        {"negative picture count", good},
        {"absurd picture count", good},
        {"entry names a missing picture", good},
        {"entry names a negative picture", good},
    };
    // The damage is applied after the list is built because each entry holds its own copy of the
    // good bytes.
    damages[2].bytes[4] = 3;
    std::memset(&damages[3].bytes[4], 0xff, 4);
    std::memset(&damages[4].bytes[0], 0xff, 4);
    damages[5].bytes[2] = 0x10;
    damages[6].bytes[8 + 33 + 1] = 1;
    std::memset(&damages[7].bytes[8 + 1], 0xff, 4);
    // The picture is written once; the description is overwritten on each pass.
    WritePicture(mDir / "bad" / "data0.png", 8, 8, kRedPixel);
    for (const Damage& d : damages)
    {
        SCOPED_TRACE(d.what);
        Write(mDir / "bad" / "font.description", d.bytes);
        Font font;
        std::string said = LoadReporting(font, "bad");
        EXPECT_NE(std::string::npos, said.find("Damaged font file")) << said;
        EXPECT_TRUE(font.mLoaded);
        EXPECT_FALSE(font.mCharacter[int('A')].mDefined);
        EXPECT_FALSE(font.mCharacter[int('B')].mDefined);
        EXPECT_EQ(0, font.mTextureList.mCount);
    }
}

// Whitening sets RGB to 255 and makes the alpha red × alpha / 255, truncated. So 100 and 200 give
// 78, 128 and 255 give 128, green and blue are ignored, and an alpha of 0 stays 0.
TEST(FontWhitening, CoverageComesFromRedTimesAlpha)
{
    struct Case
    {
        unsigned char in[4];
        unsigned char alpha;
    };
    const Case cases[] = {
        {{100, 7, 9, 200}, 78},  {{128, 0, 0, 255}, 128}, {{255, 0, 0, 255}, 255},
        {{0, 255, 255, 255}, 0}, {{255, 1, 2, 0}, 0},
    };
    for (const Case& c : cases)
    {
        Image picture;
        picture.MakeBlank(1, 1, true);
        std::memcpy(picture.mBits.data(), c.in, 4);
        WhitenByRed(picture);
        EXPECT_EQ(255, picture.mBits[0]);
        EXPECT_EQ(255, picture.mBits[1]);
        EXPECT_EQ(255, picture.mBits[2]);
        EXPECT_EQ(c.alpha, picture.mBits[3]) << int(c.in[0]) << "," << int(c.in[3]);
    }
}

TEST_F(FontFiles, SafeModeKeepsTheDataPictureAsLoaded)
{
    WritePicture(mDir / "safe" / "data0.png", 4, 4, kRedPixel);
    Write(mDir / "safe" / "font.description", DescriptionBytes(1, {}));
    const bool before = gG.mSafeMode;
    gG.mSafeMode = true;
    Font font;
    font.Load("safe", false);
    // The flag is restored before the assertions, because a failing ASSERT would return and leave
    // safe mode on for later tests.
    gG.mSafeMode = before;
    ASSERT_EQ(1, font.mImageList.mCount);
    // In safe mode the image list holds a copy of the data picture, and that copy keeps its
    // original red pixel.
    const Image* copy = static_cast<Image*>(font.mImageList.Fetch(0));
    ASSERT_TRUE(copy->HasPixels());
    EXPECT_EQ(0, std::memcmp(copy->mBits.data(), kRedPixel, 4))
        << "the copy is taken before whitening";
}

// 'a' has a 10 by 12 picture, and its sprite is one pixel smaller each way. 'b' has an empty
// picture, so it is defined with no sprite. Code 200 gets a record of its own.
TEST_F(FontFiles, GlyphFileReadsMetricsAndPictures)
{
    Write(mDir / "glyphs.font",
          GlyphFileBytes({{'a', 9.0f, 10, 12}, {'b', 4.0f, 0, 0}, {200, 3.0f, 2, 2}}));
    Font font;
    font.Load("glyphs", false);
    EXPECT_EQ(kGlyphFileSpaceWidth, font.mSpaceWidth);
    EXPECT_EQ(kGlyphFileLineHeight, font.mLineHeight);
    const FontCharacter& a = font.mCharacter[int('a')];
    ASSERT_TRUE(a.mDefined);
    EXPECT_EQ(9.0f, a.mWidth);
    EXPECT_EQ(Point(1, 2), a.mOffset);
    EXPECT_EQ(3.0f, a.mSourceRect.mX);
    EXPECT_EQ(6.0f, a.mSourceRect.mHeight);
    ASSERT_NE(nullptr, a.mImage);
    EXPECT_EQ(kGlyphPixel[0], a.mImage->mBits[0]) << "glyph pictures keep their colours";
    ASSERT_NE(nullptr, a.mSprite);
    EXPECT_EQ(9, a.mSprite->mWidth) << "the last column is a margin";
    EXPECT_EQ(11, a.mSprite->mHeight) << "the last row is a margin";
    const FontCharacter& b = font.mCharacter[int('b')];
    EXPECT_TRUE(b.mDefined);
    EXPECT_EQ(4.0f, b.mWidth);
    EXPECT_EQ(nullptr, b.mSprite);
    EXPECT_TRUE(font.mCharacter[200].mDefined) << "high codes have records of their own";
    EXPECT_FALSE(font.mCharacter[int('c')].mDefined);
}

TEST_F(FontFiles, TruncatedOrDamagedGlyphFileIsRefused)
{
    const std::vector<unsigned char> good = GlyphFileBytes({{'a', 9.0f, 3, 3}, {'b', 4.0f, 0, 0}});
    // The offset where the picture data starts, used both to place the cuts and to aim the two
    // patches below.
    const size_t picturesAt = 8 + 'a' + 1 + 28 + 1; // header, undefined codes, metrics, flag
    std::vector<std::pair<const char*, std::vector<unsigned char>>> damages;
    // The cuts end the file inside the header, inside the codes, inside a picture and one byte
    // short of the end.
    for (size_t cut :
         {size_t(3), size_t(8), size_t(50), picturesAt + 6, picturesAt + 8 + 35, good.size() - 1})
        damages.push_back(
            {"cut", std::vector<unsigned char>(good.begin(), good.begin() + long(cut))});
    std::vector<unsigned char> hugePicture = good;
    hugePicture[picturesAt + 3] = 0x40;
    damages.push_back({"huge picture", hugePicture});
    std::vector<unsigned char> negativePicture = good;
    std::memset(&negativePicture[picturesAt + 4], 0xff, 4);
    damages.push_back({"negative height", negativePicture});
    // Every variant must report the damage, leave the font loaded and define no record at all.
    for (const auto& d : damages)
    {
        SCOPED_TRACE(std::string(d.first) + " at " + std::to_string(d.second.size()));
        Write(mDir / "cut.font", d.second);
        Font font;
        std::string said = LoadReporting(font, "cut");
        EXPECT_NE(std::string::npos, said.find("Damaged font file")) << said;
        EXPECT_TRUE(font.mLoaded);
        for (const FontCharacter& record : font.mCharacter)
            EXPECT_FALSE(record.mDefined);
    }
}

namespace {

// A binary stream keeps the "\n" of the statements as written.
void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A layer picture, transparent except for the opaque rectangles given.
void WriteLayer(const fs::path& path, const std::vector<Rect>& opaque)
{
    Image layer;
    // The layer starts fully transparent; only the rectangles given become opaque.
    layer.MakeBlank(64, 64, true);
    for (const Rect& r : opaque)
        for (int y = int(r.mY); y < int(r.mY + r.mHeight); ++y)
            for (int x = int(r.mX); x < int(r.mX + r.mWidth); ++x)
                std::memcpy(layer.PixelAt(x, y), "\xff\x80\x40\xff", 4);
    ASSERT_TRUE(layer.SavePNG(path.c_str()));
}

} // namespace

// The cut-out is trimmed to 7 by 9 and its sprite is one pixel smaller each way, 6 by 8. The
// offset (5, 7) becomes (6, 8). The unknown Define and the unknown statement are skipped.
// Lowercase "define widthlist" still counts. 'q' gets only a width and so has no sprite.
TEST_F(FontFiles, TextDefinitionCutsAndTrimsGlyphs)
{
    // Glyph 'A' is cut from (10, 10, 12, 12); its visible pixels are layer columns 12..16,
    // rows 11..18, so inside the cut-out (one pixel margin) columns 3..7 and rows 2..9.
    WriteLayer(mDir / "pic.png", {Rect(12, 11, 5, 8)});
    WriteText(mDir / "sexy.txt",
              "Define CharList ('A', ' ');\n"
              "define widthlist (11, 6);\n"
              "Define RectList ((10, 10, 12, 12), (40, 40, 4, 4));\n"
              "Define OffsetList ((5, 7), (0, 0));\n"
              "Define Unknown (1, 2, 3);\n"
              "Frobnicate this;\n"
              "LayerSetImage Main 'pic';\n"
              "LayerSetCharWidths Main (' ') (4);\n"
              "LayerSetCharWidths Main ('q') (13);\n");
    Font font;
    font.Load("sexy", false);
    const FontCharacter& a = font.mCharacter[int('A')];
    ASSERT_TRUE(a.mDefined);
    EXPECT_EQ(11.0f, a.mWidth);
    EXPECT_EQ(Point(6, 8), a.mOffset) << "moved by (-1, -1) for the cut and (+2, +2) for the trim";
    ASSERT_NE(nullptr, a.mImage);
    EXPECT_EQ(7, a.mImage->mWidth);
    EXPECT_EQ(9, a.mImage->mHeight);
    ASSERT_NE(nullptr, a.mSprite);
    EXPECT_EQ(6, a.mSprite->mWidth);
    EXPECT_EQ(8, a.mSprite->mHeight);
    EXPECT_EQ(0xff, a.mImage->PixelAt(1, 0)[0]) << "the first visible pixel lands at (1, 0)";
    EXPECT_EQ(0, a.mImage->PixelAt(0, 0)[3]);
    EXPECT_EQ(12.0f, font.mLineHeight);
    // The space's width comes from the width list (6), not from the char-widths statement (4).
    EXPECT_EQ(6.0f, font.mSpaceWidth) << "the list width wins over the char-widths statement";
    const FontCharacter& space = font.mCharacter[int(' ')];
    ASSERT_NE(nullptr, space.mImage);
    // The blank 4 by 4 cut-out for the space is trimmed down to its margin, 2 wide, and moved by
    // (−1, −1).
    EXPECT_EQ(2, space.mImage->mWidth) << "a blank cut-out keeps only its margin";
    EXPECT_EQ(Point(-1, -1), space.mOffset);
    const FontCharacter& q = font.mCharacter[int('q')];
    EXPECT_TRUE(q.mDefined);
    EXPECT_EQ(13.0f, q.mWidth);
    EXPECT_EQ(nullptr, q.mSprite);
}

TEST_F(FontFiles, TextDefinitionStatementCases)
{
    struct Case
    {
        const char* what;
        const char* text;
        float spaceWidth;
        std::vector<std::pair<char, float>> widths; // defined codes and their advances
        std::vector<char> undefined;
    };
    // When CharList is given twice, the entries grow to four and the widths 3 and 4 land on 'a'
    // and 'b'. A lone ";" ends the reading, so 'a' never gets its rectangle. Three characters with
    // two rectangles leave 'c' undefined. A rectangle with a negative width refuses 'a' but keeps
    // 'b'.
    const Case cases[] = {
        {"space only from char widths", "LayerSetCharWidths L (' ') (4);", 4.0f, {}, {}},
        {"repeated definitions rebuild the later entries",
         "Define CharList ('a', 'b'); Define CharList ('a', 'b'); Define WidthList (1, 2, 3, 4);"
         "Define RectList ((0,0,2,2),(0,0,2,2),(0,0,2,2),(0,0,2,2));"
         "Define OffsetList ((0,0),(0,0),(0,0),(0,0));",
         0.0f,
         {{'a', 3.0f}, {'b', 4.0f}},
         {}},
        {"an empty statement ends the file",
         "Define CharList ('a'); Define WidthList (5); ; Define RectList ((0,0,2,2)); Define "
         "OffsetList ((0,0));",
         0.0f,
         {},
         {'a'}},
        {"short lists stop the glyphs",
         "Define CharList ('a', 'b', 'c'); Define WidthList (5, 6, 7); Define RectList "
         "((0,0,2,2),(0,0,2,2));"
         "Define OffsetList ((0,0),(0,0),(0,0));",
         0.0f,
         {{'a', 5.0f}, {'b', 6.0f}},
         {'c'}},
        {"a Define without a group adds nothing",
         "Define CharList; Define CharList ('z'); Define WidthList (8); Define RectList "
         "((0,0,1,1)); Define OffsetList ((0,0));",
         0.0f,
         {{'z', 8.0f}},
         {}},
        {"negative rectangle is refused",
         "Define CharList ('a', 'b'); Define WidthList (5, 6); Define RectList "
         "((0,0,-9,2),(0,0,2,2)); Define OffsetList ((0,0),(0,0));",
         0.0f,
         {{'b', 6.0f}},
         {'a'}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteText(mDir / "case.txt", c.text);
        Font font;
        // The output is captured only to keep the test quiet; what it says is not checked.
        LoadReporting(font, "case");
        EXPECT_EQ(c.spaceWidth, font.mSpaceWidth);
        for (const auto& w : c.widths)
        {
            const FontCharacter& r = font.mCharacter[static_cast<unsigned char>(w.first)];
            EXPECT_TRUE(r.mDefined) << w.first;
            EXPECT_EQ(w.second, r.mWidth) << w.first;
        }
        for (char u : c.undefined)
            EXPECT_FALSE(font.mCharacter[static_cast<unsigned char>(u)].mDefined) << u;
    }
}

// Metrics that no conversion to whole pixels survives, as a damaged file may hold them.
// Each reader refuses them before using them: the description and glyph files whole, the
// text-definition file the glyph or width that holds them.
TEST_F(FontFiles, ImpossibleMetricsAreRefusedBeforeAnyUse)
{
    const float huge = 1e30f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The decimal text of 1e30, for the files that are read as statements.
    const std::string hugeText = "1" + std::string(30, '0');
    auto text = [](const std::string& t) { return std::vector<unsigned char>(t.begin(), t.end()); };
    auto sexy = [&](const std::string& width, const std::string& rect, const std::string& offset) {
        return text("Define CharList ('a'); Define WidthList (" + width + "); Define RectList (" +
                    rect + "); Define OffsetList (" + offset + ");");
    };
    std::vector<unsigned char> badHeader = GlyphFileBytes({{'a', 5.0f, 0, 0}});
    // The infinity is written over four header bytes, following the case name "glyph file line
    // height infinite".
    std::memcpy(&badHeader[4], &inf, 4);
    struct Case
    {
        const char* what;
        fs::path file;
        std::vector<unsigned char> bytes;
        char glyph; // must stay undefined
    };
    const Case cases[] = {
        {"description rectangle at 1e30", mDir / "d" / "font.description",
         DescriptionBytes(1, {{'a', 0, huge, 0, 3, 4, 5, 0, 0}}), 'a'},
        {"description width NaN", mDir / "d" / "font.description",
         DescriptionBytes(1, {{'a', 0, 0, 0, nan, 4, 5, 0, 0}}), 'a'},
        {"description advance beyond any picture", mDir / "d" / "font.description",
         DescriptionBytes(1, {{'a', 0, 0, 0, 3, 4, 2147483647, 0, 0}}), 'a'},
        {"glyph advance 1e30", mDir / "g.font", GlyphFileBytes({{'a', huge, 0, 0}}), 'a'},
        {"glyph advance NaN", mDir / "g.font", GlyphFileBytes({{'a', nan, 2, 2}}), 'a'},
        {"glyph file line height infinite", mDir / "g.font", badHeader, 'a'},
        {"text rectangle at 1e30", mDir / "t.txt", sexy("5", "(" + hugeText + ",0,2,2)", "(0,0)"),
         'a'},
        {"text rectangle 1e30 wide", mDir / "t.txt", sexy("5", "(0,0," + hugeText + ",2)", "(0,0)"),
         'a'},
        {"text offset 1e30", mDir / "t.txt", sexy("5", "(0,0,2,2)", "(" + hugeText + ",0)"), 'a'},
        {"text width beyond any picture", mDir / "t.txt", sexy("99999999", "(0,0,2,2)", "(0,0)"),
         'a'},
        {"text char width beyond any picture", mDir / "t.txt",
         text("LayerSetCharWidths L ('a') (99999999);"), 'a'},
    };
    WritePicture(mDir / "d" / "data0.png", 8, 8, kRedPixel);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Write(c.file, c.bytes);
        Font font;
        const std::string said =
            LoadReporting(font, c.file.stem() == "font" ? "d" : c.file.stem().c_str());
        // The file is removed so that it cannot be read by a later case.
        fs::remove(c.file);
        EXPECT_NE(std::string::npos, said.find("Damaged font file")) << said;
        EXPECT_TRUE(font.mLoaded);
        EXPECT_FALSE(font.mCharacter[static_cast<unsigned char>(c.glyph)].mDefined);
        EXPECT_EQ(0, font.CharWidth(c.glyph));
        // With 'a' refused, "a a a" may measure little more than its spaces.
        EXPECT_LE(font.StringWidth("a a a"), 3 * int(font.mSpaceWidth) + 1);
    }
}

// When no file exists under the name, the font is still marked loaded, with no glyphs and a zero
// space width.
TEST_F(FontFiles, NoFileAtAllLeavesAnEmptyLoadedFont)
{
    Font font;
    font.Load("missing", false);
    EXPECT_TRUE(font.mLoaded);
    EXPECT_EQ(0.0f, font.mSpaceWidth);
    for (const FontCharacter& record : font.mCharacter)
        EXPECT_FALSE(record.mDefined);
}

TEST(GameFonts, EveryPrintableCharacterHasAGlyph)
{
    ScopedRunState run;
    run.mLoading = true;
    const fs::path before = fs::current_path();
    // The game's font names are relative to the resource folder, so the test runs from there and
    // returns at the end.
    fs::current_path(ZUB_RESOURCE_DIR);
    for (const char* name : {"fonts\\SFSportsNightNSUpright15", "fonts\\SFSportsNightNSUpright30",
                             "fonts\\SFSportsNightNSUpright44"})
    {
        SCOPED_TRACE(name);
        Font font;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        font.Load(name, false);
        // Loading a real game font must print nothing.
        EXPECT_EQ("",
                  testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr());
        ASSERT_TRUE(font.mLoaded);
        EXPECT_GT(font.mSpaceWidth, 0.0f);
        EXPECT_GT(font.mLineHeight, 0.0f);
        EXPECT_TRUE(font.mCharacter[int(' ')].mDefined);
        for (int c = '!'; c <= '~'; ++c)
        {
            const FontCharacter& r = font.mCharacter[c];
            EXPECT_TRUE(r.mDefined && r.mSprite && r.mWidth > 0.0f) << char(c);
        }
        // A space in the text must add width, so the string with the space measures more than the
        // one without.
        EXPECT_GT(font.StringWidth("Zub Brovane"), font.StringWidth("ZubBrovane"));
    }
    fs::current_path(before);
}
