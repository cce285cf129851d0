// The continue panel of the lose and win screens, drawn in a window (under Xvfb) with the
// game's own pictures where it comes to rest: the whole panel lies on the page, its bottom
// border included, rather than running on past the page's bottom edge.
#include <gtest/gtest.h>

#include <string>

#include "LoadedAppTest.h"
#include "ZubBrovaneApp.h"
#include "game/Game.h"
#include "screens/YouLose.h"
#include "screens/YouWin.h"

namespace {

// The win screen's show, its tally and the button's rise take well under this.
constexpr int kLongestShow = 5000;
constexpr float kButtonRest = 505.0f;

// The panel's border is a light cyan line round its dark blue body.
bool BorderLine(const PagePixel& p)
{
    return p[1] > 120 && p[2] > 150;
}

// Some pixel of the column from `top` to `bottom` (excluded) is the panel's border.
bool BorderIn(const FrameCapture& frame, int x, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        if (BorderLine(frame.Pixel(x, y)))
            return true;
    return false;
}

class ContinuePanel : public LoadedScreenTest
{
protected:
    void StartGame()
    {
        App().mShowTutorial = false;
        App().GoGame(GameMode::Normal);
    }
};

TEST_F(ContinuePanel, OnTheLoseScreenItStandsWholeOnThePagesBottomEdge)
{
    StartGame();
    App().GoYouLose();
    YouLose& screen = *App().mYouLose;
    for (int i = 0; i < kLongestShow && screen.mFlash > 0.0f; ++i)
        screen.Update();
    ASSERT_LE(screen.mFlash, 0.0f) << "the flash never faded";
    FrameCapture frame = Frame();
    const int width = screen.mContinuePanel.mWidth;
    const int height = screen.mContinuePanel.mHeight;
    const int top = FrameCapture::kPageHeight - height;
    // Beside the button, a little in from the panel's sides.
    for (int x : {400 - width / 2 + 20, 400 + width / 2 - 20})
    {
        SCOPED_TRACE("column " + std::to_string(x));
        EXPECT_TRUE(BorderIn(frame, x, top, top + 12)) << "its top border";
        EXPECT_TRUE(BorderIn(frame, x, FrameCapture::kPageHeight - 12, FrameCapture::kPageHeight))
            << "its bottom border, on the page";
    }
}

TEST_F(ContinuePanel, OnTheWinScreenItRestsWholeUnderTheButton)
{
    StartGame();
    App().mGame->Win(true);
    YouWin& screen = *App().mYouWin;
    for (int i = 0; i < kLongestShow && screen.mContinueButton.mRect.mY > kButtonRest; ++i)
        screen.Update();
    ASSERT_EQ(screen.mContinueButton.mRect.mY, kButtonRest) << "the button came to rest";
    FrameCapture frame = Frame();
    const Rect& button = screen.mContinueButton.mRect;
    const int left = int(button.mX) - 127;
    const int top = int(button.mY) - 39;
    const int bottom = top + screen.mContinuePanel.mHeight;
    ASSERT_LE(bottom, FrameCapture::kPageHeight);
    // Left of the button, a little in from the panel's side.
    const int x = left + 20;
    EXPECT_TRUE(BorderIn(frame, x, top, top + 12)) << "its top border";
    EXPECT_TRUE(BorderIn(frame, x, bottom - 12, bottom)) << "its bottom border";
}

} // namespace
