// Soak: a seeded stream of random control states plays every board's level headless, board
// after board, for a stretch of simulated time. No update may crash or hang, the play must
// stay sane (the hero somewhere real, bombs only ever taken, the score only ever rising) and
// the board's lists of actors and effects must not grow without end. The suite plays a few
// simulated minutes; ZUB_SOAK_HOURS=N plays N simulated hours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUpdatesPerSecond = 100;
constexpr long kUpdatesPerHour = 3600L * kUpdatesPerSecond;
// The suite's short run: a few hundred updates on every board.
constexpr long kDefaultUpdates = 41L * 600;
// A board that is not won after this many updates makes way for the next.
constexpr int kUpdatesPerBoard = 20000;
// Controls are held for a random run of at most this many updates.
constexpr int kLongestHold = 60;
// More actors or effects on one board than this is a list that grows without end.
constexpr int kMostObjects = 2000;
constexpr unsigned kSeed = 20261215;
const char* const kLetters = "UDLRJ";

long SoakUpdates()
{
    const char* hours = std::getenv("ZUB_SOAK_HOURS");
    return hours ? long(std::atof(hours) * kUpdatesPerHour) : kDefaultUpdates;
}

std::vector<std::string> LevelNames()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(ZUB_RESOURCE_DIR) / "levels"))
        names.push_back("levels\\" + entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A random set of held controls, each in about one run of three.
std::string RandomHeld(std::mt19937& random)
{
    std::string held;
    for (const char* c = kLetters; *c; ++c)
        if (random() % 3 == 0)
            held += *c;
    return held;
}

int ObjectCount(const Board& board)
{
    return board.mActors.mList.mCount + board.mBackEffects.mList.mCount +
        board.mFrontEffects.mList.mCount + board.mOverlayEffects.mList.mCount;
}

// Plays one board until it is won or its share of updates is used; the updates played.
long SoakBoard(const std::string& level, long budget, std::mt19937& random)
{
    BoardHarness h(LevelText({}), int(random() % 1000) + 1);
    h.LoadLevel(level);
    int liveBombs = h.mBoard->GetLiveBombCount();
    const int soaked = h.mGame->mLevelIndex;
    int score = 0;
    long played = 0;
    while (played < budget)
    {
        const std::string held = RandomHeld(random);
        const int hold = int(random() % kLongestHold) + 1;
        for (int i = 0; i < hold && played < budget; ++i, ++played)
        {
            h.Step(held);
            Board* board = h.mGame->mBoard;
            // Won: the game has moved on to the next board, whose bombs are its own.
            if (!board || h.mGame->mLevelIndex != soaked)
                return played + 1;
            const ZubBrovane* hero = board->mHero;
            EXPECT_TRUE(!hero || (std::isfinite(hero->mPos.mX) && std::isfinite(hero->mPos.mY)))
                << level << " update " << played;
            EXPECT_LE(board->GetLiveBombCount(), liveBombs) << level << " update " << played;
            EXPECT_GE(h.mGame->mScore, score) << level << " update " << played;
            EXPECT_LE(ObjectCount(*board), kMostObjects) << level << " update " << played;
            EXPECT_GE(h.mGame->mLives, 0);
            liveBombs = board->GetLiveBombCount();
            score = h.mGame->mScore;
            if (testing::Test::HasFailure())
                return played;
        }
    }
    return played;
}

TEST(Soak, RandomPlayOnEveryBoardStaysSane)
{
    const std::vector<std::string> levels = LevelNames();
    ASSERT_FALSE(levels.empty());
    std::mt19937 random(kSeed);
    const long total = SoakUpdates();
    // Every board gets its turn before any gets a second one.
    const long share = std::clamp<long>(total / long(levels.size()), 1, kUpdatesPerBoard);
    long played = 0;
    for (size_t board = 0; played < total && !HasFailure(); ++board)
        played += SoakBoard(levels[board % levels.size()], std::min(share, total - played), random);
    RecordProperty("SimulatedSeconds", int(played / kUpdatesPerSecond));
}

} // namespace
