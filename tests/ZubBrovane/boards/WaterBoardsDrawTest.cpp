// The water and fire boards, drawn with the game's own pictures in a window (under Xvfb): the
// flood shows blue over what it covers with a foam line on its waves, and a man-o-war on its surface and a squid below it
// show where they are, as do a dragon and a fireball; a screenshot of each board is written
// next to the test program for a person to look at.
#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedBoardTest.h"
#include "actors/Dragon.h"
#include "actors/FireBall.h"
#include "actors/ManOWar.h"
#include "actors/Squid.h"
#include "boards/Board_Monsoon.h"
#include "boards/Board_Reptilia.h"
#include "game/BoardId.h"
#include "game/ZubBrovane.h"

namespace {

constexpr int kChanged = 40;
// The foam on the waves is far brighter than the sea and the storm behind it.
constexpr int kFoam = 550;

int Brightness(const PagePixel& p)
{
    return p[0] + p[1] + p[2];
}

// Pixels of the square around a point that differ between two frames.
int Changed(const FrameCapture& a, const FrameCapture& b, Point at, int half)
{
    int changed = 0;
    for (int y = int(at.mY) - half; y <= int(at.mY) + half; ++y)
        for (int x = int(at.mX) - half; x <= int(at.mX) + half; ++x)
            changed += NearColour(a.Pixel(x, y), b.Pixel(x, y), kChanged) ? 0 : 1;
    return changed;
}

template <class T>
T* First(Board& board)
{
    const List& list = board.mActors.mList;
    for (int i = 0; i < list.mCount; ++i)
        if (auto* found = dynamic_cast<T*>(static_cast<Object*>(list.mData[i])))
            return found;
    return nullptr;
}

using WaterBoardsDraw = LoadedBoardTest;

TEST_F(WaterBoardsDraw, TheFloodShowsBlueAndItsCreaturesShowWhereTheyAre)
{
    Board_Monsoon& b = Play<Board_Monsoon>(BoardId::Monsoon);
    mPlay->PlaceHero(Point(120.0f, 41.4f));
    // A spot under the coming water, clear of the pieces and the creatures.
    const int dryX = 720;
    const int dryY = 420;
    const FrameCapture dry = Frame();
    b.mWaterLevel = 300.0f;
    b.mWaterTarget = 300.0f;
    ManOWar* jelly = First<ManOWar>(b);
    Squid* squid = First<Squid>(b);
    ASSERT_NE(jelly, nullptr);
    ASSERT_NE(squid, nullptr);
    mPlay->Step();
    jelly->mJellyPos = Point(400.0f, b.mWaterSurface);
    squid->mPos = Point(600.0f, 420.0f);
    const FrameCapture flooded = Frame();
    Save(flooded, "monsoon.png");
    const PagePixel before = dry.Pixel(dryX, dryY);
    const PagePixel after = flooded.Pixel(dryX, dryY);
    EXPECT_GT(after[2] - after[0], before[2] - before[0] + 20)
        << ShowColour(before) << " " << ShowColour(after);
    // The surface shows as a bright foam line on the waves, within a few pixels of the level
    // the update gives, all along the sea, and nothing as bright lies just above it.
    const int surface = int(b.mWaterSurface);
    for (int x = 30; x < 800; x += 70)
    {
        int foam = 0;
        for (int y = surface - 4; y <= surface + 4; ++y)
            foam += Brightness(flooded.Pixel(x, y)) > kFoam ? 1 : 0;
        EXPECT_GT(foam, 0) << "no surface at x " << x;
        EXPECT_LE(Brightness(flooded.Pixel(x, surface - 8)), kFoam) << "at x " << x;
    }
    // Away from them, the same spots show only water.
    jelly->mJellyPos = Point(200.0f, b.mWaterSurface);
    squid->mPos = Point(700.0f, 480.0f);
    const FrameCapture moved = Frame();
    const Point jellyAt(400.0f, b.mWaterSurface);
    EXPECT_GT(Changed(flooded, moved, jellyAt, 12), 60) << "the man-o-war";
    EXPECT_GT(Changed(flooded, moved, Point(600.0f, 420.0f), 16), 100) << "the squid";
}

TEST_F(WaterBoardsDraw, TheDragonsAndAFireballShowWhereTheyAre)
{
    Board_Reptilia& b = Play<Board_Reptilia>(BoardId::Reptilia);
    // Keep them from blazing on their own while the frames are taken.
    b.mAwake = false;
    mPlay->PlaceHero(Point(400.0f, 56.4f));
    Dragon& right = *b.mDragons[0];
    const Point feet = right.mDragonPos;
    auto* ball = new FireBall();
    ball->mBoard = &b;
    ball->mFirePos = Point(400.0f, 230.0f);
    ball->mFlySpeed = 0.0f;
    b.mFrontEffects += ball;
    const FrameCapture shown = Frame();
    Save(shown, "reptilia.png");
    right.mDragonPos = Point(feet.mX, feet.mY + 400.0f);
    ball->mFirePos = Point(400.0f, 900.0f);
    const FrameCapture hidden = Frame();
    EXPECT_GT(Changed(shown, hidden, Point(feet.mX, feet.mY - 36.0f), 20), 150) << "the dragon";
    EXPECT_GT(Changed(shown, hidden, Point(400.0f, 230.0f), 10), 60) << "the fireball";
}

} // namespace
