// The high-score screen: which final scores earn a row and where (ties below), the name
// entered in place and saved into "HS.CFG", the view-only and cheated cases that write
// nothing, the controls blocked while the name is typed, the way back to the menu, and a
// name too long for its row cut short.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "FrontEndApp.h"
#include "gfx/Font.h"
#include "screens/HighScoreScreen.h"

namespace {

// Row r holds kLowest + kRowStep * (rows - 1 - r): 1000 in row 0 down to 100 in row 9.
constexpr int kLowest = 100;
constexpr int kRowStep = 100;

class HighScoreScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mApp.AddProfiles({"Ada"});
        FillTable();
    }
    // R0 1000, R1 900, ..., R9 100.
    void FillTable()
    {
        const int rows = ZubBrovaneApp::kHighScoreCount;
        mApp.mHighScoreList.SetScoreCount(rows);
        for (int row = 0; row < rows; ++row)
            mApp.mHighScoreList.AddScore(Sprintf("R%d", row),
                                         kLowest + kRowStep * (rows - 1 - row));
    }
    void TearDown() override { mApp.Cleanup(); }

    // Initialize is called here so a case sees the row already chosen and the name box already
    // placed.
    HighScoreScreen* Open(int score)
    {
        mApp.GoHighScoreScreen(score);
        HighScoreScreen* screen = mApp.mHighScoreScreen;
        screen->Initialize();
        return screen;
    }
    std::string Name(int row) const
    {
        return static_cast<const char*>(mApp.mHighScoreList.GetName(row));
    }
    void PressEnter(HighScoreScreen* screen) { screen->mNameEdit.KeyDown(SDLK_RETURN); }

    FrontEndApp mApp{ZUB_RESOURCE_DIR};
};

// A score must beat a row to enter: 100 ties row 9 and stays out, 101 enters at 9, 1000 ties row 0
// and goes to row 1, 500 ties row 5 and goes to row 6.
TEST_F(HighScoreScreenTest, AFinalScoreEntersOnlyWhenItBeatsARowAndTiesGoBelow)
{
    struct Case
    {
        const char* mName;
        int mScore;
        bool mCheated;
        int mRow; // -1: nothing entered
    };
    const Case cases[] = {
        {"equal to the lowest row", kLowest, false, -1},
        {"one point more than the lowest", kLowest + 1, false, 9},
        {"equal to the best row goes below it", 1000, false, 1},
        {"above the best row", 1001, false, 0},
        {"a tie in the middle", 500, false, 6},
        {"the view-only call", HighScoreScreen::kViewOnly, false, -1},
        {"a cheated game", 5000, true, -1},
    };
    for (const Case& c : cases)
    {
        FillTable();
        mApp.mLastGameCheated = c.mCheated;
        HighScoreScreen* screen = Open(c.mScore);
        EXPECT_EQ(screen->mEditRow, c.mRow) << c.mName;
        bool entered = c.mRow >= 0;
        EXPECT_EQ(screen->mNameEdit.mParent == screen, entered) << c.mName;
        EXPECT_EQ(mApp.ControlsBlocked(), entered) << c.mName;
        // With nothing entered row 9 keeps 100; an entry at row 9 makes 101 the lowest; an entry
        // higher up pushes the old row 8, 200, down to row 9.
        int lowest = !entered ? kLowest : c.mRow == 9 ? kLowest + 1 : kLowest + kRowStep;
        EXPECT_EQ(mApp.mHighScoreList.GetScore(9), lowest)
            << c.mName << ": the lowest row drops out when a score enters";
        if (entered)
        {
            EXPECT_EQ(mApp.mHighScoreList.GetScore(c.mRow), c.mScore) << c.mName;
            EXPECT_EQ(Name(c.mRow), "") << c.mName << ": the edited row is blank";
            EXPECT_STREQ(screen->mNameEdit.mText, "Ada") << c.mName;
            // The box sits on its row, 35 pixels per row from y 98: row 6 puts it at y 308, 500
            // wide and 35 high.
            EXPECT_EQ(screen->mNameEdit.mRect,
                      Rect(49.0f, 98.0f + 35.0f * static_cast<float>(c.mRow), 500.0f, 35.0f))
                << c.mName;
        }
        EXPECT_EQ(mApp.ReadHighScoreFile(), "") << c.mName << ": nothing is saved before a name";
        screen->Notify(&screen->mMainMenuButton);
        EXPECT_FALSE(mApp.ControlsBlocked()) << c.mName << ": the button gives the controls back";
        // The cheated flag and the saved file are reset, and FillTable at the top of the loop
        // rebuilds the rows, so each case starts from the same table.
        mApp.mLastGameCheated = false;
        mApp.mFolder.WriteFile(ZubBrovaneApp::kHighScoreFile, "");
    }
}

TEST_F(HighScoreScreenTest, TheSameProfilesEqualScoreIsTheRowEdited)
{
    // A row with the profile's name in lower case and the same score as the one about to be
    // entered.
    mApp.mHighScoreList.AddScore("ada", 550);
    HighScoreScreen* screen = Open(550);
    // The new 550 is edited at row 5, above the older row, which sits at 6 and reads "Ada".
    EXPECT_EQ(screen->mEditRow, 5) << "the upper of the two equal rows with the profile's name";
    EXPECT_EQ(Name(6), "Ada");
}

TEST_F(HighScoreScreenTest, AStoredNegativeScoreNeverLetsTheViewOnlyCallEnterARow)
{
    // Row 9 is loaded with -50; the view-only call must still enter no row and leave the saved
    // table byte for byte as written.
    mApp.mFolder.WriteFile(ZubBrovaneApp::kHighScoreFile, "NAME9=Neg\r\nSCORE9=-50\r\n");
    mApp.mHighScoreList.Load(mApp.PointAtWorkingDir(ZubBrovaneApp::kHighScoreFile));
    HighScoreScreen* screen = Open(HighScoreScreen::kViewOnly);
    EXPECT_EQ(screen->mEditRow, -1);
    EXPECT_NE(Name(9), "Ada");
    screen->Notify(&screen->mMainMenuButton);
    EXPECT_EQ(mApp.ReadHighScoreFile(), "NAME9=Neg\r\nSCORE9=-50\r\n")
        << "the view-only screen does not rewrite the table";
}

TEST_F(HighScoreScreenTest, EnterStoresTheTypedNameSavesAndGivesTheControlsBack)
{
    // 750 beats row 3's 700 but not row 2's 800, so it enters at row 3.
    HighScoreScreen* screen = Open(750);
    ASSERT_EQ(screen->mEditRow, 3);
    screen->mNameEdit.SetText("Zed");
    PressEnter(screen);
    EXPECT_EQ(Name(3), "Zed");
    EXPECT_EQ(screen->mEditRow, -1);
    EXPECT_NE(screen->mNameEdit.mParent, screen) << "the box leaves the screen";
    EXPECT_FALSE(mApp.ControlsBlocked());
    std::string saved = mApp.ReadHighScoreFile();
    // The saved file holds the new row as a NAME3 and a SCORE3 line, each ended by CR LF.
    EXPECT_NE(saved.find("NAME3=Zed\r\nSCORE3=750\r\n"), std::string::npos) << saved;
    EXPECT_FALSE(screen->mKilled) << "Enter stays on the table";
}

TEST_F(HighScoreScreenTest, EnterOnAnEmptyBoxDoesNothingButTheButtonStoresTheProfileName)
{
    HighScoreScreen* screen = Open(750);
    // Enter on an empty box is ignored: the row stays open, the controls stay blocked and nothing
    // is saved.
    screen->mNameEdit.SetText("");
    PressEnter(screen);
    EXPECT_EQ(screen->mEditRow, 3) << "an empty name is not accepted by Enter";
    EXPECT_TRUE(mApp.ControlsBlocked());
    EXPECT_EQ(mApp.ReadHighScoreFile(), "");

    // The button, unlike Enter, stores the profile's name in the open row, saves, and leaves for
    // the main menu.
    screen->Notify(&screen->mMainMenuButton);
    EXPECT_EQ(Name(3), "Ada");
    EXPECT_NE(mApp.ReadHighScoreFile().find("NAME3=Ada\r\n"), std::string::npos);
    EXPECT_FALSE(mApp.ControlsBlocked());
    EXPECT_TRUE(screen->mKilled) << "the button leads back to the main menu";
    EXPECT_EQ(mApp.mHighScoreScreen, nullptr);
}

TEST_F(HighScoreScreenTest, JumpPressesTheButtonAndItsReleaseGoesBackToTheMenu)
{
    HighScoreScreen* screen = Open(HighScoreScreen::kViewOnly);
    int channel = mApp.mSoundClickButton.mNextInstance;
    // Three updates walk through press, hold and release: only the release leaves the screen.
    mApp.SetControls({Control::Jump}, {Control::Jump});
    screen->Update();
    EXPECT_TRUE(screen->mMainMenuButton.mMouseOver);
    EXPECT_TRUE(screen->mMainMenuButton.mDown);
    EXPECT_NE(mApp.mSoundClickButton.mNextInstance, channel) << "the press clicks";
    mApp.SetControls({Control::Jump}, {});
    screen->Update();
    EXPECT_FALSE(screen->mKilled);
    mApp.SetControls({}, {Control::Jump});
    screen->Update();
    EXPECT_TRUE(screen->mKilled);
}

TEST_F(HighScoreScreenTest, AReleaseWithoutAPressOnThisScreenDoesNothing)
{
    HighScoreScreen* screen = Open(HighScoreScreen::kViewOnly);
    // A release with no press seen by this screen must not leave it.
    mApp.SetControls({}, {Control::Jump});
    screen->Update();
    EXPECT_FALSE(screen->mKilled) << "a Jump held over from the screen before";
}

TEST_F(HighScoreScreenTest, TheSpaceBarTypedIntoTheNameDoesNotPressTheButton)
{
    HighScoreScreen* screen = Open(750);
    // The space bar is held through two app updates around a screen update; since the name box has
    // the keys, Jump is never pressed.
    mApp.mInput->Hold(SDLK_SPACE);
    mApp.AppUpdate();
    mApp.Update();
    mApp.AppUpdate();
    EXPECT_FALSE(mApp.mControlPressed[Control::Jump]) << "the controls are blocked";
    EXPECT_FALSE(screen->mMainMenuButton.mDown);
    EXPECT_FALSE(screen->mKilled);
    // The key is let go so the held space does not outlast this test.
    mApp.mInput->Hold(SDLK_SPACE, false);
}

TEST_F(HighScoreScreenTest, ANameTooLongForItsRowIsCutShortWithDots)
{
    Font& font = mApp.mFont30;
    const std::string longName(60, 'W');
    struct Case
    {
        std::string mName;
        int mWidth;
    };
    // Cases cover a name that fits, a long name in two widths, a single letter in one pixel, and
    // wide letters.
    const Case cases[] = {
        {"ADA", 400},
        {longName, 400},
        {longName, 100},
        {"W", 1},
        {"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", 450},
    };
    for (const Case& c : cases)
    {
        const std::string fitted =
            static_cast<const char*>(HighScoreScreen::FitName(font, c.mName.c_str(), c.mWidth));
        SCOPED_TRACE(c.mName + " in " + std::to_string(c.mWidth) + " px");
        // Whatever the case, the fitted text never runs wider than its row.
        EXPECT_LE(font.StringWidth(fitted.c_str()), c.mWidth);
        if (font.StringWidth(c.mName.c_str()) <= c.mWidth)
        {
            EXPECT_EQ(fitted, c.mName) << "a name that fits stays whole";
            continue;
        }
        // An empty result is allowed only when even the first letter with the dots is too wide, as
        // "W" in 1 pixel.
        if (fitted.empty())
        {
            EXPECT_GT(font.StringWidth((c.mName.substr(0, 1) + "...").c_str()), c.mWidth);
            continue;
        }
        // The longest start of the name that fits with the dots.
        const size_t kept = fitted.size() - 3;
        EXPECT_EQ(fitted, c.mName.substr(0, kept) + "...");
        // One more letter with the dots would overflow, so the kept start is the longest that
        // fits.
        EXPECT_GT(font.StringWidth((c.mName.substr(0, kept + 1) + "...").c_str()), c.mWidth);
    }
}

// The frames the pulsing rows ask for: one per step of colour the eye sees, and for the
// entered row's quick pulse no more than one in every few updates.
TEST_F(HighScoreScreenTest, ThePulseAsksForAFrameOnlyPerSeenStepAndNoFasterThanTheEyeFollows)
{
    constexpr int kUpdates = 360;
    struct Case
    {
        const char* mName;
        int mScore;
        int mFewest;
        int mMost;
    };
    // Over a whole pulse the best row's green goes from 0.8 to 1.0 and back: about a
    // hundred display levels.
    constexpr int kBestRowLevels = 102;
    // Display levels per colour step the eye sees; the best row's bound is its 102 levels divided
    // by this, plus 2.
    constexpr int kLevelsPerSeenStep = 255 / HighScoreScreen::kSeenColourSteps;
    const Case cases[] = {
        {"the best row alone", HighScoreScreen::kViewOnly, 10,
         kBestRowLevels / kLevelsPerSeenStep + 2},
        {"a name being entered", 2000, kUpdates / 6,
         kUpdates / HighScoreScreen::kPulseFrameUpdates},
    };
    for (const Case& c : cases)
    {
        HighScoreScreen* screen = Open(c.mScore);
        int frames = 0;
        for (int update = 0; update < kUpdates; ++update)
        {
            // Each update advances the update count and clears the page-changed flag, so frames
            // counts just the updates whose pulse asked for a frame.
            ++mApp.mUpdateCount;
            mApp.mPageChanged = false;
            screen->Update();
            frames += mApp.mPageChanged;
        }
        EXPECT_GE(frames, c.mFewest) << c.mName;
        EXPECT_LE(frames, c.mMost) << c.mName;
    }
}

} // namespace
