// Measuring, positioning and wrapping text, the metric stack, and text pictures, with a
// font built by hand: letters 10 wide, the space 5, lines 20 apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "gfx/FXImage.h"
#include "gfx/Font.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"

namespace {

class HandFont : public testing::Test
{
protected:
    void SetUp() override
    {
        // Only the lowercase letters get records, so any other code, such as '?', stays undefined
        // and measures 0 in the tests below.
        for (int c = 'a'; c <= 'z'; ++c)
        {
            mFont.mCharacter[c].mDefined = true;
            mFont.mCharacter[c].mWidth = 10.0f;
        }
        // The space record is defined, but its own width stays unset; its advance comes from
        // mSpaceWidth.
        mFont.mCharacter[int(' ')].mDefined = true;
        mFont.mSpaceWidth = 5.0f;
        mFont.mLineHeight = 20.0f;
        // Without this flag the font measures nothing, as NothingIsMeasuredBeforeLoading shows by
        // clearing it.
        mFont.mLoaded = true;
    }
    // Gives code c a glyph (the font frees it) picture of w by h pixels, every pixel (r, g, b, a).
    void GivePicture(char c, int w, int h, const unsigned char rgba[4])
    {
        Image* picture = new Image;
        picture->MakeBlank(w, h, true);
        for (int i = 0; i < w * h; ++i)
            std::memcpy(&picture->mBits[size_t(i) * 4], rgba, 4);
        // The cast to unsigned char sends codes above 127 to records 128..255 rather than to a
        // negative index.
        FontCharacter& r = mFont.mCharacter[static_cast<unsigned char>(c)];
        // Any earlier picture for the same code is freed first, so giving a code a second picture
        // does not leak the first.
        delete r.mImage;
        r.mImage = picture;
    }

    Font mFont;
};

} // namespace

// Width counts every advance, while dimensions leave out trailing blanks and take the widest line.
// "ab  " is 20+5+5=30 wide but measures 20. "   " is 15 wide but measures 0 by 0. "ab\ncde" is 30
// by 40. "ab\n" adds no line. The undefined '?' in "a?b" adds nothing. In "\n\nab" the two leading
// empty lines still count, so three lines give 60.
TEST_F(HandFont, StringWidthAndDimensions)
{
    struct Case
    {
        const char* text;
        int width;
        Point dimensions;
    };
    const Case cases[] = {
        {"ab", 20, Point(20, 20)},   {"ab\ncde", 30, Point(30, 40)}, {"", 0, Point(0, 0)},
        {"ab  ", 30, Point(20, 20)}, {"   ", 15, Point(0, 0)},       {"ab\n", 20, Point(20, 20)},
        {"a?b", 20, Point(20, 20)},  {"\n\nab", 20, Point(20, 60)},
    };
    for (const Case& c : cases)
    {
        // All cases share one loop, so the trace names the text that failed.
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(c.width, mFont.StringWidth(c.text));
        EXPECT_EQ(c.dimensions, mFont.StringDimensions(c.text));
    }
}

// Advances are summed as floats and rounded half up: 10+2.5=12.5 gives 13, and 10+2.4=12.4 gives
// 12.
TEST_F(HandFont, StringWidthRoundsHalfUp)
{
    mFont.mCharacter[int('x')].mWidth = 2.5f;
    mFont.mCharacter[int('y')].mWidth = 2.4f;
    EXPECT_EQ(13, mFont.StringWidth("ax"));
    EXPECT_EQ(12, mFont.StringWidth("ay"));
}

TEST_F(HandFont, NothingIsMeasuredBeforeLoading)
{
    mFont.mLoaded = false;
    EXPECT_EQ(0, mFont.StringWidth("abc"));
    EXPECT_EQ(Point(0, 0), mFont.StringDimensions("abc"));
    EXPECT_STREQ("", mFont.WrapString("abc", 5));
}

// The width is the larger of the pen advance and the right edge of the last glyph's picture. For
// "ab", b starts at 10 and its 14-wide picture ends at 24, beyond 20. For "ac", 10+6=16 falls
// short, so the advance of 20 wins. For "ba", the last byte 'a' has no picture.
TEST_F(HandFont, LastGlyphPictureWiderThanItsAdvanceWidensTheText)
{
    const unsigned char ink[4] = {255, 255, 255, 255};
    GivePicture('b', 14, 3, ink);
    GivePicture('c', 6, 3, ink);
    EXPECT_EQ(Point(24, 20), mFont.StringDimensions("ab"));
    EXPECT_EQ(Point(20, 20), mFont.StringDimensions("ac"));
    EXPECT_EQ(Point(20, 20), mFont.StringDimensions("ba")) << "only the last byte's picture counts";
}

// Even with its record undefined, the space advances 5: "a b" is 10+5+10=25 wide, and 'b' is
// placed at x 15.
TEST_F(HandFont, UndefinedSpaceStillMeasuresItsWidth)
{
    mFont.mCharacter[int(' ')].mDefined = false;
    EXPECT_EQ(25, mFont.StringWidth("a b"));
    EXPECT_EQ(Point(25, 20), mFont.StringDimensions("a b"));
    std::vector<Point> at(3);
    mFont.GetPositionArray("a b", at.data());
    EXPECT_EQ(Point(15, 0), at[2]);
}

// One position is recorded per byte, the space and newline included. The newline gets the start of
// the next line, (0, 20). 'c' gets that start plus its offset (2, -3), which is (2, 17).
TEST_F(HandFont, PositionsOfEveryByte)
{
    mFont.mCharacter[int('c')].mOffset = Point(2, -3);
    const char* text = "a b\nc";
    std::vector<Point> at(std::strlen(text));
    mFont.GetPositionArray(text, at.data());
    const std::vector<Point> expected = {Point(0, 0), Point(10, 0), Point(15, 0), Point(0, 20),
                                         Point(2, 17)};
    EXPECT_EQ(expected, at);
}

// CharWidth truncates, so 7.9 gives 7, and it gives 0 for undefined codes even when a width is
// stored. ManualGetCharWidth returns the stored 6 for code 200 whatever its defined flag.
// Undefined '?' has no picture.
TEST_F(HandFont, CharacterQueries)
{
    mFont.mCharacter[int('q')].mWidth = 7.9f;
    mFont.mCharacter[200].mWidth = 6.0f; // a number on an undefined record
    EXPECT_EQ(5, mFont.CharWidth(' '));
    EXPECT_EQ(7, mFont.CharWidth('q'));
    EXPECT_EQ(0, mFont.CharWidth('?'));
    EXPECT_EQ(0, mFont.CharWidth(char(200)));
    EXPECT_EQ(6, mFont.ManualGetCharWidth(char(200)));
    EXPECT_EQ(nullptr, mFont.ManualGetCharImage('?'));
}

// A line breaks where the next character would pass the width, at the last space or hyphen, which
// the newline replaces. "aaaaaa" at 35 has no break point, so it is cut after three letters (30
// fits, 40 does not). In "aaa   bbb" only the last of the three spaces is replaced. "aaa bbb ccc
// ddd" at 75 keeps "aaa bbb" (65), because adding " ccc" would reach 100. Text that already fits,
// or already holds its own newline, comes back unchanged.
TEST_F(HandFont, WrapsAtTheLastSpaceOrHyphen)
{
    struct Case
    {
        const char* text;
        float width;
        const char* wrapped;
    };
    const Case cases[] = {
        {"aaa bbb", 50, "aaa\nbbb"},
        {"aaaaaa", 35, "aaa\naa"},
        {"aaa-bbb", 50, "aaa\nbbb"},
        {"aaa   bbb", 50, "aaa  \nbbb"},
        {"aaaa  bb", 45, "aaaa\nbb"},
        {"aaa bbb ccc", 200, "aaa bbb ccc"},
        {"ab\ncd", 25, "ab\ncd"},
        {"aaa bbb ccc ddd", 75, "aaa bbb\nccc ddd"},
        {"", 10, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        String original(c.text);
        EXPECT_STREQ(c.wrapped, mFont.WrapString(original, c.width));
        // WrapString returns a new string; the String passed to it must keep its text.
        EXPECT_STREQ(c.text, original) << "the caller's text is not changed";
    }
}

// At width 5 no letter fits; the expected result is three newlines and none of the letters.
TEST_F(HandFont, WrapNarrowerThanOneCharacterEnds)
{
    // Each character overflows on its own line; the loop must still end.
    EXPECT_STREQ("\n\n\n", mFont.WrapString("aaa", 5));
}

// PopData on an empty stack is a no-op. PushData saves the metrics. The two-number adjust adds 2
// to each defined width and to the space width, and 3 to the line height; undefined records are
// left alone. PopData then restores every value and empties the stack. The one-number form gives
// 10→20.5, 20→40.5 and 5→10.5, each matching doubling plus 0.5.
TEST_F(HandFont, MetricStackRestoresWhatWasAdjusted)
{
    mFont.PopData();
    EXPECT_EQ(5.0f, mFont.mSpaceWidth) << "popping an empty stack changes nothing";
    mFont.PushData();
    mFont.AdjustAllCharacterDimensions(2, 3);
    EXPECT_EQ(12.0f, mFont.mCharacter[int('a')].mWidth);
    EXPECT_EQ(0.0f, mFont.mCharacter[int('?')].mWidth) << "undefined records stay";
    EXPECT_EQ(7.0f, mFont.mSpaceWidth);
    EXPECT_EQ(23.0f, mFont.mLineHeight);
    mFont.PopData();
    EXPECT_EQ(10.0f, mFont.mCharacter[int('a')].mWidth);
    EXPECT_EQ(5.0f, mFont.mSpaceWidth);
    EXPECT_EQ(20.0f, mFont.mLineHeight);
    EXPECT_EQ(0, mFont.mDataStack.mCount);

    mFont.AdjustAllCharacterDimensions(2.0f);
    EXPECT_EQ(20.5f, mFont.mCharacter[int('a')].mWidth);
    EXPECT_EQ(40.5f, mFont.mLineHeight);
    EXPECT_EQ(10.5f, mFont.mSpaceWidth);
}

// With a margin of 3, the picture is the text size (25 by 20) plus 3 on each side, 31 by 26. 'a'
// fills x 3..12 and y 3..22. The space is not stamped, so x 13 stays clear. 'b' starts at
// 3+10+5=18, and over clear ground its pixels are copied as they are, so red 200 survives at alpha
// 0.
TEST_F(HandFont, TextImageHoldsTheGlyphsInsideItsMargin)
{
    const unsigned char white[4] = {255, 255, 255, 255};
    const unsigned char faint[4] = {200, 100, 50, 0};
    GivePicture('a', 10, 20, white);
    GivePicture('b', 10, 20, faint);
    FXImage picture;
    picture.MakeTextImage("a b", mFont, 3, false);
    EXPECT_EQ(25 + 6, picture.mWidth);
    EXPECT_EQ(20 + 6, picture.mHeight);
    EXPECT_EQ(0, picture.PixelAt(2, 2)[3]) << "the margin stays clear";
    EXPECT_EQ(255, picture.PixelAt(3, 3)[3]);
    EXPECT_EQ(255, picture.PixelAt(12, 22)[3]);
    EXPECT_EQ(0, picture.PixelAt(13, 3)[3]) << "the space is not stamped";
    EXPECT_EQ(200, picture.PixelAt(18, 3)[0]) << "a glyph over clear ground is copied as it is";

    // Stamped again over visible ground, a transparent glyph pixel still raises it by 1.
    FXImage ground;
    // The ground is filled with one half-visible grey pixel, so the effect of stamping can be read
    // at any point.
    ground.MakeBlank(10, 20, true);
    for (size_t i = 0; i < ground.mBits.size(); i += 4)
        std::memcpy(&ground.mBits[i], "\x10\x10\x10\x80", 4);
    ground.StampText("b", mFont, 0, 0, Color(1, 1, 1, 1));
    // The stamped pixel is transparent, yet the red rises from 0x10 to 0x11 while the alpha stays
    // 0x80.
    EXPECT_EQ(0x11, ground.PixelAt(4, 4)[0]);
    EXPECT_EQ(0x80, ground.PixelAt(4, 4)[3]);
}

// 'a' has a 14-wide picture, so it overhangs b's cell, which starts at 10. At x 12 the blended
// picture keeps a's opaque red, while the raw copy takes b's transparent blue. The width is 20 in
// both because the last glyph, b, ends at 10+10.
TEST_F(HandFont, RawTextImageCopiesLaterGlyphsOverEarlierOnes)
{
    const unsigned char red[4] = {255, 0, 0, 255};
    const unsigned char clear[4] = {0, 0, 255, 0};
    GivePicture('a', 14, 20, red);
    GivePicture('b', 10, 20, clear);
    FXImage blended;
    blended.MakeTextImage("ab", mFont, 0, false);
    FXImage raw;
    raw.MakeTextImage("ab", mFont, 0, true);
    ASSERT_EQ(blended.mWidth, raw.mWidth);
    EXPECT_EQ(20, raw.mWidth);
    EXPECT_EQ(255, blended.PixelAt(12, 5)[3])
        << "the blend keeps a's overhang under b's clear pixels";
    EXPECT_EQ(0, raw.PixelAt(12, 5)[3]) << "the raw copy lets b overwrite it";
    EXPECT_EQ(255, raw.PixelAt(12, 5)[2]);
}

TEST_F(HandFont, WordBalloonCentresBlackTextInAWhiteEllipse)
{
    const unsigned char white[4] = {255, 255, 255, 255};
    GivePicture('a', 10, 20, white);
    FXImage balloon;
    balloon.MakeWordBalloon("aa", mFont, 4, 0);
    // The line height must be back to 20 after the balloon is made.
    EXPECT_EQ(20.0f, mFont.mLineHeight) << "the extra spacing is taken back";
    // Text picture 20 x 20 cropped from 40 x 40; a = (20 + 10) / 2, b likewise: radii
    // 15 * sqrt(2), a picture of trunc(42.43) + 5.
    EXPECT_EQ(47, balloon.mWidth);
    EXPECT_EQ(47, balloon.mHeight);
    // The centre of the 47 by 47 balloon holds black opaque text. At (23, 6), above the text, the
    // balloon is white. The corner lies outside the ellipse and is transparent.
    const unsigned char* centre = balloon.PixelAt(23, 23);
    EXPECT_EQ(0, centre[0]);
    EXPECT_EQ(255, centre[3]);
    const unsigned char* ring = balloon.PixelAt(23, 6);
    EXPECT_EQ(255, ring[0]) << "white balloon around the text";
    EXPECT_EQ(255, ring[3]);
    EXPECT_EQ(0, balloon.PixelAt(0, 0)[3]);
}

// Draws the font onto the fixture's real screen. 'a' has a 10 by 10 glyph that advances 12, 'w'
// advances 20 without a glyph, and lines are 30 apart.
class FontOnScreen : public PageFrameFixture
{
protected:
    void SetUp() override
    {
        PageFrameFixture::SetUp();
        // If the base fixture skipped or failed, there is no display to draw to, so the font is
        // left unset.
        if (IsSkipped() || HasFatalFailure())
            return;
        // 'a' is a 10 by 10 white square advancing 12; 'w' advances 20 without a glyph.
        Image square;
        square.MakeBlank(10, 10, true);
        // Every byte is 255, so every pixel is opaque white and Lit can test the red channel
        // alone.
        std::fill(square.mBits.begin(), square.mBits.end(), 255);
        mFont.mCharacter[int('a')].mDefined = true;
        mFont.mCharacter[int('a')].mWidth = 12.0f;
        mFont.mCharacter[int('a')].mSprite = new Sprite(&square, Rect(0, 0, 10, 10));
        mFont.mCharacter[int('w')].mDefined = true;
        mFont.mCharacter[int('w')].mWidth = 20.0f;
        mFont.mCharacter[int(' ')].mDefined = true;
        mFont.mSpaceWidth = 5.0f;
        mFont.mLineHeight = 30.0f;
        mFont.mLoaded = true;
    }

    // True where the square of a glyph was drawn.
    bool Lit(int x, int y) const { return ScreenPixel(x, y)[0] == 255; }

    Font mFont;
};

// The pen starts at 100. 'a' lights x 100..109, '?' is undefined and does not move the pen, 'w'
// moves it 112→132 with nothing drawn, the space adds 5, and the second 'a' lights 137..146. The
// newline starts the next line at y 50+30=80, so y 85 is lit and y 79 is not. The translation is
// back to zero afterwards.
TEST_F(FontOnScreen, PenSkipsUndefinedCodesAndMovesForGlyphlessOnes)
{
    mFont.Draw("a?w a\na", 100, 50);
    struct Probe
    {
        int x, y;
        bool lit;
    };
    const Probe probes[] = {{99, 55, false},  {100, 55, true}, {109, 55, true}, {110, 55, false},
                            {136, 55, false}, {137, 55, true}, {146, 55, true}, {147, 55, false},
                            {105, 85, true},  {105, 79, false}};
    for (const Probe& p : probes)
        EXPECT_EQ(p.lit, Lit(p.x, p.y)) << "at (" << p.x << ", " << p.y << ")";
    EXPECT_EQ(Point(0, 0), gG.mTranslate);
}

TEST_F(FontOnScreen, CentreAndRightAlignTheWidestLine)
{
    mFont.mYAdjust = 4.0f;
    // The widest line, "aa", is 24 wide, so every line starts at 200−12=188. The second line's
    // glyph sits at y 100+4+30=134, so y 140 is lit.
    mFont.Center("aa\na", 200, 100); // width 24: starts at 188
    // Right-aligned, "aa" starts at 300−24=276.
    mFont.Right("aa", 300, 200);     // starts at 276
    EXPECT_FALSE(Lit(187, 110));
    EXPECT_TRUE(Lit(188, 110));
    EXPECT_TRUE(Lit(188, 140)) << "every line starts at the same x";
    EXPECT_FALSE(Lit(188, 103)) << "moved down by the vertical adjustment";
    EXPECT_TRUE(Lit(188, 104));
    EXPECT_FALSE(Lit(275, 210));
    EXPECT_TRUE(Lit(276, 210));
    EXPECT_EQ(Point(0, 0), gG.mTranslate) << "the adjustment is taken back";
}
