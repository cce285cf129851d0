// Board 36: the two held girders, neither seen nor solid until their bombs drop them, landing
// in the 50th update of the fall; the traps on their keyed bombs, the side and floor cuts made
// once whichever bomb of their pair comes first; the arrival moved to the top; at most two super
// darts at 0.65 of their speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "ListRecords.h"
#include "actors/SuperDart.h"
#include "boards/Board_SmartDarts.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/GameObject.h"

namespace {

// The maker the harness calls to build board 36 for its game.
Board* Make(Game* game)
{
    return new Board_SmartDarts(game);
}

struct SuperDarts
{
    // An empty level text and a seed, 1 unless a test picks another; the dart test's result
    // depends on its seed.
    explicit SuperDarts(int seed = 1) : mHarness(LevelText({}), seed, Make) {}
    Board_SmartDarts& B() const { return *static_cast<Board_SmartDarts*>(mHarness.mBoard); }
    // Counts the disintegrator beams in the front effects, one for each cut, as the cut tests use
    // them.
    int Beams() const
    {
        return int(ObjectsOfKind<Animator_DisintegratorBeam>(B().mFrontEffects.mList).size());
    }

    BoardHarness mHarness;
};

struct DropCase
{
    Point mBomb;
    int mRecord;
    // A point of the held girder, and of the level piece it lands next to.
    Point mOnGirder;
};

TEST(Board_SmartDarts, AHeldGirderIsNeitherSeenNorSolidUntilItsBombDropsIt)
{
    // Record 0 is dropped by the left bomb and record 1 by the right. Each point lies on the held
    // girder's landing place beside a level piece.
    const DropCase cases[] = {
        {Point(85.0f, 209.0f), 0, Point(180.0f, 303.0f)},
        {Point(713.0f, 209.0f), 1, Point(620.0f, 303.0f)},
    };
    for (const DropCase& c : cases)
    {
        SCOPED_TRACE(c.mRecord);
        SuperDarts s;
        Board_SmartDarts& b = s.B();
        GirderDrop& drop = b.mDrops[c.mRecord];
        ASSERT_TRUE(drop.mPiece);
        GameObject* girder = drop.mPiece.get();
        // A held girder is kept outside the board's pieces, which is why it is neither seen nor
        // solid.
        EXPECT_LT(b.mPieces.mList.Find(girder), 0);
        EXPECT_FALSE(GirderAt(b, c.mOnGirder));
        // Ten updates pass first, so the drop starts on a running board.
        s.mHarness.Run(10);
        TakeBombAt(b, c.mBomb);
        EXPECT_TRUE(drop.mFalling);
        // Taking the bomb turns the flash full on at once.
        EXPECT_EQ(b.mFlashColor.mAlpha, 1.0f);
        // After 49 updates it is still in the air with some height left to fall; the next update,
        // the 50th, lands it.
        s.mHarness.Run(49);
        EXPECT_FALSE(GirderAt(b, c.mOnGirder)) << "still falling";
        EXPECT_GT(drop.mHeight, 0.0f);
        s.mHarness.Step();
        EXPECT_FALSE(drop.mPiece);
        // On landing, the board lets go of the girder and appends it as its last piece, and the
        // shake starts at 10 updates.
        EXPECT_EQ(b.mPieces.mList.mData[b.mPieces.mList.mCount - 1], girder);
        EXPECT_TRUE(GirderAt(b, c.mOnGirder));
        EXPECT_EQ(b.mShakeTicks, 10);
        // The other stays held.
        EXPECT_TRUE(b.mDrops[1 - c.mRecord].mPiece);
    }
}

struct CutCase
{
    const char* mName;
    Point mFirst;
    Point mSecond;
    // Pieces that go: ladders at these points, or a girder.
    Point mCuts[2];
    bool mLadders;
};

TEST(Board_SmartDarts, TheSideAndFloorCutsComeOnceWhicheverBombOfTheirPairComesFirst)
{
    // Each pair is tried in both orders. A cut removes either two ladders or two girder points.
    const CutCase cases[] = {
        {"sides, left first",
         Point(221.0f, 469.0f),
         Point(577.0f, 469.0f),
         {Point(306.0f, 439.0f), Point(489.0f, 439.0f)},
         true},
        {"sides, right first",
         Point(577.0f, 469.0f),
         Point(221.0f, 469.0f),
         {Point(306.0f, 439.0f), Point(489.0f, 439.0f)},
         true},
        {"floor, left first",
         Point(352.0f, 469.0f),
         Point(448.0f, 469.0f),
         {Point(300.0f, 383.0f), Point(500.0f, 383.0f)},
         false},
        {"floor, right first",
         Point(448.0f, 469.0f),
         Point(352.0f, 469.0f),
         {Point(300.0f, 383.0f), Point(500.0f, 383.0f)},
         false},
    };
    for (const CutCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        SuperDarts s;
        Board_SmartDarts& b = s.B();
        const auto there = [&](Point at) { return c.mLadders ? LadderAt(b, at) : GirderAt(b, at); };
        for (Point cut : c.mCuts)
            ASSERT_TRUE(there(cut));
        TakeBombAt(b, c.mFirst);
        for (Point cut : c.mCuts)
            EXPECT_FALSE(there(cut));
        // The first bomb of a pair makes both cuts at once, with one beam for each.
        EXPECT_EQ(s.Beams(), 2);
        TakeBombAt(b, c.mSecond);
        // The second bomb of the pair finds its cuts already made and adds no beam.
        EXPECT_EQ(s.Beams(), 2);
    }
}

TEST(Board_SmartDarts, TheTopBombCutsUnderTheArrivalAndMovesItToTheTop)
{
    SuperDarts s;
    Board_SmartDarts& b = s.B();
    EXPECT_EQ(b.mHeroStart, Point(400.0f, 70.0f));
    ASSERT_TRUE(GirderAt(b, Point(400.0f, 95.0f)));
    TakeBombAt(b, Point(400.0f, 32.0f));
    EXPECT_FALSE(GirderAt(b, Point(400.0f, 95.0f)));
    // Only the middle of the top girder goes, since at x 340 it still stands. The arrival moves 50
    // px up, from y 70 to 20.
    EXPECT_TRUE(GirderAt(b, Point(340.0f, 95.0f)));
    EXPECT_EQ(b.mHeroStart, Point(400.0f, 20.0f));
    EXPECT_EQ(s.Beams(), 1);
}

TEST(Board_SmartDarts, TheMiddleBombOpensTheFloorAboveIt)
{
    SuperDarts s;
    Board_SmartDarts& b = s.B();
    ASSERT_TRUE(GirderAt(b, Point(400.0f, 214.0f)));
    TakeBombAt(b, Point(399.0f, 278.0f));
    EXPECT_FALSE(GirderAt(b, Point(400.0f, 214.0f)));
    // The floor opens only above the middle bomb, and the arrival stays where it was.
    EXPECT_TRUE(GirderAt(b, Point(300.0f, 214.0f)));
    EXPECT_EQ(b.mHeroStart, Point(400.0f, 70.0f));
}

TEST(Board_SmartDarts, AtMostTwoSuperDartsFlyEachEnteringSlowly)
{
    // Seed 7 runs for 8000 updates, long enough for two darts to fly at once.
    SuperDarts s(7);
    std::set<int> seen;
    int most = 0;
    for (int update = 0; update < 8000; ++update)
    {
        s.mHarness.Step();
        std::vector<SuperDart*> darts = ObjectsOfKind<SuperDart>(s.B().mActors.mList);
        ASSERT_LE(darts.size(), 2u);
        most = std::max(most, int(darts.size()));
        for (SuperDart* dart : darts)
        {
            // A dart's speed is checked only in the first update it is seen, while it is entering.
            if (seen.insert(dart->mUID).second)
            {
                EXPECT_FLOAT_EQ(dart->mVelocity.Length(), 0.52f);
            }
        }
    }
    EXPECT_EQ(most, 2);
}

} // namespace
