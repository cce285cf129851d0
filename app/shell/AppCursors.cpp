// The application's cursors: the six standard ones built as platform cursors at start-up,
// the wait cursor's nesting, and the choice between the system cursor and the drawn one.
#include "shell/App.h"

#include <SDL.h>

#include "gfx/Cursors.h"
#include "gfx/Graphics.h"

namespace {

constexpr int kIndexNone = -1;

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
    int index = 0;
    for (SDL_Cursor* candidate : shown)
    {
        if (candidate == cursor)
            return index;
        ++index;
    }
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
