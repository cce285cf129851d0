// The built-in cursor pictures and their conversion to the platform's cursor bitmaps.
#include "gfx/Cursors.h"

#include <cstdio>
#include <cstring>

namespace {
// Each row string is one line of a picture. 'X' is a black pixel and '.' a white one; any other
// byte, or a row that ends early, leaves the pixel clear.
const char* const kArrowRows[] = {
    "X",         "XX",        "X.X",        "X..X",        "X...X",     "X....X",   "X.....X",
    "X......X",  "X.......X", "X........X", "X.....XXXXX", "X..X..X",   "X.X X..X", "XX  X..X",
    "X    X..X", "     X..X", "      X..X", "      X..X",  "       XX",
};

const char* const kWaitRows[] = {
    " XXXXXXXXXXXXX", " X...........X", " XXXXXXXXXXXXX", "  X.........X", "  X.........X",
    "  X.........X",  "   X.......X",   "    X.....X",    "     X...X",    "      X.X",
    "       X",       "       X",       "      X.X",      "     X...X",    "    X.....X",
    "   X.......X",   "  X.........X",  "  X.........X",  "  X.........X", " XXXXXXXXXXXXX",
    " X...........X", " XXXXXXXXXXXXX",
};

const char* const kFingerRows[] = {
    "      XX",           "     X..X",          "     X..X",          "     X..X",
    "     X..X",          "     X..XXX",        "     X..X..XXX",     "     X..X..X..XX",
    " XXX X..X..X..X.X",  " X..XX........X..X", " X...X...........X", "  X..............X",
    "   X.............X", "   X............X",  "    X...........X",  "    X..........X",
    "     X.........X",   "     X........X",    "      X.......X",    "      X.......X",
    "      XXXXXXXXX",
};

const char* const kIBeamRows[] = {
    " XXXX XXXX", "     X", "     X", "     X", "     X", "     X", "     X", "     X",
    "     X",     "     X", "     X", "     X", "     X", "     X", "     X", " XXXX XXXX",
};

// The empty first row leaves the picture's top line clear.
const char* const kHandRows[] = {
    "",
    "         XX XX",
    "      XX X..X..X",
    "     X..XX..X..X",
    "     X..XX..X..X XX",
    "     X..XX..X..XX..X",
    "      X..X..X..XX..X",
    "   XX X..X..X..X..X",
    "  X..XX...........X",
    "  X...X..........X",
    "   X.............X",
    "    X............X",
    "    X...........X",
    "     X..........X",
    "     X.........X",
    "      X........X",
    "      X........X",
    "      XXXXXXXXXX",
};

// Gives an array's element count as an int, at compile time.
template <class T, size_t N>
constexpr int Count(const T (&)[N])
{
    return static_cast<int>(N);
}

} // namespace

namespace StandardCursor {
// Each hotspot is "x,y" text that MakeCursorBits parses.
const CursorPicture kArrow = {kArrowRows, Count(kArrowRows), "0,0"};
const CursorPicture kWait = {kWaitRows, Count(kWaitRows), "7,11"};
const CursorPicture kFinger = {kFingerRows, Count(kFingerRows), "7,0"};
const CursorPicture kIBeam = {kIBeamRows, Count(kIBeamRows), "5,9"};
const CursorPicture kHand = {kHandRows, Count(kHandRows), "10,9"};
// With no rows, every pixel of the blank cursor is clear.
const CursorPicture kBlank = {nullptr, 0, "0,0"};
} // namespace StandardCursor

CursorBits MakeCursorBits(const CursorPicture& picture)
{
    CursorBits bits;
    // Rows past kSize, and bytes past kSize within a row, are dropped. The planes are only ORed
    // into, so they must start at zero.
    for (int y = 0; y < picture.mRowCount && y < CursorPicture::kSize; ++y)
    {
        const char* row = picture.mRows[y];
        int length = static_cast<int>(std::strlen(row));
        for (int x = 0; x < length && x < CursorPicture::kSize; ++x)
        {
            int byte = y * (CursorPicture::kSize / 8) + x / 8;
            auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
            // 'X' sets both planes and '.' sets only the mask, matching the black and white that
            // PixelOf reads back.
            if (row[x] == 'X')
                bits.mData[byte] |= bit;
            if (row[x] == 'X' || row[x] == '.')
                bits.mMask[byte] |= bit;
        }
    }
    // A hotspot that does not parse as two numbers falls back to 0,0, even if sscanf already wrote
    // the first number.
    if (std::sscanf(picture.mHotspot, "%d,%d", &bits.mHotX, &bits.mHotY) != 2)
        bits.mHotX = bits.mHotY = 0;
    return bits;
}
