// The machinery boards drawn with the game's own pictures in a window (under Xvfb): the death
// ray's beam runs from its turret to the wall that cuts it and no farther; a screenshot of
// each board is written next to the test program for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedBoardTest.h"
#include "boards/Board_Turrets.h"
#include "game/BoardId.h"

namespace {

using Pixel = PagePixel;

constexpr int kSame = 12;

using MachineryBoardsDraw = LoadedBoardTest;

TEST_F(MachineryBoardsDraw, TheDeathRayRunsFromItsTurretToTheWallThatCutsIt)
{
    Board_Turrets& board = Play<Board_Turrets>(BoardId::Turrets);
    // The first ray straight up, the second straight down, both uncut.
    board.mRayAngle = -board.kTurn;
    mPlay->Step();
    const FrameCapture upright = Frame();
    // A quarter turn on: the first ray to the right, cut by the wall of the right-hand girder
    // at 280 (its left side at x 551), the second to the left, cut by the left-hand one.
    board.mRayAngle = 90.0f - board.kTurn;
    mPlay->Step();
    ASSERT_TRUE(board.CutRay(Point(1.0f, 0.0f)).mCut);
    ASSERT_NEAR(board.mRays[0].mEnd.mX, 551.0f, 0.01f);
    // The beam flickers in strength from frame to frame; some frames show it brightly.
    (*sApp)->mDrawRand.Seed(3);
    int brightest = 0;
    for (int i = 0; i < 4; ++i)
    {
        const FrameCapture across = Frame();
        if (i == 0)
            Save(across, "deathray.png");
        const Pixel beam = across.Pixel(480, 220);
        brightest = std::max(brightest, beam[0] - beam[2]);
        EXPECT_TRUE(NearColour(across.Pixel(620, 220), upright.Pixel(620, 220), kSame))
            << "behind the wall: " << ShowColour(across.Pixel(620, 220));
    }
    EXPECT_GT(brightest, 150) << "an orange beam on the way to the wall";
    const Pixel hub = upright.Pixel(400, 220);
    EXPECT_GT(hub[0], 200) << "the turret's hot hub: " << ShowColour(hub);
}

} // namespace
