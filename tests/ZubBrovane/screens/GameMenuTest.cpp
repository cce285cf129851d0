// The main menu: the buttons the progress record places, the keyboard hilite and its moves
// among the placed buttons, the mouse taking over, Jump as a click, the controls left alone
// while a dialog is open, and the buttons that leave the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontEndApp.h"
#include "game/Game.h"
#include "screens/GameMenu.h"
#include "screens/HighScoreScreen.h"

namespace {

// The nine buttons by the names the cases use.
struct NamedButton
{
    const char* mName;
    Button GameMenu::*mButton;
};

// The order of this table is the order Placed lists names in, so every expected string below
// follows it: quit first, challenge last.
const NamedButton kButtons[] = {
    {"quit", &GameMenu::mQuitButton},
    {"normal", &GameMenu::mNormalGameButton},
    {"profiles", &GameMenu::mProfilesButton},
    {"options", &GameMenu::mOptionsButton},
    {"high scores", &GameMenu::mHighScoresButton},
    {"scrambled", &GameMenu::mScrambledGameButton},
    {"survival", &GameMenu::mSurvivalGameButton},
    {"daredevil", &GameMenu::mDaredevilGameButton},
    {"challenge", &GameMenu::mChallengeRunsButton},
};

class GameMenuTest : public testing::Test
{
protected:
    void SetUp() override { mApp.AddProfiles({"Ada"}); }
    void TearDown() override { mApp.Cleanup(); }

    // The record is written before the menu opens, and Initialize is called here so the placing of
    // buttons from that record has run before a case looks.
    GameMenu* Open(const std::string& record)
    {
        mApp.WriteRecord(record);
        mApp.GoGameMenu();
        GameMenu* menu = mApp.mGameMenu;
        menu->Initialize();
        return menu;
    }
    // Joins the placed buttons' names with ", " in table order; with an empty record it gives
    // "quit, normal, profiles, options, high scores".
    std::string Placed(GameMenu* menu) const
    {
        std::string names;
        for (const NamedButton& b : kButtons)
            if (menu->IsPlaced(menu->*b.mButton))
                names += std::string(names.empty() ? "" : ", ") + b.mName;
        return names;
    }
    // Matches the hilite by the address of each member; a null hilite, or one that points at no
    // button of the table, reads "none".
    static std::string Hilited(GameMenu* menu)
    {
        for (const NamedButton& b : kButtons)
            if (menu->mHilitedButton == &(menu->*b.mButton))
                return b.mName;
        return "none";
    }
    // One update with a control just pressed, then one with it just released.
    void Tap(GameMenu* menu, int control)
    {
        mApp.SetControls({control}, {control});
        menu->Update();
        mApp.SetControls({}, {control});
        menu->Update();
    }

    FrontEndApp mApp{ZUB_RESOURCE_DIR};
};

// HIGHESTLEVELREACHED=4 leaves the five fixed buttons and 5 adds challenge; Unlocked=true adds
// scrambled, survival and daredevil and sets mUnlocked, and with level 40 all nine are placed.
TEST_F(GameMenuTest, TheRecordDecidesWhichModeButtonsArePlaced)
{
    struct Case
    {
        const char* mRecord;
        const char* mPlaced;
        bool mUnlocked;
    };
    const char* fixed = "quit, normal, profiles, options, high scores";
    const Case cases[] = {
        {"", "quit, normal, profiles, options, high scores", false},
        {"HIGHESTLEVELREACHED=4\r\n", fixed, false},
        {"HIGHESTLEVELREACHED=5\r\n", "quit, normal, profiles, options, high scores, challenge",
         false},
        {"Unlocked=true\r\nHIGHESTLEVELREACHED=2\r\n",
         "quit, normal, profiles, options, high scores, scrambled, survival, daredevil", true},
        {"Unlocked=true\r\nHIGHESTLEVELREACHED=40\r\n",
         "quit, normal, profiles, options, high scores, scrambled, survival, daredevil, "
         "challenge",
         true},
    };
    for (const Case& c : cases)
    {
        GameMenu* menu = Open(c.mRecord);
        EXPECT_EQ(Placed(menu), c.mPlaced) << c.mRecord;
        EXPECT_EQ(menu->mUnlocked, c.mUnlocked) << c.mRecord;
    }
}

TEST_F(GameMenuTest, TheMedalsOfTheRecordAreTheApplicationsAndSwitchWithTheProfile)
{
    // Medals1 and Medals4 set the first and fourth entries of mMedalWon, so MedalsN lands at index
    // N-1.
    GameMenu* menu = Open("Medals1=1\r\nMedals4=1\r\nUnlocked=true\r\n");
    EXPECT_EQ(std::vector<int>(mApp.mMedalWon, mApp.mMedalWon + GameMode::Count),
              (std::vector<int>{1, 0, 0, 1, 0}));
    // Another profile chosen in the profile dialog: the menu fits itself to it in place.
    menu->mHilitedButton = &menu->mSurvivalGameButton;
    mApp.AddProfiles({"Bob"});
    menu->AdjustToProfile();
    EXPECT_EQ(std::vector<int>(mApp.mMedalWon, mApp.mMedalWon + GameMode::Count),
              (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Placed(menu), "quit, normal, profiles, options, high scores");
    EXPECT_EQ(Hilited(menu), "none") << "a button taken off the menu keeps no hilite";
}

// Each move is one tap followed by a check of the hilite; a move with no neighbour in that
// direction leaves the hilite where it is, as Up from quit stays on quit.
TEST_F(GameMenuTest, KeyboardMovesFollowTheTableAmongThePlacedButtons)
{
    struct Move
    {
        int mControl;
        const char* mHilited;
    };
    struct Case
    {
        const char* mRecord;
        std::vector<Move> mMoves;
    };
    // In each record the first tap only selects normal, whatever the control (Right, Jump or
    // Down); later taps follow the neighbour table.
    const Case cases[] = {
        {"",
         {{Control::Right, "normal"}, // the first change only selects
          {Control::Right, "high scores"},
          {Control::Right, "quit"},
          {Control::Up, "quit"},
          {Control::Left, "high scores"},
          {Control::Up, "high scores"},
          {Control::Left, "normal"},
          {Control::Up, "profiles"},
          {Control::Left, "profiles"},
          {Control::Right, "profiles"},
          {Control::Down, "normal"},
          {Control::Left, "options"},
          {Control::Up, "options"},
          {Control::Right, "normal"}}},
        {"Unlocked=true\r\nHIGHESTLEVELREACHED=5\r\n",
         {{Control::Jump, "normal"},
          {Control::Up, "profiles"},
          {Control::Right, "scrambled"},
          {Control::Up, "challenge"},
          {Control::Down, "quit"},
          {Control::Up, "challenge"},
          {Control::Left, "scrambled"},
          {Control::Down, "high scores"},
          {Control::Up, "scrambled"},
          {Control::Left, "profiles"},
          {Control::Left, "survival"},
          {Control::Up, "daredevil"},
          {Control::Down, "options"},
          {Control::Up, "daredevil"},
          {Control::Right, "survival"},
          {Control::Down, "options"}}},
        // The challenge runs are not open yet: no move lands on their missing button.
        {"Unlocked=true\r\n",
         {{Control::Down, "normal"},
          {Control::Right, "high scores"},
          {Control::Right, "quit"},
          {Control::Up, "quit"},
          {Control::Left, "high scores"},
          {Control::Up, "scrambled"},
          {Control::Right, "scrambled"}}},
    };
    for (const Case& c : cases)
    {
        GameMenu* menu = Open(c.mRecord);
        for (size_t i = 0; i < c.mMoves.size(); ++i)
        {
            Tap(menu, c.mMoves[i].mControl);
            EXPECT_TRUE(menu->mKeyboardMode);
            EXPECT_EQ(Hilited(menu), c.mMoves[i].mHilited) << c.mRecord << "move " << i;
            // Keyboard hilite is shown through the button's mouse-over flag, so the button must
            // carry it after every move.
            EXPECT_TRUE(menu->mHilitedButton->mMouseOver) << "the hilite shows as mouse-over";
        }
    }
}

// Down then Right puts the hilite on high scores; the mouse moving to 300, 300 with no control
// down then leaves keyboard mode and clears both the hilite and that button's mouse-over.
TEST_F(GameMenuTest, AMouseMovementDropsTheKeyboardHiliteAndTheMouseTakesOver)
{
    GameMenu* menu = Open("");
    Tap(menu, Control::Down);
    Tap(menu, Control::Right);
    ASSERT_EQ(Hilited(menu), "high scores");
    mApp.mMousePos = Point(300.0f, 300.0f);
    mApp.ClearControls();
    menu->Update();
    EXPECT_FALSE(menu->mKeyboardMode);
    EXPECT_EQ(Hilited(menu), "none");
    EXPECT_FALSE(menu->mHighScoresButton.mMouseOver);

    // The mouse-over flags are set by hand here: quit takes the hilite, profiles does not, so the
    // hilite follows the mouse only onto some buttons.
    menu->mQuitButton.mMouseOver = true;
    menu->Update();
    EXPECT_EQ(Hilited(menu), "quit") << "the hilite follows the mouse onto quit";
    menu->mQuitButton.mMouseOver = false;
    menu->mProfilesButton.mMouseOver = true;
    menu->Update();
    EXPECT_EQ(Hilited(menu), "quit") << "but not onto the buttons off the keyboard's start";
}

TEST_F(GameMenuTest, HoldingJumpShowsTheButtonPressedAndTheReleaseClicksIt)
{
    GameMenu* menu = Open("");
    Tap(menu, Control::Right);
    Tap(menu, Control::Right);
    ASSERT_EQ(Hilited(menu), "high scores");
    // The click sound's next instance is noted so the press can be shown to have played it.
    int channel = mApp.mSoundClickButton.mNextInstance;
    mApp.SetControls({Control::Jump}, {Control::Jump});
    menu->Update();
    EXPECT_TRUE(menu->mHighScoresButton.mDown);
    EXPECT_NE(mApp.mSoundClickButton.mNextInstance, channel);
    // The press only shows the button down and clicks; the screen change waits for the release.
    EXPECT_FALSE(menu->mKilled) << "nothing happens on the press";
    mApp.SetControls({}, {Control::Jump});
    menu->Update();
    EXPECT_TRUE(menu->mKilled);
    ASSERT_NE(mApp.mHighScoreScreen, nullptr);
    // The menu's high-score button opens the table to be viewed, with no score to enter.
    EXPECT_EQ(mApp.mHighScoreScreen->mScore, HighScoreScreen::kViewOnly);
}

TEST_F(GameMenuTest, TheMenuLeavesTheControlsAloneWhileADialogIsOpen)
{
    GameMenu* menu = Open("");
    // With a dialog open, both a move and a Jump tap must leave keyboard mode off, no hilite and
    // the menu alive.
    menu->mDialogOpen = true;
    Tap(menu, Control::Right);
    Tap(menu, Control::Jump);
    EXPECT_FALSE(menu->mKeyboardMode) << "the keys belong to the dialog";
    EXPECT_EQ(Hilited(menu), "none");
    EXPECT_FALSE(menu->mKilled);
}

TEST_F(GameMenuTest, TheModeButtonsStartGamesInTheirModes)
{
    struct Case
    {
        Button GameMenu::*mButton;
        int mMode;
    };
    const Case cases[] = {
        {&GameMenu::mNormalGameButton, GameMode::Normal},
        {&GameMenu::mScrambledGameButton, GameMode::Scrambled},
        {&GameMenu::mSurvivalGameButton, GameMode::Survival},
        {&GameMenu::mDaredevilGameButton, GameMode::Daredevil},
    };
    for (const Case& c : cases)
    {
        // A fresh menu per case, since each Notify kills the one before; Unlocked=true places all
        // four mode buttons.
        GameMenu* menu = Open("Unlocked=true\r\n");
        menu->Notify(&(menu->*c.mButton));
        EXPECT_TRUE(menu->mKilled) << c.mMode;
        EXPECT_EQ(mApp.mGameMode, c.mMode);
        EXPECT_EQ(mApp.mGameMenu, nullptr);
        // Clears the started game and the app's gadgets so the next case opens its menu from a
        // clean state.
        mApp.Cleanup();
        mApp.mGadgets.Cleanup();
    }
}

} // namespace
