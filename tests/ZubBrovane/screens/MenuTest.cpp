// The in-game menu, played headless with scripted controls and mouse: the Menu control and the
// game's menu button open it over the paused board and close it again; it fades in and slides
// up, and the board plays on only once it has gone; the keyboard hilite starts on the release
// of a control and wraps around; Jump acts as a click; the mouse ends keyboard mode; it catches
// the mouse only over its panel; quit leaves for the main menu (for the challenge-run menu from
// a challenge run), where the menu's song plays on even when the game was started during its
// fade-out. The options it opens are tested with the
// options dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameDriver.h"
#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"
#include "screens/GameMenu.h"
#include "screens/Menu.h"
#include "screens/TTMenu.h"

namespace {

// Long after any earlier click, so a click is no double click.
constexpr unsigned int kLater = 5000;
// A point on the game's menu button at the foot of the page.
constexpr int kMenuButtonX = 30;
constexpr int kMenuButtonY = 570;

// Updates the panel takes to fade in, and (more than) to slide away once closing.
constexpr int kFadeIn = 40;
constexpr int kSlideOut = 25;

const char* Hilited(const Menu& menu)
{
    if (menu.mHilitedButton == &menu.mResumeButton)
        return "resume";
    if (menu.mHilitedButton == &menu.mOptionsButton)
        return "options";
    if (menu.mHilitedButton == &menu.mQuitButton)
        return "quit";
    return "none";
}

// A game on the learn-to-play board with the hero in play and the clock running.
class MenuTest : public testing::Test
{
protected:
    explicit MenuTest(int mode = GameMode::Normal, std::vector<int> challenges = {},
                      bool sound = false)
        : mDriver(GameSetup{mode, 3, false, challenges, sound})
    {
        ZubBrovaneApp& app = mDriver.App();
        // The main menu asks for a profile when there is none.
        app.mProfileManager.Open(app.mSettingsFile);
        app.mProfileManager.AddProfile("Ada");
        mDriver.Hold("", 250);
        mDriver.RunScript();
        Game& game = *app.mGame;
        game.mClockRunning = true;
        game.mClockStopped = false;
    }

    ZubBrovaneApp& App() { return mDriver.App(); }
    Game& TheGame() { return *App().mGame; }
    Menu* TheMenu() { return App().mGame ? App().mGame->mMenu : nullptr; }
    // Holds the controls for one update, then lets go for one.
    void Tap(const std::string& controls)
    {
        mDriver.Hold(controls);
        mDriver.Hold("");
        mDriver.RunScript();
    }
    void Click(int x, int y)
    {
        mDriver.Input().mTicks += kLater;
        mDriver.Input().Move(x, y);
        mDriver.Input().Press(x, y);
        mDriver.Input().Release(x, y);
        mDriver.Run(1);
    }
    bool ClockRuns()
    {
        int time = mDriver.Report().mTime;
        mDriver.Run(5);
        return mDriver.Report().mTime != time;
    }

    GameDriver mDriver;
};

TEST_F(MenuTest, TheMenuControlOpensItOverThePausedBoardAndClosesIt)
{
    ASSERT_TRUE(ClockRuns());
    Tap("M");
    Menu* menu = TheMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_GT(TheGame().mBoard->mPauseCount, 0);
    EXPECT_EQ(App().mKeyboardFocus, menu);
    mDriver.Run(kFadeIn);
    EXPECT_FALSE(ClockRuns()) << "the game stands still under the menu";
    EXPECT_EQ(menu->mAlpha, 1.0f) << "faded in after " << kFadeIn << " updates";
    EXPECT_EQ(menu->mSlide, 0.0f) << "and in its place";

    Tap("M");
    EXPECT_TRUE(menu->mClosing);
    Tap("M");
    EXPECT_EQ(TheMenu(), menu) << "a press during the slide-out changes nothing";
    EXPECT_GT(TheGame().mBoard->mPauseCount, 0) << "play resumes only once the panel has gone";
    mDriver.Run(kSlideOut);
    EXPECT_EQ(TheMenu(), nullptr);
    EXPECT_EQ(TheGame().mBoard->mPauseCount, 0);
    EXPECT_EQ(App().mKeyboardFocus, &TheGame());
    EXPECT_TRUE(ClockRuns());
}

TEST_F(MenuTest, TheMenuButtonOpensItAndClosesItThroughTheGapsOfThePanel)
{
    Click(kMenuButtonX, kMenuButtonY);
    Menu* menu = TheMenu();
    ASSERT_NE(menu, nullptr) << "the game's menu button opens the menu";
    mDriver.Run(kFadeIn);
    Click(kMenuButtonX, kMenuButtonY);
    EXPECT_TRUE(menu->mClosing) << "the button below the panel is still within reach";
    mDriver.Run(kSlideOut);
    EXPECT_EQ(TheMenu(), nullptr);
}

TEST_F(MenuTest, ItCatchesTheMouseOnlyOverItsPanel)
{
    struct Case
    {
        int mX;
        int mY;
        bool mCaught;
    };
    const Case cases[] = {
        {100, 400, true}, {238, 400, true},  {239, 400, false}, {100, 278, false},
        {100, 279, true}, {100, 524, true},  {100, 525, false}, {kMenuButtonX, kMenuButtonY, false},
        {0, 279, true},   {600, 300, false},
    };
    Tap("M");
    Menu* menu = TheMenu();
    ASSERT_NE(menu, nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(menu->Pick(c.mX, c.mY), c.mCaught) << c.mX << ", " << c.mY;
}

TEST(MenuKeys, TheHiliteStartsOnAChangedControlAndWrapsAround)
{
    struct Case
    {
        const char* mName;
        // Controls held in each update after the one that opens the menu.
        std::vector<std::string> mSteps;
        const char* mHilited;
    };
    const Case cases[] = {
        {"the release of the opening Menu key hilites resume", {""}, "resume"},
        {"Up held at that release hilites quit", {"U", ""}, "quit"},
        {"Up from resume wraps to quit", {"", "U", ""}, "quit"},
        {"Down from quit wraps to resume", {"", "U", "", "D", ""}, "resume"},
        {"Down twice", {"", "D", "", "D", ""}, "quit"},
        {"Up then Down in one update, from options", {"", "D", "", "UD", ""}, "options"},
        {"a held direction moves once", {"", "D", "D", "D", ""}, "options"},
    };
    for (const Case& c : cases)
    {
        GameDriver driver(GameSetup{GameMode::Normal, 3, false, {}, false});
        driver.Hold("", 50);
        driver.Hold("M");
        for (const std::string& step : c.mSteps)
            driver.Hold(step);
        driver.Hold("", 3);
        driver.RunScript();
        Menu* menu = driver.App().mGame->mMenu;
        ASSERT_NE(menu, nullptr) << c.mName;
        EXPECT_TRUE(menu->mKeyboardMode) << c.mName;
        EXPECT_STREQ(Hilited(*menu), c.mHilited) << c.mName;
        EXPECT_TRUE(menu->mHilitedButton->mMouseOver) << c.mName << ": shown lit";
    }
}

TEST_F(MenuTest, TheMouseEndsKeyboardModeAndHilitesWhatItPasses)
{
    Tap("M");
    Menu* menu = TheMenu();
    Tap("D");
    ASSERT_STREQ(Hilited(*menu), "options");
    // The release of Down, a changed control, would start keyboard mode again at once.
    mDriver.Run(1);
    mDriver.Input().Move(400, 100);
    mDriver.Run(1);
    EXPECT_FALSE(menu->mKeyboardMode);
    EXPECT_STREQ(Hilited(*menu), "none");
    EXPECT_FALSE(menu->mOptionsButton.mMouseOver);
    mDriver.Input().Move(50, 480);
    mDriver.Run(1);
    mDriver.Input().Move(400, 100);
    mDriver.Run(1);
    EXPECT_STREQ(Hilited(*menu), "quit") << "the button the mouse last passed over";
    Tap("D");
    EXPECT_TRUE(menu->mKeyboardMode);
    EXPECT_STREQ(Hilited(*menu), "quit") << "the first change only starts keyboard mode";
}

TEST_F(MenuTest, JumpOnResumeClosesTheMenu)
{
    Tap("M");
    Menu* menu = TheMenu();
    mDriver.Hold("J", 3);
    mDriver.RunScript();
    EXPECT_TRUE(menu->mResumeButton.mDown) << "held Jump shows the button pressed";
    EXPECT_FALSE(menu->mClosing) << "the action waits for the release";
    Tap("");
    EXPECT_TRUE(menu->mClosing);
}

TEST(MenuQuit, QuitLeavesForTheMainMenuOrFromAChallengeRunForTheChallengeMenu)
{
    struct Case
    {
        const char* mName;
        int mMode;
        std::vector<int> mChallenges;
    };
    const Case cases[] = {
        {"normal", GameMode::Normal, {}},
        {"scrambled", GameMode::Scrambled, {}},
        {"survival", GameMode::Survival, {}},
        {"daredevil", GameMode::Daredevil, {}},
        {"challenge run", GameMode::ChallengeRuns, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases)
    {
        GameDriver driver(GameSetup{c.mMode, 3, false, c.mChallenges, false});
        ZubBrovaneApp& app = driver.App();
        app.mProfileManager.Open(app.mSettingsFile);
        app.mProfileManager.AddProfile("Ada");
        driver.Hold("", 50);
        for (const char* step : {"M", "", "U", "", "J", ""})
            driver.Hold(step);
        driver.Hold("", 3);
        driver.RunScript();
        EXPECT_EQ(app.mGame, nullptr) << c.mName;
        bool challenge = c.mMode == GameMode::ChallengeRuns;
        EXPECT_EQ(app.mGameMenu != nullptr, !challenge) << c.mName;
        EXPECT_EQ(app.mTTMenu != nullptr, challenge) << c.mName;
        EXPECT_EQ(app.mGameMode, c.mMode) << c.mName;
    }
}

class MenuMusicTest : public MenuTest
{
protected:
    MenuMusicTest() : MenuTest(GameMode::Normal, {}, true) {}
};

TEST_F(MenuMusicTest, TheMainMenusSongPlaysOnWhenTheGameIsLeftDuringItsFadeOut)
{
    Music& menuSong = App().mMusic[MusicPlayer::Menu];
    App().GoGameMenu();
    mDriver.Run(5);
    ASSERT_TRUE(menuSong.IsPlaying());
    // A game from the menu: the menu's song starts fading out as the menu goes.
    App().GoGame(GameMode::Normal);
    mDriver.Run(5);
    ASSERT_TRUE(menuSong.mFadingOut);
    for (const char* step : {"M", "", "U", "", "J", ""})
        mDriver.Hold(step);
    mDriver.Hold("", 3);
    mDriver.RunScript();
    ASSERT_NE(App().mGameMenu, nullptr);
    mDriver.Run(400);
    EXPECT_TRUE(menuSong.IsPlaying()) << "the old fade-out must not stop the new menu's song";
    EXPECT_EQ(menuSong.mVolume, 1.0f);
}

} // namespace
