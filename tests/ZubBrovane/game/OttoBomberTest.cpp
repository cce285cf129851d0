// The villain: his nine bombing cycles and the restart among the first five, his rests and
// his wait for a board without bombs, his walk between the ends, the height that makes him
// flee and his steering to the escape ladder, and the stop that freezes him.
#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "boards/Board_Showdown.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/OttoBomber.h"
#include "game/ZubBrovane.h"

namespace {

// Matches the board factory BoardHarness takes, so the harness builds the showdown, whose mOtto
// the tests drive.
Board* MakeShowdown(Game* game)
{
    return new Board_Showdown(game);
}

// The showdown, where the villain lives, after its first update: the hero is still on his
// way in the ship, and his position is the test's to set.
struct Villain
{
    // The single step runs the showdown's first update before the hero is looked up, so each test
    // starts from that state and may then place the hero itself.
    Villain()
    {
        h.Step();
        hero = h.Hero();
    }

    BoardHarness h{"", 1, MakeShowdown};
    // Members are built in declaration order, so h exists before board and otto are bound to its
    // board; moving h below them would bind them to a harness not yet built.
    Board_Showdown& board = *static_cast<Board_Showdown*>(h.mBoard);
    OttoBomber& otto = *board.mOtto;
    ZubBrovane* hero = nullptr;
};

// One expected row per cycle: the bomb count is checked as a range, with equal ends where a
// cycle's count is fixed, and the speed is compared exactly, so SetupCycle must store these very
// float values.
struct CycleRow
{
    int mInterval;
    int mTurnChance;
    int mLeastBombs;
    int mMostBombs;
    float mSpeed;
};

TEST(OttoBomber, PlaysTheNineCyclesThenRunsOnFromOneOfTheFirstFive)
{
    const CycleRow rows[] = {
        {75, 50, 10, 10, 0.6f},  {50, 5, 5, 5, 0.85f},    {65, 5, 10, 10, 0.65f},
        {20, 9999, 3, 5, 1.0f},  {40, 10, 12, 21, 0.85f}, {30, 5, 12, 21, 0.9f},
        {25, 15, 15, 19, 0.95f}, {20, 15, 20, 20, 1.0f},  {20, 15, 10, 10, 1.025f},
    };
    // Twenty seeds vary the random draws; gRand is seeded after the Villain's own update, so only
    // the SetupCycle calls below depend on the seed.
    for (int seed = 1; seed <= 20; ++seed)
    {
        Villain v;
        gRand.Seed(seed);
        v.otto.mCycle = 0;
        for (int i = 0; i < 9; ++i)
        {
            const CycleRow& row = rows[i];
            EXPECT_EQ(v.otto.mCycle, i);
            v.otto.SetupCycle();
            EXPECT_EQ(v.otto.mDropInterval, row.mInterval) << "cycle " << i;
            EXPECT_EQ(v.otto.mDropCountdown, row.mInterval) << "cycle " << i;
            EXPECT_EQ(v.otto.mTurnChance, row.mTurnChance) << "cycle " << i;
            EXPECT_GE(v.otto.mDropsLeft, row.mLeastBombs) << "cycle " << i;
            EXPECT_LE(v.otto.mDropsLeft, row.mMostBombs) << "cycle " << i;
            EXPECT_EQ(v.otto.mSpeedFactor, row.mSpeed) << "cycle " << i;
        }
        EXPECT_GE(v.otto.mCycle, 0);
        EXPECT_LE(v.otto.mCycle, 4) << "seed " << seed;
    }
}

TEST(OttoBomber, RestsThenDropsTheFirstCycleAndRestsAgain)
{
    Villain v;
    v.otto.mHeading.mX = 1.0f;
    // The rest of 200 updates ends on an empty board, in the update that begins the cycle;
    // the first of its ten drops comes a drop interval of 75 later, counted from there.
    const int firstDrop = OttoBomber::kFirstRest + 75 - 1;
    // firstDrop counts the constructor's update too: that one plus firstDrop - 2 here leaves the
    // next Step as update firstDrop, 274 for a rest of 200.
    v.h.Run(firstDrop - 2);
    EXPECT_EQ(v.board.GetBombCount(), 0);
    EXPECT_EQ(v.otto.mState, OttoState::Bombing);
    Point at = v.otto.mPos;
    v.h.Step();
    ASSERT_EQ(v.board.GetBombCount(), 1);
    // Takes the last piece on the board as the new bomb, which holds only while a drop appends it
    // at the end of the list.
    Bomb* bomb = static_cast<Bomb*>(v.board.mPieces.mList.mData[v.board.mPieces.mList.mCount - 1]);
    EXPECT_NEAR(bomb->mPos.mX, v.otto.mPos.mX + 10.0f, 3.0f) << "ahead of him";
    EXPECT_NEAR(bomb->mPos.mY, at.mY + 10.0f + 2.0f, 0.01f) << "below him, fallen once";
    EXPECT_EQ(v.otto.mDropsLeft, 9);
    EXPECT_TRUE(v.otto.mSpeedFactor == 0.6f);
    // The nine drops left come 75 updates apart, so the last is due 675 updates after the first;
    // after 674 he is still bombing, and the 675th ends the cycle in Wait with a full kRest.
    v.h.Run(75 * 9 - 1);
    EXPECT_EQ(v.otto.mState, OttoState::Bombing);
    v.h.Step();
    EXPECT_EQ(v.otto.mState, OttoState::Wait);
    EXPECT_EQ(v.otto.mRestTicks, OttoBomber::kRest);
}

TEST(OttoBomber, StartsACycleOnlyOnABoardWithoutBombs)
{
    Villain v;
    // Cycle 1 is set so the cycle that starts can be told by its interval of 50, the second table
    // row.
    v.otto.mState = OttoState::WaitForBombs;
    v.otto.mCycle = 1;
    auto* bomb = new Bomb();
    bomb->mPos = Point(700.0f, 300.0f);
    // A taken bomb still counts while it lasts, so one step later he still waits; 40 more updates
    // see it gone and the cycle begun.
    bomb->mTaken = true;
    v.board.mPieces += bomb;
    v.h.Step();
    EXPECT_EQ(v.otto.mState, OttoState::WaitForBombs) << "a shrinking bomb still counts";
    v.h.Run(40);
    EXPECT_EQ(v.board.GetBombCount(), 0);
    EXPECT_EQ(v.otto.mState, OttoState::Bombing);
    EXPECT_EQ(v.otto.mDropInterval, 50) << "the next cycle";
}

TEST(OttoBomber, FleesOnlyOnceTheHeroIsAbove115AndMayDropOneLastBomb)
{
    Villain v;
    v.otto.mState = OttoState::Bombing;
    v.otto.mDropsLeft = 5;
    v.otto.mDropInterval = 20;
    v.otto.mDropCountdown = 1000;
    v.hero->mPos = Point(700.0f, 115.0f);
    v.h.Run(10);
    EXPECT_EQ(v.otto.mState, OttoState::Bombing) << "at y 115 he stays";
    // With y just under 115 and the drop due this update, the same step switches him to Escape at
    // kFleeSpeed and still lays the bomb.
    v.otto.mDropCountdown = 1;
    v.hero->mPos.mY = 114.99f;
    v.h.Step();
    EXPECT_EQ(v.otto.mState, OttoState::Escape);
    EXPECT_EQ(v.otto.mSpeedFactor, OttoBomber::kFleeSpeed);
    EXPECT_EQ(v.board.GetBombCount(), 1) << "the drop that was due still comes";
    v.otto.mDropCountdown = 1;
    v.h.Step();
    EXPECT_EQ(v.board.GetBombCount(), 1) << "no more once he flees";
}

struct SteerCase
{
    int mState;
    float mX;
    float mHeading;
    int mHeld;
    float mHeadingAfter;
};

TEST(OttoBomber, WalksBetweenTheEndsAndFleesToTheLadder)
{
    const SteerCase cases[] = {
        {OttoState::Escape, 134.0f, 1.0f, Control::Left, 1.0f},
        {OttoState::Escape, 119.9f, -1.0f, Control::Right, -1.0f},
        {OttoState::Escape, 120.0f, 1.0f, Control::Up, 1.0f},
        {OttoState::Escape, 133.0f, 1.0f, Control::Up, 1.0f},
        {OttoState::Bombing, 400.0f, 1.0f, Control::Right, 1.0f},
        {OttoState::Bombing, 400.0f, -1.0f, Control::Left, -1.0f},
        {OttoState::Bombing, 685.0f, 1.0f, Control::Left, -1.0f},
        {OttoState::Bombing, 684.9f, 1.0f, Control::Right, 1.0f},
        {OttoState::Bombing, 109.9f, -1.0f, Control::Right, 1.0f},
        {OttoState::Bombing, 110.0f, -1.0f, Control::Left, -1.0f},
    };
    // The cases share one Villain and run in order. In Escape, x from 120 to 133 holds Up, left of
    // it Right, right of it Left, and the heading is untouched; in Bombing he holds his heading's
    // direction, turning at 685 going right and at 109.9 going left.
    Villain v;
    for (const SteerCase& c : cases)
    {
        v.otto.mState = c.mState;
        v.otto.mPos.mX = c.mX;
        v.otto.mHeading.mX = c.mHeading;
        v.otto.GetControls();
        for (int control = 0; control < ControlState::kCount; ++control)
            EXPECT_EQ(v.otto.mControls.Held(control), control == c.mHeld)
                << "state " << c.mState << " at x " << c.mX << ", control " << control;
        EXPECT_EQ(v.otto.mHeading.mX, c.mHeadingAfter) << "at x " << c.mX;
    }
    for (int state : {OttoState::Wait, OttoState::WaitForBombs})
    {
        v.otto.mState = state;
        v.otto.GetControls();
        EXPECT_FALSE(v.otto.mControls.AnyHeld()) << "he stands while waiting";
    }
}

TEST(OttoBomber, TurnsBackTowardTheMiddleNearTheEnds)
{
    struct Case
    {
        float mX, mBefore, mAfter;
    };
    const Case cases[] = {{400.0f, 1.0f, -1.0f}, {400.0f, -1.0f, 1.0f}, {573.0f, -1.0f, -1.0f},
                          {226.0f, 1.0f, 1.0f},  {572.9f, -1.0f, 1.0f}, {226.1f, 1.0f, -1.0f}};
    // Between 226 and 573, exclusive, Switch reverses either heading; at 573 a heading of -1 and
    // at 226 one of +1, both pointing toward 400, are kept.
    Villain v;
    for (const Case& c : cases)
    {
        v.otto.mPos.mX = c.mX;
        v.otto.mHeading.mX = c.mBefore;
        v.otto.Switch();
        EXPECT_EQ(v.otto.mHeading.mX, c.mAfter) << "at x " << c.mX;
    }
}

TEST(OttoBomber, DoesNothingOnceStopped)
{
    Villain v;
    // 150 updates stay inside the first rest of 200, so he is in Wait; the next 100 would pass its
    // end, yet once stopped his position, rest count and state stay as they were.
    v.h.Run(150);
    v.otto.mStopped = true;
    Point at = v.otto.mPos;
    int rest = v.otto.mRestTicks;
    v.h.Run(100);
    EXPECT_EQ(v.otto.mPos, at);
    EXPECT_EQ(v.otto.mRestTicks, rest);
    EXPECT_EQ(v.otto.mState, OttoState::Wait);
}

} // namespace
