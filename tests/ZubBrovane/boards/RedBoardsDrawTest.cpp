// The red boards, drawn with the game's own pictures in a window (under Xvfb): a bomb from
// the sky shows where it falls and the fan turns behind the bombed board; the sauna's
// steam shows along the plumes of the blowing jets and not along the quiet ones, and moves
// over to the others when the jets switch; a hot steel ball shows where it rolls in front of
// the foundry's red bar, a hailstone where it falls, and a burning chain's flame at its
// burning end, with the chain gone below it; a screenshot of each board is written next to
// the test program for a person to look at. A hailstone burns red-hot, and a steel ball glows
// yellow-white when fresh, orange half cooled and dull red cold.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedBoardTest.h"
#include "actors/Ball.h"
#include "actors/FallingBomb.h"
#include "actors/Fuse.h"
#include "actors/Hailstone.h"
#include "boards/Board_BallsOfSteel.h"
#include "boards/Board_Bombed.h"
#include "boards/Board_Fire.h"
#include "boards/Board_HotHail.h"
#include "boards/Board_Sauna.h"
#include "game/BoardId.h"
#include "game/Chain.h"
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

TEST_F(RedBoardsDraw, AHotBallShowsWhereItRollsInFrontOfThePulsingBar)
{
    Board_BallsOfSteel& b = Play<Board_BallsOfSteel>(BoardId::BallsOfSteel);
    b.mBallDelay = 100000;
    const FrameCapture empty = Frame();
    // The bar behind the level is a dark red.
    const PagePixel bar = empty.Pixel(547, 350);
    EXPECT_GT(bar[0], bar[1] + 60) << ShowColour(bar);
    EXPECT_GT(bar[0], bar[2] + 60) << ShowColour(bar);
    auto* ball = new Ball();
    ball->mBoard = &b;
    ball->mPos = Point(150.0f, 250.0f);
    b.mActors += ball;
    const FrameCapture rolling = Frame();
    Save(rolling, "ballsofsteel.png");
    EXPECT_FALSE(NearColour(rolling.Pixel(150, 250), empty.Pixel(150, 250), kChanged))
        << ShowColour(rolling.Pixel(150, 250));
    EXPECT_TRUE(NearColour(rolling.Pixel(150, 300), empty.Pixel(150, 300), 8))
        << "nothing below the ball";
}

struct HeatCase
{
    const char* mWhat;
    // The glow's green as the ball cools: 1 fresh, 0 cold.
    float mHeat;
    // The mean of the steel's red, green and blue must lie within these.
    PagePixel mLeast;
    PagePixel mMost;
    const char* mPicture;
};

TEST_F(RedBoardsDraw, AHotBallGlowsYellowWhiteThenOrangeThenDullRedAsItCools)
{
    Board_BallsOfSteel& b = Play<Board_BallsOfSteel>(BoardId::BallsOfSteel);
    b.mBallDelay = 100000;
    // At x 180 the band lies level through the middle; the steel is read above it.
    auto* ball = new Ball();
    ball->mBoard = &b;
    ball->mPos = Point(180.0f, 250.0f);
    b.mActors += ball;
    const HeatCase cases[] = {
        {"fresh: yellow-white", 1.0f, {215, 195, 110}, {255, 250, 210}, "ballsofsteel-fresh.png"},
        {"half cooled: orange", 0.5f, {210, 100, 0}, {255, 170, 90}, "ballsofsteel-orange.png"},
        {"cold: dull red", 0.0f, {130, 0, 0}, {210, 70, 60}, "ballsofsteel-cold.png"},
    };
    for (const HeatCase& c : cases)
    {
        ball->mGlowColor.mGreen = c.mHeat;
        ball->mGlowColor.mAlpha = c.mHeat;
        const FrameCapture frame = Frame();
        Save(frame, c.mPicture);
        PagePixel sum = {0, 0, 0};
        int count = 0;
        for (int y = 250 - 9; y <= 250 - 5; ++y)
            for (int x = 180 - 2; x <= 180 + 6; ++x, ++count)
                for (int i = 0; i < 3; ++i)
                    sum[size_t(i)] += frame.Pixel(x, y)[size_t(i)];
        for (int i = 0; i < 3; ++i)
        {
            const int mean = sum[size_t(i)] / count;
            EXPECT_GE(mean, c.mLeast[size_t(i)]) << c.mWhat << " channel " << i;
            EXPECT_LE(mean, c.mMost[size_t(i)]) << c.mWhat << " channel " << i;
        }
    }
}

TEST_F(RedBoardsDraw, AHailstoneShowsRedHotWhereItFalls)
{
    Board_HotHail& b = Play<Board_HotHail>(BoardId::HotHail);
    b.mHailTimer.mPeriod = 100000;
    const FrameCapture empty = Frame();
    auto* stone = new Hailstone();
    stone->mBoard = &b;
    stone->mUnplaced = false;
    stone->mPos = Point(150.0f, 230.0f);
    b.mActors += stone;
    const FrameCapture falling = Frame();
    Save(falling, "hothail.png");
    EXPECT_FALSE(NearColour(falling.Pixel(150, 230), empty.Pixel(150, 230), kChanged))
        << ShowColour(falling.Pixel(150, 230));
    // The stone burns: its body is lit red and orange with no blue in it, where an icy stone
    // would show blue-white.
    int burning = 0;
    int icy = 0;
    for (int y = 230 - 8; y <= 230 + 8; ++y)
        for (int x = 150 - 8; x <= 150 + 8; ++x)
        {
            const PagePixel p = falling.Pixel(x, y);
            burning += p[0] > 200 && p[0] > p[2] + 120 && p[0] >= p[1] ? 1 : 0;
            icy += p[2] > 180 && p[2] + 20 > p[0] ? 1 : 0;
        }
    EXPECT_GT(burning, 120) << ShowColour(falling.Pixel(150, 230));
    EXPECT_EQ(icy, 0);
}

TEST_F(RedBoardsDraw, ABurningChainShowsItsFlameAndIsGoneBelowIt)
{
    Board_Fire& b = Play<Board_Fire>(BoardId::Fire);
    // The chain from the middle girder down to the floor, lit by the bomb at (432, 322).
    Chain* chain = b.PickGameObject(363, 383).mChain;
    ASSERT_NE(chain, nullptr);
    const int below = 440;
    const FrameCapture whole = Frame();
    auto* fuse = new Fuse(&b, chain);
    b.mBackEffects += fuse;
    chain->mBounds.mHeight = 60.0f;
    const Point end = fuse->BurningEnd();
    const FrameCapture burning = Frame();
    Save(burning, "fire.png");
    int gone = 0;
    for (int y = below; y < below + 20; ++y)
        for (int x = 357; x <= 369; ++x)
            gone += NearColour(burning.Pixel(x, y), whole.Pixel(x, y), kChanged) ? 0 : 1;
    EXPECT_GT(gone, 10) << "the chain's lower part is gone";
    EXPECT_GT(Brightness(burning.Pixel(int(end.mX), int(end.mY))), 150)
        << "the flame " << ShowColour(burning.Pixel(int(end.mX), int(end.mY)));
}

} // namespace
