// The robot boards' jump bonus: a jump whose feet cross a running robot arms it, and it is
// paid 50 updates later, counting the update that armed it, if the hero is still in play;
// standing and climbing robots pay nothing, a hero who stops being in play loses it, and a
// second jump while one is pending pays nothing more.
#include <gtest/gtest.h>

#include <string>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "actors/Robot.h"
#include "boards/RobotJumpBonus.h"
#include "game/Board.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

constexpr float kFloor = 400.0f;

struct Jumper
{
    Jumper() : mHarness(LevelText({{PieceType::Girder, "(0,400),(800,400)"}}))
    {
        mHarness.mBoard->mHeroStart = Point(200.0f, kFloor - 30.0f);
        EXPECT_TRUE(mHarness.ArriveHero());
        mHarness.Run(5);
        Hero()->mHasMoved = true;
        mRobot.mPos = Point(600.0f, kFloor - 29.0f);
        mRobot.mState = RobotState::Run;
    }
    ZubBrovane* Hero() { return mHarness.Hero(); }
    // The hero in the air `aside` px beside the robot, his feet level with its centre.
    void JumpOver(float aside = 0.0f)
    {
        mHarness.PlaceHero(mRobot.mPos + Point(aside, -30.0f));
        Hero()->mHasMoved = true;
    }
    // The hero back on the floor, away from the robot.
    void Away()
    {
        mHarness.PlaceHero(Point(200.0f, kFloor - 30.0f));
        Hero()->mHasMoved = true;
    }
    void Step()
    {
        mHarness.Step();
        mBonus.Update(*mHarness.mBoard, {&mRobot});
    }
    void Run(int updates)
    {
        for (int i = 0; i < updates; ++i)
            Step();
    }
    int Bonuses() { return int(ObjectsOfKind<Bonus>(mHarness.mBoard->mFrontEffects.mList).size()); }

    BoardHarness mHarness;
    Robot mRobot;
    RobotJumpBonus mBonus;
};

struct ArmCase
{
    const char* mName;
    int mState;
    // How far beside the robot's centre his feet pass.
    float mAside;
    bool mPays;
};

TEST(RobotJumpBonus, AJumpOverARunningRobotPaysFiftyUpdatesLater)
{
    const ArmCase cases[] = {
        {"over a running robot", RobotState::Run, 0.0f, true},
        {"just within its side", RobotState::Run, 34.0f, true},
        {"just clear of its side", RobotState::Run, 36.0f, false},
        {"over a standing robot", RobotState::Idle, 0.0f, false},
        {"over a climbing robot", RobotState::Climb, 0.0f, false},
    };
    for (const ArmCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Jumper j;
        j.mRobot.mState = c.mState;
        const int score = j.mHarness.mGame->mScore;
        j.JumpOver(c.mAside);
        j.Step();
        EXPECT_EQ(j.mBonus.mJumpBonusPending, c.mPays);
        j.Run(48);
        EXPECT_EQ(j.Bonuses(), 0) << "not yet";
        j.Step();
        EXPECT_EQ(j.Bonuses(), c.mPays ? 1 : 0);
        EXPECT_FALSE(j.mBonus.mJumpBonusPending);
        j.mHarness.Run(60);
        EXPECT_EQ(j.mHarness.mGame->mScore - score, c.mPays ? 1000 : 0);
    }
}

TEST(RobotJumpBonus, AHeroNoLongerInPlayLosesItAndASecondJumpPaysNothingMore)
{
    {
        Jumper j;
        j.JumpOver();
        j.Step();
        ASSERT_TRUE(j.mBonus.mJumpBonusPending);
        j.Run(10);
        // Seized by a robot, as far as the bonus can tell.
        j.Hero()->mPresent = false;
        j.Step();
        EXPECT_FALSE(j.mBonus.mJumpBonusPending) << "dropped";
        j.Away();
        j.Run(60);
        EXPECT_EQ(j.Bonuses(), 0);
    }
    Jumper j;
    j.JumpOver();
    j.Step();
    j.Run(20);
    j.JumpOver();
    j.Step();
    j.Run(27);
    EXPECT_EQ(j.Bonuses(), 0);
    j.Step();
    EXPECT_EQ(j.Bonuses(), 1) << "paid for the first jump";
    j.Run(80);
    EXPECT_EQ(j.Bonuses(), 1) << "and for no other";
}

} // namespace
