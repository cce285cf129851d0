// The red boards, drawn with the game's own pictures in a window (under Xvfb): a bomb from
// the sky shows where it falls and the fan turns behind the bombed board; the sauna's
// steam shows along the plumes of the blowing jets and not along the quiet ones, and moves
// over to the others when the jets switch; a screenshot of each board is written next to the
// test program for a person to look at.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedBoardTest.h"
#include "actors/FallingBomb.h"
#include "boards/Board_Bombed.h"
#include "boards/Board_Sauna.h"
#include "game/BoardId.h"
#include "game/ZubBrovane.h"

namespace {

constexpr int kChanged = 40;

int Brightness(const PagePixel& p)
{
    return p[0] + p[1] + p[2];
}

using RedBoardsDraw = LoadedBoardTest;

TEST_F(RedBoardsDraw, TheSaunaSteamShowsAlongTheBlowingPlumesOnly)
{
    Board_Sauna& b = Play<Board_Sauna>(BoardId::Sauna);
    // Halfway up the plumes of jet 1 (blowing at first) and jet 2 (quiet at first).
    const int y = 114 - 45;
    const int jet1 = 439;
    const int jet2 = 620;
    mPlay->Run(30);
    const FrameCapture before = Frame();
    Save(before, "sauna.png");
    b.SwitchJets();
    // Long enough for the last puffs of the old plumes to fade away.
    mPlay->Run(60);
    const FrameCapture after = Frame();
    Save(after, "sauna-switched.png");
    EXPECT_FALSE(NearColour(after.Pixel(jet1, y), before.Pixel(jet1, y), kChanged))
        << ShowColour(after.Pixel(jet1, y)) << " " << ShowColour(before.Pixel(jet1, y));
    EXPECT_FALSE(NearColour(after.Pixel(jet2, y), before.Pixel(jet2, y), kChanged))
        << ShowColour(after.Pixel(jet2, y)) << " " << ShowColour(before.Pixel(jet2, y));
    // Steam is pale: the blowing plume is the brighter of the two, before and after.
    EXPECT_GT(Brightness(before.Pixel(jet1, y)), Brightness(before.Pixel(jet2, y)));
    EXPECT_GT(Brightness(after.Pixel(jet2, y)), Brightness(after.Pixel(jet1, y)));
}

TEST_F(RedBoardsDraw, ABombFromTheSkyShowsWhereItFallsAndTheFanTurns)
{
    Board_Bombed& b = Play<Board_Bombed>(BoardId::Bombed);
    mPlay->PlaceHero(Point(720.0f, 479.4f));
    b.mDropDelay = 1000;
    const Point at(150.0f, 250.0f);
    const FrameCapture empty = Frame();
    auto* bomb = new FallingBomb(&b);
    bomb->mUnplaced = false;
    bomb->mPos = at;
    b.mFallingBombs.push_back(bomb);
    b.mActors += bomb;
    const FrameCapture falling = Frame();
    Save(falling, "bombed.png");
    EXPECT_FALSE(NearColour(falling.Pixel(150, 250), empty.Pixel(150, 250), kChanged))
        << ShowColour(falling.Pixel(150, 250));
    // The fan turns about its hub: a sixth of a turn moves its blades off some of the points
    // of a circle 35 px round the hub, and leaves the hub where it was.
    const int hubX = 401;
    const int hubY = 262;
    b.mFan.mAngle = 0.0f;
    const FrameCapture still = Frame();
    b.mFan.mAngle = 60.0f;
    const FrameCapture turned = Frame();
    int moved = 0;
    for (int degrees = 0; degrees < 360; degrees += 15)
    {
        const float a = float(degrees) * 3.14159265f / 180.0f;
        const int x = hubX + int(35.0f * std::cos(a));
        const int y = hubY + int(35.0f * std::sin(a));
        moved += NearColour(turned.Pixel(x, y), still.Pixel(x, y), 20) ? 0 : 1;
    }
    EXPECT_GE(moved, 4);
    EXPECT_TRUE(NearColour(turned.Pixel(hubX, hubY), still.Pixel(hubX, hubY), 12))
        << ShowColour(turned.Pixel(hubX, hubY)) << " " << ShowColour(still.Pixel(hubX, hubY));
}

} // namespace
