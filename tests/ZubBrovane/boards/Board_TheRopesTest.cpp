// Board 9 on its own level: each keyed bomb cuts the pieces its beams point at; the middle
// pair cuts both ladders up from the middle floor once, whichever bomb comes first; the floor
// bombs cut the outer ledges in the first cut slot only; other bombs cut nothing. Its darts
// are timed with the other boards' in DartSpawnerTest.
#include <gtest/gtest.h>

#include <vector>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "ListRecords.h"
#include "boards/Board_TheRopes.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/Bomb.h"
#include "game/GameObject.h"

namespace {

Board* Make(Game* game)
{
    return new Board_TheRopes(game);
}

struct Acrobatics
{
    explicit Acrobatics(int seed = 1) : mHarness(LevelText({}), seed, Make) {}
    Board_TheRopes& B() const { return *static_cast<Board_TheRopes*>(mHarness.mBoard); }
    std::vector<Animator_DisintegratorBeam*> Beams() const
    {
        return ObjectsOfKind<Animator_DisintegratorBeam>(B().mFrontEffects.mList);
    }

    BoardHarness mHarness;
};

struct Beam
{
    Point mFrom;
    Point mTo;
};

struct TrapCase
{
    Point mBomb;
    // Points of the pieces the trap cuts: ladders or girders.
    std::vector<Point> mCuts;
    bool mLadders;
    std::vector<Beam> mBeams;
};

TEST(Board_TheRopes, EachKeyedBombCutsThePiecesItsBeamsPointAt)
{
    const TrapCase cases[] = {
        {Point(74.0f, 143.0f), {Point(82.0f, 372.0f)}, true, {{{-50, 380}, {82, 372}}}},
        {Point(724.0f, 143.0f), {Point(708.0f, 372.0f)}, true, {{{850, 380}, {708, 372}}}},
        {Point(433.0f, 351.0f),
         {Point(433.0f, 157.0f), Point(357.0f, 157.0f)},
         true,
         {{{800, -50}, {433, 158}}, {{0, -50}, {359, 158}}}},
        {Point(365.0f, 351.0f),
         {Point(433.0f, 157.0f), Point(357.0f, 157.0f)},
         true,
         {{{800, -50}, {433, 158}}, {{0, -50}, {359, 158}}}},
        {Point(457.0f, 475.0f),
         {Point(650.0f, 260.0f), Point(780.0f, 260.0f)},
         false,
         {{{681, 0}, {681, 260}}}},
        {Point(341.0f, 475.0f),
         {Point(20.0f, 260.0f), Point(150.0f, 260.0f)},
         false,
         {{{114, 0}, {114, 260}}}},
    };
    for (const TrapCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mBomb.mX << "," << c.mBomb.mY);
        Acrobatics a;
        Board& b = a.B();
        const auto there = [&](Point at) { return c.mLadders ? LadderAt(b, at) : GirderAt(b, at); };
        for (Point cut : c.mCuts)
            ASSERT_TRUE(there(cut)) << cut.mX << "," << cut.mY;
        TakeBombAt(b, c.mBomb);
        for (Point cut : c.mCuts)
            EXPECT_FALSE(there(cut)) << cut.mX << "," << cut.mY;
        const std::vector<Animator_DisintegratorBeam*> beams = a.Beams();
        ASSERT_EQ(beams.size(), c.mBeams.size());
        for (size_t i = 0; i < beams.size(); ++i)
        {
            EXPECT_EQ(beams[i]->mFrom, c.mBeams[i].mFrom) << i;
            EXPECT_EQ(beams[i]->mTo, c.mBeams[i].mTo) << i;
        }
    }
}

TEST(Board_TheRopes, TheMiddlePairCutsOnceWhicheverBombComesFirst)
{
    const Point pairs[][2] = {
        {Point(433.0f, 351.0f), Point(365.0f, 351.0f)},
        {Point(365.0f, 351.0f), Point(433.0f, 351.0f)},
    };
    for (const auto& pair : pairs)
    {
        SCOPED_TRACE(pair[0].mX);
        Acrobatics a;
        EXPECT_FALSE(a.B().TopCut());
        TakeBombAt(a.B(), pair[0]);
        EXPECT_TRUE(a.B().TopCut());
        TakeBombAt(a.B(), pair[1]);
        EXPECT_EQ(a.Beams().size(), 2u) << "the second bomb of the pair springs nothing";
    }
}

TEST(Board_TheRopes, TheFloorBombsCutTheOuterLedgesInTheFirstSlotOnly)
{
    struct LedgeCase
    {
        Point mBomb;
        Rect mCut;
        // Just inside the ledge beyond the cut, which stays.
        Point mKept;
    };
    const LedgeCase cases[] = {
        {Point(457.0f, 475.0f), Rect(646.0f, 232.0f, 154.0f, 56.0f), Point(640.0f, 260.0f)},
        {Point(341.0f, 475.0f), Rect(2.0f, 232.0f, 154.0f, 56.0f), Point(160.0f, 260.0f)},
    };
    for (const LedgeCase& c : cases)
    {
        SCOPED_TRACE(c.mBomb.mX);
        Acrobatics a;
        Board& b = a.B();
        TakeBombAt(b, c.mBomb);
        EXPECT_TRUE(GirderAt(b, c.mKept));
        int cut = 0;
        for (Object* o : ListWalk<Object>(b.mPieces.mList, LIST_SITE))
        {
            auto* piece = static_cast<GameObject*>(o);
            EXPECT_FALSE(piece->mDisintegrate2.mActive);
            if (!piece->mDisintegrate1.mActive)
                continue;
            EXPECT_EQ(piece->mDisintegrate1.mRect, c.mCut);
            ++cut;
        }
        // The ledge and the top of the side ladder under it.
        EXPECT_EQ(cut, 2);
    }
}

TEST(Board_TheRopes, BombsOffTheTableSpringNothing)
{
    Acrobatics a;
    for (Point at : {Point(400.0f, 88.0f), Point(200.0f, 235.0f), Point(600.0f, 235.0f),
                     Point(40.0f, 475.0f), Point(760.0f, 475.0f)})
        TakeBombAt(a.B(), at);
    EXPECT_TRUE(a.Beams().empty());
    EXPECT_FALSE(a.B().TopCut());
}

} // namespace
