// The built-in cursor pictures, their conversion to platform cursors, and cursor choice.
#include "gfx/Cursors.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "gfx/Graphics.h"
#include "shell/App.h"

namespace {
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

template <class T, size_t N>
constexpr int Count(const T (&)[N])
{
    return static_cast<int>(N);
}

constexpr int kIndexNone = -1;
} // namespace

namespace StandardCursor {
const CursorPicture kArrow = {kArrowRows, Count(kArrowRows), "0,0"};
const CursorPicture kWait = {kWaitRows, Count(kWaitRows), "7,11"};
const CursorPicture kFinger = {kFingerRows, Count(kFingerRows), "7,0"};
const CursorPicture kIBeam = {kIBeamRows, Count(kIBeamRows), "5,9"};
const CursorPicture kHand = {kHandRows, Count(kHandRows), "10,9"};
const CursorPicture kBlank = {nullptr, 0, "0,0"};
} // namespace StandardCursor

CursorBits MakeCursorBits(const CursorPicture& picture)
{
    CursorBits bits;
    for (int y = 0; y < picture.mRowCount && y < CursorPicture::kSize; ++y)
    {
        const char* row = picture.mRows[y];
        int length = static_cast<int>(std::strlen(row));
        for (int x = 0; x < length && x < CursorPicture::kSize; ++x)
        {
            int byte = y * (CursorPicture::kSize / 8) + x / 8;
            auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
            if (row[x] == 'X')
                bits.mData[byte] |= bit;
            if (row[x] == 'X' || row[x] == '.')
                bits.mMask[byte] |= bit;
        }
    }
    if (std::sscanf(picture.mHotspot, "%d,%d", &bits.mHotX, &bits.mHotY) != 2)
        bits.mHotX = bits.mHotY = 0;
    return bits;
}

namespace {
SDL_Cursor* MakeCursor(const CursorPicture& picture)
{
    CursorBits bits = MakeCursorBits(picture);
    return SDL_CreateCursor(bits.mData, bits.mMask, CursorPicture::kSize, CursorPicture::kSize,
                            bits.mHotX, bits.mHotY);
}
} // namespace

void App::MakeStandardCursors()
{
    mArrowCursor = MakeCursor(StandardCursor::kArrow);
    mWaitCursor = MakeCursor(StandardCursor::kWait);
    mBlankCursor = MakeCursor(StandardCursor::kBlank);
    mIBeamCursor = MakeCursor(StandardCursor::kIBeam);
    mFingerCursor = MakeCursor(StandardCursor::kFinger);
    mHandCursor = MakeCursor(StandardCursor::kHand);
}

int App::CursorIndex(SDL_Cursor* cursor) const
{
    if (!cursor)
        return kIndexNone;
    SDL_Cursor* const shown[] = {mArrowCursor, mWaitCursor, mFingerCursor, mIBeamCursor,
                                 mHandCursor};
    for (int i = 0; i < Count(shown); ++i)
        if (shown[i] == cursor)
            return i;
    return kIndexNone;
}

void App::ShowSystemCursor()
{
    SDL_ShowCursor(SDL_ENABLE);
}

void App::HideSystemCursor()
{
    SDL_ShowCursor(SDL_DISABLE);
}

// The system cursor shows the chosen shape unless the drawn cursor stands in for it or
// the blank one is chosen; the drawn cursor's frame follows the choice either way, so
// that switching custom cursors on shows the right one at once. A handle that is none
// of the five shapes changes neither shape nor frame.
void App::SetCursor(SDL_Cursor* cursor)
{
    mCurrentCursor = mWaitCount > 0 ? mWaitCursor : cursor;
    // The drawn cursor may change its picture.
    ForcePaint();
    if (!mMouseInWindow)
    {
        ShowSystemCursor();
        if (mArrowCursor)
            SDL_SetCursor(mArrowCursor);
        return;
    }
    int index = CursorIndex(mCurrentCursor);
    if (gG.mCustomCursors || (mCurrentCursor && mCurrentCursor == mBlankCursor))
    {
        HideSystemCursor();
    }
    else
    {
        ShowSystemCursor();
        if (index != kIndexNone)
            SDL_SetCursor(mCurrentCursor);
    }
    if (index != kIndexNone)
        gG.SetCursor(index);
}

void App::FreshenCursor()
{
    SetCursor(mCurrentCursor);
}

void App::Wait(bool on)
{
    if (on)
        ++mWaitCount;
    else if (mWaitCount > 0)
        --mWaitCount;
    SetCursor(mArrowCursor);
}
