// Board 21 on its own level: the three robots stand at their posts until the first bomb is
// taken, which wakes them all with the alarm line; a bomb taken while all three run is silent;
// two robots running the same way close together are turned apart, the lower index first,
// then none for 100 updates; robots running towards each other pass; the loops end with the
// board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFake.h"
#include "BoardHarness.h"
#include "BoardPieces.h"
#include "actors/KillBot.h"
#include "boards/Board_RATM.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

struct Rampage
{
    explicit Rampage(int seed = 1) : mHarness(BoardId::RATM, seed) {}
    Board_RATM& B() const { return *static_cast<Board_RATM*>(mHarness.mBoard); }
    KillBot& Robot(int i) const { return *B().mKillBots[size_t(i)]; }
    Bomb* AnyBomb() const { return FirstBomb(B()); }

    BoardHarness mHarness;
};

TEST(Board_RATM, EveryLadderRisesThirteenPixelsAboveTheGirderItServes)
{
    Rampage r;
    for (Point top : LadderTopsWithoutGirder(r.B(), 13.0f))
        ADD_FAILURE() << "the ladder topping out at " << top.mX << "," << top.mY;
}

TEST(Board_RATM, TheRobotsStandAtTheirPostsUntilTheFirstBombWakesThemAllWithTheAlarm)
{
    AudioFake audio;
    Rampage r;
    Board_RATM& b = r.B();
    const Point posts[] = {Point(185, 100), Point(600, 100), Point(270, 400)};
    r.mHarness.Run(300);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.Robot(i).mIndex, i);
        EXPECT_EQ(r.Robot(i).mState, RobotState::Idle);
        EXPECT_EQ(r.Robot(i).mPos.mX, posts[i].mX);
        EXPECT_NEAR(r.Robot(i).mPos.mY, posts[i].mY, 1.0f);
        EXPECT_GE(b.mBackEffects.mList.Find(&r.Robot(i)), 0) << "drawn under the actors";
    }
    b.GotBomb(r.AnyBomb());
    EXPECT_EQ(AudioFake::Playing(b.mVoices.mVoiceProtectTheHuman), 1);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(r.Robot(i).mState, RobotState::Run);
        EXPECT_EQ(r.Robot(i).mNoStopTime, 450);
    }
    audio.Pass(300);
    r.mHarness.Run(10);
    b.GotBomb(r.AnyBomb());
    EXPECT_EQ(AudioFake::Playing(b.mVoices.mVoiceProtectTheHuman), 0) << "all three on the move";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.Robot(i).mNoStopTime, 440) << "their own no-stop times";
}

TEST(Board_RATM, ThePlayIsTheSameWhetherOrNotALineIsStillSounding)
{
    // Whether a line still sounds depends on the sound device; where the robots go must not.
    std::vector<Point> paths[2];
    for (int speaking = 0; speaking < 2; ++speaking)
    {
        AudioFake audio;
        Rampage r(5);
        Board_RATM& b = r.B();
        if (speaking)
            b.mVoices.mVoiceTheHumanIsProtected.Play(1.0f);
        for (int bomb = 0; bomb < 3; ++bomb)
        {
            b.GotBomb(r.AnyBomb());
            for (int i = 0; i < 200; ++i)
            {
                r.mHarness.Step();
                // In the quiet play the lines end as they would; in the other one stays on.
                if (!speaking)
                    audio.Pass(1);
                for (const KillBot* robot : b.mKillBots)
                    paths[speaking].push_back(robot->mPos);
            }
        }
        EXPECT_EQ(b.IsVoicePlaying(), speaking == 1);
    }
    ASSERT_EQ(paths[0].size(), paths[1].size());
    for (size_t i = 0; i < paths[0].size(); ++i)
        ASSERT_EQ(paths[0][i], paths[1][i]) << "update " << i / 3 << ", robot " << i % 3;
}

struct TurnCase
{
    const char* mName;
    int mFacing[2];
    float mApart;
    // Which of the two turned about.
    bool mTurned[2];
};

TEST(Board_RATM, TwoRobotsRunningTheSameWayCloseTogetherAreTurnedApart)
{
    const TurnCase cases[] = {
        {"the same way, 50 apart", {1, 1}, 50.0f, {true, false}},
        {"the same way, 80 apart", {1, 1}, 80.0f, {false, false}},
        {"towards each other", {1, 0}, 50.0f, {false, false}},
    };
    for (const TurnCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Rampage r;
        r.mHarness.Run(5);
        // Robots 0 and 1 side by side on the top floor, robot 2 far below.
        KillBot* two[2] = {&r.Robot(0), &r.Robot(1)};
        for (int i = 0; i < 2; ++i)
        {
            two[i]->mPos.mX = 300.0f + float(i) * c.mApart;
            two[i]->mFacing = c.mFacing[i];
            two[i]->mState = RobotState::Run;
            two[i]->mNoStopTime = 1000;
            two[i]->mLadderCooldown = 1000;
        }
        r.mHarness.Step();
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(two[i]->mFacing, c.mTurned[i] ? 1 - c.mFacing[i] : c.mFacing[i]) << i;
        EXPECT_EQ(r.B().mTurnCooldown, c.mTurned[0] || c.mTurned[1] ? 100 : 0);
    }
}

TEST(Board_RATM, AfterATurnNoPairIsTurnedFor100Updates)
{
    Rampage r;
    r.mHarness.Run(5);
    KillBot* two[2] = {&r.Robot(0), &r.Robot(1)};
    const auto sideBySide = [&]() {
        for (int i = 0; i < 2; ++i)
        {
            two[i]->mPos.mX = 300.0f + float(i) * 40.0f;
            two[i]->mFacing = 1;
            two[i]->mState = RobotState::Run;
            two[i]->mNoStopTime = 1000;
            two[i]->mLadderCooldown = 1000;
        }
    };
    sideBySide();
    r.mHarness.Step();
    ASSERT_EQ(two[0]->mFacing, 0);
    for (int i = 0; i < 100; ++i)
    {
        sideBySide();
        r.mHarness.Step();
        ASSERT_EQ(two[0]->mFacing, 1) << "update " << i;
    }
    sideBySide();
    r.mHarness.Step();
    EXPECT_EQ(two[0]->mFacing, 0) << "turned again after 100 updates";
}

TEST(Board_RATM, TheLoopsOfItsRobotsEndWithTheBoard)
{
    Rampage r;
    ZubBrovaneApp& app = r.mHarness.mApp;
    r.mHarness.Run(5);
    // A robot carrying a hero when the board goes.
    ASSERT_TRUE(r.mHarness.ArriveHero());
    ZubBrovane* hero = r.mHarness.Hero();
    hero->mHasMoved = true;
    r.Robot(2).mPos = hero->mPos + Point(20.0f, 0.0f);
    r.mHarness.Step();
    ASSERT_TRUE(r.Robot(2).mCarrying);
    EXPECT_EQ(app.mLoopSiren.mUsers, 1);
    r.B().Kill();
    r.mHarness.mGame->mChildren->Cleanup();
    r.mHarness.mGame->mBoard = nullptr;
    EXPECT_EQ(app.mLoopSiren.mUsers, 0);
}

} // namespace
