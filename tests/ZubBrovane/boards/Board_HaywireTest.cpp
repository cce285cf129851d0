// Board 3 on its own level: both security robots walk their whole routes twice, leg by leg
// at each bomb taken, and come home without stalling; the alarm line on a bomb taken unless
// both robots are on the move or a line is being spoken; the message typed into the monitor
// column by column with its pauses; the loops given back when the board goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFake.h"
#include "BoardHarness.h"
#include "BoardPieces.h"
#include "actors/SecurityBot.h"
#include "boards/Board_Haywire.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/GameObject.h"

namespace {

// The floors of the level, by their girder lines, and where a robot's centre stands on one.
constexpr float kFloor1 = 134.0f;
constexpr float kFloor2 = 230.0f;
constexpr float kFloor3 = 326.0f;
constexpr float kFloor4 = 412.0f;
constexpr float kStandAbove = 29.0f;

struct Rest
{
    float mX;
    float mFloor;
};

struct Haywire
{
    explicit Haywire(int seed = 1) : mHarness(BoardId::Haywire, seed) {}
    Board_Haywire& B() const { return *static_cast<Board_Haywire*>(mHarness.mBoard); }
    SecurityBot& Robot(int i) const { return *B().mSecurityBots[i]; }
    bool Waiting(int i) const
    {
        return Robot(i).mState == RobotState::Idle && Robot(i).mScript.mHalt > 0;
    }
    Bomb* AnyBomb() const { return FirstBomb(B()); }

    BoardHarness mHarness;
};

TEST(Board_Haywire, BothRobotsWalkTheirRoutesTwiceAndComeHomeWithoutStalling)
{
    const std::vector<Rest> routes[2] = {
        {{643, kFloor3}, {511, kFloor4}, {700, kFloor2}, {362, kFloor1}},
        {{675, kFloor2}, {70, kFloor4}, {151, kFloor3}, {375, kFloor3}, {94, kFloor2}},
    };
    const Rest homes[2] = {{405, kFloor1}, {112, kFloor2}};
    Haywire h;
    Bomb* bomb = h.AnyBomb();
    ASSERT_NE(bomb, nullptr);
    h.mHarness.Run(10);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(h.Robot(i).mPos.mX, homes[i].mX);
        EXPECT_NEAR(h.Robot(i).mPos.mY, homes[i].mFloor - kStandAbove, 1.0f) << "robot " << i;
    }
    std::vector<Rest> rests[2];
    const size_t legs[2] = {routes[0].size() * 2, routes[1].size() * 2};
    bool waiting[2] = {true, true};
    // Each leg of either route takes well under this.
    constexpr int kLegLimit = 1500;
    int sinceRest = 0;
    while (rests[0].size() < legs[0] || rests[1].size() < legs[1])
    {
        ASSERT_LT(sinceRest++, kLegLimit)
            << "a robot stalled: robot 0 has rested " << rests[0].size() << " times, robot 1 "
            << rests[1].size();
        // A bomb taken whenever a robot stands at a wait.
        if (h.Waiting(0) || h.Waiting(1))
            h.B().GotBomb(bomb);
        h.mHarness.Step();
        for (int i = 0; i < 2; ++i)
        {
            const bool now = h.Waiting(i);
            if (now && !waiting[i] && rests[i].size() < legs[i])
            {
                rests[i].push_back({h.Robot(i).mPos.mX, h.Robot(i).mPos.mY + kStandAbove});
                sinceRest = 0;
            }
            waiting[i] = now;
        }
    }
    for (int i = 0; i < 2; ++i)
    {
        for (size_t leg = 0; leg < legs[i]; ++leg)
        {
            const Rest& expected = routes[i][leg % routes[i].size()];
            SCOPED_TRACE("robot " + std::to_string(i) + ", leg " + std::to_string(leg));
            EXPECT_EQ(rests[i][leg].mX, expected.mX);
            EXPECT_NEAR(rests[i][leg].mFloor, expected.mFloor, 1.0f);
        }
    }
}

TEST(Board_Haywire, EveryLadderRisesThirteenPixelsAboveTheGirderItServes)
{
    Haywire h;
    for (Point top : LadderTopsWithoutGirder(h.B(), 13.0f))
        ADD_FAILURE() << "the ladder topping out at " << top.mX << "," << top.mY;
}

TEST(Board_Haywire, ABombTakenSpeaksTheAlarmUnlessBothRobotsAreOnTheMoveOrALineIsSpoken)
{
    AudioFake audio;
    Haywire h;
    Board_Haywire& b = h.B();
    Sound& alarm = b.mVoices.mVoiceProtectTheHuman;
    h.mHarness.Run(5);
    b.GotBomb(h.AnyBomb());
    EXPECT_EQ(AudioFake::Playing(alarm), 1) << "the first bomb";
    h.mHarness.Step();
    ASSERT_EQ(h.Robot(0).mState, RobotState::Run);
    ASSERT_EQ(h.Robot(1).mState, RobotState::Run);
    audio.Pass(300);
    ASSERT_EQ(AudioFake::Playing(alarm), 0);
    b.GotBomb(h.AnyBomb());
    EXPECT_EQ(AudioFake::Playing(alarm), 0) << "both robots on the move";
    // Robot 0's first leg is the shorter: once it waits and robot 1 still runs, a bomb sends
    // only robot 0 off, with the alarm.
    for (int i = 0; i < 2000 && !h.Waiting(0); ++i)
        h.mHarness.Step();
    ASSERT_TRUE(h.Waiting(0));
    ASSERT_NE(h.Robot(1).mState, RobotState::Idle);
    b.GotBomb(h.AnyBomb());
    EXPECT_EQ(AudioFake::Playing(alarm), 1);
    h.mHarness.Step();
    EXPECT_FALSE(h.Waiting(0));
    // While a line is being spoken, the next bomb's alarm is dropped, not kept for later.
    for (int i = 0; i < 2000 && !h.Waiting(0); ++i)
        h.mHarness.Step();
    ASSERT_TRUE(h.Waiting(0));
    audio.Pass(300);
    b.mVoices.mVoiceTheHumanIsProtected.Play(1.0f);
    b.GotBomb(h.AnyBomb());
    EXPECT_EQ(AudioFake::Playing(alarm), 0);
    audio.Pass(300);
    h.mHarness.Run(5);
    EXPECT_FALSE(b.IsVoicePlaying()) << "nothing was kept for later";
}

struct TypingRow
{
    int mUpdates;
    int mLine;
    float mWidths[3];
    Point mCursor;
};

TEST(Board_Haywire, TheMessageIsTypedAColumnAnUpdateWithItsPausesAndThenWipedAndTypedAgain)
{
    const TypingRow rows[] = {
        {99, -1, {0, 0, 0}, Point(83, 99)},      {100, 0, {1, 0, 0}, Point(81, 98)},
        {167, 0, {68, 0, 0}, Point(148, 98)},    {266, 0, {68, 0, 0}, Point(148, 98)},
        {267, 1, {68, 1, 0}, Point(81, 109)},    {339, 1, {68, 73, 0}, Point(153, 109)},
        {388, 1, {68, 73, 0}, Point(153, 109)},  {389, 2, {68, 73, 1}, Point(82, 126)},
        {449, 2, {68, 73, 61}, Point(142, 126)}, {748, 2, {68, 73, 61}, Point(142, 126)},
        {749, 0, {1, 0, 0}, Point(81, 98)},
    };
    Haywire h;
    int done = 0;
    for (const TypingRow& row : rows)
    {
        h.mHarness.Run(row.mUpdates - done);
        done = row.mUpdates;
        SCOPED_TRACE("after " + std::to_string(row.mUpdates) + " updates");
        const Board_Haywire& b = h.B();
        EXPECT_EQ(b.mMessageLine, row.mLine);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(b.mMessageWidth[i], row.mWidths[i]) << "line " << i;
        EXPECT_EQ(b.mCursor, row.mCursor);
    }
}

TEST(Board_Haywire, TheLoopsOfItsRobotsEndWithTheBoard)
{
    Haywire h;
    ZubBrovaneApp& app = h.mHarness.mApp;
    Board_Haywire& b = h.B();
    b.GotBomb(h.AnyBomb());
    // Robot 0 runs to its ladder and slides down it with the hiss.
    for (int i = 0; i < 500 && h.Robot(0).mState != RobotState::Climb; ++i)
        h.mHarness.Step();
    ASSERT_EQ(h.Robot(0).mClimbDir, 1);
    EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 1);
    b.Kill();
    h.mHarness.mGame->mChildren->Cleanup();
    h.mHarness.mGame->mBoard = nullptr;
    EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 0);
    EXPECT_EQ(app.mLoopSiren.mUsers, 0);
}

} // namespace
