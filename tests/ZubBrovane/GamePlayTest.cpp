// Whole games played headless through the game's own update loop: a normal game from the
// tutorial through boards skipped with the cheat to the clock running out and the lose
// screen with the final score; a challenge run's boards and clock, ended on its results and
// the challenge-run menu; and the same seed and script always playing the same game.
#include <gtest/gtest.h>

#include <vector>

#include "GameDriver.h"
#include "ZubBrovaneApp.h"
#include "game/BoardId.h"
#include "game/Game.h"
#include "game/GameModeState.h"
#include "game/ProgressRecord.h"
#include "screens/TTStats.h"

namespace {

// Long enough for a ship to bring the hero, the board to close and the next to open.
constexpr int kBoardChange = 3000;

auto OnBoard(int id)
{
    return [id](const GameReport& r) { return r.mBoardId == id; };
}

TEST(GamePlay, ANormalGameSkippedByTheCheatRunsOutOfTimeOnTheLoseScreen)
{
    GameDriver driver(GameSetup{GameMode::Normal, 7, true, {}, false});
    GameReport start = driver.Report();
    EXPECT_EQ(start.mScreen, "game");
    EXPECT_EQ(start.mBoardId, BoardId::Tutorial);
    EXPECT_EQ(start.mLevelIndex, 1);

    // Jump ends the tutorial; the learn-to-play board starts the real game.
    driver.Hold("", 200);
    driver.Hold("J", 2);
    ASSERT_TRUE(driver.RunUntil(OnBoard(BoardId::LearnToPlay), kBoardChange));
    GameReport first = driver.Report();
    EXPECT_EQ(first.mLevelIndex, 2);
    EXPECT_EQ(first.mTime, 90000);
    EXPECT_EQ(first.mScore, 0);

    // The cheat skips two boards; the second of them, third in the order, is flawless.
    driver.EnterCheat("bowtan");
    ASSERT_TRUE(driver.RunUntil(OnBoard(BoardId::GetTheBombs), kBoardChange));
    driver.EnterCheat("BOWTAN");
    ASSERT_TRUE(driver.RunUntil(OnBoard(BoardId::Haywire), kBoardChange));
    EXPECT_EQ(driver.Report().mLevelIndex, 4);
    EXPECT_GE(driver.Report().mScore, 15000);
    EXPECT_TRUE(driver.App().mGame->mCheated);

    // A clock near its end runs out: the board explodes and the lose screen follows.
    driver.App().mGame->mClockRunning = true;
    driver.App().mGame->mTime = 600;
    GameReport last;
    ASSERT_TRUE(driver.RunUntil(
        [&last](const GameReport& r) {
            if (r.mScreen == "game")
                last = r;
            return r.mScreen == "lose";
        },
        1000));
    EXPECT_EQ(last.mTime, 0);
    EXPECT_TRUE(last.mExploding);
    EXPECT_EQ(last.mBoardId, BoardId::Haywire);
    EXPECT_EQ(driver.Report().mLoseScore, last.mScore) << "the lose screen shows the game's score";
    EXPECT_TRUE(driver.App().mLastGameCheated);
}

TEST(GamePlay, AChallengeRunPlaysItsFiveBoardsOnAClockCountingUp)
{
    GameDriver driver(GameSetup{GameMode::ChallengeRuns, 3, true, {10, 11, 12, 13, 14}, false});
    // The player has a profile, so the menu at the end asks for none.
    driver.App().mProfileManager.AddProfile("ADA");
    GameReport start = driver.Report();
    EXPECT_EQ(start.mBoardId, 11) << "the list holds each board id less one";
    EXPECT_EQ(start.mLevelIndex, 1);
    EXPECT_EQ(start.mTime, 0);
    ASSERT_TRUE(driver.CloseChallengePanel(0, kBoardChange)) << "the goals show first";
    for (int board = 12; board <= 15; ++board)
    {
        driver.EnterCheat("bowtan");
        ASSERT_TRUE(driver.RunUntil(OnBoard(board), kBoardChange)) << board;
    }
    EXPECT_EQ(driver.Report().mLevelIndex, 5);
    EXPECT_GT(driver.Report().mTime, 0) << "the run's clock counts up";
    driver.EnterCheat("bowtan");
    driver.RunScript();
    ASSERT_TRUE(driver.CloseChallengePanel(TTStats::kOkReturnStep, kBoardChange))
        << "no sixth board: the run ends on its results";
    driver.Run(3);
    EXPECT_EQ(driver.Report().mScreen, "challenges") << "and then on the challenge-run menu";
    ProgressRecord record = ProgressRecord::Read(driver.App().mProfileManager);
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        EXPECT_FALSE(record.mMiniMedals[0][goal]) << "a cheated run keeps no mini medal";
}

std::vector<GameReport> Play(int seed)
{
    GameDriver driver(GameSetup{GameMode::Scrambled, seed, false, {}, false});
    std::vector<GameReport> reports;
    driver.Hold("R", 150);
    driver.Hold("LJ", 20);
    driver.EnterCheat("bowtan");
    driver.Hold("UR", 200);
    driver.RunUntil(
        [&reports](const GameReport& r) {
            reports.push_back(r);
            return false;
        },
        1500);
    return reports;
}

bool operator==(const GameReport& a, const GameReport& b)
{
    return a.mScreen == b.mScreen && a.mBoardId == b.mBoardId && a.mLevelIndex == b.mLevelIndex &&
        a.mScore == b.mScore && a.mLives == b.mLives && a.mTime == b.mTime &&
        a.mExploding == b.mExploding;
}

TEST(GamePlay, TheSameSeedAndScriptPlayTheSameGame)
{
    std::vector<GameReport> first = Play(11);
    std::vector<GameReport> again = Play(11);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_TRUE(first[i] == again[i]) << "update " << i;
    EXPECT_NE(first.back().mBoardId, BoardId::LearnToPlay) << "the cheat moved the game on";
}

} // namespace
