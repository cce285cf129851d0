// The texture mosaic: good sizes, rounding within the display's limits, the grid with its
// edge pieces, merging of neighbours and the square tiling. No window: the limits are set
// on the display object by hand.
#include "gfx/TextureMosaic.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gfx/Graphics.h"

namespace {

std::string Text(const std::vector<Rect>& rects)
{
    std::ostringstream text;
    for (const Rect& r : rects)
        text << "(" << r.mX << "," << r.mY << " " << r.mWidth << "x" << r.mHeight << ")";
    return text.str();
}

// Texture limits of a display: largest and smallest side, largest aspect ratio.
class Mosaic : public ::testing::Test
{
protected:
    // Resetting the limits to 0, 0 and aspect 1 after each test means the next test starts with no
    // display limits unless it sets its own.
    ~Mosaic() override { Limits(0, 0, 1); }

    static void Limits(float largest, float smallest, float aspect)
    {
        // These display fields are the only limits the mosaic code reads in these tests. They are
        // set directly, with no window opened.
        gG.mMaxTextureWidth = largest;
        gG.mMinTextureWidth = smallest;
        gG.mMaxTextureAspect = aspect;
    }

    TextureMosaic mMosaic;
};

} // namespace

TEST_F(Mosaic, GoodSizes)
{
    struct Case
    {
        int size, good;
    };
    // The results are powers of two: 3 becomes 4 and 100 becomes 128, while 300 drops to 256 and
    // 1500 to 1024.
    const Case cases[] = {{0, 1},       {1, 1},       {2, 2},      {3, 4},
                          {100, 128},   {300, 256},   {400, 128},  {1023, 1024},
                          {1024, 1024}, {1500, 1024}, {3000, 2048}};
    for (const Case& c : cases)
        EXPECT_EQ(TextureMosaic::GoodTextureSize(c.size), c.good) << c.size;
}

TEST_F(Mosaic, BestDimensions)
{
    struct Case
    {
        const char* name;
        float largest, smallest, aspect;
        int w, h;
        bool isEdge;
        int bestW, bestH;
    };
    // An inner 300 by 100 piece rounds to 256 by 128, and aspect 1 raises the short side to 256.
    // An edge 44 by 256 piece becomes 64 by 256, whose ratio of 4 fits aspect 8. A smallest side
    // of 32 lifts 3 by 3 to 32 by 32. A largest side of 2048 caps 3000. With no limits, both sides
    // become 0.
    const Case cases[] = {
        {"inner piece, the short side doubled for aspect 1", 2048, 0, 1, 300, 100, false, 256, 256},
        {"edge piece at aspect 8", 2048, 0, 8, 44, 256, true, 64, 256},
        {"raised to the smallest texture", 2048, 32, 1, 3, 3, true, 32, 32},
        {"cut to the largest texture", 2048, 0, 1, 3000, 10, false, 2048, 2048},
        {"no display limits", 0, 0, 1, 300, 100, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        Limits(c.largest, c.smallest, c.aspect);
        int w = c.w;
        int h = c.h;
        // The width and height are updated in place.
        TextureMosaic::SexyGetBestTextureDimensions(w, h, c.isEdge, true);
        EXPECT_EQ(w, c.bestW) << c.name;
        EXPECT_EQ(h, c.bestH) << c.name;
    }
}

TEST_F(Mosaic, GridWithEdgePieces)
{
    struct Case
    {
        const char* name;
        float largest, aspect;
        int width, height;
        const char* pieces;
    };
    const Case cases[] = {
        {"one row: inner piece and corner", 2048, 2, 300, 100, "(0,0 256x128)(256,0 64x128)"},
        {"right column, bottom row and corner", 256, 4, 600, 300,
         "(0,0 256x256)(256,0 256x256)(512,0 128x256)"
         "(0,256 256x64)(256,256 256x64)(512,256 128x64)"},
        {"no texture size without a display", 0, 1, 300, 100, ""},
        {"nothing to cut", 2048, 1, 0, 100, ""},
    };
    for (const Case& c : cases)
    {
        Limits(c.largest, 0, c.aspect);
        // The 9,9 sentinel is never in the expected text, so Go replaces whatever mRects held.
        mMosaic.mRects = {Rect(9, 9, 9, 9)};
        mMosaic.Go(c.width, c.height);
        EXPECT_EQ(Text(mMosaic.mRects), c.pieces) << c.name;
    }
}

TEST_F(Mosaic, MergeJoinsRowsAndColumnsIntoPowersOfTwo)
{
    struct Case
    {
        const char* name;
        float aspect;
        std::vector<Rect> before;
        const char* after;
    };
    const Case cases[] = {
        {"row pair", 4, {{0, 0, 64, 32}, {64, 0, 64, 32}}, "(0,0 128x32)"},
        {"row pair apart: only y counts", 4, {{0, 0, 64, 32}, {500, 0, 64, 32}}, "(0,0 128x32)"},
        {"not a power of two", 4, {{0, 0, 64, 32}, {64, 0, 32, 32}}, "(0,0 64x32)(64,0 32x32)"},
        {"too long for the aspect",
         1,
         {{0, 0, 64, 32}, {64, 0, 64, 32}},
         "(0,0 64x32)(64,0 64x32)"},
        {"wider than the largest texture",
         4,
         {{0, 0, 256, 128}, {256, 0, 256, 128}},
         "(0,0 256x128)(256,0 256x128)"},
        {"column pair",
         4,
         {{0, 0, 32, 32}, {0, 32, 32, 32}, {100, 100, 8, 8}},
         "(0,0 32x64)(100,100 8x8)"},
        {"the last piece is never joined on",
         4,
         {{0, 0, 32, 32}, {0, 32, 32, 32}},
         "(0,0 32x32)(0,32 32x32)"},
    };
    for (const Case& c : cases)
    {
        Limits(256, 0, c.aspect);
        mMosaic.mRects = c.before;
        mMosaic.SexyMerge();
        EXPECT_EQ(Text(mMosaic.mRects), c.after) << c.name;
    }
}

TEST_F(Mosaic, SquareTiling)
{
    struct Case
    {
        const char* name;
        float largest;
        bool safeMode;
        const char* squares;
    };
    // MoltMosaic appends to mRects, so the sentinel stays first. A 2048 limit gives one 512 square
    // over the 300 by 100 area. A 128 limit gives three squares at x 0, 128 and 256, in one row
    // because 100 fits in 128.
    const Case cases[] = {
        {"one square at or above the longer side", 2048, false, "(9,9 9x9)(0,0 512x512)"},
        {"squares cut to the largest texture", 128, false,
         "(9,9 9x9)(0,0 128x128)(128,0 128x128)(256,0 128x128)"},
        {"safe mode ignores the display's limits", 128, true, "(9,9 9x9)(0,0 512x512)"},
        {"no squares without a display", 0, false, "(9,9 9x9)"},
    };
    for (const Case& c : cases)
    {
        Limits(c.largest, 0, 1);
        gG.mSafeMode = c.safeMode;
        mMosaic.mRects = {Rect(9, 9, 9, 9)};
        mMosaic.MoltMosaic(300, 100, Point(0, 0));
        // Safe mode is switched back off before the check, so a failing expectation cannot leave
        // it set for later cases.
        gG.mSafeMode = false;
        EXPECT_EQ(Text(mMosaic.mRects), c.squares) << c.name << " (appended to what was there)";
    }
}
