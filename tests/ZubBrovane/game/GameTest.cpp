// The game in play: the board order of each mode, the first board with its resets, banner,
// hint and tutorial buttons, the progress kept in the profile, the clock and the low-time
// buzzer, the clock's text and colour, the tutorial's controls and the pause switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "SteppedGame.h"
#include "ZubBrovaneApp.h"
#include "audio/Audio.h"
#include "boards/BoardTable.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/ProgressRecord.h"
#include "game/ZubBrovane.h"
#include "io/Registry.h"
#include "platform/Platform.h"
#include "screens/PauseOverlay.h"

namespace {

// Piece ids as written in a level's Object[n].id entries: 0 is a girder and 5 a bomb, the ids
// handed to LevelText in the clock tests below.
constexpr int kGirder = 0;
constexpr int kBomb = 5;
// The first and last board ids of a normal game; Ids(kFirst, kShowdown) is the whole normal order,
// tutorial first and showdown last.
constexpr int kFirst = BoardId::Tutorial;
constexpr int kShowdown = BoardId::Showdown;
// The showdown's 1-based place in a normal game's order.
constexpr int kShowdownLevel = BoardId::Count;

// Builds the inclusive run of consecutive ids from `from` to `to`; for example Ids(0, 4) gives {0,
// 1, 2, 3, 4}, five entries, and Ids(5, 4) gives an empty list.
std::vector<int> Ids(int from, int to)
{
    std::vector<int> ids(size_t(to - from + 1));
    std::iota(ids.begin(), ids.end(), from);
    return ids;
}

// Games started through the application's own switch and stepped by hand.
class GameTest : public testing::Test
{
protected:
    // The seed only matters for a scrambled order, where the same seed must give the same shuffle.
    Game& Start(int mode, int seed = 1) { return mApp.Start(mode, seed); }
    void Launch(int mode) { mApp.Launch(mode); }
    void Step(int updates = 1) { mApp.Step(updates); }
    // Path of the progress record inside the current profile, used to delete it so that each
    // progress case starts with nothing stored.
    std::string ProgressFile()
    {
        return static_cast<const char*>(
            mApp->mProfileManager.PointAtProfile(ProgressRecord::kFileName));
    }
    int StoredProgress() { return ProgressRecord::Read(mApp->mProfileManager).mHighestBoard; }
    // A game without a child list counts as showing no child, so a missing list reads the same as
    // a hidden button.
    bool IsChild(Game& game, Gadget& child) const
    {
        return game.mChildren && game.mChildren->mList.Find(static_cast<Object*>(&child)) >= 0;
    }

    SteppedGame mApp;
};

// Challenge-list entries are one less than the board ids they start: a list of Ids(0, 4) yields
// the order Ids(1, 5).
struct OrderCase
{
    const char* mName;
    int mMode;
    std::vector<int> mChallengeList;
    std::vector<int> mOrder;
};

TEST_F(GameTest, EachModeBuildsItsBoardOrder)
{
    const OrderCase cases[] = {
        {"normal: every board in order", GameMode::Normal, {}, Ids(kFirst, kShowdown)},
        {"survival plays the normal order", GameMode::Survival, {}, Ids(kFirst, kShowdown)},
        {"daredevil plays the normal order", GameMode::Daredevil, {}, Ids(kFirst, kShowdown)},
        {"the first challenge", GameMode::ChallengeRuns, Ids(0, 4), Ids(1, 5)},
        {"the eighth challenge ends on the showdown", GameMode::ChallengeRuns,
         Ids(kShowdown - 5, kShowdown - 1), Ids(kShowdown - 4, kShowdown)},
    };
    for (const OrderCase& c : cases)
    {
        // The list is set before each Start so the new game builds its order from it; the cases
        // for the other modes leave it empty.
        mApp->mLevelList = c.mChallengeList;
        Game& game = Start(c.mMode);
        EXPECT_EQ(game.mBoardOrder, c.mOrder) << c.mName;
        EXPECT_FALSE(game.mScrambled) << c.mName;
    }
}

TEST_F(GameTest, AScrambledOrderShufflesOnlyTheBoardsBetweenTheFirstTwoAndTheShowdown)
{
    std::vector<std::vector<int>> orders;
    // Seeds 1, 2 and then 1 again, so the third order can be compared with the first for the same
    // seed and with the second for another.
    for (int seed : {1, 2, 1})
    {
        Game& game = Start(GameMode::Scrambled, seed);
        std::vector<int> order = game.mBoardOrder;
        ASSERT_EQ(order.size(), size_t(BoardId::Count));
        EXPECT_TRUE(game.mScrambled);
        EXPECT_EQ(order[0], BoardId::Tutorial) << "seed " << seed;
        EXPECT_EQ(order[1], BoardId::LearnToPlay) << "seed " << seed;
        EXPECT_EQ(order.back(), BoardId::Showdown) << "seed " << seed;
        // The middle drops the two fixed leading boards and the showdown at the end; only these
        // are shuffled.
        std::vector<int> middle(order.begin() + 2, order.end() - 1);
        // An unsorted middle shows the shuffle really moved boards for each of these seeds, not
        // merely that it was allowed to.
        EXPECT_FALSE(std::is_sorted(middle.begin(), middle.end())) << "seed " << seed;
        // Sorted back, the middle must be exactly the boards from GetTheBombs to the one before
        // the showdown, so none is lost or played twice.
        std::sort(middle.begin(), middle.end());
        EXPECT_EQ(middle, Ids(BoardId::GetTheBombs, kShowdown - 1))
            << "each board once, seed " << seed;
        orders.push_back(order);
    }
    EXPECT_NE(orders[0], orders[1]) << "another seed, another order";
    EXPECT_EQ(orders[0], orders[2]) << "the same seed, the same order";
}

// mLevelIndex is the board's 1-based place in the order, mTime the clock the board starts with,
// and mBanner whether a banner texture was built.
struct FirstBoardCase
{
    const char* mName;
    int mMode;
    bool mShowTutorial;
    std::vector<int> mChallengeList;
    int mBoardId;
    int mLevelIndex;
    bool mBanner;
    const char* mHint;
    bool mTutorialButtons;
    int mTime;
    bool mClockStopped;
};

// Without the tutorial the learn-to-play board still sits at place 2, since the tutorial keeps
// place 1 in the order; a challenge list of Ids(35, 39) starts on board 36 at place 1 with a clock
// at 0.
TEST_F(GameTest, TheFirstBoardDependsOnTheModeAndTheTutorialSetting)
{
    const FirstBoardCase cases[] = {
        {"the tutorial, without banner or hint",
         GameMode::Normal,
         true,
         {},
         0,
         1,
         false,
         "",
         true,
         90000,
         false},
        {"without the tutorial the learn-to-play board is level 1",
         GameMode::Normal,
         false,
         {},
         1,
         2,
         true,
         "GET BOMBS BEFORE TIME RUNS OUT!",
         false,
         90000,
         true},
        {"survival skips the tutorial too",
         GameMode::Survival,
         false,
         {},
         1,
         2,
         true,
         "GET BOMBS BEFORE TIME RUNS OUT!",
         false,
         90000,
         true},
        {"a challenge run never shows the tutorial", GameMode::ChallengeRuns, true, Ids(35, 39), 36,
         1, true, "", false, 0, true},
    };
    for (const FirstBoardCase& c : cases)
    {
        mApp->mShowTutorial = c.mShowTutorial;
        mApp->mLevelList = c.mChallengeList;
        Game& game = Start(c.mMode);
        EXPECT_EQ(game.mBoardId, c.mBoardId) << c.mName;
        EXPECT_EQ(game.mLevelIndex, c.mLevelIndex) << c.mName;
        // The board must be built and owned by this game, whose child it is.
        ASSERT_NE(game.mBoard, nullptr) << c.mName;
        EXPECT_EQ(game.mBoard->mParent, &game) << c.mName;
        EXPECT_EQ(game.mLevelBanner.GetTexture() != nullptr, c.mBanner) << c.mName;
        EXPECT_STREQ(static_cast<const char*>(game.mHint), c.mHint) << c.mName;
        // A hint sprite exists exactly when the hint text is not empty.
        EXPECT_EQ(game.mHintSprite.GetTexture() != nullptr, *c.mHint != 0) << c.mName;
        // The Play Now and Don't Show buttons appear together on the tutorial, and the in-game
        // menu button is disabled whenever they do.
        EXPECT_EQ(IsChild(game, game.mPlayNowButton), c.mTutorialButtons) << c.mName;
        EXPECT_EQ(IsChild(game, game.mDontShowButton), c.mTutorialButtons) << c.mName;
        EXPECT_EQ(game.mInGameMenuButton.mDisabled, c.mTutorialButtons) << c.mName;
        EXPECT_EQ(game.mTime, c.mTime) << c.mName;
        EXPECT_EQ(game.mClockStopped, c.mClockStopped) << c.mName;
        EXPECT_EQ(game.mLives, 20) << c.mName;
        EXPECT_EQ(game.mScore, 0) << c.mName;
    }
}

TEST_F(GameTest, TheLearnToPlayBoardResetsTheClockScoreAndLivesEveryTimeItStarts)
{
    mApp->mShowTutorial = false;
    Game& game = Start(GameMode::Survival);
    // Both a nearly empty clock and one above the full 90000 must be reset to 90000.
    for (int time : {12, 300000})
    {
        // Placing the game at index 1 makes GoNextLevel start place 2, the learn-to-play board in
        // a survival order.
        game.mLevelIndex = 1;
        game.mTime = time;
        game.mScore = 4321;
        game.mLives = 3;
        game.mClockStopped = false;
        game.GoNextLevel();
        EXPECT_EQ(game.mBoardId, BoardId::LearnToPlay);
        EXPECT_EQ(game.mTime, 90000);
        EXPECT_EQ(game.mScore, 0);
        EXPECT_EQ(game.mLives, 20);
        EXPECT_TRUE(game.mClockStopped) << "the clock waits for the hero";
    }
    // After the loop the game is at place 2, so this GoNextLevel starts the third board, which
    // must keep score and lives.
    game.mScore = 4321;
    game.mLives = 3;
    game.GoNextLevel();
    EXPECT_EQ(game.mBoardId, BoardId::GetTheBombs);
    EXPECT_EQ(game.mScore, 4321) << "only the learn-to-play board resets";
    EXPECT_EQ(game.mLives, 3);
    EXPECT_FALSE(game.mClockStopped);
}

TEST_F(GameTest, TheBannerIsTwentyPixelsLargerThanItsTwoTexts)
{
    mApp->mShowTutorial = false;
    Game& game = Start(GameMode::Normal);
    // The banner's width is the sum of both text widths plus 20, truncated to int: texts 100 and
    // 300 wide give a banner 420 wide.
    Point level = mApp->mFont30.StringDimensions("LEVEL 1");
    Point name = mApp->mFont44.StringDimensions("BOMBS AND BEAMS");
    // Without loaded fonts both widths would be 0 and the banner a bare 20 pixels, which would
    // prove nothing.
    ASSERT_GT(level.mX, 0.0f) << "the game's fonts are loaded";
    EXPECT_EQ(game.mLevelBanner.mWidth, int(level.mX + name.mX + 20.0f));
    EXPECT_EQ(game.mLevelBanner.mHeight, int(level.mY + name.mY + 20.0f));
    EXPECT_EQ(game.mBannerAlpha, 2.5f);
    // The second board of the order is shown under its own name and LEVEL 2.
    game.GoNextLevel();
    Point nextName = mApp->mFont44.StringDimensions("RUN ZUB RUN");
    EXPECT_EQ(game.mLevelBanner.mWidth,
              int(mApp->mFont30.StringDimensions("LEVEL 2").mX + nextName.mX + 20.0f));
    EXPECT_EQ(game.mHintSprite.GetTexture(), nullptr) << "the second board has no hint";
    EXPECT_STREQ(static_cast<const char*>(game.mHint), "");
}

TEST_F(GameTest, AnEntryThatNamesNoBoardIsPassedOverAndAnOrderOfNoBoardEndsAtOnce)
{
    // The player has a profile, so the menu asks for none.
    mApp->mProfileManager.AddProfile("ADA");
    // Entry 0 starts board 1 at place 1; 98 and -7 name no board and are skipped; entry 1 starts
    // board 2, but at place 4, because the skipped entries still use up their places.
    mApp->mLevelList = {0, 98, -7, 1};
    Game& game = Start(GameMode::ChallengeRuns);
    EXPECT_EQ(game.mBoardId, BoardId::LearnToPlay);
    game.GoNextLevel();
    EXPECT_EQ(game.mBoardId, BoardId::GetTheBombs) << "the two bad entries are passed over";
    EXPECT_EQ(game.mLevelIndex, 4);
    EXPECT_EQ(mApp->mGame, &game);

    // Neither entry names a board, so the launch finds nothing to play.
    mApp->mLevelList = {-5, 99};
    Launch(GameMode::ChallengeRuns);
    EXPECT_EQ(mApp->mGame, nullptr) << "an order without a board ends at once";
    EXPECT_NE(mApp->mTTMenu, nullptr) << "with no results, on the challenge-run menu";
    // The ended game leaves on the next update, after which only the menu remains among the
    // gadgets.
    Step();
    EXPECT_EQ(mApp->mGadgets.mList.mCount, 1) << "only the challenge-run menu is left";
}

// A board whose level file is missing or damaged could never be won: the game passes it
// over, each such file named once, and an order left with no board ends on the main menu.
TEST_F(GameTest, ABoardWhoseLevelCannotBePlayedIsPassedOver)
{
    mApp->mProfileManager.AddProfile("ADA");
    // The real resource folder is read before the working directory moves, so the PopDarts level
    // can still be copied from it.
    const std::string game = static_cast<const char*>(ResourceFolder());
    TempFolder resources;
    // The board table writes level paths with backslashes; they are turned into slashes so the
    // file can be written into subfolders.
    const auto level = [](int id) {
        std::string name = BoardEntryOf(id).mLevel;
        std::replace(name.begin(), name.end(), '\\', '/');
        return name;
    };
    // An empty file for the first board and, for the second, a header followed by two NUL bytes;
    // passing the length of 19 keeps the NULs, which a plain C string would cut off.
    resources.WriteFile(level(BoardId::LearnToPlay), "");
    resources.WriteFile(level(BoardId::GetTheBombs), std::string("GameObjectCount=1\0\0", 19));
    // The real PopDarts level is copied whole, so the fourth board is the only one that can be
    // played.
    std::ifstream sound(game + "/" + level(BoardId::PopDarts), std::ios::binary);
    resources.WriteFile(level(BoardId::PopDarts),
                        std::string(std::istreambuf_iterator<char>(sound), {}));
    // Level files are now looked up in the temporary folder for as long as this object lives.
    WorkingDirectory inside(resources.Path());
    // The order's third board has no level file at all.
    mApp->mLevelList = {BoardId::LearnToPlay - 1, BoardId::GetTheBombs - 1, BoardId::Haywire - 1,
                        BoardId::PopDarts - 1};
    testing::internal::CaptureStderr();
    Launch(GameMode::ChallengeRuns);
    const std::string messages = testing::internal::GetCapturedStderr();
    ASSERT_NE(mApp->mGame, nullptr) << messages;
    // All three boards before PopDarts are passed over, yet it still counts as place 4.
    EXPECT_EQ(mApp->mGame->mBoardId, BoardId::PopDarts) << messages;
    EXPECT_EQ(mApp->mGame->mLevelIndex, 4);
    // A board with bombs shows that the copied level loaded in full.
    EXPECT_GT(mApp->mGame->mBoard->GetBombCount(), 0);
    for (int id : {BoardId::LearnToPlay, BoardId::GetTheBombs, BoardId::Haywire})
    {
        const std::string name = BoardEntryOf(id).mLevel;
        const size_t first = messages.find(name);
        EXPECT_NE(first, std::string::npos) << name << " is named: " << messages;
        // A second search from just past the first match must find nothing, so each bad file is
        // named once.
        EXPECT_EQ(messages.find(name, first + 1), std::string::npos) << "once: " << messages;
    }

    TempFolder empty;
    // An empty folder leaves even a normal game without a single level to load.
    WorkingDirectory noLevels(empty.Path());
    testing::internal::CaptureStderr();
    Launch(GameMode::Normal);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(mApp->mGame, nullptr) << "a game of no playable board ends at once";
    EXPECT_NE(mApp->mGameMenu, nullptr);
}

// mBoards counts every board started, the first included, so the test calls GoNextLevel mBoards -
// 1 times.
struct ProgressCase
{
    const char* mName;
    int mMode;
    int mStored; // -1: nothing stored yet
    int mBoards; // boards started
    int mExpected;
};

TEST_F(GameTest, TheProfileKeepsTheHighestBoardEverStarted)
{
    // With the tutorial on, the boards started are ids 0, 1, 2 and 3 in turn: three boards reach
    // id 2, below a stored 37, while four reach id 3, above a stored 1.
    const ProgressCase cases[] = {
        {"the tutorial writes 0", GameMode::Normal, -1, 1, 0},
        {"the learn-to-play board writes 1", GameMode::Normal, -1, 2, 1},
        {"a higher board stored stays", GameMode::Normal, 37, 3, 37},
        {"a lower board stored is raised", GameMode::Normal, 1, 4, 3},
    };
    for (const ProgressCase& c : cases)
    {
        // Each case starts with no stored record; removing a file that does not exist is harmless
        // here.
        std::remove(ProgressFile().c_str());
        if (c.mStored >= 0)
            ProgressRecord::NoteBoardStarted(mApp->mProfileManager, c.mStored);
        Game& game = Start(c.mMode);
        for (int i = 1; i < c.mBoards; ++i)
            game.GoNextLevel();
        EXPECT_EQ(StoredProgress(), c.mExpected) << c.mName;
    }
}

// The first two boards are ids 0 and 1 and the shuffled middle starts at GetTheBombs, so the third
// board's id is the highest so far and must be the stored value.
TEST_F(GameTest, AScrambledGameStoresTheHighestBoardIdNotTheBoardsPlayed)
{
    Game& game = Start(GameMode::Scrambled, 5);
    game.GoNextLevel();
    game.GoNextLevel();
    int third = game.mBoardOrder[2];
    EXPECT_EQ(StoredProgress(), third);
}

// A floor under the hero and a bomb out of his way, so the board neither ends nor lets
// him fall.
const char* const kFloorLevel = "(100,340),(700,340)";

// mRunning, mStopped and mInPlay set the game's running and stopped flags and the hero's has-moved
// flag; mStart is the clock before mUpdates updates, and mTime, mStoppedAfter and mExploding are
// the results expected.
struct ClockCase
{
    const char* mName;
    int mMode;
    int mLevelIndex;
    int mBoardId;
    bool mRunning;
    bool mStopped;
    bool mInPlay;
    bool mComplete;
    int mStart;
    int mUpdates;
    int mTime;
    bool mStoppedAfter;
    bool mExploding;
};

TEST(GameClock, TheClockRunsAsEachModeGivesIt)
{
    // Worked numbers: 10 updates at 2 each take 90000 to 89980; the update that lets the clock go
    // does not count, so 9 updates give 89982; survival pulls 96000 back to 90000; a challenge
    // clock climbs from 0 to 20.
    const ClockCase cases[] = {
        {"runs down 2 an update", GameMode::Normal, 3, 2, true, false, true, false, 90000, 10,
         89980, false, false},
        {"not on the first board of the order", GameMode::Normal, 1, 0, true, false, true, false,
         90000, 10, 90000, false, false},
        {"runs on the last board before the showdown", GameMode::Normal, kShowdownLevel - 1,
         kShowdown - 1, true, false, true, false, 90000, 10, 89980, false, false},
        {"never on the showdown", GameMode::Normal, 3, kShowdown, true, false, true, false, 90000,
         10, 90000, false, false},
        {"not before the arriving hero has energized", GameMode::Normal, 3, 2, false, false, true,
         false, 90000, 10, 90000, false, false},
        {"held until the hero is in play", GameMode::Normal, 3, 2, true, true, false, false, 90000,
         10, 90000, true, false},
        {"let go in the update the hero is in play, running from the next", GameMode::Normal, 3, 2,
         true, true, true, false, 90000, 10, 89982, false, false},
        {"reaching 0 explodes the board", GameMode::Normal, 3, 2, true, false, true, false, 2, 1, 0,
         false, true},
        {"and stays at 0", GameMode::Normal, 3, 2, true, false, true, false, 2, 5, 0, false, true},
        {"survival stands still at a full clock whatever bonuses add", GameMode::Survival, 3, 2,
         true, false, true, false, 96000, 10, 90000, false, false},
        {"a challenge run counts up", GameMode::ChallengeRuns, 2, 2, false, false, true, false, 0,
         10, 20, false, false},
        {"a challenge clock waits for the hero in play", GameMode::ChallengeRuns, 1, 2, false, true,
         false, false, 0, 10, 0, true, false},
        {"a complete board stops the challenge clock for good", GameMode::ChallengeRuns, 2, 2,
         false, false, true, true, 500, 10, 500, true, false},
    };
    for (const ClockCase& c : cases)
    {
        BoardHarness h(LevelText({{kGirder, kFloorLevel}, {kBomb, "(700,100)"}}));
        // Every case needs the hero to have finished arriving, so the clock is judged on a board
        // already in play.
        ASSERT_TRUE(h.ArriveHero()) << c.mName;
        h.mApp.mGameMode = c.mMode;
        Game& game = *h.mGame;
        game.mLevelIndex = c.mLevelIndex;
        game.mBoardId = c.mBoardId;
        game.mClockRunning = c.mRunning;
        game.mClockStopped = c.mStopped;
        game.mTime = c.mStart;
        h.Hero()->mHasMoved = c.mInPlay;
        if (c.mComplete)
        {
            // The last bomb shrinks away over several updates while the board is complete.
            static_cast<Bomb*>(static_cast<Object*>(h.mBoard->mPieces.mList.mData[1]))->mTaken =
                true;
            h.mBoard->mComplete = true;
        }
        h.Run(c.mUpdates);
        EXPECT_EQ(game.mTime, c.mTime) << c.mName;
        EXPECT_EQ(game.mClockStopped, c.mStoppedAfter) << c.mName;
        EXPECT_EQ(h.mBoard->mExploding, c.mExploding) << c.mName;
    }
}

TEST(GameClock, TheExplosionStartsOnceWhileTheClockStaysAtZero)
{
    BoardHarness h(LevelText({{kGirder, kFloorLevel}, {kBomb, "(700,100)"}}));
    ASSERT_TRUE(h.ArriveHero());
    Game& game = *h.mGame;
    // From 2 a single update brings the clock to 0 and starts the explosion.
    game.mClockRunning = true;
    game.mTime = 2;
    h.Step();
    ASSERT_TRUE(h.mBoard->mExploding);
    int ticks = h.mBoard->mExplodeTicks;
    Bomb* bomb = static_cast<Bomb*>(static_cast<Object*>(h.mBoard->mPieces.mList.mData[1]));
    int fuse = bomb->mFuse;
    h.Run(3);
    EXPECT_EQ(game.mTime, 0);
    // Three more updates must only advance the running explosion and burn the fuse by 3, not start
    // either again.
    EXPECT_EQ(h.mBoard->mExplodeTicks, ticks + 3) << "not started again";
    EXPECT_EQ(bomb->mFuse, fuse - 3) << "the fuse was not lit again";
}

// Updates after the start in which the buzzer sounded.
std::vector<int> BuzzerUpdates(BoardHarness& h, int updates)
{
    std::vector<int> sounded;
    for (int i = 1; i <= updates; ++i)
    {
        int channel = h.mApp.mSoundBuzzer.mNextInstance;
        h.Step();
        if (h.mApp.mSoundBuzzer.mNextInstance != channel)
            sounded.push_back(i);
    }
    return sounded;
}

TEST(GameClock, TheBuzzerSoundsFromTheLastMinuteEverySeventyFiveUpdates)
{
    // The shared sound volume outlives the test, so it is saved here, set to full and restored at
    // the end.
    float volume = gAudio.mSoundVolume;
    gAudio.mSoundVolume = 1.0f;
    for (int mode : {GameMode::Normal, GameMode::ChallengeRuns})
    {
        BoardHarness h(LevelText({{kGirder, kFloorLevel}, {kBomb, "(700,100)"}}));
        h.mApp.mSoundBuzzer.Load("sounds\\buzzer", kDefaultSoundCount);
        ASSERT_TRUE(h.ArriveHero());
        // A full beep period passes before the clock is set, so the low-time pulse has flipped by
        // the time the clock enters the last minute.
        h.Run(Game::kLowTimeBeepPeriod);
        h.mApp.mGameMode = mode;
        Game& game = *h.mGame;
        game.mClockRunning = true;
        game.mClockStopped = false;
        h.Hero()->mHasMoved = true;
        // In the last minute in either mode; a challenge clock counts up.
        game.mTime = mode == GameMode::ChallengeRuns ? 100 : 6001;
        std::vector<int> sounded = BuzzerUpdates(h, 200);
        if (mode == GameMode::ChallengeRuns)
        {
            EXPECT_TRUE(sounded.empty()) << "never in a challenge run";
            continue;
        }
        // At least three soundings are needed to measure the gap between the second and third.
        ASSERT_GE(sounded.size(), 3u);
        EXPECT_EQ(sounded[0], 1) << "at 5999, the pulse having flipped since it was last heard";
        EXPECT_EQ(sounded[2] - sounded[1], Game::kLowTimeBeepPeriod);
        // A full fade whitens the page, which must silence the buzzer.
        h.mBoard->mFade = 1.0f;
        EXPECT_TRUE(BuzzerUpdates(h, 200).empty()) << "quiet once the page is white";
    }
    gAudio.mSoundVolume = volume;
}

// mPulseOn sets the low-time pulse, which picks between red and white during the last minute.
struct ClockLookCase
{
    const char* mName;
    int mMode;
    int mTime;
    int mBonusFlash;
    bool mPulseOn;
    const char* mText;
    Color mColor;
};

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kYellow(1.0f, 1.0f, 0.0f, 1.0f);
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kLightGreen(0.5f, 1.0f, 0.5f, 1.0f);

TEST(GameClock, TheClockShowsMinutesSecondsAndSixtiethsInItsColour)
{
    const ClockLookCase cases[] = {
        {"a full clock", GameMode::Normal, 90000, 0, false, "15:00:00", kWhite},
        {"two units gone", GameMode::Normal, 89998, 0, false, "14:59:58", kWhite},
        {"sixty units gone", GameMode::Normal, 89940, 0, false, "14:59:00", kWhite},
        {"five minutes is still white", GameMode::Normal, 30000, 0, false, "05:00:00", kWhite},
        {"just under five minutes", GameMode::Normal, 29999, 0, false, "04:59:59", kYellow},
        {"just under two and a half", GameMode::Normal, 14999, 0, false, "02:29:59", kRed},
        {"the last minute flashes red", GameMode::Normal, 5999, 0, true, "00:59:59", kRed},
        {"and white", GameMode::Normal, 5999, 0, false, "00:59:59", kWhite},
        {"out of time", GameMode::Normal, 0, 0, true, "00:00:00", kRed},
        {"a time bonus turns it green", GameMode::Normal, 50000, 150, false, "08:20:20",
         kLightGreen},
        {"even in the last minute", GameMode::Normal, 5000, 1, true, "00:50:20", kLightGreen},
        {"a challenge clock is always white", GameMode::ChallengeRuns, 100, 150, true, "00:01:40",
         kWhite},
        {"the refilled clock", GameMode::Normal, 599999, 0, false, "99:59:59", kWhite},
    };
    // One harness serves all the cases, since each case sets every input that ClockText and
    // ClockColor read.
    BoardHarness h(LevelText({{kGirder, kFloorLevel}}));
    Game& game = *h.mGame;
    for (const ClockLookCase& c : cases)
    {
        h.mApp.mGameMode = c.mMode;
        game.mTime = c.mTime;
        game.mTimeBonusFlash = c.mBonusFlash;
        game.mLowTimeBeep.mOn = c.mPulseOn;
        EXPECT_STREQ(game.ClockText(), c.mText) << c.mName;
        EXPECT_EQ(game.ClockColor(), c.mColor) << c.mName;
    }
}

TEST(GameClock, TheLevelLineCountsTheBoardsOfAGameOrOfARun)
{
    BoardHarness h(LevelText({{kGirder, kFloorLevel}}));
    Game& game = *h.mGame;
    // Only the length of the order matters to the level line, so it is filled with copies of a
    // single board.
    const struct
    {
        int mMode;
        int mLevelIndex;
        int mBoards;
        std::string mText;
    } cases[] = {
        // The tutorial is not counted: the learn-to-play board is level 1.
        {GameMode::Normal, 2, BoardId::Count, "LEVEL 1 / " + std::to_string(kShowdown)},
        {GameMode::Normal, kShowdownLevel, BoardId::Count,
         "LEVEL " + std::to_string(kShowdown) + " / " + std::to_string(kShowdown)},
        {GameMode::ChallengeRuns, 3, 5, "LEVEL 3 / 5"},
        {GameMode::ChallengeRuns, 1, 5, "LEVEL 1 / 5"},
    };
    for (const auto& c : cases)
    {
        h.mApp.mGameMode = c.mMode;
        game.mLevelIndex = c.mLevelIndex;
        game.mBoardOrder.assign(size_t(c.mBoards), 1);
        EXPECT_EQ(std::string(game.LevelText()), c.mText);
    }
}

TEST_F(GameTest, JumpEndsTheTutorialOnce)
{
    float volume = gAudio.mSoundVolume;
    gAudio.mSoundVolume = 1.0f;
    mApp->mSoundClickButton.Load("sounds\\clickbutton", kDefaultSoundCount);
    Game& game = Start(GameMode::Normal);
    Board* tutorial = game.mBoard;
    // A bomb is added to the tutorial so the test can watch Jump take every bomb at once.
    Bomb* bomb = new Bomb();
    bomb->mPos = Point(700.0f, 100.0f);
    tutorial->mPieces += bomb;
    Step();
    // The Jump control is set both held and changed in this update, which makes it a fresh press.
    mApp->mControlPressed[Control::Jump] = true;
    mApp->mControlChanged[Control::Jump] = true;
    int channel = mApp->mSoundClickButton.mNextInstance;
    Step();
    EXPECT_NE(mApp->mSoundClickButton.mNextInstance, channel);
    EXPECT_TRUE(game.mPlayNowButton.mDisabled);
    EXPECT_TRUE(tutorial->mComplete);
    EXPECT_TRUE(bomb->mTaken && bomb->mKilled) << "every bomb goes at once";
    // With the change flag cleared the press is not seen again, so this update only lets the
    // killed bomb leave the board.
    mApp->mControlChanged[Control::Jump] = false;
    Step();
    EXPECT_EQ(tutorial->GetBombCount(), 0);
    // A fresh second Jump on the now complete tutorial must not even play the click.
    mApp->mControlChanged[Control::Jump] = true;
    channel = mApp->mSoundClickButton.mNextInstance;
    Step();
    EXPECT_EQ(mApp->mSoundClickButton.mNextInstance, channel) << "a second Jump does nothing";
    gAudio.mSoundVolume = volume;
}

TEST_F(GameTest, JumpDoesNothingOutsideTheTutorial)
{
    mApp->mShowTutorial = false;
    Game& game = Start(GameMode::Normal);
    Step();
    mApp->mControlPressed[Control::Jump] = true;
    mApp->mControlChanged[Control::Jump] = true;
    Step();
    EXPECT_FALSE(game.mPlayNowButton.mDisabled);
    EXPECT_FALSE(game.mBoard->mComplete);
}

// The Don't Show box flips the setting each time it is notified and writes it to the settings file
// at once.
TEST_F(GameTest, TheCheckBoxTurnsTheTutorialOffAndOnInTheSettingsFile)
{
    Game& game = Start(GameMode::Normal);
    std::string settings = static_cast<const char*>(mApp->mSettingsFile);
    game.Notify(&game.mDontShowButton);
    EXPECT_FALSE(mApp->mShowTutorial);
    Registry stored;
    stored.Open(settings.c_str());
    EXPECT_FALSE(stored.GetBool("ShowTutorial"));
    // An entry that exists shows the false was written rather than left missing.
    EXPECT_TRUE(stored.GetEntry("ShowTutorial"));
    stored.Close();
    game.Notify(&game.mDontShowButton);
    EXPECT_TRUE(mApp->mShowTutorial);
    stored.Open(settings.c_str());
    EXPECT_TRUE(stored.GetBool("ShowTutorial"));
    // Notifications from any other gadget, or from none, must leave the setting as it is.
    game.Notify(&game.mInGameMenuButton);
    game.Notify(nullptr);
    EXPECT_TRUE(mApp->mShowTutorial) << "other senders change nothing";
}

// Pause overlays not yet dismissed.
int Overlays(ZubBrovaneApp& app)
{
    int count = 0;
    for (int i = 0; i < app.mGadgets.mList.mCount; ++i)
    {
        auto* g = static_cast<Gadget*>(static_cast<Object*>(app.mGadgets.mList.mData[i]));
        count += dynamic_cast<PauseOverlay*>(g) && !g->mKilled;
    }
    return count;
}

TEST_F(GameTest, SwitchPausePausesOnceWithOneOverlayAndResumes)
{
    Game& game = Start(GameMode::Normal);
    // As the test shows, 0 only resumes, 1 only pauses and -1 toggles; each pause that starts
    // brings exactly one overlay.
    game.SwitchPause(0);
    EXPECT_EQ(game.mPauseCount, 0) << "resuming a running game does nothing";
    EXPECT_EQ(Overlays(*mApp), 0);
    game.SwitchPause(-1);
    EXPECT_EQ(game.mPauseCount, 1) << "toggled into the pause";
    EXPECT_EQ(Overlays(*mApp), 1);
    EXPECT_EQ(mApp->mKeyboardFocus, mApp->mPauseOverlay) << "the overlay takes the keys";
    game.SwitchPause(1);
    EXPECT_EQ(game.mPauseCount, 1) << "already paused";
    EXPECT_EQ(Overlays(*mApp), 1) << "no second overlay";
    // Quitting through the overlay is the other way to resume, and it dismisses the overlay too.
    mApp->mPauseOverlay->QuitPause();
    EXPECT_EQ(game.mPauseCount, 0);
    EXPECT_EQ(Overlays(*mApp), 0);
    game.SwitchPause(1);
    EXPECT_EQ(game.mPauseCount, 1);
    EXPECT_EQ(Overlays(*mApp), 1) << "each pause brings its overlay";
    game.SwitchPause(-1);
    EXPECT_EQ(game.mPauseCount, 0) << "toggled out";
}

TEST_F(GameTest, APausedGameAndItsBoardStandStill)
{
    mApp->mShowTutorial = false;
    Game& game = Start(GameMode::Normal);
    Step(3);
    // Intro zoom and iris scale change in every update, so unchanged values after 10 paused
    // updates show the game and its board stood still.
    float zoom = game.mIntroZoom;
    float iris = game.mBoard->mIrisScale;
    game.SwitchPause(-1);
    Step(10);
    EXPECT_EQ(game.mIntroZoom, zoom);
    EXPECT_EQ(game.mBoard->mIrisScale, iris);
    mApp->mPauseOverlay->QuitPause();
    EXPECT_EQ(game.mPauseCount, 0);
    EXPECT_EQ(mApp->mKeyboardFocus, &game) << "the keyboard goes back to the game";
    Step();
    EXPECT_GT(game.mIntroZoom, zoom);
    // The overlay is killed when the pause ends but stays linked until the next update removes it.
    EXPECT_NE(mApp->mPauseOverlay, nullptr) << "killed, the overlay waits for the next update";
    Step();
    EXPECT_EQ(mApp->mPauseOverlay, nullptr);
}

TEST_F(GameTest, AGameRemembersItsCheatForTheApplicationWhenItEnds)
{
    for (bool cheated : {true, false})
    {
        Game& game = Start(GameMode::Normal);
        game.mCheated = cheated;
        // Cleaning up the application and then its gadgets ends the game, and its cheat flag must
        // be left in the application afterwards.
        mApp->Cleanup();
        mApp->mGadgets.Cleanup();
        EXPECT_EQ(mApp->mLastGameCheated, cheated);
        EXPECT_EQ(mApp->mGame, nullptr);
    }
}

} // namespace
