// Board 22: each shaft's girders start at 275 and -15 wherever the level put them, and travel
// 580 px round the screen with their phase wrapped; a bomb or a death reverses both shafts,
// ending after exactly 80 updates at exactly the opposite speed, and a second reversal within
// them snaps each speed to its sign first; each reversal sounds once; the rider moves with his
// shaft and is left behind where his girder wraps; a level without some lift girders still
// plays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "OwnLevel.h"
#include "SoundPlays.h"
#include "boards/Board_Elevators.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"

namespace {

// Bundles a harness on board 22 with helpers to fetch the typed board, take a bomb and put the
// hero on a lift girder.
struct Elevators
{
    // With no maker, the harness loads the board by its id. A maker lets a test run
    // Board_Elevators on a level text of its own.
    explicit Elevators(BoardHarness::BoardMaker make = nullptr)
        : h(make ? BoardHarness("", 1, make) : BoardHarness(BoardId::Elevators, 1))
    {}

    // The harness holds a plain Board; the cast holds only because both constructor paths build a
    // Board_Elevators.
    Board_Elevators& B() const { return *static_cast<Board_Elevators*>(h.mBoard); }
    // A local Bomb that is never on the board: only the board's reaction to a taken bomb is under
    // test.
    void TakeABomb()
    {
        Bomb bomb;
        B().GotBomb(&bomb);
    }
    // The hero, arrived and in play, put on a girder of a shaft.
    ZubBrovane* RideOn(Girder& girder)
    {
        // The hero is placed 28 px above the girder's midpoint and left to land, for at most 10
        // updates. mHasMoved is set so that he counts as steering.
        const Point middle = (girder.mPoints[0] + girder.mPoints[1]) / 2.0f;
        h.PlaceHero(middle - Point(0.0f, 28.0f));
        h.Hero()->mHasMoved = true;
        for (int i = 0; i < 10 && h.Hero()->mStandingOn != &girder; ++i)
            h.Step();
        EXPECT_EQ(h.Hero()->mStandingOn, &girder);
        return h.Hero();
    }

    BoardHarness h;
};

// Reads the y of the first end point; for a level girder either end gives the same height.
float Height(const Girder* g)
{
    return g->mPoints[0].mY;
}

TEST(Board_Elevators, EachShaftStartsWithItsGirdersAt275AndMinus15)
{
    Elevators e;
    Board_Elevators& b = e.B();
    EXPECT_STREQ(b.Name(), "Elevators");
    EXPECT_EQ(b.mHeroStart, Point(400.0f, 30.0f));
    EXPECT_EQ(b.mBackground.mWidth, 800) << "its background";
    for (const Board_Elevators::Lift* lift : {&b.mLeftLift, &b.mRightLift})
    {
        ASSERT_NE((*lift)[0], nullptr);
        ASSERT_NE((*lift)[1], nullptr);
        EXPECT_EQ(Height((*lift)[0]), 275.0f);
        EXPECT_EQ(Height((*lift)[1]), -15.0f) << "the level has it at 515";
        EXPECT_EQ((*lift)[1]->mPoints[1].mY, -15.0f) << "level";
    }
    // Picking a point on each upper girder returns that girder, so the lifts are found where they
    // stand after being moved.
    EXPECT_EQ(b.mLeftLift[0], b.PickGameObject(151, 275).mGirder);
    EXPECT_EQ(b.mRightLift[0], b.PickGameObject(612, 275).mGirder);
    // y grows down the screen, so the right shaft sinks at 1 px an update and the left rises.
    EXPECT_EQ(b.mRightSpeed, 1.0f);
    EXPECT_EQ(b.mLeftSpeed, -1.0f);
    EXPECT_FALSE(b.mTurning);
}

struct PhaseCase
{
    int mUpdates;
    // The upper girder of each shaft, then the lower; the left shaft rises, the right sinks.
    float mRight[2];
    float mLeft[2];
};

TEST(Board_Elevators, TheGirdersTravelRoundTheScreenWithTheirPhaseWrapped)
{
    // Worked numbers: the right upper girder sits at 275+279=554 after 279 updates. At 280 it
    // would be 555, so it shows at 555-580=-25. At 1000 it is 275+1000-2*580=115. The left upper
    // girder sits at 275-300=-25 at 300 and wraps to -26+580=554 at 301. Heights thus stay within
    // [-25, 555).
    const PhaseCase cases[] = {
        {1, {276, -14}, {274, -16}},  {255, {530, 240}, {20, 310}},   {279, {554, 264}, {-4, 286}},
        {280, {-25, 265}, {-5, 285}}, {281, {-24, 266}, {-6, 284}},   {300, {-5, 285}, {-25, 265}},
        {301, {-4, 286}, {554, 264}}, {1000, {115, 405}, {435, 145}},
    };
    for (const PhaseCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mUpdates << " updates");
        Elevators e;
        Board_Elevators& b = e.B();
        e.h.Run(c.mUpdates);
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(Height(b.mRightLift[i]), c.mRight[i]) << "right " << i;
            EXPECT_EQ(Height(b.mLeftLift[i]), c.mLeft[i]) << "left " << i;
        }
        // The phases stay within [0, 580], one screen round.
        EXPECT_GE(b.mRightPhase, 0.0f);
        EXPECT_LE(b.mRightPhase, 580.0f);
        EXPECT_GE(b.mLeftPhase, 0.0f);
        EXPECT_LE(b.mLeftPhase, 580.0f);
    }
}

struct TurnCase
{
    int mUpdates;
    float mRightSpeed;
};

TEST(Board_Elevators, ABombReversesBothShaftsSmoothlyOver80Updates)
{
    // The speed changes by 0.025 an update: 0.975 after 1 update, 0.5 after 20, 0 after 40 and -1
    // after 80, where it stays. The left shaft's speed is always its negative.
    const TurnCase cases[] = {{0, 1.0f},   {1, 0.975f},   {20, 0.5f},  {40, 0.0f},
                              {60, -0.5f}, {79, -0.975f}, {80, -1.0f}, {200, -1.0f}};
    for (const TurnCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mUpdates << " updates into the turn");
        Elevators e;
        Board_Elevators& b = e.B();
        e.TakeABomb();
        EXPECT_TRUE(b.mTurning);
        e.h.Run(c.mUpdates);
        EXPECT_NEAR(b.mRightSpeed, c.mRightSpeed, 0.0001f);
        EXPECT_NEAR(b.mLeftSpeed, -c.mRightSpeed, 0.0001f);
        EXPECT_EQ(b.mTurning, c.mUpdates < 80);
    }
}

TEST(Board_Elevators, EveryReversalSoundsOnce)
{
    AudibleGame audible;
    Elevators e;
    // Counts plays of the application's open-panel sound.
    SoundPlays turns(e.h.mApp.mSoundOpenPanel, "sounds\\openpanel");
    e.TakeABomb();
    EXPECT_EQ(turns.Count(), 1);
    e.h.Run(10);
    EXPECT_EQ(turns.Count(), 1) << "silent while it turns";
    e.TakeABomb();
    EXPECT_EQ(turns.Count(), 2) << "a second bomb in the turn";
    e.h.Run(100);
    EXPECT_EQ(turns.Count(), 2);
}

// Ten updates in, the right shaft is sinking. As its speed falls from 1 to 0 over 40 updates it
// sinks about 40*0.5=20 px more, then rises at up to 1 px an update for the remaining 160.
TEST(Board_Elevators, AReversedShaftStopsHalfwayAndComesBack)
{
    Elevators e;
    Board_Elevators& b = e.B();
    e.h.Run(10);
    e.TakeABomb();
    float lowest = Height(b.mRightLift[0]);
    const float start = lowest;
    for (int i = 0; i < 200; ++i)
    {
        e.h.Step();
        lowest = std::max(lowest, Height(b.mRightLift[0]));
    }
    EXPECT_NEAR(lowest - start, 20.0f, 1.5f) << "half a turn at a falling speed";
    EXPECT_LT(Height(b.mRightLift[0]), start - 100.0f) << "then it rises";
}

struct SnapCase
{
    int mBetween;
    // The right shaft's speed at the second bomb, and 80 updates later.
    float mSnapped;
    float mEnd;
};

// At 20 updates apart the speed is 0.5, which snaps to 1 and turns to -1. At 60 it is -0.5, which
// snaps to -1 and turns to 1. At 100 the first turn is over, so -1 stays -1 and turns to 1.
TEST(Board_Elevators, ASecondReversalSnapsEachSpeedToItsSignFirst)
{
    const SnapCase cases[] = {
        {20, 1.0f, -1.0f},
        {60, -1.0f, 1.0f},
        {79, -1.0f, 1.0f},
        {100, -1.0f, 1.0f},
    };
    for (const SnapCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mBetween << " updates apart");
        Elevators e;
        Board_Elevators& b = e.B();
        e.TakeABomb();
        e.h.Run(c.mBetween);
        e.TakeABomb();
        EXPECT_EQ(b.mRightSpeed, c.mSnapped);
        EXPECT_EQ(b.mLeftSpeed, -c.mSnapped);
        EXPECT_EQ(b.mTurnTime, 2.0f) << "the countdown starts again";
        e.h.Run(82);
        EXPECT_NEAR(b.mRightSpeed, c.mEnd, 0.0001f);
        EXPECT_NEAR(b.mLeftSpeed, -c.mEnd, 0.0001f);
        EXPECT_FALSE(b.mTurning);
    }
}

// The hero must have moved for the dart to count, and the reversal waits for the death to play
// out, so the loop steps up to 600 updates until the turn starts.
TEST(Board_Elevators, EveryDeathReversesTheShaftsAsABombDoes)
{
    Elevators e;
    Board_Elevators& b = e.B();
    ASSERT_TRUE(e.h.ArriveHero());
    ZubBrovane* hero = e.h.Hero();
    hero->mHasMoved = true;
    hero->DeathByDart(Point(2.0f, 0.0f));
    for (int i = 0; i < 600 && !b.mTurning; ++i)
        e.h.Step();
    ASSERT_TRUE(b.mTurning) << "the death ended and the board turned the shafts";
    EXPECT_LT(b.mRightSpeed, 1.0f);
}

// For 60 updates the hero stays on his girder each update and keeps his height above it to within
// 1.5 px. The hero pointer is unchanged, so no new hero replaced him.
TEST(Board_Elevators, TheRiderMovesWithHisShaft)
{
    for (bool right : {true, false})
    {
        SCOPED_TRACE(right ? "right shaft, going down" : "left shaft, going up");
        Elevators e;
        Board_Elevators& b = e.B();
        Girder& girder = *(right ? b.mRightLift[0] : b.mLeftLift[0]);
        ASSERT_TRUE(e.h.ArriveHero());
        ZubBrovane* hero = e.RideOn(girder);
        const float above = Height(&girder) - hero->mPos.mY;
        for (int i = 0; i < 60; ++i)
        {
            e.h.Step();
            ASSERT_EQ(hero->mStandingOn, &girder) << "after " << i;
        }
        EXPECT_NEAR(Height(&girder) - hero->mPos.mY, above, 1.5f) << "he rode it";
        EXPECT_EQ(e.h.Hero(), hero);
    }
}

// Below 480, a girder sinking at 1 px an update reaches 555 and wraps within about 75 updates. The
// wrap is seen as its height dropping between two updates.
TEST(Board_Elevators, AGirderThatWrapsLeavesItsRiderBehind)
{
    Elevators e;
    Board_Elevators& b = e.B();
    ASSERT_TRUE(e.h.ArriveHero());
    Girder& girder = *b.mRightLift[0];
    // Low on the screen, about to wrap.
    while (Height(&girder) < 480.0f)
        e.h.Step();
    ZubBrovane* hero = e.RideOn(girder);
    bool wrapped = false;
    for (int i = 0; i < 100 && !wrapped; ++i)
    {
        const float before = Height(&girder);
        e.h.Step();
        wrapped = Height(&girder) < before;
    }
    ASSERT_TRUE(wrapped);
    EXPECT_GT(hero->mPos.mY, 450.0f) << "he stays at the bottom as his girder goes to the top";
    e.h.Step();
    EXPECT_NE(hero->mStandingOn, &girder);
}

// Each level holds a floor girder plus zero or one girder where a lift would start. Only non-null
// lift slots are counted, and the loader's errors must name elevators.dat. A bomb and 300 updates
// of "R" input follow, and a hero must still be present.
TEST(Board_Elevators, ALevelWithoutSomeLiftGirdersRunsTheRest)
{
    struct Case
    {
        const char* mName;
        std::string mPieces;
        int mFound;
    };
    const std::string floor = "(200,90),(560,90)";
    const Case cases[] = {
        {"no lifts", "", 0},
        {"one upper left", "(111,275),(191,275)", 1},
        {"one lower right", "(572,515),(652,515)", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::vector<LevelRecord> records = {{PieceType::Girder, floor}};
        if (!c.mPieces.empty())
            records.push_back({PieceType::Girder, c.mPieces});
        OwnLevel level(BoardId::Elevators, LevelText(records));
        Elevators e(level.Maker());
        Board_Elevators& b = e.B();
        int found = 0;
        for (const Board_Elevators::Lift* lift : {&b.mLeftLift, &b.mRightLift})
            for (Girder* g : *lift)
                found += g != nullptr;
        EXPECT_EQ(found, c.mFound);
        EXPECT_NE(level.mErrors.find("elevators.dat"), std::string::npos) << level.mErrors;
        ASSERT_TRUE(e.h.ArriveHero());
        e.TakeABomb();
        e.h.Run(300, "R");
        EXPECT_NE(e.h.Hero(), nullptr);
    }
}

} // namespace
