// The in-game display and the screens laid over the game, drawn with the game's own pictures
// in a window (under Xvfb): the clock in the colour its time gives it, the tutorial's check
// box by its look, the in-game menu over the how-to-play picture, the explosion's white fade
// over the whole page, the pause overlay's dimmed page and black band, and the cheat
// dialog's frame.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"
#include "screens/CheatDialog.h"
#include "screens/Menu.h"

namespace {

using Pixel = PagePixel;

const Pixel kWhite = {255, 255, 255};
const Pixel kYellow = {255, 255, 0};
const Pixel kRed = {255, 0, 0};
const Pixel kLightGreen = {128, 255, 128};
const Pixel kBlack = {0, 0, 0};
const Pixel kBlue = {0, 0, 255};
const Pixel kDarkBlue = {0, 0, 64};

bool Near(const Pixel& a, const Pixel& b, int tolerance = 3)
{
    return NearColour(a, b, tolerance);
}

// Some pixel of the rectangle from (left, top) to (right, bottom) has the colour.
bool Shows(const FrameCapture& frame, int left, int top, int right, int bottom, const Pixel& c)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (Near(frame.Pixel(x, y), c, 2))
                return true;
    return false;
}

// A pixel as seen through black of the given opacity.
Pixel Dimmed(const Pixel& p, float black)
{
    Pixel d;
    for (int i = 0; i < 3; ++i)
        d[i] = int(float(p[i]) * (1.0f - black) + 0.5f);
    return d;
}

class GameDisplay : public LoadedScreenTest
{
protected:
    // A normal game on its first board, or on the learn-to-play board with the how-to-play
    // picture zoomed away and the banner gone, so that the panel shows alone.
    Game& Start(bool tutorial)
    {
        App().mShowTutorial = tutorial;
        App().GoGame(GameMode::Normal);
        Game& game = *App().mGame;
        if (!tutorial)
        {
            game.mIntroZoom = Game::kIntroZoomEnd;
            game.mBannerAlpha = 0.0f;
        }
        return game;
    }
};

struct ClockCase
{
    const char* mName;
    int mMode;
    int mTime;
    int mBonusFlash;
    bool mPulseOn;
    Pixel mColor;
};

TEST_F(GameDisplay, TheClockIsDrawnInTheColourOfItsTime)
{
    const ClockCase cases[] = {
        {"a full clock", GameMode::Normal, 90000, 0, false, kWhite},
        {"under five minutes", GameMode::Normal, 29999, 0, false, kYellow},
        {"under two and a half", GameMode::Normal, 14999, 0, false, kRed},
        {"the last minute, pulse on", GameMode::Normal, 5999, 0, true, kRed},
        {"the last minute, pulse off", GameMode::Normal, 5999, 0, false, kWhite},
        {"after a time bonus", GameMode::Normal, 14999, 150, false, kLightGreen},
        {"a challenge run's clock", GameMode::ChallengeRuns, 14999, 150, true, kWhite},
    };
    const Pixel colours[] = {kWhite, kYellow, kRed, kLightGreen};
    Game& game = Start(false);
    for (const ClockCase& c : cases)
    {
        App().mGameMode = c.mMode;
        game.mTime = c.mTime;
        game.mTimeBonusFlash = c.mBonusFlash;
        game.mLowTimeBeep.mOn = c.mPulseOn;
        FrameCapture frame = Frame();
        // "COUNTDOWN" and the clock's digits, centred on x 400 at the page's bottom.
        for (const Pixel& colour : colours)
            EXPECT_EQ(Shows(frame, 330, 545, 470, 592, colour), colour == c.mColor)
                << c.mName << ": " << ShowColour(colour);
    }
}

TEST_F(GameDisplay, TheTutorialsCheckBoxShowsItsLookAndNoPanel)
{
    Game& game = Start(true);
    ASSERT_EQ(game.mBoardId, BoardId::Tutorial);
    // The box, 17 pixels left of its place: a frame of the button's colour round a dark
    // blue well.
    const struct
    {
        const char* mName;
        bool mMouseOver;
        bool mDown;
        Pixel mFrame;
    } cases[] = {
        {"at rest", false, false, kWhite},
        {"under the mouse", true, false, kYellow},
        {"held down", true, true, {0, 255, 0}},
    };
    for (const auto& c : cases)
    {
        game.mDontShowButton.mMouseOver = c.mMouseOver;
        game.mDontShowButton.mDown = c.mDown;
        FrameCapture frame = Frame();
        EXPECT_TRUE(Near(frame.Pixel(257, 590), c.mFrame))
            << c.mName << ShowColour(frame.Pixel(257, 590));
        EXPECT_TRUE(Near(frame.Pixel(266, 588), kDarkBlue))
            << c.mName << ShowColour(frame.Pixel(266, 588));
    }
    EXPECT_FALSE(Shows(Frame(), 330, 545, 470, 592, kWhite)) << "no clock on the tutorial";
}

TEST_F(GameDisplay, TheInGameMenuLiesOverTheHowToPlayPicture)
{
    // The menu opened and come to rest, on the how-to-play page or on a board without it.
    auto menuOn = [this](bool tutorial) {
        Game& game = Start(tutorial);
        game.Notify(&game.mInGameMenuButton);
        Menu* menu = game.mMenu;
        for (int i = 0; i < 200 && (menu->mAlpha < 1.0f || menu->mSlide > 0.0f); ++i)
            menu->Update();
        return Frame();
    };
    FrameCapture plain = menuOn(false);
    FrameCapture tutorial = menuOn(true);
    // Points of the panel's solid body outside the how-to-play picture's window, where the
    // picture would hide a menu drawn under it.
    for (auto [x, y] : {std::pair{100, 518}, {197, 470}, {20, 300}})
        EXPECT_TRUE(Near(tutorial.Pixel(x, y), plain.Pixel(x, y), 4))
            << x << ", " << y << ": " << ShowColour(tutorial.Pixel(x, y)) << " instead of "
            << ShowColour(plain.Pixel(x, y));
}

TEST_F(GameDisplay, TheExplosionsFadeWhitensTheWholePage)
{
    Game& game = Start(false);
    const std::vector<std::pair<int, int>> points = {{10, 10}, {400, 300}, {790, 590}};
    FrameCapture before = Frame();
    game.mBoard->mFade = 0.5f;
    FrameCapture half = Frame();
    game.mBoard->mFade = 1.0f;
    FrameCapture full = Frame();
    for (auto [x, y] : points)
    {
        Pixel under = before.Pixel(x, y);
        Pixel halfWay = {(under[0] + 255) / 2, (under[1] + 255) / 2, (under[2] + 255) / 2};
        EXPECT_TRUE(Near(half.Pixel(x, y), halfWay))
            << x << ", " << y << ShowColour(half.Pixel(x, y));
        EXPECT_TRUE(Near(full.Pixel(x, y), kWhite))
            << x << ", " << y << ShowColour(full.Pixel(x, y));
    }
}

TEST_F(GameDisplay, ThePauseOverlayDimsThePageUnderABlackBand)
{
    Game& game = Start(false);
    FrameCapture before = Frame();
    game.SwitchPause(1);
    FrameCapture paused = Frame();
    for (auto [x, y] : {std::pair{400, 230}, {40, 300}, {760, 370}})
        EXPECT_TRUE(Near(paused.Pixel(x, y), kBlack)) << x << ", " << y;
    for (auto [x, y] : {std::pair{400, 100}, {600, 450}, {20, 560}})
        EXPECT_TRUE(Near(paused.Pixel(x, y), Dimmed(before.Pixel(x, y), 0.75f)))
            << x << ", " << y << ShowColour(paused.Pixel(x, y));
    EXPECT_TRUE(Shows(paused, 250, 260, 550, 300, kWhite)) << "GAME PAUSED";
}

TEST_F(GameDisplay, TheCheatDialogIsABlueBoxInAWhiteFrameOverTheDimmedPage)
{
    Start(false);
    FrameCapture before = Frame();
    auto* dialog = new CheatDialog();
    App().mGadgets += dialog;
    FrameCapture open = Frame();
    EXPECT_TRUE(Near(open.Pixel(291, 236), kWhite)) << "the frame";
    EXPECT_TRUE(Near(open.Pixel(295, 298), kBlue)) << "inside it";
    EXPECT_TRUE(Near(open.Pixel(590, 280), kBlack)) << "the code box";
    EXPECT_TRUE(Near(open.Pixel(100, 100), Dimmed(before.Pixel(100, 100), 0.5f)))
        << ShowColour(open.Pixel(100, 100));
    EXPECT_TRUE(Shows(open, 300, 250, 400, 265, kWhite)) << "LET'S CHEAT!";
    dialog->Kill();
}

} // namespace
