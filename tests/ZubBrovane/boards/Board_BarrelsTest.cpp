// Board 27: a cannon's recoil, swing, turn, travel and clock; the board takes a present hero
// into the first cannon that reaches him, fires him on a fresh Jump from its muzzle, keeps the
// cannon that fired from taking him back for a while, lets him go once every bomb is taken,
// and fires empty when he has gone. On its own level every ledge ends in a cannon's mouth and
// the page's edges hold the hero in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "actors/Barrel.h"
#include "boards/Board_Barrels.h"
#include "core/Math.h"
#include "game/BoardId.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"

namespace {

constexpr int kGirder = 0;
constexpr int kBomb = 5;

TEST(Barrel, ARecoilKicksBackThenShakesLessEachWayUntilItRests)
{
    Barrel barrel;
    barrel.Bounce(20.0f, 0.0f);
    std::vector<float> offsets;
    while (barrel.mBouncing && offsets.size() < 100)
    {
        barrel.Update();
        offsets.push_back(barrel.mBounceOffset);
    }
    ASSERT_EQ(offsets.size(), 43u);
    // The turning points: back to -20, up to +10, down to -6, up to +4, down to -2, up to +2.
    const std::vector<std::pair<size_t, float>> turns = {
        {0, -2.0f}, {9, -20.0f}, {24, 10.0f}, {32, -6.0f}, {37, 4.0f}, {40, -2.0f}, {42, 2.0f}};
    for (const auto& [at, offset] : turns)
        EXPECT_NEAR(offsets[at], offset, 0.001f) << "update " << at;
}

TEST(Barrel, ItsClockSetsItsAngleAndPlace)
{
    struct Case
    {
        const char* mName;
        void (*mSet)(Barrel&);
        float mAngle;
        Point mPos;
    };
    const Case cases[] = {
        {"a swing a quarter through",
         [](Barrel& b) {
             b.mRotate = b.mPingPong = true;
             b.mAngleMin = 40.0f;
             b.mAngleMax = 140.0f;
             b.mPeriod = 200.0f;
             b.mClock = 49.0f;
         },
         90.0f, Point()},
        {"a reversed turn at its start",
         [](Barrel& b) {
             b.mRotate = b.mReverse = true;
             b.mTurns = 3;
             b.mPeriod = 200.0f;
             b.mClock = -1.0f;
         },
         360.0f, Point()},
        {"a turn a tenth through",
         [](Barrel& b) {
             b.mRotate = true;
             b.mPeriod = 200.0f;
             b.mClock = 19.0f;
         },
         36.0f, Point()},
        {"a travel half way there",
         [](Barrel& b) {
             b.mTravel = true;
             b.mTravelFrom = Point(100.0f, 50.0f);
             b.mTravelTo = Point(300.0f, 50.0f);
             b.mPeriod = 400.0f;
             b.mClock = 49.0f;
         },
         0.0f, Point(150.0f, 50.0f)},
        {"a held barrel never entered keeps still",
         [](Barrel& b) {
             b.mRotate = true;
             b.mHold = true;
             b.mPeriod = 200.0f;
             b.mClock = 20.0f;
         },
         36.0f, Point()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Barrel barrel;
        c.mSet(barrel);
        for (int i = 0; i < (barrel.mHold ? 30 : 1); ++i)
            barrel.Update();
        EXPECT_NEAR(barrel.mAngle, c.mAngle, 0.01f);
        EXPECT_NEAR(barrel.mPos.mX, c.mPos.mX, 0.01f);
        EXPECT_NEAR(barrel.mPos.mY, c.mPos.mY, 0.01f);
    }
}

TEST(Barrel, ItsClockRestartsAtZeroAndAHeldOneSpeedsUpOnlyWhileOccupied)
{
    Barrel barrel;
    barrel.mHold = true;
    barrel.mOccupied = true;
    barrel.mPeriod = 10.0f;
    for (int i = 0; i < 47; ++i)
        barrel.Update();
    EXPECT_NEAR(barrel.mSpeed, 0.7f, 0.0001f) << "full speed after 47 updates";
    barrel.mClock = 9.8f;
    barrel.Update();
    EXPECT_EQ(barrel.mClock, 0.0f) << "the step past the period is dropped";
    barrel.mOccupied = false;
    barrel.Update();
    EXPECT_EQ(barrel.mSpeed, 0.0f);
    EXPECT_EQ(barrel.mClock, 0.0f);
}

Board* Make(Game* game)
{
    Board* board = new Board_Barrels(game);
    board->mPieces.Free();
    return board;
}

// The board on a floor at 500 with a bomb on it far from every cannon, and the hero start's
// ledge, with every cannon moved away but the first.
struct CannonRoom
{
    CannonRoom()
        : mHarness(LevelText({{kGirder, "(0,500),(800,500)"},
                              {kGirder, "(0,100),(150,100)"},
                              {kBomb, "(780,475)"}}),
                   1, Make)
    {
        for (Barrel& barrel : B().mBarrels)
        {
            barrel.mTravel = false;
            barrel.mPos = Point(-500.0f, -500.0f);
        }
        Cannon().mPos = Point(300.0f, 300.0f);
    }
    Board_Barrels& B() const { return *static_cast<Board_Barrels*>(mHarness.mBoard); }
    Barrel& Cannon() const { return B().mBarrels[0]; }
    ZubBrovane& HeroAt(Point at)
    {
        EXPECT_TRUE(mHarness.ArriveHero());
        mHarness.PlaceHero(at);
        mHarness.Hero()->mHasMoved = true;
        return *mHarness.Hero();
    }

    BoardHarness mHarness;
};

TEST(Board_Barrels, ACannonTakesAPresentHeroWithinItsReach)
{
    struct Case
    {
        const char* mName;
        Point mAt;
        bool mDying;
        bool mTaken;
    };
    // The cannon reaches 46 px round its centre, the hero 11 px wide either way.
    const Case cases[] = {
        {"at its mouth", {300, 300}, false, true},
        {"at the edge of its reach", {356, 300}, false, true},
        {"just beyond it", {359, 300}, false, false},
        {"dying", {300, 300}, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        CannonRoom room;
        ZubBrovane& hero = room.HeroAt(c.mAt);
        if (c.mDying)
            hero.DeathByFalling(false);
        room.mHarness.Step();
        EXPECT_EQ(room.B().mLoadedBarrel == &room.Cannon(), c.mTaken);
        EXPECT_EQ(room.Cannon().mOccupied, c.mTaken);
        if (c.mTaken)
        {
            EXPECT_FALSE(hero.mPresent);
            EXPECT_FALSE(hero.mAlive);
        }
    }
}

TEST(Board_Barrels, AFreshJumpFiresTheHeroFromTheMuzzleAndTheCannonWaitsToTakeHimBack)
{
    CannonRoom room;
    ZubBrovane& hero = room.HeroAt(Point(300.0f, 300.0f));
    room.Cannon().mAngle = 90.0f;
    // Taken with Jump pressed, which keeps on being held.
    room.mHarness.Step("J");
    ASSERT_TRUE(room.Cannon().mOccupied);
    room.mHarness.Run(5, "J");
    ASSERT_TRUE(room.Cannon().mOccupied) << "a held Jump does not fire";
    room.mHarness.Step();
    room.Cannon().mAngle = 90.0f;
    room.mHarness.Step("J");
    EXPECT_FALSE(room.Cannon().mOccupied);
    EXPECT_TRUE(room.B().mFlying);
    EXPECT_NEAR(room.B().mFlightVelocity.mX, Board_Barrels::kShotSpeed, 0.001f);
    EXPECT_NEAR(hero.mPos.mX, 350.0f + Board_Barrels::kShotSpeed, 0.01f) << "from the muzzle";
    EXPECT_FALSE(hero.mCanDeathDefy);
    // Put back in its mouth: it waits 48 more updates after the shot, then takes him.
    for (int i = 0; i < 48; ++i)
    {
        hero.mPos = room.Cannon().mPos;
        room.mHarness.Step();
        ASSERT_EQ(room.B().mLoadedBarrel, nullptr) << "update " << i;
    }
    hero.mPos = room.Cannon().mPos;
    room.mHarness.Step();
    EXPECT_EQ(room.B().mLoadedBarrel, &room.Cannon());
}

TEST(Board_Barrels, NoCannonTakesTheHeroOnceEveryBombIsTaken)
{
    CannonRoom room;
    room.HeroAt(Point(300.0f, 300.0f));
    room.B().TakeEveryBomb();
    room.mHarness.Step();
    EXPECT_EQ(room.B().mLoadedBarrel, nullptr);
}

TEST(Board_Barrels, ACannonWhoseHeroHasGoneFiresEmpty)
{
    CannonRoom room;
    ZubBrovane& hero = room.HeroAt(Point(300.0f, 300.0f));
    room.mHarness.Step();
    ASSERT_EQ(room.B().mLoadedBarrel, &room.Cannon());
    hero.InstantDeath();
    room.mHarness.Step("J");
    EXPECT_FALSE(room.Cannon().mOccupied);
    EXPECT_FALSE(room.B().mFlying);
    EXPECT_EQ(room.B().mLoadedBarrel, nullptr);
}

// Walking off the end of the start ledge or of either platform drops the hero into a cannon
// rather than onto the floor far below; walking to the page's edge stops him at its wall.
TEST(Board_Barrels, OnItsLevelEveryLedgeEndsInACannonsMouth)
{
    struct Case
    {
        const char* mName;
        Point mAt;
        const char* mWalk;
        int mCannon;
    };
    constexpr int kNone = -1;
    const Case cases[] = {
        {"off the start ledge", {150, 21}, "R", 3},
        {"off the left platform to the left", {150, 211}, "L", 0},
        {"off the left platform to the right", {320, 211}, "R", 2},
        {"off the right platform to the left", {480, 211}, "L", 2},
        {"off the right platform to the right", {650, 211}, "R", 1},
        {"to the page's edge", {40, 21}, "L", kNone},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        BoardHarness h(BoardId::Barrels, 1);
        auto& board = *static_cast<Board_Barrels*>(h.mBoard);
        ASSERT_TRUE(h.ArriveHero());
        h.PlaceHero(c.mAt);
        h.Hero()->mHasMoved = true;
        for (int i = 0; i < 150 && !board.mLoadedBarrel; ++i)
            h.Step(c.mWalk);
        if (c.mCannon == kNone)
        {
            EXPECT_EQ(board.mLoadedBarrel, nullptr);
            EXPECT_EQ(h.Hero()->mMode, HeroMode::Walk);
            EXPECT_GT(h.Hero()->mPos.mX, 0.0f);
            continue;
        }
        ASSERT_NE(board.mLoadedBarrel, nullptr);
        EXPECT_EQ(board.mLoadedBarrel, &board.mBarrels[size_t(c.mCannon)]);
    }
}

} // namespace
