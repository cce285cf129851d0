// The win screen: the medal decision and its text, the tally of the clock or the lives with
// the multiplier of the normal game's medal held before, the medal saved into
// "userstats.cfg" as soon as it is won (never after a cheat), the continue button that rises
// after the tally, and the hand-over that lays the screen over the game it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "SteppedGame.h"
#include "ZubBrovaneApp.h"
#include "game/Game.h"
#include "game/ProgressRecord.h"
#include "io/Registry.h"
#include "screens/HighScoreScreen.h"
#include "screens/YouWin.h"

namespace {

constexpr int kScoreBefore = 5000;
// The whole show with its tally and the button's arrival lasts well under this.
constexpr int kLongestShow = 4000;

struct TallyCase
{
    const char* mName;
    int mMode;
    bool mCaptured;
    bool mCheated;
    int mBonuses;
    int mTime;
    int mLives;
    bool mNormalMedalBefore;
    // What the tally adds, and the tally step on which it ends.
    int mAdded;
    int mTallyEnd;
    bool mEarned;
    const char* mMedalText;
    // The bonus picture's text once the tally is over.
    const char* mBonusAfter;
};

const TallyCase kTallies[] = {
    {"an escape", GameMode::Normal, false, false, 0, 45000, 20, false, 0, 1, false, "NO MEDAL",
     "07:30:00"},
    {"a first capture with 7:30:00 left is not doubled by its own medal", GameMode::Normal, true,
     false, 0, 45000, 20, false, 45000, 290, true, "YOU WON THE MEDAL OF SPACE VALOR!", "00:00:00"},
    {"a capture once the normal medal is held", GameMode::Scrambled, true, false, 0, 45000, 20,
     true, 90000, 290, true, "YOU WON THE ORDER OF THE RANDOM NUMBER!", "00:00:00"},
    {"a capture with a cheat is tallied but wins nothing", GameMode::Normal, true, true, 0, 45000,
     20, false, 45000, 290, false, "YOU CHEATED!", "00:00:00"},
    {"a cheat keeps the multiplier of the medal held", GameMode::Scrambled, true, true, 0, 45000,
     20, true, 90000, 290, false, "YOU CHEATED!", "00:00:00"},
    {"daredevil with 99 bonuses", GameMode::Daredevil, true, false, 99, 1000, 20, true, 1000, 202,
     false, "NO MEDAL", "00:00:00"},
    {"daredevil with 100 bonuses, never multiplied", GameMode::Daredevil, true, false, 100, 1000,
     20, true, 1000, 202, true, "YOU WON THE MEDAL OF POINTLESS BRAVERY!", "00:00:00"},
    {"survival with 12 lives", GameMode::Survival, true, false, 0, 90000, 12, false, 120000, 440,
     true, "YOU WON THE EMBLEM OF INVINCIBILITY!", "x0"},
    {"survival with 12 lives and the normal medal", GameMode::Survival, true, false, 0, 90000, 12,
     true, 240000, 440, true, "YOU WON THE EMBLEM OF INVINCIBILITY!", "x0"},
    {"a capture with the clock run out ends without paying", GameMode::Normal, true, false, 0, 0,
     20, false, 0, 201, true, "YOU WON THE MEDAL OF SPACE VALOR!", "00:00:00"},
    {"survival without a life left ends without paying", GameMode::Survival, true, false, 0, 90000,
     0, false, 0, 201, true, "YOU WON THE EMBLEM OF INVINCIBILITY!", "x0"},
};

class YouWinTest : public testing::Test
{
protected:
    std::string RecordFile()
    {
        return static_cast<const char*>(
            mApp->mProfileManager.PointAtProfile(ProgressRecord::kFileName));
    }
    // A game in the mode as the showdown leaves it, with the medals the menu read from the
    // profile.
    Game& Prepare(int mode, const int (&medals)[GameMode::Count])
    {
        std::remove(RecordFile().c_str());
        if (std::find(std::begin(medals), std::end(medals), 1) != std::end(medals))
            ProgressRecord::SaveMedals(mApp->mProfileManager, medals);
        std::copy(std::begin(medals), std::end(medals), mApp->mMedalWon);
        Game& game = mApp.Start(mode);
        game.mScore = kScoreBefore;
        mGame = &game;
        return game;
    }
    // The showdown's report: the win screen over the game.
    YouWin& Report(bool captured)
    {
        mGame->Win(captured);
        return *mApp->mYouWin;
    }
    YouWin& Win(int mode)
    {
        Prepare(mode, kNoMedals);
        return Report(true);
    }
    void Jump(bool held, bool changed)
    {
        for (int c = 0; c < Control::Count; ++c)
            mApp->mControlPressed[c] = mApp->mControlChanged[c] = false;
        mApp->mControlPressed[Control::Jump] = held;
        mApp->mControlChanged[Control::Jump] = changed;
    }
    // Updates until the continue button is on its way; false when it never comes.
    bool RunShow(YouWin& screen)
    {
        Jump(false, false);
        mTallyEnd = 0;
        for (int i = 0; i < kLongestShow && !screen.mButtonActive; ++i)
        {
            screen.Update();
            if (screen.mTallyDone && mTallyEnd == 0)
                mTallyEnd = screen.mTallyStep;
        }
        return screen.mButtonActive;
    }

    static constexpr int kNoMedals[GameMode::Count] = {};
    SteppedGame mApp;
    Game* mGame = nullptr;
    int mTallyEnd = 0;
};

TEST_F(YouWinTest, TheTallyAndTheMedalFollowTheModeTheCaptureAndTheCheat)
{
    for (const TallyCase& c : kTallies)
    {
        int before[GameMode::Count] = {};
        before[GameMode::Normal] = c.mNormalMedalBefore ? 1 : 0;
        Game& game = Prepare(c.mMode, before);
        game.mCheated = c.mCheated;
        game.mBonusCount = c.mBonuses;
        game.mTime = c.mTime;
        game.mLives = c.mLives;
        YouWin& screen = Report(c.mCaptured);

        EXPECT_GT(game.mPauseCount, 0) << c.mName << ": the game is paused under the screen";
        EXPECT_EQ(screen.mMedalEarned, c.mEarned) << c.mName;
        EXPECT_STREQ(screen.mMedalText, c.mMedalText) << c.mName;
        // The medal is in the file before the show has run a single update.
        int expected[GameMode::Count] = {};
        std::copy(std::begin(before), std::end(before), expected);
        if (c.mEarned)
            expected[c.mMode] = 1;
        ProgressRecord record = ProgressRecord::Read(mApp->mProfileManager);
        for (int mode = 0; mode < GameMode::Count; ++mode)
        {
            EXPECT_EQ(record.mMedals[mode], expected[mode]) << c.mName << ", Medals" << mode + 1;
            EXPECT_EQ(mApp->mMedalWon[mode], expected[mode]) << c.mName << ", medal " << mode;
        }
        EXPECT_EQ(record.mUnlocked, c.mEarned || c.mNormalMedalBefore) << c.mName;

        ASSERT_TRUE(RunShow(screen)) << c.mName << ": the show never ended";
        EXPECT_EQ(screen.mScore, kScoreBefore + c.mAdded) << c.mName;
        EXPECT_EQ(mTallyEnd, c.mTallyEnd) << c.mName << ": the tally's last step";
        EXPECT_EQ(screen.mMedalShown, c.mEarned) << c.mName;
        EXPECT_STREQ(screen.BonusText(), c.mBonusAfter) << c.mName;
    }
}

TEST_F(YouWinTest, AMedalAlreadyWonStaysOneAndTheOtherModesKeepTheirs)
{
    const int medals[GameMode::Count] = {1, 0, 0, 1, 0};
    Prepare(GameMode::Normal, medals);
    YouWin& screen = Report(true);
    EXPECT_EQ(screen.mMultiplier, 2);
    Registry stored;
    stored.mReadOnly = true;
    stored.Open(RecordFile().c_str());
    const int after[GameMode::Count] = {1, 0, 0, 1, 0};
    for (int mode = 0; mode < GameMode::Count; ++mode)
        EXPECT_EQ(stored.GetInt(ProgressRecord::MedalKey(mode)), after[mode]) << mode;
    EXPECT_TRUE(stored.GetBool(ProgressRecord::kUnlockedKey));
    stored.Close();
}

TEST_F(YouWinTest, TheClockPictureShowsMinutesSecondsAndTheClockModSixty)
{
    YouWin& screen = Win(GameMode::Normal);
    const struct
    {
        int mTime;
        const char* mText;
    } cases[] = {{45000, "07:30:00"}, {45123, "07:31:03"}, {59, "00:00:59"}, {0, "00:00:00"}};
    for (const auto& c : cases)
    {
        mGame->mTime = c.mTime;
        EXPECT_STREQ(screen.BonusText(), c.mText) << c.mTime;
    }
}

TEST_F(YouWinTest, TheClockIsPaidFiveHundredUnitsAnUpdateAfterTwoHundredSilentSteps)
{
    YouWin& screen = Win(GameMode::Normal);
    mGame->mTime = 1200;
    while (!screen.mTallyStarted)
        screen.Update();
    int before = screen.mScore;
    std::string shown;
    while (!screen.mTallyDone)
    {
        screen.Update();
        if (screen.mTallyStep > 200)
            shown += std::string(screen.BonusText()) + " ";
    }
    EXPECT_EQ(screen.mTallyStep, 203);
    EXPECT_EQ(shown, "00:07:40 00:02:20 00:00:00 ");
    EXPECT_EQ(screen.mScore, before + 1200);
}

TEST_F(YouWinTest, JumpBeforeTheButtonDoesNothingAndAfterItContinuesToTheTable)
{
    YouWin& screen = Win(GameMode::Normal);
    Jump(true, true);
    screen.Update();
    Jump(false, true);
    screen.Update();
    EXPECT_FALSE(screen.mKilled) << "the button is not there yet";
    ASSERT_TRUE(RunShow(screen));
    for (int i = 0; i < 100; ++i)
        screen.Update();
    EXPECT_EQ(screen.mContinueButton.mRect.mY, 505.0f) << "the button has risen to rest";
    int score = screen.mScore;
    Jump(true, true);
    screen.Update();
    EXPECT_TRUE(screen.mContinueButton.mDown);
    EXPECT_FALSE(screen.mKilled) << "the press alone does not continue";
    Jump(false, true);
    screen.Update();
    EXPECT_TRUE(screen.mKilled);
    ASSERT_NE(mApp->mHighScoreScreen, nullptr);
    EXPECT_EQ(mApp->mHighScoreScreen->mScore, score) << "the table is offered the tallied score";
    EXPECT_EQ(mApp->mGame, nullptr) << "the game under the screen goes with it";
}

TEST_F(YouWinTest, TheScreenLiesOverTheGameAndASecondReportOpensNoSecondScreen)
{
    Prepare(GameMode::Normal, kNoMedals).mCheated = true;
    YouWin& screen = Report(true);
    EXPECT_TRUE(mApp->mLastGameCheated) << "the table will judge the game just won";
    EXPECT_EQ(mApp->mGame, mGame) << "the game stays in place under the win screen";
    EXPECT_EQ(screen.mScore, kScoreBefore);
    EXPECT_EQ(screen.mGame, mGame);
    Report(false);
    EXPECT_EQ(mApp->mYouWin, &screen);
    EXPECT_TRUE(screen.mCaptured) << "the first report stands";

    mApp->GoHighScoreScreen(screen.mScore);
    EXPECT_EQ(mApp->mYouWin, nullptr);
    EXPECT_TRUE(screen.mKilled);
    EXPECT_TRUE(mGame->mKilled);
    mApp.Step(2);
    EXPECT_EQ(mApp->mYouWin, nullptr);
}

// Drawn in a window (under Xvfb) with the game's own pictures: the screen opens white, then
// the deep red iris has closed onto the villain, the board still showing through its hole.
using YouWinDraw = LoadedScreenTest;

TEST_F(YouWinDraw, TheScreenOpensWhiteAndADeepRedIrisClosesOntoTheVillain)
{
    App().mShowTutorial = false;
    App().GoGame(GameMode::Normal);
    App().mGame->Win(true);
    YouWin& screen = *App().mYouWin;
    const PagePixel white = {255, 255, 255};
    FrameCapture first = Frame();
    for (auto [x, y] : {std::pair{3, 3}, {400, 300}, {796, 596}})
        EXPECT_TRUE(NearColour(first.Pixel(x, y), white, 3))
            << x << ", " << y << ": " << ShowColour(first.Pixel(x, y));
    while (screen.mZoom > 1.0f || screen.mFlash > 0.0f)
        screen.Update();
    Point villain = screen.VillainPosition();
    FrameCapture closed = Frame();
    // The stars have only begun to show. The page is a deep red, no flat pure red: lit from
    // above and darker towards its foot, the same at either side.
    auto deepRed = [](const PagePixel& p) {
        return p[0] > 40 && p[0] < 200 && p[0] > 3 * p[1] && p[0] > 3 * p[2];
    };
    for (auto [x, y] : {std::pair{3, 3}, {796, 3}, {3, 300}, {3, 596}, {796, 596}})
        EXPECT_TRUE(deepRed(closed.Pixel(x, y)))
            << x << ", " << y << ": " << ShowColour(closed.Pixel(x, y));
    EXPECT_GT(closed.Pixel(3, 3)[0], closed.Pixel(3, 300)[0] + 20);
    EXPECT_GT(closed.Pixel(3, 300)[0], closed.Pixel(3, 596)[0] + 20);
    EXPECT_TRUE(NearColour(closed.Pixel(3, 3), closed.Pixel(796, 3), 6));
    PagePixel hole = closed.Pixel(int(villain.mX), int(villain.mY));
    EXPECT_FALSE(deepRed(hole)) << "the board shows through: " << ShowColour(hole);
    // In the corners of the transition picture's square, between its round hole and the
    // ring laid round the square, the red is the page's red of that height beside the
    // square: no seam where the picture meets the page around it.
    for (float dy : {-85.0f, 85.0f})
    {
        int y = int(villain.mY + dy);
        int inside = int(villain.mX - 75.0f);
        int outside = int(villain.mX - 110.0f);
        if (y < 0 || y >= 600 || outside < 0)
            continue;
        EXPECT_TRUE(NearColour(closed.Pixel(inside, y), closed.Pixel(outside, y), 6))
            << "at height " << y << ": " << ShowColour(closed.Pixel(inside, y)) << " inside, "
            << ShowColour(closed.Pixel(outside, y)) << " outside";
    }
}

} // namespace
