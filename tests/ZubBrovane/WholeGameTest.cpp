// The whole game played headless through its own main loop, in every mode and every challenge
// run: each board of the mode's order is built, played for a few hundred updates of random
// controls and passed over, and the showdown is won by catching the villain. No board may
// crash or hang the game, every board of the order comes up in its turn, the game ends where
// the mode ends, and no looping sound is left running.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "ZubBrovaneApp.h"
#include "boards/Board_Showdown.h"
#include "game/BoardId.h"
#include "game/ChallengeGoals.h"
#include "game/Game.h"
#include "game/GameModeState.h"
#include "game/OttoBomber.h"
#include "game/ZubBrovane.h"
#include "screens/TTStats.h"
#include "screens/YouWin.h"

namespace {

// Random play on each board before it is passed over.
constexpr int kPlayUpdates = 300;
// Controls are held for a random run of at most this many updates.
constexpr int kLongestHold = 40;
// A board closes and the next one opens well within this; longer is a hang.
constexpr int kBoardChange = 3000;
// The villain is caught well within this once the hero stands on him.
constexpr int kCatchLimit = 2000;
constexpr unsigned kSeed = 20261215;

struct ModeCase
{
    const char* mName;
    int mMode;
    // The challenge run started from the challenge-run menu; -1 for the other modes.
    int mChallenge;
};

std::vector<ModeCase> Modes()
{
    std::vector<ModeCase> modes = {{"Normal", GameMode::Normal, -1},
                                   {"Scrambled", GameMode::Scrambled, -1},
                                   {"Survival", GameMode::Survival, -1},
                                   {"Daredevil", GameMode::Daredevil, -1}};
    static const char* const kRuns[ChallengeGoals::kChallengeCount] = {
        "Challenge1", "Challenge2", "Challenge3", "Challenge4",
        "Challenge5", "Challenge6", "Challenge7", "Challenge8"};
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
        modes.push_back({kRuns[c], GameMode::ChallengeRuns, c});
    return modes;
}

std::string RandomHeld(std::mt19937& random)
{
    std::string held;
    for (const char* c = "UDLRJ"; *c; ++c)
        if (random() % 3 == 0)
            held += *c;
    return held;
}

// Random play that never loses the game: the lives and the clock are topped up as it goes,
// since the point is every board, not the player's skill.
void PlayRandomly(GameDriver& driver, std::mt19937& random)
{
    for (int played = 0; played < kPlayUpdates;)
    {
        Game* game = driver.App().mGame;
        if (!game || driver.Report().mScreen != "game")
            return;
        game->mLives = Game::kStartLives;
        if (game->mClockRunning && driver.App().mGameMode != GameMode::ChallengeRuns)
            game->mTime = Game::kStartTime;
        const int hold = std::min(int(random() % kLongestHold) + 1, kPlayUpdates - played);
        driver.Hold(RandomHeld(random), hold);
        driver.RunScript();
        played += hold;
    }
}

// Stands the hero on the villain until he is caught.
bool CatchTheVillain(GameDriver& driver)
{
    for (int i = 0; i < kCatchLimit; ++i)
    {
        Game* game = driver.App().mGame;
        auto* showdown = game ? dynamic_cast<Board_Showdown*>(game->mBoard) : nullptr;
        if (!showdown || !showdown->mOtto)
            return false;
        if (showdown->mOtto->mStopped)
            return true;
        if (showdown->mHero && showdown->mHero->InPlay())
            showdown->mHero->mPos = showdown->mOtto->mPos;
        driver.Run(1);
    }
    return false;
}

int LoopUsers(ZubBrovaneApp& app)
{
    const AudioLooper* loopers[] = {
        &app.mLoopRopeHiss, &app.mLoopRopeHissLow, &app.mLoopSiren,          &app.mLoopSpaceLaser,
        &app.mLoopDissolve, &app.mLoopThrob,       &app.mLoopDeathRayImpact, &app.mLoopWindy};
    int users = 0;
    for (const AudioLooper* looper : loopers)
        users += looper->mUsers;
    return users;
}

class WholeGame : public testing::TestWithParam<ModeCase>
{};

TEST_P(WholeGame, EveryBoardOfTheOrderComesUpPlaysAndGivesWayToTheEnd)
{
    const ModeCase& mode = GetParam();
    GameSetup setup;
    setup.mMode = mode.mMode;
    setup.mSeed = 7;
    setup.mShowTutorial = false;
    setup.mSound = true;
    setup.mChallenge = mode.mChallenge;
    GameDriver driver(setup);
    ZubBrovaneApp& app = driver.App();
    const bool challenge = mode.mChallenge >= 0;
    if (challenge)
    {
        ASSERT_TRUE(driver.CloseChallengePanel(0, kBoardChange)) << "the goals show first";
    }
    ASSERT_NE(app.mGame, nullptr);
    const std::vector<int> order = app.mGame->mBoardOrder;

    std::mt19937 random(kSeed + unsigned(mode.mMode * 16 + mode.mChallenge));
    std::vector<int> played;
    while (driver.Report().mScreen == "game")
    {
        const int board = app.mGame->mBoardId;
        const int index = app.mGame->mLevelIndex;
        SCOPED_TRACE("board " + std::to_string(board));
        played.push_back(board);
        PlayRandomly(driver, random);
        if (driver.Report().mScreen != "game")
            break;
        if (board == BoardId::Showdown)
        {
            ASSERT_TRUE(CatchTheVillain(driver)) << "the villain was never caught";
        }
        else
        {
            app.mGame->mBoard->SkipBoard();
        }
        if (!challenge && board == BoardId::Showdown)
        {
            driver.Run(3);
            break;
        }
        if (challenge && index == int(order.size()))
        {
            ASSERT_TRUE(driver.CloseChallengePanel(TTStats::kOkReturnStep, kBoardChange))
                << "the run ends on its results";
            driver.Run(3);
            break;
        }
        ASSERT_TRUE(driver.RunUntil(
            [index](const GameReport& r) { return r.mScreen != "game" || r.mLevelIndex != index; },
            kBoardChange))
            << "the board never gave way";
    }

    std::vector<int> expected = order;
    if (!challenge && !expected.empty() && expected.front() == BoardId::Tutorial)
        expected.erase(expected.begin());
    EXPECT_EQ(played, expected) << "each board of the order in its turn";
    EXPECT_EQ(driver.Report().mScreen, challenge ? "challenges" : "win");
    if (!challenge)
    {
        EXPECT_TRUE(app.mYouWin && app.mYouWin->mCaptured) << "won by capture";
    }
    EXPECT_EQ(LoopUsers(app), 0) << "a looping sound was left running";
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WholeGame, testing::ValuesIn(Modes()),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             return std::string(info.param.mName);
                         });

} // namespace
