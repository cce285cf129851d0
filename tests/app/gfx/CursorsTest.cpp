// The built-in cursor pictures as platform bitmaps: pixels and hotspots.
#include <gtest/gtest.h>

#include "gfx/Cursors.h"

namespace {

// True only where the data bit and the mask bit are both set. Rows are 4 bytes wide with the top
// bit first, so x 9 reads byte y*4+1 with bit 0x40.
bool Black(const CursorBits& b, int x, int y)
{
    int byte = y * 4 + x / 8;
    int bit = 0x80 >> (x % 8);
    return (b.mData[byte] & bit) && (b.mMask[byte] & bit);
}

// Tests the mask bit alone; a shown pixel whose data bit is clear is white.
bool Shown(const CursorBits& b, int x, int y)
{
    return (b.mMask[y * 4 + x / 8] & (0x80 >> (x % 8))) != 0;
}

TEST(CursorsTest, HotspotsSitOnTheDrawnPart)
{
    struct Case
    {
        const char* mName;
        const CursorPicture* mPicture;
        int mHotX, mHotY;
        bool mHotspotBlack;
    };
    // Only the hand's hotspot is a white pixel; the other four cursors have a black hotspot.
    const Case cases[] = {
        {"arrow", &StandardCursor::kArrow, 0, 0, true},
        {"finger", &StandardCursor::kFinger, 7, 0, true},
        {"wait", &StandardCursor::kWait, 7, 11, true},
        {"I-beam", &StandardCursor::kIBeam, 5, 9, true},
        {"hand", &StandardCursor::kHand, 10, 9, false},
    };
    for (const Case& c : cases)
    {
        CursorBits b = MakeCursorBits(*c.mPicture);
        EXPECT_EQ(b.mHotX, c.mHotX) << c.mName;
        EXPECT_EQ(b.mHotY, c.mHotY) << c.mName;
        EXPECT_TRUE(Shown(b, c.mHotX, c.mHotY)) << c.mName << ": the hotspot is on the picture";
        EXPECT_EQ(Black(b, c.mHotX, c.mHotY), c.mHotspotBlack) << c.mName;
    }
}

TEST(CursorsTest, WhitePixelsOnlyMaskAndBlankIsEmpty)
{
    CursorBits arrow = MakeCursorBits(StandardCursor::kArrow);
    EXPECT_TRUE(Shown(arrow, 1, 2));
    EXPECT_FALSE(Black(arrow, 1, 2)) << "the arrow is filled white";
    // (31,31) is the far corner of the 32-pixel bitmap, well outside the arrow.
    EXPECT_FALSE(Shown(arrow, 31, 31));
    CursorBits blank = MakeCursorBits(StandardCursor::kBlank);
    // Every byte of both arrays must be zero, so the blank cursor neither draws nor hides
    // anything.
    for (int i = 0; i < CursorBits::kBytes; ++i)
    {
        EXPECT_EQ(blank.mData[i], 0);
        EXPECT_EQ(blank.mMask[i], 0);
    }
}

} // namespace
