// The board's explosion at the end of time: every bomb lit once, the blasts that follow the
// last bomb at a rising rate, the fade to white and the lose screen with the game's score,
// and survival's last life ending the same way.
#include <gtest/gtest.h>

#include <vector>

#include "BoardHarness.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "screens/YouLose.h"

namespace {

constexpr int kGirder = 0;
constexpr int kBomb = 5;
const char* const kFloor = "(100,340),(700,340)";

Bomb* BombAt(Board& board, int index)
{
    return static_cast<Bomb*>(static_cast<Object*>(board.mPieces.mList.mData[index]));
}

// The updates, counted from the explosion's start, in which an extra blast went off: a
// blast shakes the board by 10, more than the explosion's own shake ever reaches.
struct Timeline
{
    std::vector<int> mBlasts;
    int mLoseAt = 0;
    int mLoseScore = -1;
};

Timeline RunToTheLoseScreen(BoardHarness& h, int limit)
{
    Timeline t;
    for (int update = 1; update <= limit; ++update)
    {
        h.Step();
        if (h.mBoard->mShakeTicks == Bomb::kBoardShake)
            t.mBlasts.push_back(update);
        if (h.mApp.mYouLose)
        {
            t.mLoseAt = update;
            t.mLoseScore = h.mApp.mYouLose->mScore;
            return t;
        }
    }
    return t;
}

TEST(BoardExplode, EveryBombIsLitOnceTakenOnesToo)
{
    std::vector<LevelRecord> level = {{kGirder, kFloor}};
    for (int i = 0; i < 40; ++i)
        level.push_back({kBomb, "(" + std::to_string(100 + 15 * i) + ",100)"});
    BoardHarness h(LevelText(level));
    BombAt(*h.mBoard, 1)->mTaken = true;
    h.mBoard->Explode();
    EXPECT_TRUE(h.mBoard->mExploding);
    EXPECT_EQ(h.mBoard->mExplodeInterval, 20);
    EXPECT_EQ(h.mBoard->mExplodeCountdown, 20);
    int least = 1000, most = 0;
    std::vector<int> fuses;
    for (int i = 1; i <= 40; ++i)
    {
        Bomb* bomb = BombAt(*h.mBoard, i);
        EXPECT_TRUE(bomb->mFuseLit) << "bomb " << i;
        least = std::min(least, bomb->mFuse);
        most = std::max(most, bomb->mFuse);
        fuses.push_back(bomb->mFuse);
    }
    EXPECT_GE(least, 75);
    EXPECT_LE(most, 149);
    EXPECT_LT(least, most) << "each bomb its own fuse";
    h.Run(5);
    h.mBoard->Explode();
    EXPECT_EQ(h.mBoard->mExplodeTicks, 5) << "a second start changes nothing";
    EXPECT_EQ(BombAt(*h.mBoard, 2)->mFuse, fuses[1] - 5) << "and lights nothing again";
}

TEST(BoardExplode, BlastsComeAtARisingRateAndTheLoseScreenFollowsAtFullWhite)
{
    BoardHarness h(LevelText({{kGirder, kFloor}}));
    h.mGame->mScore = 4321;
    h.mBoard->Explode();
    Timeline t = RunToTheLoseScreen(h, 400);
    std::vector<int> expected = {20, 38, 54, 68, 80, 90, 98, 104, 108, 110, 111};
    // The blast of the last update goes off with the game already gone: it shakes nothing.
    for (int update = 112; update < 167; ++update)
        expected.push_back(update);
    EXPECT_EQ(t.mBlasts, expected);
    EXPECT_EQ(t.mLoseAt, 167) << "the fade passes 1 after 167 updates of 0.006";
    EXPECT_EQ(h.mBoard->mFade, 1.0f);
    EXPECT_EQ(t.mLoseScore, 4321) << "the lose screen shows the game's score";
    EXPECT_EQ(h.mApp.mGame, nullptr) << "the game is gone";
}

TEST(BoardExplode, TheBoardShakesMoreAndMoreOften)
{
    BoardHarness h(LevelText({{kGirder, kFloor}}));
    h.mBoard->Explode();
    // Before the first blast the shake drawn is 0 to 2, and the update takes one off.
    for (int update = 1; update < 20; ++update)
    {
        h.Step();
        EXPECT_LE(h.mBoard->mShakeTicks, 1) << update;
    }
    h.mBoard->mExplodeTicks = 250;
    int most = 0;
    for (int update = 0; update < 200; ++update)
    {
        h.mBoard->UpdateExplode();
        most = std::max(most, h.mBoard->mShakeTicks);
    }
    EXPECT_EQ(most, 9) << "from 250 updates on the shake reaches its largest draw";
}

TEST(BoardExplode, TheBlastsWaitUntilTheLastBombHasGone)
{
    BoardHarness h(LevelText({{kGirder, kFloor}, {kBomb, "(700,100)"}, {kBomb, "(100,100)"}}));
    // One bomb was taken just before the end and shrinks away; the other burns down.
    BombAt(*h.mBoard, 1)->mTaken = true;
    h.mBoard->Explode();
    int fuse = BombAt(*h.mBoard, 2)->mFuse;
    Timeline t = RunToTheLoseScreen(h, 600);
    ASSERT_FALSE(t.mBlasts.empty());
    EXPECT_EQ(t.mBlasts[0], fuse) << "the burning bomb goes off when its fuse ends";
    ASSERT_GE(t.mBlasts.size(), 2u);
    EXPECT_EQ(t.mBlasts[1], fuse + 20) << "the countdown starts once no bomb is left";
    EXPECT_EQ(t.mLoseAt, fuse + 167);
}

TEST(BoardExplode, WhileExplodingNoBombCountsAndNoHeroArrives)
{
    BoardHarness h(LevelText({{kGirder, kFloor}, {kBomb, "(700,100)"}, {kBomb, "(100,100)"}}));
    h.mBoard->Explode();
    int score = h.mGame->mScore;
    h.mBoard->GotBombBase(BombAt(*h.mBoard, 1));
    EXPECT_EQ(h.mGame->mScore, score) << "a bomb reached scores nothing";
    h.mBoard->SkipBoard();
    EXPECT_FALSE(h.mBoard->mComplete) << "the board cannot complete";
    h.Run(10);
    EXPECT_EQ(h.mBoard->mHero, nullptr) << "no hero arrives";
}

TEST(BoardExplode, ASurvivalBoardWithoutLivesExplodesInsteadOfMakingAHero)
{
    for (int lives : {1, 0})
    {
        BoardHarness h(LevelText({{kGirder, kFloor}, {kBomb, "(700,100)"}}));
        h.mApp.mGameMode = GameMode::Survival;
        h.mGame->mLives = lives;
        h.Step();
        EXPECT_EQ(h.mBoard->mHero != nullptr, lives > 0) << lives;
        EXPECT_EQ(h.mBoard->mExploding, lives == 0) << lives;
    }
}

} // namespace
