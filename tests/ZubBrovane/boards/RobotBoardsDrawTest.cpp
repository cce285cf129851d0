// The robot boards drawn with the game's own pictures in a window (under Xvfb): the security
// robots in their green where they stand, the monitor showing the message in dark blue ink
// only as far as it has been typed, the kill robots warm where they stand, and the search
// light from the ceiling shining only while its flicker is off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "actors/KillBot.h"
#include "actors/SecurityBot.h"
#include "boards/Board_Haywire.h"
#include "boards/Board_RATM.h"
#include "game/Board.h"
#include "game/BoardId.h"

namespace {

using Pixel = PagePixel;
using PixelTest = std::function<bool(const Pixel&)>;

// The pixels of a kind in a box about a point.
int Count(const FrameCapture& frame, Point at, int halfWidth, int halfHeight, const PixelTest& test)
{
    int count = 0;
    for (int y = int(at.mY) - halfHeight; y <= int(at.mY) + halfHeight; ++y)
        for (int x = int(at.mX) - halfWidth; x <= int(at.mX) + halfWidth; ++x)
            count += test(frame.Pixel(x, y)) ? 1 : 0;
    return count;
}

bool RobotGreen(const Pixel& p)
{
    return p[1] > 150 && p[1] > p[0] + 40 && p[1] > p[2] + 40;
}

// The warm tint of a kill robot turns its green to a yellow.
bool Warm(const Pixel& p)
{
    return p[0] > 120 && p[1] > 120 && p[2] < p[0] - 50;
}

// The monitor's ink over its pale screen.
bool Ink(const Pixel& p)
{
    return p[2] > 60 && p[0] < 80 && p[1] < 110 && p[2] > p[0] + 30;
}

int Brightness(const FrameCapture& frame, int left, int top, int right, int bottom)
{
    int sum = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
        {
            const Pixel p = frame.Pixel(x, y);
            sum += p[0] + p[1] + p[2];
        }
    return sum;
}

class RobotBoardsDraw : public LoadedAppTest
{
protected:
    void Play(int board)
    {
        mPlay = std::make_unique<BoardHarness>(board, 1, &**sApp);
        mPlay->mBoard->mIrisOpening = false;
    }

    std::unique_ptr<BoardHarness> mPlay;
};

TEST_F(RobotBoardsDraw, TheSecurityRobotsShowWhereTheyStandAndTheMonitorOnlyWhatIsTyped)
{
    Play(BoardId::Haywire);
    auto& board = *static_cast<Board_Haywire*>(mPlay->mBoard);
    // Line 0 is typed by update 167; line 2 begins at 389.
    mPlay->Run(300);
    const FrameCapture frame = Frame();
    for (const auto& robot : board.mSecurityBots)
    {
        SCOPED_TRACE("robot at x " + std::to_string(robot->mPos.mX));
        EXPECT_GE(Count(frame, robot->mPos, 20, 24, RobotGreen), 40);
        EXPECT_EQ(Count(frame, robot->mPos + Point(0.0f, -60.0f), 12, 12, RobotGreen), 0)
            << "nothing of it far above its place";
    }
    EXPECT_GE(Count(frame, Point(114.0f, 103.0f), 33, 4, Ink), 20) << "the first line";
    EXPECT_EQ(Count(frame, Point(111.0f, 131.0f), 30, 4, Ink), 0) << "the last line, not yet";
}

TEST_F(RobotBoardsDraw, TheKillRobotsShowWarmWhereTheyStandAndTheCeilingLightFlickers)
{
    Play(BoardId::RATM);
    auto& board = *static_cast<Board_RATM*>(mPlay->mBoard);
    mPlay->Run(50);
    const FrameCapture frame = Frame();
    for (const KillBot* robot : board.mKillBots)
    {
        SCOPED_TRACE("robot " + std::to_string(robot->mIndex));
        EXPECT_GE(Count(frame, robot->mPos, 20, 24, Warm), 40);
    }
    // At update 0 the ceiling light hangs straight down; beside the middle ladder under it.
    (*sApp)->mUpdateCount = 0;
    board.mTrackLights.mLightFlicker.mOn = false;
    const int lit = Brightness(Frame(), 415, 200, 440, 300);
    board.mTrackLights.mLightFlicker.mOn = true;
    const int dark = Brightness(Frame(), 415, 200, 440, 300);
    EXPECT_GT(lit, dark + dark / 5);
}

} // namespace
