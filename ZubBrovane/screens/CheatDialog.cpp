// CheatDialog: the code box, its frame, and the four codes.
#include "screens/CheatDialog.h"

#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"
#include "gfx/Graphics.h"

namespace {

// The edit box's rectangle. The frame, the blue panel and the title are all placed relative to it.
const Rect kBox(300.0f, 270.0f, 300.0f, 20.0f);
// The white frame reaches this far beyond the box, and the blue lies inside it.
constexpr float kFrameSide = 10.0f;
constexpr float kFrameAbove = 35.0f;
constexpr float kFrameBelow = 15.0f;
constexpr float kFrameInset = 3.0f;
constexpr float kTitleAbove = 20.0f;

const Color kDim(0.0f, 0.0f, 0.0f, 0.5f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);
const Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

void FillRect(const Rect& r)
{
    gG.FillRect(r.mX, r.mY, r.mWidth, r.mHeight);
}

} // namespace

CheatDialog::CheatDialog() : mControlBlock(*gApp)
{
    Size();
    mEditBox.Size(kBox);
    mEditBox.mBackColor = kBlack;
    mEditBox.mTextColor = kRed;
    mEditBox.mFont = &gApp->mFont15;
    mEditBox.mNotify = this;
    AddChildGadget(&mEditBox);
    mEditBox.FocusKeyboard();
}

void CheatDialog::Draw()
{
    gG.SetColor(kDim);
    gG.FillPage();
    // With the box at 300,270 and 300 by 20, the frame is 290,235 and 320 by 70. The blue inset
    // that follows is 293,238 and 314 by 64.
    Rect frame(kBox.mX - kFrameSide, kBox.mY - kFrameAbove, kBox.mWidth + 2.0f * kFrameSide,
               kBox.mHeight + kFrameAbove + kFrameBelow);
    gG.SetColor(kWhite);
    FillRect(frame);
    gG.SetColor(kBlue);
    FillRect(Rect(frame.mX + kFrameInset, frame.mY + kFrameInset, frame.mWidth - 2.0f * kFrameInset,
                  frame.mHeight - 2.0f * kFrameInset));
    gG.SetColor(kWhite);
    // The title sits 20 pixels above the box top, inside the 35-pixel band of frame above it.
    gApp->mFont15.Draw("LET'S CHEAT!", kBox.mX, kBox.mY - kTitleAbove);
}

void CheatDialog::Notify(void* sender)
{
    if (sender != &mEditBox)
        return;
    // With no game in play, the typed code is dropped, but the dialog still closes below.
    if (gApp->mGame)
        ApplyCode(*gApp->mGame, mEditBox.mText);
    ThrottleRelease(0);
}

bool CheatDialog::ApplyCode(Game& game, const String& code)
{
    if (code.CompareI(kRefillClock) == 0)
        game.mTime = kRefilledTime;
    else if (code.CompareI(kNoDarts) == 0)
        game.mDartsOff = true;
    else if (code.CompareI(kSkipBoard) == 0)
    {
        if (game.mBoard)
            game.mBoard->SkipBoard();
    }
    else if (code.CompareI(kSlowMotion) == 0)
        game.mSlowMotion = true;
    else
        return false;
    // Only a recognised code reaches this point, so unknown text returns false with the game
    // untouched. A board skip with no board still marks the game as cheated.
    game.mCheated = true;
    return true;
}
