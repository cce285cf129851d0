// Board 35 on its own level: the ten phages where the board puts them, small ones at the very
// edges and large ones spread a little; their turning rates one each of 0.5 to 1.22, handed
// out in an order that changes with the game; the four traps on their keyed bombs, each
// cutting what its beam points at, and no other bomb springing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "ListRecords.h"
#include "actors/Phage.h"
#include "boards/Board_Phages.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/BoardId.h"

namespace {

Board_Phages& B(BoardHarness& h)
{
    return *static_cast<Board_Phages*>(h.mBoard);
}

// In the order the board made them.
std::vector<Phage*> Made(BoardHarness& h)
{
    return ObjectsOfKind<Phage>(h.mBoard->mActors.mList);
}

TEST(Board_Phages, TheTenPhagesWaitAtTheEdgesSmallOnesAtTheVeryEdge)
{
    struct StartCase
    {
        float mX;
        float mY;
        bool mSmall;
    };
    const StartCase starts[] = {
        {50.0f, 250.0f, false},  {25.0f, 300.0f, true},   {50.0f, 350.0f, false},
        {25.0f, 400.0f, true},   {50.0f, 450.0f, false},  {750.0f, 250.0f, false},
        {775.0f, 300.0f, true},  {750.0f, 350.0f, false}, {775.0f, 400.0f, true},
        {750.0f, 450.0f, false},
    };
    std::set<float> spread;
    for (int seed : {1, 2, 3, 4})
    {
        BoardHarness h(BoardId::Phages, seed);
        const std::vector<Phage*> phages = Made(h);
        ASSERT_EQ(phages.size(), 10u);
        for (size_t i = 0; i < phages.size(); ++i)
        {
            const StartCase& s = starts[i];
            const Phage& p = *phages[i];
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", phage " << i + 1);
            EXPECT_EQ(p.mPos.mY, s.mY);
            if (s.mSmall)
            {
                EXPECT_EQ(p.mPos.mX, s.mX);
                EXPECT_TRUE(p.mScale >= 0.45f && p.mScale <= 0.5f) << p.mScale;
                continue;
            }
            EXPECT_LE(std::fabs(p.mPos.mX - s.mX), 24.0f) << p.mPos.mX;
            EXPECT_TRUE(p.mScale >= 0.9f && p.mScale <= 1.0f) << p.mScale;
            spread.insert(p.mPos.mX - s.mX);
        }
    }
    EXPECT_GT(spread.size(), 8u) << "the large ones' places vary";
}

TEST(Board_Phages, EveryPhageTurnsAtItsOwnRateAndTheNimblestChangesFromGameToGame)
{
    std::set<size_t> nimblest;
    for (int seed = 1; seed <= 6; ++seed)
    {
        BoardHarness h(BoardId::Phages, seed);
        const std::vector<Phage*> phages = Made(h);
        std::vector<float> rates;
        for (const Phage* p : phages)
        {
            rates.push_back(p->mTurnRate);
            EXPECT_EQ(p->mPack, &B(h).mPhages) << "each knows the pack";
        }
        std::vector<float> sorted = rates;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < sorted.size(); ++i)
            EXPECT_NEAR(sorted[i], 0.5f + 0.08f * float(i), 1e-5f) << "seed " << seed;
        nimblest.insert(size_t(std::max_element(rates.begin(), rates.end()) - rates.begin()));
    }
    EXPECT_GT(nimblest.size(), 2u);
}

struct TrapCase
{
    Point mBomb;
    // A point of the piece the trap cuts, and one of the same piece beside the cut.
    Point mCut;
    Point mKept;
    bool mLadder;
};

TEST(Board_Phages, EachKeyedBombCutsThePieceItsBeamPointsAt)
{
    const TrapCase cases[] = {
        // The outer ladders of the middle floor, whole.
        {Point(580.0f, 319.0f), Point(761.0f, 286.0f), Point(761.0f, 286.0f), true},
        {Point(217.0f, 319.0f), Point(36.0f, 286.0f), Point(36.0f, 286.0f), true},
        // The middle of the top girder but one, and of the platform under it.
        {Point(399.0f, 115.0f), Point(399.0f, 146.0f), Point(265.0f, 146.0f), false},
        {Point(399.0f, 37.0f), Point(399.0f, 246.0f), Point(535.0f, 246.0f), false},
    };
    for (const TrapCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mBomb.mX << "," << c.mBomb.mY);
        BoardHarness h(BoardId::Phages, 1);
        Board& b = *h.mBoard;
        const auto there = [&](Point at) { return c.mLadder ? LadderAt(b, at) : GirderAt(b, at); };
        ASSERT_TRUE(there(c.mCut));
        TakeBombAt(b, c.mBomb);
        EXPECT_FALSE(there(c.mCut));
        if (!c.mLadder)
        {
            EXPECT_TRUE(there(c.mKept)) << "beside the cut";
        }
        EXPECT_EQ(ObjectsOfKind<Animator_DisintegratorBeam>(b.mFrontEffects.mList).size(), 1u);
    }
}

TEST(Board_Phages, OtherBombsSpringNothing)
{
    BoardHarness h(BoardId::Phages, 1);
    Board& b = *h.mBoard;
    for (Point at : {Point(300.0f, 475.0f), Point(500.0f, 475.0f)})
        TakeBombAt(b, at);
    EXPECT_TRUE(ObjectsOfKind<Animator_DisintegratorBeam>(b.mFrontEffects.mList).empty());
    for (Point at : {Point(761.0f, 286.0f), Point(36.0f, 286.0f)})
        EXPECT_TRUE(LadderAt(b, at)) << at.mX;
    for (Point at : {Point(399.0f, 146.0f), Point(399.0f, 246.0f)})
        EXPECT_TRUE(GirderAt(b, at)) << at.mY;
}

} // namespace
