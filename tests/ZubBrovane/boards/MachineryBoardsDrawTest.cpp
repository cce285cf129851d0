// The machinery boards drawn with the game's own pictures in a window (under Xvfb): the death
// ray's beam runs from its turret to the wall that cuts it and no farther; each floor fan of
// the windy board stands where it blows, its blades turn from frame to frame and its dots
// rise in its column only, the air of a column shows as strongly as its fan blows and a hero
// on a fan stands in front of it; a girder brought down by rubble leaves its place and shows
// where it falls; each cannon of the cannonball board stands where it is, shows the hero
// inside once it holds him, and a shot hero flies as a cannonball, turned the way he flies; a
// screenshot of each board is written next to the test program for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedBoardTest.h"
#include "actors/Barrel.h"
#include "actors/Rubble.h"
#include "boards/Board_Barrels.h"
#include "boards/Board_RubbleRouser.h"
#include "boards/Board_TheWinds.h"
#include "boards/Board_Turrets.h"
#include "game/BoardId.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

using Pixel = PagePixel;

constexpr int kSame = 12;

using MachineryBoardsDraw = LoadedBoardTest;

// How many pixels of a rectangle differ between two frames.
int Changed(const FrameCapture& a, const FrameCapture& b, int x0, int y0, int x1, int y1)
{
    int changed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            changed += NearColour(a.Pixel(x, y), b.Pixel(x, y), kSame) ? 0 : 1;
    return changed;
}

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

TEST_F(MachineryBoardsDraw, EachFanStandsWhereItBlowsWithItsBladesTurningAndItsDotsInItsColumn)
{
    Board_TheWinds& board = Play<Board_TheWinds>(BoardId::TheWinds);
    // The second fan blows a column 300 px high; the others rest.
    for (WindFan& fan : board.mFans)
    {
        fan.mLevel = 0;
        fan.mTargetPower = 0.0f;
        fan.mPower = 0.0f;
        fan.mTimer = 100000;
        fan.mDots.clear();
    }
    WindFan& fan = board.mFans[1];
    fan.mLevel = 3;
    fan.mTargetPower = 300.0f;
    fan.mPower = 300.0f;
    mPlay->Run(60);
    fan.mFrame = 0.0f;
    const FrameCapture blowing = Frame();
    Save(blowing, "thewinds.png");
    const int x = int(fan.mPos.mX);
    const int y = int(fan.mPos.mY);
    fan.mFrame = 5.0f;
    const FrameCapture turned = Frame();
    EXPECT_GT(Changed(blowing, turned, x - 39, y - 20, x + 39, y), 40) << "the blades turn";
    std::vector<WindDot> dots;
    dots.swap(fan.mDots);
    const FrameCapture still = Frame();
    EXPECT_GT(Changed(blowing, still, x - 39, y - 300, x + 39, y - 20), 100)
        << "dots in the column";
    EXPECT_EQ(Changed(blowing, still, x + 45, y - 300, x + 80, y - 20), 0) << "and beside it none";
    EXPECT_EQ(Changed(blowing, still, x - 39, 0, x + 39, y - 320), 0) << "nor above it";
    fan.mPos.mX = -200.0f;
    const FrameCapture gone = Frame();
    EXPECT_GT(Changed(still, gone, x - 39, y - 20, x + 39, y + 13), 600)
        << "the fan where it stands";
}

// The air itself shows, without a single dot in it, as a haze up the column that is clearly
// stronger the harder the fan blows; and a hero standing on a fan is drawn in front of it.
TEST_F(MachineryBoardsDraw, AColumnShowsAsStrongAsItsFanBlowsAndAHeroStandsInFrontOfTheFan)
{
    Board_TheWinds& board = Play<Board_TheWinds>(BoardId::TheWinds);
    for (WindFan& fan : board.mFans)
    {
        fan.mPower = 0.0f;
        fan.mDots.clear();
    }
    WindFan& fan = board.mFans[2];
    const Point middle = fan.mPos + Point(0.0f, -WindFan::kColumnRise - 60.0f);
    const FrameCapture calm = Frame();
    fan.mPower = 100.0f;
    const FrameCapture weak = Frame();
    fan.mPower = WindFan::kFullPower;
    const FrameCapture strong = Frame();
    Save(strong, "thewinds-column.png");
    const int weakHaze = CountChanged(calm, weak, middle, 12);
    EXPECT_GT(CountChanged(calm, strong, middle, 12), 500) << "a haze up the middle of the column";
    EXPECT_GT(CountChanged(weak, strong, middle, 12), 300) << "stronger at full power";
    EXPECT_LT(weakHaze, CountChanged(calm, strong, middle, 12));
    auto brightness = [](const PagePixel& p) { return p[0] + p[1] + p[2]; };
    EXPECT_GT(brightness(strong.Pixel(int(middle.mX), int(middle.mY))),
              brightness(weak.Pixel(int(middle.mX), int(middle.mY))) + 30);

    fan.mPower = 0.0f;
    ZubBrovane& hero = *mPlay->Hero();
    mPlay->PlaceHero(Point(fan.mPos.mX, fan.mPos.mY - 5.0f));
    const FrameCapture standing = Frame();
    Save(standing, "thewinds-hero.png");
    hero.mDrawn = false;
    const FrameCapture away = Frame();
    hero.mDrawn = true;
    EXPECT_GT(CountChanged(away, standing, fan.mPos + Point(0.0f, -6.0f), 6), 100)
        << "the hero over the blades";
}

TEST_F(MachineryBoardsDraw, AFallingGirderLeavesItsPlaceAndShowsWhereItFalls)
{
    Board_RubbleRouser& board = Play<Board_RubbleRouser>(BoardId::RubbleRouser);
    const FrameCapture before = Frame();
    // The roof over the bomb right of the ladder at the hero's start, from x 170 to 230 at 380.
    GameObject* roof = board.GirderAbove(Point(200.0f, 475.0f));
    ASSERT_NE(roof, nullptr);
    ASSERT_EQ(roof->mPoints.front().mY, 380.0f);
    auto* rubble = new Rubble(&board, roof);
    board.mFrontEffects += rubble;
    mPlay->Run(20);
    const int y = int(rubble->mCentre.mY);
    ASSERT_GT(y, 405);
    const FrameCapture falling = Frame();
    Save(falling, "rubblerouser.png");
    EXPECT_GT(Changed(before, falling, 175, 374, 225, 386), 300) << "gone from its place";
    EXPECT_GT(Changed(before, falling, 175, y - 5, 225, y + 5), 250) << "where it falls";
}

TEST_F(MachineryBoardsDraw, EachCannonShowsWhereItIsAndAShotHeroFliesAsACannonball)
{
    Board_Barrels& board = Play<Board_Barrels>(BoardId::Barrels);
    const FrameCapture standing = Frame();
    Save(standing, "cannonball.png");
    std::array<Point, 6> at;
    for (size_t i = 0; i < at.size(); ++i)
    {
        at[i] = board.mBarrels[i].mPos;
        board.mBarrels[i].mPos = Point(-300.0f, -300.0f);
    }
    const FrameCapture none = Frame();
    for (size_t i = 0; i < at.size(); ++i)
    {
        EXPECT_GT(CountChanged(standing, none, at[i], 20), 300) << "cannon " << i;
        board.mBarrels[i].mPos = at[i];
    }

    Barrel& middle = board.mBarrels[2];
    middle.mOccupied = true;
    const FrameCapture loaded = Frame();
    middle.mOccupied = false;
    // It points up, and the hero looks out of its mouth.
    ASSERT_EQ(middle.mAngle, 0.0f);
    EXPECT_GT(CountChanged(standing, loaded, middle.mPos + Point(0.0f, -26.0f), 10), 40)
        << "the hero inside";

    // Shot through the open air between the platforms and the floor.
    ZubBrovane& hero = *mPlay->Hero();
    const Point flight(560.0f, 380.0f);
    hero.mPos = flight;
    hero.mDrawn = false;
    const FrameCapture empty = Frame();
    board.mFlying = true;
    board.mFlightVelocity = Point(-4.0f, -2.0f);
    const FrameCapture leftwards = Frame();
    board.mFlightVelocity = Point(4.0f, -2.0f);
    const FrameCapture rightwards = Frame();
    board.mFlying = false;
    EXPECT_GT(CountChanged(empty, leftwards, flight, 16), 150) << "the cannonball";
    EXPECT_EQ(CountChanged(empty, leftwards, flight + Point(60.0f, 0.0f), 16), 0)
        << "and nothing beside it";
    EXPECT_GT(CountChanged(leftwards, rightwards, flight, 16), 20) << "turned the way he flies";
}

} // namespace
