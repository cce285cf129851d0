// Board 26: the dragons wait for the first hero, then blaze and leap in their rhythm (one,
// two, then one blaze a cycle, with double cycles the 2nd, 9th and 16th); a cycle's first
// blaze comes 10 updates after both have landed, a second 20 after it, the leap 25 after the
// last; they turn at the top and bottom floors. Fireballs pass through everything but walls,
// burst just outside a wall, carry a hero they touch and drop him where they burst or, off the
// page, where he is; a fireball whose hero has gone meanwhile leaves any other hero alone.
#include <gtest/gtest.h>

#include <vector>

#include "BoardHarness.h"
#include "actors/Dragon.h"
#include "actors/FireBall.h"
#include "boards/Board_Reptilia.h"
#include "game/BoardId.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

Board_Reptilia& B(BoardHarness& h)
{
    return *static_cast<Board_Reptilia*>(h.mBoard);
}

TEST(Board_Reptilia, TheDragonsStartOneFloorApartFacingEachOther)
{
    for (int seed = 1; seed <= 8; ++seed)
    {
        BoardHarness h(BoardId::Reptilia, seed);
        Board_Reptilia& b = B(h);
        EXPECT_STREQ(b.Name(), "LEAPING LIZARDS");
        EXPECT_EQ(b.mHeroStart, Point(400.0f, 40.0f));
        for (int i = 0; i < Board_Reptilia::kFloors; ++i)
            EXPECT_EQ(b.mFloorY[size_t(i)], 85.0f + 96.0f * float(i));
        const Dragon& right = *b.mDragons[0];
        const Dragon& left = *b.mDragons[1];
        EXPECT_TRUE(right.mFacingLeft);
        EXPECT_FALSE(left.mFacingLeft);
        EXPECT_EQ(right.mDragonPos.mX, 740.0f);
        EXPECT_EQ(left.mDragonPos.mX, 60.0f);
        EXPECT_EQ(left.mFloor, right.mFloor + 1) << "seed " << seed;
        EXPECT_LE(right.mFloor, 3);
        EXPECT_FALSE(right.mJumpUp);
        EXPECT_TRUE(left.mJumpUp);
        EXPECT_EQ(right.mDragonPos.mY, b.mFloorY[size_t(right.mFloor)]);
    }
}

TEST(Board_Reptilia, TheDragonsWaitForTheFirstHeroToFinishArriving)
{
    BoardHarness h(BoardId::Reptilia, 1);
    auto arrived = [&h] {
        return h.Hero() && h.Hero()->mPresent && h.Hero()->mMode != HeroMode::Energize;
    };
    int update = 0;
    for (; update < 1000 && !arrived(); ++update)
    {
        EXPECT_FALSE(B(h).mAwake) << update;
        EXPECT_EQ(B(h).mFrontEffects.mList.mCount, 0) << "no fireball yet, update " << update;
        h.Step();
    }
    ASSERT_LT(update, 1000);
    EXPECT_GT(update, 100) << "he came by ship and energized first";
    EXPECT_TRUE(B(h).mAwake) << "woken in the update he finished";
}

// One event of the rhythm: the update (counted from the wake) of a blaze or a leap.
struct Event
{
    int mUpdate;
    bool mLeap;
};

std::vector<Event> Rhythm(int cycles)
{
    BoardHarness h(BoardId::Reptilia, 1);
    Board_Reptilia& b = B(h);
    while (!b.mAwake)
        h.Step();
    // The hero stands clear of every fireball, on a ladder between the rows.
    h.PlaceHero(Point(400.0f, 220.0f));
    h.Hero()->mMode = HeroMode::Ladder;
    std::vector<Event> events;
    int leaps = 0;
    bool wasInAir = false;
    for (int u = 1; leaps < cycles && u < 100000; ++u)
    {
        h.Step();
        const Dragon& d = *b.mDragons[0];
        if (d.mPose == Dragon::kBlazing && d.mBlazeTicks == Dragon::kBlazeTicks)
            events.push_back({u, false});
        if (d.mInAir && !wasInAir)
        {
            events.push_back({u, true});
            ++leaps;
        }
        wasInAir = d.mInAir;
    }
    return events;
}

TEST(Board_Reptilia, DoubleBlazesComeInTheSecondNinthAndSixteenthCycles)
{
    const std::vector<Event> events = Rhythm(17);
    std::vector<int> perCycle(1, 0);
    for (const Event& e : events)
    {
        if (e.mLeap)
            perCycle.push_back(0);
        else
            ++perCycle.back();
    }
    perCycle.pop_back();
    ASSERT_EQ(perCycle.size(), 17u);
    for (size_t cycle = 0; cycle < perCycle.size(); ++cycle)
    {
        const bool isDouble = cycle == 1 || cycle == 8 || cycle == 15;
        EXPECT_EQ(perCycle[cycle], isDouble ? 2 : 1) << "cycle " << cycle + 1;
    }
}

TEST(Board_Reptilia, ACycleBlazes10UpdatesAfterTheLandingAgain20LaterAndLeaps25AfterTheLast)
{
    const std::vector<Event> events = Rhythm(3);
    // Cycle 1: the blaze in the 10th update counting the one that woke them, the leap 25
    // after it; cycle 2 is double.
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events[0].mUpdate, 9);
    EXPECT_FALSE(events[0].mLeap);
    EXPECT_TRUE(events[1].mLeap);
    EXPECT_EQ(events[1].mUpdate - events[0].mUpdate, 25);
    EXPECT_FALSE(events[2].mLeap);
    EXPECT_FALSE(events[3].mLeap);
    EXPECT_EQ(events[3].mUpdate - events[2].mUpdate, 20);
    EXPECT_TRUE(events[4].mLeap);
    EXPECT_EQ(events[4].mUpdate - events[3].mUpdate, 25);
    // The gap from a leap to the next blaze is the longer leap plus 10 updates.
    EXPECT_GT(events[2].mUpdate - events[1].mUpdate, 40);
}

struct TurnCase
{
    const char* mName;
    int mFloor;
    bool mJumpUp;
    int mFloorAfter;
    bool mJumpUpAfter;
};

const TurnCase kTurns[] = {
    {"down onto the bottom floor: turns", 3, false, 4, true},
    {"down onto a middle floor", 1, false, 2, false},
    {"up onto the top floor: turns", 1, true, 0, false},
    {"up onto a middle floor", 4, true, 3, true},
};

TEST(Board_Reptilia, ADragonLeapsAFloorAndTurnsAtTheTopAndBottomFloors)
{
    for (const TurnCase& c : kTurns)
    {
        BoardHarness h(BoardId::Reptilia, 1);
        Board_Reptilia& b = B(h);
        Dragon& d = *b.mDragons[0];
        d.mFloor = c.mFloor;
        d.mDragonPos.mY = b.mFloorY[size_t(c.mFloor)];
        d.mJumpUp = c.mJumpUp;
        d.Jump();
        int updates = 0;
        while (d.mInAir && updates < 500)
        {
            h.Step();
            ++updates;
        }
        EXPECT_EQ(d.mFloor, c.mFloorAfter) << c.mName;
        EXPECT_EQ(d.mDragonPos.mY, b.mFloorY[size_t(c.mFloorAfter)]) << c.mName;
        EXPECT_EQ(d.mJumpUp, c.mJumpUpAfter) << c.mName;
        EXPECT_EQ(d.mPose, Dragon::kStanding) << c.mName;
    }
}

TEST(Board_Reptilia, ALeapEndsOnlyWhenBothHaveLanded)
{
    BoardHarness h(BoardId::Reptilia, 1);
    Board_Reptilia& b = B(h);
    b.DragonsLanded();
    EXPECT_TRUE(b.mOneLanded);
    b.mCycleTicks = Board_Reptilia::kInTheAir;
    b.mBlazeCount = 1;
    b.DragonsLanded();
    EXPECT_FALSE(b.mOneLanded);
    EXPECT_EQ(b.mCycleTicks, 0);
    EXPECT_EQ(b.mBlazeCount, 0);
}

// A plain board with a wall at x 300 (one tile wide) from y 50 to 250, a girder and a ladder
// for the fireball to pass through, and a girder for heroes to arrive on.
struct Flight
{
    Flight()
        : h(LevelText({{PieceType::Wall, "(300,50),(300,250)"},
                       {PieceType::Girder, "(450,100),(650,100)"},
                       {PieceType::Ladder, "(500,80),(500,400)"},
                       {PieceType::Girder, "(0,520),(800,520)"},
                       {PieceType::Girder, "(300,330),(500,330)"},
                       {PieceType::Bomb, "(50,495)"}}))
    {
        h.ArriveHero();
    }
    FireBall* Fly(Point at, bool right)
    {
        auto* ball = new FireBall();
        ball->mBoard = h.mBoard;
        ball->mFirePos = at;
        ball->mMovingRight = right;
        h.mBoard->mFrontEffects += ball;
        return ball;
    }
    bool Flying(const FireBall* ball) const
    {
        return h.mBoard->mFrontEffects.mList.Find(const_cast<FireBall*>(ball)) >= 0;
    }
    BoardHarness h;
};

TEST(Board_Reptilia, AFireballPassesThroughGirdersAndLaddersAndBurstsJustOutsideAWall)
{
    const struct
    {
        const char* mName;
        Point mFrom;
        bool mRight;
    } cases[] = {
        {"from the right, through the girder and the ladder", {700.0f, 100.0f}, false},
        {"from the left", {100.0f, 100.0f}, true},
        {"spat just beside the wall", {312.0f, 150.0f}, false},
    };
    for (const auto& c : cases)
    {
        Flight f;
        FireBall* ball = f.Fly(c.mFrom, c.mRight);
        float lastX = c.mFrom.mX;
        int updates = 0;
        while (f.Flying(ball) && updates < 200)
        {
            lastX = ball->mFirePos.mX;
            f.h.Step();
            ++updates;
        }
        ASSERT_LT(updates, 200) << c.mName;
        // Its last position before the burst was outside the wall; where it burst, the probe
        // ahead of it finds no wall, and a pixel further in would.
        EXPECT_TRUE(c.mRight ? lastX < 300.0f : lastX > 300.0f) << c.mName;
        EXPECT_GT(f.h.mBoard->mBackEffects.mList.mCount, 0) << c.mName << ": its burst";
    }
}

TEST(Board_Reptilia, AFireballCarriesAHeroItTouchesAndDropsHimWhereItBursts)
{
    Flight f;
    ZubBrovane* hero = f.h.Hero();
    f.h.PlaceHero(Point(450.0f, 150.0f));
    hero->mHasMoved = true;
    hero->mMode = HeroMode::Ladder;
    FireBall* ball = f.Fly(Point(470.0f, 150.0f), false);
    f.h.Step();
    ASSERT_EQ(hero->mMode, HeroMode::Dying);
    EXPECT_EQ(hero->mDeathType, DeathType::Fireball);
    EXPECT_TRUE(ball->mCarrying);
    const float offset = hero->mPos.mX - ball->mFirePos.mX;
    f.h.Run(5);
    EXPECT_NEAR(hero->mPos.mX - ball->mFirePos.mX, offset, 6.0f) << "carried level with it";
    EXPECT_EQ(hero->mPos.mY, ball->mFirePos.mY);
    int updates = 0;
    while (f.Flying(ball) && updates < 200)
    {
        f.h.Step();
        ++updates;
    }
    EXPECT_EQ(hero->mDeathType, DeathType::Fall) << "dropped where it burst";
    EXPECT_GT(hero->mPos.mX, 300.0f);
}

TEST(Board_Reptilia, AFireballCarryingAHeroOffThePageDropsHimWithBounces)
{
    Flight f;
    ZubBrovane* hero = f.h.Hero();
    f.h.PlaceHero(Point(760.0f, 400.0f));
    hero->mHasMoved = true;
    hero->mMode = HeroMode::Ladder;
    FireBall* ball = f.Fly(Point(750.0f, 400.0f), true);
    f.h.Step();
    ASSERT_EQ(hero->mDeathType, DeathType::Fireball);
    int updates = 0;
    while (f.Flying(ball) && updates < 200)
    {
        f.h.Step();
        ++updates;
    }
    EXPECT_EQ(hero->mMode, HeroMode::Dying);
    EXPECT_EQ(hero->mDeathType, DeathType::Fall);
    EXPECT_GT(hero->mPos.mX, 850.0f);
}

// The fault: the fireball drops "the board's hero" when it bursts or leaves the page. By
// then the hero it carried may be gone and another in his place, dying of something else;
// that one must be left to his own death.
TEST(Board_Reptilia, AFireballDropsOnlyTheHeroItCarriesWhileHeIsStillThere)
{
    for (bool replaced : {false, true})
    {
        Flight f;
        f.h.PlaceHero(Point(450.0f, 150.0f));
        f.h.Hero()->mHasMoved = true;
        f.h.Hero()->mMode = HeroMode::Ladder;
        FireBall* ball = f.Fly(Point(460.0f, 150.0f), false);
        f.h.Step();
        ASSERT_EQ(f.h.Hero()->mDeathType, DeathType::Fireball);
        ball->mFlySpeed = 0.0f;
        if (replaced)
        {
            f.h.Hero()->InstantDeath();
            ASSERT_TRUE(f.h.ArriveHero());
            f.h.Hero()->DeathByPhage();
        }
        ball->Explode();
        ASSERT_NE(f.h.Hero(), nullptr);
        EXPECT_EQ(f.h.Hero()->mDeathType, replaced ? DeathType::Phage : DeathType::Fall)
            << (replaced ? "another hero" : "its own hero");
    }
}

} // namespace
