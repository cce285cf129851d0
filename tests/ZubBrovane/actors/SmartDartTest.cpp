// Smart darts: entries away from the hero, the firing tests along his column (6 px) and row
// (7.2 px) with ties going down or right, the hit as a death by dart, the close call paid 10
// updates after the last close pass and once a board, the leaving rule, and the no-darts
// cheat.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BoardHarness.h"
#include "HeroRange.h"
#include "ListRecords.h"
#include "actors/SmartDart.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"

namespace {

std::vector<SmartDart*> Darts(Board* board)
{
    return ObjectsOfKind<SmartDart>(board->mActors.mList);
}

int Bonuses(Board* board)
{
    return int(ObjectsOfKind<Bonus>(board->mFrontEffects.mList).size());
}

struct EntryCase
{
    const char* mName;
    Point mHero;
    bool mInPlay;
};

TEST(SmartDart, EntriesKeepOffTheHerosSideStripAndWhileHePlaysOffHisRowAndColumn)
{
    const EntryCase cases[] = {
        {"in play in the middle", Point(400.0f, 300.0f), true},
        {"in play at the left", Point(60.0f, 200.0f), true},
        {"in play at the right", Point(740.0f, 450.0f), true},
        {"waiting at the left", Point(50.0f, 300.0f), false},
        {"waiting at the right", Point(750.0f, 300.0f), false},
    };
    for (const EntryCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        HeroRange r;
        ZubBrovane* hero = r.Hero();
        hero->mPos = c.mHero;
        hero->mHasMoved = c.mInPlay;
        bool nearRowOrColumn = false;
        for (int i = 0; i < 300; ++i)
        {
            SmartDart dart(r.GetBoard());
            Point at = dart.mPos;
            EXPECT_FALSE(c.mHero.mX < 100.0f && at.mX < 100.0f) << at.mX;
            EXPECT_FALSE(c.mHero.mX > 700.0f && at.mX > 700.0f) << at.mX;
            bool near =
                std::fabs(at.mX - c.mHero.mX) < 60.0f || std::fabs(at.mY - c.mHero.mY) < 60.0f;
            EXPECT_FALSE(c.mInPlay && near) << at.mX << "," << at.mY;
            nearRowOrColumn |= near;
            // It comes in from beyond an edge, flying straight in at 0.8.
            EXPECT_EQ(dart.mVelocity.Length(), 0.8f);
            EXPECT_TRUE(at.mX == -30.0f || at.mX == 830.0f || at.mY == -30.0f || at.mY == 554.0f);
        }
        // A hero who does not play yet does not keep darts off his row and column.
        EXPECT_EQ(nearRowOrColumn, !c.mInPlay);
    }
}

TEST(SmartDart, WithNoHeroEveryEdgeGivesEntries)
{
    BoardHarness h(LevelText({}));
    ASSERT_EQ(h.mBoard->mHero, nullptr);
    int fromEdge[4] = {};
    for (int i = 0; i < 200; ++i)
    {
        SmartDart dart(h.mBoard);
        Point v = dart.mVelocity;
        ++fromEdge[v.mX > 0.0f ? 0 : v.mX < 0.0f ? 1 : v.mY > 0.0f ? 2 : 3];
        EXPECT_EQ(dart.mDir,
                  v.mX > 0.0f       ? DartDir::Right
                      : v.mX < 0.0f ? DartDir::Left
                      : v.mY > 0.0f ? DartDir::Down
                                    : DartDir::Up);
    }
    for (int edge : fromEdge)
        EXPECT_GT(edge, 0);
}

struct FireCase
{
    const char* mName;
    // From the hero, and the way it drifts (along the axis that does not decide).
    Point mOffset;
    Point mDrift;
    bool mFires;
    Point mDirection;
};

TEST(SmartDart, ItFiresAlongTheHerosColumnWithinSixAndHisRowWithinSevenPointTwo)
{
    const FireCase cases[] = {
        {"column, above", Point(5.9f, -200.0f), Point(0.0f, 0.8f), true, Point(0.0f, 1.0f)},
        {"column, below", Point(-5.9f, 20.0f), Point(0.0f, -0.8f), true, Point(0.0f, -1.0f)},
        {"column, 6 px off", Point(6.0f, -200.0f), Point(0.0f, 0.8f), false, Point()},
        {"row, left", Point(-300.0f, 7.1f), Point(0.8f, 0.0f), true, Point(1.0f, 0.0f)},
        {"row, right", Point(300.0f, -7.1f), Point(-0.8f, 0.0f), true, Point(-1.0f, 0.0f)},
        {"row, 7.2 px off", Point(-300.0f, 7.2f), Point(0.8f, 0.0f), false, Point()},
        // Level with him counts as left of him, in his column as above him.
        {"exactly level", Point(-300.0f, 0.0f), Point(0.0f, 0.0f), true, Point(1.0f, 0.0f)},
        {"exactly in his column", Point(0.0f, -200.0f), Point(0.0f, 0.0f), true, Point(0.0f, 1.0f)},
        // Both at once: it fires twice and flies along the row.
        {"on him", Point(-1.0f, 0.0f), Point(0.0f, 0.0f), true, Point(1.0f, 0.0f)},
    };
    for (const FireCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        HeroRange r;
        Point hero = r.Hero()->mPos;
        // A still dart would have no heading for its smoke; a tiny drift along the line keeps
        // it in place.
        Point drift = c.mDrift == Point() ? c.mDirection * 1e-6f : c.mDrift;
        auto* dart = r.Put(new SmartDart(r.GetBoard()), hero + c.mOffset, drift, false);
        r.mHarness.Step();
        EXPECT_EQ(dart->mFired, c.mFires);
        if (c.mFires)
        {
            EXPECT_EQ(dart->mVelocity, c.mDirection * 6.0f);
        }
    }
}

struct SilentCase
{
    const char* mName;
    // The dart is 5 px right of the hero's column, 100 px above him.
    float mHeroX;
    int mMode;
    bool mHasMoved;
};

TEST(SmartDart, ItHoldsFireOutsideItsAreaAndAtAHeroNotInPlay)
{
    const SilentCase cases[] = {
        {"left of x 20", 14.5f, HeroMode::Walk, true},
        {"at x 780", 775.0f, HeroMode::Walk, true},
        {"energizing hero", 400.0f, HeroMode::Energize, true},
        {"dying hero", 400.0f, HeroMode::Dying, true},
        {"hero who has not moved", 400.0f, HeroMode::Walk, false},
    };
    for (const SilentCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        HeroRange r(c.mHeroX);
        ZubBrovane* hero = r.Hero();
        hero->mPos.mX = c.mHeroX;
        hero->mHasMoved = c.mHasMoved;
        if (c.mMode == HeroMode::Energize)
            hero->GoEnergizeMode();
        hero->mMode = c.mMode;
        Point at = hero->mPos + Point(5.0f, -100.0f);
        auto* dart = r.Put(new SmartDart(r.GetBoard()), at, Point(0.0f, 0.8f), false);
        r.mHarness.Step();
        EXPECT_FALSE(dart->mFired);
        EXPECT_GT(dart->mPos.mY, at.mY) << "it still drifts";
        if (c.mMode != HeroMode::Walk)
            continue;
        // And smokes.
        for (int i = 0; i < 10; ++i)
            r.mHarness.Step();
        EXPECT_FALSE(dart->mFired);
        EXPECT_GT(dart->mSmoke.mList.mCount, 0);
    }
}

TEST(SmartDart, AFiredDartTouchingTheHeroKillsHimByDartAndGoes)
{
    struct HitCase
    {
        Point mOffset;
        bool mHits;
    };
    // The hero is 11 by 22, the dart 6 by 6; touching is not overlapping.
    const HitCase cases[] = {
        {Point(16.9f, 0.0f), true},
        {Point(17.0f, 0.0f), false},
        {Point(0.0f, -27.9f), true},
        {Point(0.0f, -28.0f), false},
    };
    for (const HitCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mOffset.mX << "," << c.mOffset.mY);
        HeroRange r;
        ZubBrovane* hero = r.Hero();
        Point velocity = c.mOffset.mX != 0.0f ? Point(6.0f, 0.0f) : Point(0.0f, -6.0f);
        // Flying away, so only the test before its move can catch him.
        auto* dart = r.Put(new SmartDart(r.GetBoard()), hero->mPos + c.mOffset, velocity, true);
        Point from = hero->mPos;
        r.mHarness.Step();
        EXPECT_EQ(hero->mMode == HeroMode::Dying, c.mHits);
        EXPECT_EQ(Darts(r.GetBoard()).empty(), c.mHits);
        if (!c.mHits)
        {
            EXPECT_TRUE(dart->mFired);
            continue;
        }
        EXPECT_EQ(hero->mDeathType, DeathType::Dart);
        // The dart's flight knocks him by twice its velocity.
        EXPECT_EQ(hero->mPos, from + velocity * 2.0f);
    }
}

// A fired dart hovering 35 px over the path of the hero, who walks right past it: near
// enough for a near miss, too far for a hit.
struct CloseCallRun
{
    CloseCallRun() : mRange(380.0f)
    {
        Point hero = mRange.Hero()->mPos;
        mDart = mRange.Put(new SmartDart(mRange.GetBoard()), Point(400.0f, hero.mY - 35.0f),
                           Point(0.0f, -1e-6f), true);
    }
    // Walks until the first update after the last close pass.
    void WalkPast()
    {
        for (int i = 0; i < 100 && !mDart->mNearMiss; ++i)
            mRange.mHarness.Step("R");
        for (int i = 0; i < 100 && mDart->mNearMissTicks == 10; ++i)
            mRange.mHarness.Step("R");
        ASSERT_TRUE(mDart->mNearMiss);
    }

    HeroRange mRange;
    SmartDart* mDart;
};

TEST(SmartDart, AMovingHerosNearMissPaysTheCloseCallTenUpdatesAfterTheLastClosePass)
{
    CloseCallRun run;
    Board* board = run.mRange.GetBoard();
    run.WalkPast();
    // The last close pass was one update ago: nine more updates and no bonus yet.
    EXPECT_EQ(run.mDart->mNearMissTicks, 9);
    run.mRange.mHarness.Run(8, "R");
    EXPECT_EQ(Bonuses(board), 0);
    EXPECT_TRUE(board->mCloseCallAvailable);
    run.mRange.mHarness.Step("R");
    EXPECT_EQ(Bonuses(board), 1);
    EXPECT_FALSE(board->mCloseCallAvailable);
    EXPECT_FALSE(run.mDart->mCloseCallAllowed);
}

TEST(SmartDart, TheCloseCallIsPaidOnceABoardWhicheverDartPaysFirst)
{
    CloseCallRun run;
    Board* board = run.mRange.GetBoard();
    run.WalkPast();
    run.mRange.mHarness.Run(9, "R");
    ASSERT_EQ(Bonuses(board), 1);
    // A second dart near him as he walks back.
    Point hero = run.mRange.Hero()->mPos;
    auto* second = run.mRange.Put(new SmartDart(board), Point(hero.mX - 30.0f, hero.mY - 35.0f),
                                  Point(0.0f, -1e-6f), true);
    run.mRange.mHarness.Run(60, "L");
    EXPECT_TRUE(second->mNearMiss);
    // The first pop-up has paid, and no other was made.
    EXPECT_EQ(board->mGame->mBonusCount, 1);
}

TEST(SmartDart, AStandingHeroEarnsNoCloseCallAndOneOutOfPlayLosesIt)
{
    {
        HeroRange r;
        Point hero = r.Hero()->mPos;
        auto* dart = r.Put(new SmartDart(r.GetBoard()), Point(hero.mX + 10.0f, hero.mY - 35.0f),
                           Point(0.0f, -1e-6f), true);
        r.mHarness.Run(30);
        EXPECT_FALSE(dart->mNearMiss);
    }
    CloseCallRun run;
    run.WalkPast();
    run.mRange.Hero()->mHasMoved = false;
    run.mRange.mHarness.Run(20);
    EXPECT_EQ(Bonuses(run.mRange.GetBoard()), 0);
    EXPECT_TRUE(run.mRange.GetBoard()->mCloseCallAvailable);
}

struct LeaveCase
{
    const char* mName;
    Point mAt;
    Point mVelocity;
    bool mGoes;
};

TEST(SmartDart, ADartBeyondTheLimitsLeavesOnlyWhenFlyingOutwards)
{
    const LeaveCase cases[] = {
        {"left, outwards", Point(-36.0f, 200.0f), Point(-6.0f, 0.0f), true},
        {"left, just entered", Point(-36.0f, 200.0f), Point(0.8f, 0.0f), false},
        {"right, outwards", Point(836.0f, 200.0f), Point(6.0f, 0.0f), true},
        {"top, outwards", Point(300.0f, -36.0f), Point(0.0f, -6.0f), true},
        {"bottom, outwards", Point(300.0f, 560.0f), Point(0.0f, 6.0f), true},
        {"bottom, just entered", Point(300.0f, 560.0f), Point(0.0f, -0.8f), false},
        {"below, flying across", Point(300.0f, 600.0f), Point(6.0f, 0.0f), false},
    };
    for (const LeaveCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        HeroRange r;
        r.Put(new SmartDart(r.GetBoard()), c.mAt, c.mVelocity, true);
        r.mHarness.Step();
        EXPECT_EQ(Darts(r.GetBoard()).empty(), c.mGoes);
    }
}

TEST(SmartDart, AMissingShotLeavesThePageOnlyOnceItsSmokeHasFaded)
{
    HeroRange r;
    Board* board = r.GetBoard();
    auto* dart = r.Put(new SmartDart(board), Point(200.0f, 30.0f), Point(0.8f, 0.0f), false);
    dart->Fire(Point(0.0f, -1.0f));
    EXPECT_EQ(dart->mSmoke.mList.mCount, 180) << "the muzzle ring";
    r.mHarness.Run(15);
    ASSERT_EQ(Darts(board).size(), 1u);
    EXPECT_LT(dart->mPos.mY, -35.0f);
    EXPECT_GT(dart->mSmoke.mList.mCount, 0);
    int updates = 15;
    for (; updates < 100 && !Darts(board).empty(); ++updates)
        r.mHarness.Step();
    EXPECT_LT(updates, 100);
}

TEST(SmartDart, UnderTheNoDartsCheatNoDartIsEverSeen)
{
    HeroRange r;
    Board* board = r.GetBoard();
    r.Put(new SmartDart(board), Point(100.0f, 100.0f), Point(0.8f, 0.0f), false);
    board->mGame->mDartsOff = true;
    auto* made = new SmartDart(board);
    EXPECT_TRUE(made->mKilled);
    board->mActors += made;
    r.mHarness.Step();
    EXPECT_TRUE(Darts(board).empty());
}

} // namespace
