// Kill robots on small levels: standing until woken, then running at least 450 updates and
// standing again as soon as nothing near is worth guarding, or checking again every 30
// updates while something is; turning at a girder's end; the ladder rules and their cooldown;
// climbs that end on the next floor without touching the slide hiss; the grab that wakes the
// whole squad, the carry of 400 to 599 updates, the stand of 100 and the throw; glints one at
// a time; a level without floors that neither hangs nor stalls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "actors/KillBot.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/GameObject.h"
#include "game/Ladder.h"
#include "game/LevelFile.h"
#include "game/ZubBrovane.h"

namespace {

// Each floor girder's y is where a robot's feet rest. A standing robot's mPos.mY sits kStandAbove
// higher, so it is 171 on the upper floor and 271 on the lower one.
constexpr float kUpper = 200.0f;
constexpr float kLower = 300.0f;
constexpr float kStandAbove = 29.0f;

// Two floors with a ladder between them in the middle, a far corner where heroes arrive,
// and a bomb in it.
std::vector<LevelRecord> TwoFloors(const char* ladder = "(400,187),(400,300)")
{
    // The bomb at (760,475) and the corner girder at y 500 are hundreds of pixels from the x 250
    // to 690 where robots are placed. That keeps them outside the guard distances used below.
    return {
        {PieceType::Girder, "(100,200),(700,200)"},
        {PieceType::Girder, "(100,300),(700,300)"},
        {PieceType::Ladder, ladder},
        {PieceType::Girder, "(640,500),(800,500)"},
        {PieceType::Bomb, "(760,475)"},
    };
}

// A board with a squad of kill robots, far from where its heroes arrive.
struct Squad
{
    // A Squad must not be copied or moved after Add, because every robot keeps a pointer to this
    // object's mRobots.
    explicit Squad(const std::vector<LevelRecord>& level = TwoFloors(), int seed = 1)
        : mHarness(LevelText(level), seed)
    {
        // 470 is 30 above the corner girder at y 500, so heroes arrive well beyond the 150 within
        // which the arrival is worth guarding.
        mHarness.mBoard->mHeroStart = Point(720.0f, 470.0f);
    }
    // Each robot gets its index in mRobots and a pointer to the whole list, which is how one robot
    // can see and wake the others. The returned reference stays valid when the vector grows,
    // because the robots themselves live on the heap.
    KillBot& Add(Point at, int facing = 1)
    {
        auto* robot = new KillBot();
        robot->mBoard = mHarness.mBoard;
        robot->mPos = at;
        robot->mFacing = facing;
        robot->mIndex = int(mRobots.size());
        robot->mSquad = &mRobots;
        mRobots.push_back(robot);
        // Adding the robot to the back effects is what makes each harness step update it.
        mHarness.mBoard->mBackEffects += robot;
        return *robot;
    }
    // Steps until the robot stands; the updates it took, or -1 after `limit`.
    int RunUntilStanding(KillBot& robot, int limit)
    {
        // Counting from 1 makes the result equal to the number of steps taken, so tests can
        // compare it with exact update counts such as 450.
        for (int i = 1; i <= limit; ++i)
        {
            mHarness.Step();
            if (robot.mState == RobotState::Idle)
                return i;
        }
        return -1;
    }
    ZubBrovaneApp& App() { return mHarness.mApp; }

    BoardHarness mHarness;
    // The robots, which the board's back effects own.
    std::vector<KillBot*> mRobots;
};

// Placed at y 250, below the upper floor at 200, the robot settles on the lower floor at 300 - 29
// = 271.
TEST(KillBot, ItStandsUntilABombIsTakenThenRunsItsWakeRunAndStandsForGood)
{
    Squad s;
    KillBot& robot = s.Add(Point(250.0f, 250.0f));
    s.mHarness.Run(200);
    EXPECT_EQ(robot.mState, RobotState::Idle);
    EXPECT_EQ(robot.mPos.mX, 250.0f);
    EXPECT_NEAR(robot.mPos.mY, kLower - kStandAbove, 1.0f);
    robot.GotBomb();
    EXPECT_EQ(robot.mState, RobotState::Run);
    EXPECT_EQ(robot.mNoStopTime, 450);
    EXPECT_EQ(s.RunUntilStanding(robot, 1000), 450) << "it stands as soon as it may";
    EXPECT_EQ(robot.mIdleTime, 0);
    const Point stood = robot.mPos;
    // A thousand further updates check that the wake run leaves no timer that could restart it.
    s.mHarness.Run(1000);
    EXPECT_EQ(robot.mState, RobotState::Idle) << "only a bomb or a grab wakes it";
    EXPECT_EQ(robot.mPos, stood);
}

TEST(KillBot, ABombWakesOnlyAStandingRobot)
{
    Squad s;
    KillBot& robot = s.Add(Point(250.0f, 250.0f));
    s.mHarness.Step();
    robot.GotBomb();
    s.mHarness.Run(100);
    // 450 minus the 100 updates just run.
    ASSERT_EQ(robot.mNoStopTime, 350);
    robot.GotBomb();
    EXPECT_EQ(robot.mNoStopTime, 350) << "a running robot keeps its own no-stop time";
}

// The tests fill the two fields with lambdas that capture nothing, because only such lambdas
// convert to plain function pointers.
struct GuardCase
{
    const char* mName;
    // Sets up what the robot guards; the robot oscillates on a short girder about x 250.
    void (*mGuard)(Squad&);
    // Takes it away again.
    void (*mLeave)(Squad&);
};

// A girder 24 px long, so that the robot runs to and fro over it.
std::vector<LevelRecord> ShortGirder()
{
    return {
        {PieceType::Girder, "(238,300),(262,300)"},
        {PieceType::Girder, "(640,500),(800,500)"},
    };
}

TEST(KillBot, WhileSomethingNearIsWorthGuardingItKeepsRunningAndLooksAgainEvery30Updates)
{
    const GuardCase cases[] = {
        {"a bomb piece within 40",
         [](Squad& s) {
             const std::string bomb = LevelText({{PieceType::Bomb, "(250,250)"}});
             LevelFile::LoadText("bomb", bomb.c_str(), int(bomb.size()),
                                 s.mHarness.mBoard->mPieces);
         },
         [](Squad& s) {
             Board& b = *s.mHarness.mBoard;
             auto* bomb =
                 static_cast<GameObject*>(b.mPieces.mList.mData[b.mPieces.mList.mCount - 1]);
             b.mPieces -= bomb;
             delete bomb;
         }},
        {"the heroes' arrival within 150",
         [](Squad& s) { s.mHarness.mBoard->mHeroStart = Point(250.0f, 140.0f); },
         [](Squad& s) { s.mHarness.mBoard->mHeroStart = Point(720.0f, 470.0f); }},
        {"another robot within 70", [](Squad& s) { s.Add(Point(250.0f, 220.0f)); },
         [](Squad& s) { s.mRobots[1]->mPos = Point(600.0f, 579.0f); }},
    };
    for (const GuardCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Each case builds a fresh board, so a guard left behind by one case cannot keep the next
        // robot running.
        Squad s(ShortGirder());
        KillBot& robot = s.Add(Point(250.0f, 250.0f));
        c.mGuard(s);
        s.mHarness.Step();
        robot.GotBomb();
        // After 449 updates the next step is the 450th, the first at which the robot could stand.
        s.mHarness.Run(449);
        ASSERT_EQ(robot.mState, RobotState::Run);
        for (int look = 0; look < 10; ++look)
        {
            s.mHarness.Step();
            EXPECT_EQ(robot.mState, RobotState::Run);
            EXPECT_EQ(robot.mNoStopTime, 30) << "it looks again in 30 updates";
            // Each look resets mNoStopTime to 30. Running 29 more updates leaves it at 1, so the
            // next Step reaches the following look, 30 updates after the last.
            s.mHarness.Run(29);
        }
        // The look 30 updates later must then find nothing and stand.
        c.mLeave(s);
        s.mHarness.Step();
        EXPECT_EQ(robot.mState, RobotState::Idle) << "nothing left to guard";
    }
}

TEST(KillBot, HighUpARobotKeepsRunningWhileAnotherUpThereStands)
{
    Squad s({
        {PieceType::Girder, "(100,150),(300,150)"},
        {PieceType::Girder, "(500,150),(700,150)"},
        {PieceType::Girder, "(640,500),(800,500)"},
    });
    KillBot& runner = s.Add(Point(200.0f, 100.0f));
    KillBot& stander = s.Add(Point(600.0f, 100.0f));
    s.mHarness.Step();
    runner.GotBomb();
    s.mHarness.Run(460);
    EXPECT_EQ(runner.mState, RobotState::Run);
    // Moving the stander down to y 500 takes it off the high girders at y 150.
    stander.mPos.mY = 500.0f;
    // 31 updates cover one full 30-update look.
    s.mHarness.Run(31);
    EXPECT_EQ(runner.mState, RobotState::Idle);
}

struct TurnCase
{
    const char* mName;
    Point mFrom;
    int mFacing;
    // Where it stands after the update that found the girder's end.
    float mTurnedX;
    int mTurnedFacing;
};

TEST(KillBot, AtAGirdersEndItTurnsAndStepsBackInTheSameUpdate)
{
    const TurnCase cases[] = {
        {"running right", Point(699.0f, 271.0f), 1, 699.0f + 1.875f - 2.5f, 0},
        {"running left", Point(101.0f, 271.0f), 0, 101.0f - 1.875f + 2.5f, 1},
    };
    for (const TurnCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Squad s({{PieceType::Girder, "(100,300),(700,300)"}});
        KillBot& robot = s.Add(c.mFrom, c.mFacing);
        robot.mState = RobotState::Run;
        // 450 keeps it running for all of the at most 10 updates the loop allows.
        robot.mNoStopTime = 450;
        float x = robot.mPos.mX;
        int updates = 0;
        // x holds the position before the latest step, so the difference checked below is that of
        // the turning update alone.
        while (robot.mFacing == c.mFacing && updates++ < 10)
        {
            x = robot.mPos.mX;
            s.mHarness.Step();
        }
        ASSERT_EQ(robot.mFacing, c.mTurnedFacing);
        // A float comparison is used because the expected value is a sum of float steps.
        EXPECT_FLOAT_EQ(robot.mPos.mX - x, c.mTurnedX - c.mFrom.mX);
    }
}

TEST(KillBot, TheLadderRulesAtAGirdersEndInItsMiddleAndBehindAnotherClimber)
{
    // At the girder's end every ladder is taken; in its middle one in two.
    struct Case
    {
        const char* mName;
        float mX;
        bool mAlways;
    };
    for (const Case& c : {Case{"at the end", 690.0f, true}, Case{"in the middle", 400.0f, false}})
    {
        SCOPED_TRACE(c.mName);
        Squad s;
        KillBot& robot = s.Add(Point(c.mX, 171.0f));
        // After one settling step, TakeLadder is called 40 times with nothing else changing, so
        // only its random choice varies. With 40 tries, a one-in-two rule all but surely yields
        // both answers.
        s.mHarness.Step();
        bool taken = false, passed = false;
        for (int i = 0; i < 40; ++i)
        {
            const bool take = robot.TakeLadder(false);
            taken = taken || take;
            passed = passed || !take;
        }
        EXPECT_TRUE(taken);
        EXPECT_EQ(passed, !c.mAlways);
    }
    // Another robot within 60 climbing the same way ahead holds it back.
    Squad s;
    KillBot& robot = s.Add(Point(690.0f, 171.0f));
    KillBot& ahead = s.Add(Point(690.0f, 171.0f));
    s.mHarness.Step();
    // ahead is moved after the settling step so that the step cannot undo the placement. mClimbDir
    // 1 climbs down, as in the climb cases below. At y 220 it is 49 below the robot at 171.
    ahead.mPos.mY = 220.0f;
    ahead.mState = RobotState::Climb;
    ahead.mClimbDir = 1;
    EXPECT_FALSE(robot.TakeLadder(false)) << "one climbing down below it";
    EXPECT_TRUE(robot.TakeLadder(true)) << "going up, the one below is not ahead";
    ahead.mPos.mY = 100.0f;
    EXPECT_TRUE(robot.TakeLadder(false)) << "one climbing down above it";
    ahead.mPos.mY = 300.0f;
    EXPECT_TRUE(robot.TakeLadder(false)) << "more than 60 away";
}

TEST(KillBot, AfterFindingALadderItLooksForNoneFor20RunningUpdates)
{
    Squad s;
    KillBot& robot = s.Add(Point(360.0f, 271.0f));
    s.mHarness.Step();
    robot.mState = RobotState::Run;
    robot.mNoStopTime = 1000;
    // found records the update on which the cooldown was freshly set to 20, the moment the ladder
    // was found.
    int found = -1;
    for (int i = 0; i < 60 && found < 0; ++i)
    {
        s.mHarness.Step();
        if (robot.mLadderCooldown == 20)
            found = i;
    }
    ASSERT_GE(found, 0) << "it ran past the ladder without finding it";
    // The ladder in the middle of a floor is taken only one time in two. If the robot climbed,
    // there is no running countdown to check.
    if (robot.mState == RobotState::Run)
    {
        // While running, the cooldown must drop by exactly one per update, from 19 down to 1.
        for (int i = 19; i > 0; --i)
        {
            s.mHarness.Step();
            ASSERT_EQ(robot.mState, RobotState::Run);
            EXPECT_EQ(robot.mLadderCooldown, i);
        }
    }
}

struct ClimbCase
{
    const char* mName;
    Point mFrom;
    int mDir;
    float mToFloor;
};

TEST(KillBot, AClimbEndsOnTheNextFloorNoEarlierThanItsThirtyFirstUpdateAndLeavesTheHissAlone)
{
    const ClimbCase cases[] = {
        {"down", Point(400.0f, 171.0f), 1, kLower},
        {"up", Point(400.0f, 271.0f), -1, kUpper},
    };
    for (const ClimbCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Squad s;
        // With one user added before the robot appears, a count still at 1 afterwards shows the
        // robot neither took nor released the hiss.
        AudioLooper& hiss = s.App().mLoopRopeHissLow;
        hiss.Inc();
        KillBot& robot = s.Add(c.mFrom);
        s.mHarness.Step();
        // 1000 keeps the robot from standing during the climb and the 40 settling updates after
        // it.
        robot.mNoStopTime = 1000;
        robot.mState = RobotState::Climb;
        robot.mClimbDir = c.mDir;
        robot.mClimbSteps = 0;
        int updates = 0;
        while (robot.mState == RobotState::Climb && updates < 200)
        {
            s.mHarness.Step();
            ++updates;
        }
        EXPECT_GE(updates, 31);
        EXPECT_EQ(robot.mState, RobotState::Run) << "it runs on from the ladder";
        EXPECT_EQ(hiss.mUsers, 1) << "a kill robot never takes the hiss, nor gives it back";
        // The long cooldown stops it taking the ladder again while it settles on the floor.
        robot.mLadderCooldown = 1000;
        s.mHarness.Run(40);
        EXPECT_NEAR(robot.mPos.mY, c.mToFloor - kStandAbove, 1.0f);
        // This balances the Inc above, so the app's loop is left as it was found.
        hiss.Dec();
    }
}

TEST(KillBot, ALadderWithoutPointsIsRunPast)
{
    Squad s;
    Board& board = *s.mHarness.mBoard;
    // Clearing the points of every ladder piece removes the one ladder in TwoFloors.
    for (int i = 0; i < board.mPieces.mList.mCount; ++i)
    {
        auto* piece = static_cast<GameObject*>(board.mPieces.mList.mData[i]);
        if (piece->mType == PieceType::Ladder)
            piece->mPoints.clear();
    }
    KillBot& robot = s.Add(Point(300.0f, 271.0f));
    s.mHarness.Step();
    robot.GotBomb();
    // Facing right from x 300, the robot must reach the emptied ladder at x 400 well within 200
    // updates.
    robot.mFacing = 1;
    for (int i = 0; i < 200; ++i)
    {
        s.mHarness.Step();
        ASSERT_NE(robot.mState, RobotState::Climb);
    }
}

// A hero in play on the lower floor and a robot beside him.
struct GrabScene
{
    explicit GrabScene(int seed = 1) : s(TwoFloors(), seed)
    {
        // 270 is 30 above the lower floor at 300, and x 400 is the ladder's x.
        s.mHarness.mBoard->mHeroStart = Point(400.0f, 270.0f);
        EXPECT_TRUE(s.mHarness.ArriveHero());
        s.mHarness.Run(5);
        // Marks the hero as moved, which these tests treat as being in play.
        Hero()->mHasMoved = true;
        // Far from the arrival for what follows.
        s.mHarness.mBoard->mHeroStart = Point(720.0f, 470.0f);
    }
    ZubBrovane* Hero() { return s.mHarness.Hero(); }

    Squad s;
};

struct ReachCase
{
    const char* mName;
    float mOffset;
    bool mRunning;
    bool mGrabs;
};

TEST(KillBot, ItGrabsAHeroInPlayWithinItsReachWhichGrowsWhileItRuns)
{
    const ReachCase cases[] = {
        {"standing, just within", 35.0f, false, true},
        {"standing, just beyond", 37.0f, false, false},
        {"running, just within", 43.0f, true, true},
        {"running, just beyond", 45.0f, true, false},
    };
    for (const ReachCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        GrabScene g;
        ZubBrovane* hero = g.Hero();
        KillBot& robot =
            g.s.Add(hero->mPos + Point(c.mOffset + (c.mRunning ? 1.875f : 0.0f), 0.0f), 0);
        if (c.mRunning)
        {
            robot.mState = RobotState::Run;
            robot.mNoStopTime = 450;
            // The hero stands at the ladder's x, so the long cooldown keeps the runner from
            // leaving by the ladder before it can grab.
            robot.mLadderCooldown = 1000;
        }
        g.s.mHarness.Step();
        EXPECT_EQ(robot.mCarrying, c.mGrabs);
        EXPECT_EQ(hero->mAlive, !c.mGrabs);
    }
    GrabScene g;
    g.Hero()->GoEnergizeMode();
    // 20 is well inside the standing reach of 35, so only the energize mode prevents the grab.
    KillBot& robot = g.s.Add(g.Hero()->mPos + Point(20.0f, 0.0f), 0);
    g.s.mHarness.Step();
    EXPECT_FALSE(robot.mCarrying) << "not while he energizes";
}

TEST(KillBot, AGrabWakesTheWholeSquadAndCarriesTheHero400To599Updates)
{
    // The carry time is drawn at random, and each seed must land it between 400 and 599.
    for (int seed : {1, 2, 3, 4, 5})
    {
        SCOPED_TRACE(seed);
        GrabScene g(seed);
        KillBot& grabber = g.s.Add(g.Hero()->mPos + Point(20.0f, 0.0f), 0);
        // upstairs stands idle on the upper floor, far from the grab. busy is already running with
        // time of its own.
        KillBot& upstairs = g.s.Add(Point(200.0f, 171.0f));
        KillBot& busy = g.s.Add(Point(600.0f, 171.0f));
        busy.mState = RobotState::Run;
        busy.mNoStopTime = 77;
        g.s.mHarness.Step();
        ASSERT_TRUE(grabber.mCarrying);
        EXPECT_EQ(g.s.App().mLoopSiren.mUsers, 1);
        EXPECT_GE(grabber.mCarryTime, 400);
        EXPECT_LE(grabber.mCarryTime, 599);
        EXPECT_EQ(grabber.mState, RobotState::Run);
        EXPECT_EQ(grabber.mNoStopTime, 450);
        // Woken by the grab earlier in the update, it has run one update of its own since.
        EXPECT_EQ(upstairs.mState, RobotState::Run);
        EXPECT_EQ(upstairs.mNoStopTime, 449);
        EXPECT_EQ(busy.mNoStopTime, 76) << "a running robot keeps its own time";
    }
}

TEST(KillBot, ACarryEndsAfterItsTimeAtTheNextLongEnoughRunThenItStands100UpdatesAndThrows)
{
    GrabScene g;
    ZubBrovane* hero = g.Hero();
    KillBot& robot = g.s.Add(hero->mPos + Point(20.0f, 0.0f), 0);
    g.s.mHarness.Step();
    ASSERT_TRUE(robot.mCarrying);
    // The cooldown keeps the carrier off the ladder at x 400, and a carry time of 10 makes the
    // carry end quickly.
    robot.mLadderCooldown = 10000;
    robot.mCarryTime = 10;
    g.s.mHarness.Run(10);
    EXPECT_TRUE(robot.mStopSoon);
    EXPECT_EQ(robot.mState, RobotState::Run) << "its run is not long enough yet";
    // The run began with the grab: it stands at its 31st step.
    EXPECT_EQ(g.s.RunUntilStanding(robot, 100), 21);
    EXPECT_EQ(robot.mIdleTime, 100);
    EXPECT_TRUE(robot.mCarrying);
    g.s.mHarness.Step();
    EXPECT_FALSE(robot.mCarrying) << "thrown at once";
    EXPECT_TRUE(hero->mPresent);
    EXPECT_EQ(robot.mThrowTime, 30);
    EXPECT_EQ(g.s.App().mLoopSiren.mUsers, 0);
    // The throw update was the first of its 100 idle updates, and these 98 make 99. The robot must
    // still stand, and the 100th update sets it running.
    g.s.mHarness.Run(98);
    EXPECT_EQ(robot.mState, RobotState::Idle);
    g.s.mHarness.Step();
    EXPECT_EQ(robot.mState, RobotState::Run) << "after its 100 updates it runs by itself";
}

TEST(KillBot, ACarryingRobotThatStandsForWantOfAnythingToGuardThrowsInTheNextUpdate)
{
    GrabScene g;
    ZubBrovane* hero = g.Hero();
    KillBot& robot = g.s.Add(hero->mPos + Point(20.0f, 0.0f), 0);
    g.s.mHarness.Step();
    ASSERT_TRUE(robot.mCarrying);
    // A carry time of 5000 outlasts the 450-update run, so the robot stands only because nothing
    // near is worth guarding.
    robot.mCarryTime = 5000;
    robot.mLadderCooldown = 10000;
    EXPECT_EQ(g.s.RunUntilStanding(robot, 1000), 450);
    EXPECT_TRUE(robot.mCarrying);
    g.s.mHarness.Step();
    EXPECT_FALSE(robot.mCarrying);
    // The hero is thrown the way the robot faces, +1.5 when facing right.
    EXPECT_EQ(hero->mThrowSpeed, robot.mFacing == 1 ? 1.5f : -1.5f);
}

TEST(KillBot, ItGlintsOneGlintAtATime)
{
    Squad s;
    KillBot& robot = s.Add(Point(250.0f, 250.0f));
    bool glinted = false;
    for (int i = 0; i < 3000; ++i)
    {
        s.mHarness.Step();
        // The assertion inside the loop stops the test on the first update that shows two glints
        // at once.
        ASSERT_LE(robot.mEffects.mList.mCount, 1);
        if (robot.mEffects.mList.mCount == 0)
            continue;
        glinted = true;
        auto* glint = static_cast<Animator_Sprite*>(robot.mEffects.mList.mData[0]);
        EXPECT_LE(glint->mPos.Length(), 20.0f) << "placed about the robot";
        EXPECT_LE(glint->mScale, 0.4f);
    }
    EXPECT_TRUE(glinted);
}

TEST(KillBot, ItGivesBackTheSirenItHoldsWhenItGoesAndNoOtherLoop)
{
    GrabScene g;
    ZubBrovaneApp& app = g.s.App();
    app.mLoopSiren.Inc();
    app.mLoopRopeHissLow.Inc();
    // This robot is in no board list and no squad, so the unique_ptr alone owns it, and reset runs
    // its destructor.
    auto robot = std::make_unique<KillBot>();
    robot->mBoard = g.s.mHarness.mBoard;
    robot->mPos = g.Hero()->mPos + Point(20.0f, 0.0f);
    // The robot is updated directly, with the hero 20 to its right, inside its standing reach.
    robot->Update();
    ASSERT_TRUE(robot->mCarrying);
    // One user is the count added above, the other the robot's.
    EXPECT_EQ(app.mLoopSiren.mUsers, 2);
    robot.reset();
    EXPECT_EQ(app.mLoopSiren.mUsers, 1);
    EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 1);
}

TEST(KillBot, OnALevelWithoutFloorsItNeitherHangsNorRunsForEver)
{
    // The explicit vector type passes an empty level rather than taking the default of TwoFloors.
    Squad s(std::vector<LevelRecord>{});
    KillBot& robot = s.Add(Point(300.0f, 100.0f));
    s.mHarness.Step();
    // 600 - 21 = 579. The test expects it there after a single update.
    EXPECT_EQ(robot.mPos.mY, 600.0f - 21.0f) << "its feet at the bottom of the page";
    robot.GotBomb();
    // With nothing near to guard, the wake run ends after exactly 450 updates here as well.
    EXPECT_EQ(s.RunUntilStanding(robot, 1000), 450);
    EXPECT_NEAR(robot.mPos.mX, 300.0f, 5.0f) << "with nothing to run on it turned on the spot";
}

} // namespace
