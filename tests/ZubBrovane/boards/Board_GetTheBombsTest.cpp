// Board 2: the four traps on their keyed bombs, each cutting the piece its beam points at; the
// landing bonus for a hero on his feet from the eleventh update after taking a bomb beside a
// sprung cut. Its darts are timed with the other boards' in DartSpawnerTest.
#include <gtest/gtest.h>

#include <vector>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "ListRecords.h"
#include "boards/Board_GetTheBombs.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/Bonus.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

Board* Make(Game* game)
{
    return new Board_GetTheBombs(game);
}

struct RunZubRun
{
    explicit RunZubRun(int seed = 1) : mHarness(LevelText({}), seed, Make) {}
    Board_GetTheBombs& B() const { return *static_cast<Board_GetTheBombs*>(mHarness.mBoard); }
    int Beams() const
    {
        return int(ObjectsOfKind<Animator_DisintegratorBeam>(B().mFrontEffects.mList).size());
    }
    int Bonuses() const { return int(ObjectsOfKind<Bonus>(B().mFrontEffects.mList).size()); }
    // The hero, landed and in play.
    ZubBrovane* Arrive()
    {
        EXPECT_TRUE(mHarness.ArriveHero());
        mHarness.Hero()->mHasMoved = true;
        return mHarness.Hero();
    }

    BoardHarness mHarness;
};

struct TrapCase
{
    Point mBomb;
    // A point of the piece the trap cuts.
    Point mCut;
    bool mLadder;
};

TEST(Board_GetTheBombs, EachKeyedBombCutsThePieceItsBeamPointsAt)
{
    const TrapCase cases[] = {
        {Point(543.0f, 477.0f), Point(175.0f, 437.0f), true},
        {Point(250.0f, 478.0f), Point(623.0f, 431.0f), true},
        {Point(71.0f, 77.0f), Point(336.0f, 87.0f), false},
        {Point(726.0f, 77.0f), Point(464.0f, 88.0f), false},
    };
    for (const TrapCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mBomb.mX << "," << c.mBomb.mY);
        RunZubRun r;
        Board& b = r.B();
        const auto there = [&] { return c.mLadder ? LadderAt(b, c.mCut) : GirderAt(b, c.mCut); };
        ASSERT_TRUE(there());
        TakeBombAt(b, c.mBomb);
        EXPECT_FALSE(there());
        EXPECT_EQ(r.Beams(), 1);
    }
}

TEST(Board_GetTheBombs, TheUpperTrapsLeaveTheGirderBesideTheirCuts)
{
    RunZubRun r;
    Board_GetTheBombs& b = r.B();
    TakeBombAt(b, Point(71.0f, 77.0f));
    TakeBombAt(b, Point(726.0f, 77.0f));
    EXPECT_TRUE(b.LeftTrapSprung());
    EXPECT_TRUE(b.RightTrapSprung());
    for (float x : {290.0f, 400.0f, 510.0f})
        EXPECT_TRUE(GirderAt(b, Point(x, 87.0f))) << x;
    for (float x : {305.0f, 365.0f, 435.0f, 495.0f})
        EXPECT_FALSE(GirderAt(b, Point(x, 87.0f))) << x;
}

TEST(Board_GetTheBombs, OtherBombsSpringNoTrap)
{
    RunZubRun r;
    Board_GetTheBombs& b = r.B();
    for (Point at : {Point(60.0f, 375.0f), Point(300.0f, 165.0f), Point(320.0f, 61.0f)})
        TakeBombAt(b, at);
    EXPECT_EQ(r.Beams(), 0);
    EXPECT_FALSE(b.LeftTrapSprung());
    EXPECT_EQ(b.mBonusCountdown, 0) << "the ledge bomb before its trap";
}

struct LandingCase
{
    const char* mName;
    Point mTrap;
    Point mLedge;
    // How far above his floor the hero is when he takes the bomb.
    float mLift;
    // The update of the payment, 0 for any after the tenth, -1 for none.
    int mPaidAt;
};

TEST(Board_GetTheBombs, AHeroOnHisFeetInTheWindowAfterALedgeBombEarnsTheLandingBonus)
{
    const LandingCase cases[] = {
        {"on his feet at once", Point(71.0f, 77.0f), Point(320.0f, 61.0f), 0.0f, 11},
        {"landing later", Point(726.0f, 77.0f), Point(478.0f, 62.0f), 100.0f, 0},
        // He falls so far that the landing kills him.
        {"never on his feet", Point(71.0f, 77.0f), Point(320.0f, 61.0f), 800.0f, -1},
    };
    for (const LandingCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        RunZubRun r;
        ZubBrovane* hero = r.Arrive();
        Board_GetTheBombs& b = r.B();
        TakeBombAt(b, c.mTrap);
        TakeBombAt(b, c.mLedge);
        EXPECT_EQ(b.mBonusCountdown, 100);
        if (c.mLift > 0.0f)
        {
            hero->mPos.mY -= c.mLift;
            hero->mMode = HeroMode::Jump;
            hero->mVelocityY = 0.0f;
        }
        int paidAt = -1;
        for (int update = 1; update <= 120 && paidAt < 0; ++update)
        {
            r.mHarness.Step();
            if (r.Bonuses() > 0)
                paidAt = update;
        }
        if (c.mPaidAt == 0)
        {
            EXPECT_GT(paidAt, 11);
            EXPECT_LE(paidAt, 100);
        }
        else
            EXPECT_EQ(paidAt, c.mPaidAt);
        EXPECT_EQ(b.mBonusCountdown, 0);
    }
}

} // namespace
