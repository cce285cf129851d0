// Cursors: the five pictures the mouse can show (arrow, hourglass, pointing finger,
// I-beam, open hand) and an empty one, as the bitmaps the platform's cursors are built
// from; the application object builds and chooses them.
#pragma once

#include <cstdint>

// A 32 x 32 cursor picture: rows of X (black), . (white) and blank (transparent),
// shorter rows and missing rows blank; the hotspot as "x,y".
struct CursorPicture
{
    static constexpr int kSize = 32;

    const char* const* mRows;
    int mRowCount;
    const char* mHotspot;
};

// A picture as the platform takes it: one bit a pixel, leftmost pixel in the most
// significant bit; a black pixel sets data and mask, a white one only the mask.
struct CursorBits
{
    static constexpr int kBytes = CursorPicture::kSize * CursorPicture::kSize / 8;

    uint8_t mData[kBytes] = {};
    uint8_t mMask[kBytes] = {};
    int mHotX = 0;
    int mHotY = 0;
};

CursorBits MakeCursorBits(const CursorPicture& picture);

// The built-in pictures, in the order of the cursor frames.
namespace StandardCursor {
extern const CursorPicture kArrow;
extern const CursorPicture kWait;
extern const CursorPicture kFinger;
extern const CursorPicture kIBeam;
extern const CursorPicture kHand;
extern const CursorPicture kBlank;
} // namespace StandardCursor
