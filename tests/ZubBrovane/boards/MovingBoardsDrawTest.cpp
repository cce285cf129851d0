// The boards whose level moves, drawn with the game's own pictures in a window (under Xvfb):
// each shows a moving piece where the board has moved it, the shakedown its level and hero
// shifted down the page by its scroll, the rescue its crusher, gem and princess; a screenshot
// of each is written next to the test program for a person to look at.
#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "FrameCapture.h"
#include "LoadedBoardTest.h"
#include "boards/Board_Elevators.h"
#include "boards/Board_Heavy.h"
#include "boards/Board_Orbital.h"
#include "boards/Board_Shakedown.h"
#include "boards/Board_TheRescue.h"
#include "game/BoardId.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"

namespace {

using Pixel = PagePixel;

constexpr int kSame = 12;
constexpr int kChanged = 40;

bool Near(const Pixel& a, const Pixel& b, int tolerance)
{
    return NearColour(a, b, tolerance);
}

using MovingBoardsDraw = LoadedBoardTest;

TEST_F(MovingBoardsDraw, TheOrbitalRidersShowWhereTheWheelHasTurnedThem)
{
    Board_Orbital& b = Play<Board_Orbital>(BoardId::Orbital);
    // The riders at their starting places, right and left of the hub.
    b.mAngles = {90.35f, 270.35f};
    mPlay->Step();
    const FrameCapture before = Frame();
    Save(before, "orbital.png");
    // A quarter turn on: the right-hand rider at the top, the left-hand one at the bottom.
    b.mAngles = {0.35f, 180.35f};
    mPlay->Step();
    const FrameCapture after = Frame();
    EXPECT_TRUE(Near(after.Pixel(430, 244), before.Pixel(560, 374), kSame))
        << ShowColour(after.Pixel(430, 244)) << " " << ShowColour(before.Pixel(560, 374));
    EXPECT_TRUE(Near(after.Pixel(370, 504), before.Pixel(240, 374), kSame))
        << ShowColour(after.Pixel(370, 504)) << " " << ShowColour(before.Pixel(240, 374));
    EXPECT_FALSE(Near(after.Pixel(560, 374), before.Pixel(560, 374), kChanged))
        << "the rider has left its place";
}

TEST_F(MovingBoardsDraw, TheElevatorGirdersShowWhereTheirShaftsHaveTakenThem)
{
    Board_Elevators& b = Play<Board_Elevators>(BoardId::Elevators);
    // Each shaft's upper girder at 275.
    b.mRightPhase = 300.0f;
    b.mLeftPhase = 300.0f;
    mPlay->Step();
    const FrameCapture before = Frame();
    Save(before, "elevators.png");
    mPlay->Run(60);
    const FrameCapture after = Frame();
    EXPECT_TRUE(Near(after.Pixel(630, 335), before.Pixel(630, 275), kSame))
        << ShowColour(after.Pixel(630, 335)) << " " << ShowColour(before.Pixel(630, 275));
    EXPECT_TRUE(Near(after.Pixel(130, 215), before.Pixel(130, 275), kSame))
        << ShowColour(after.Pixel(130, 215)) << " " << ShowColour(before.Pixel(130, 275));
    EXPECT_FALSE(Near(after.Pixel(630, 275), before.Pixel(630, 275), kChanged));
}

TEST_F(MovingBoardsDraw, AHeavyGirderShowsWhereItHasSagged)
{
    Board_Heavy& b = Play<Board_Heavy>(BoardId::Heavy);
    Board_Heavy::SaggingGirder& s = b.mSaggers[3];
    mPlay->PlaceHero(Point(735.0f, 95.0f - 28.6f));
    mPlay->Hero()->mHasMoved = true;
    const FrameCapture before = Frame();
    mPlay->Run(60);
    ASSERT_GT(s.mSag, 150.0f);
    const FrameCapture after = Frame();
    Save(after, "heavy.png");
    const int sunk = 95 + int(s.mSag);
    EXPECT_TRUE(Near(after.Pixel(700, sunk), before.Pixel(700, 95), kSame))
        << ShowColour(after.Pixel(700, sunk)) << " " << ShowColour(before.Pixel(700, 95));
    EXPECT_FALSE(Near(after.Pixel(700, 95), before.Pixel(700, 95), kChanged));
}

TEST_F(MovingBoardsDraw, TheShakedownShowsItsLevelAndHeroShiftedByItsScroll)
{
    Board_Shakedown& b = Play<Board_Shakedown>(BoardId::Shakedown);
    ZubBrovane* hero = mPlay->Hero();
    const FrameCapture still = Frame();
    Save(still, "shakedown.png");
    // The view 100 px down the level: everything shows 100 px higher on the page, and the
    // level below its bottom seam shows again under it.
    b.mScroll = -100.0f;
    b.mViewTop = 100.0f;
    b.mViewBottom = 621.0f;
    const FrameCapture moved = Frame();
    Save(moved, "shakedown-scrolled.png");
    EXPECT_TRUE(Near(moved.Pixel(450, 239), still.Pixel(450, 339), kSame))
        << ShowColour(moved.Pixel(450, 239)) << " " << ShowColour(still.Pixel(450, 339));
    EXPECT_FALSE(Near(moved.Pixel(450, 339), still.Pixel(450, 339), kChanged));
    // The top floor's copy a period lower, 600 - 100 on the page.
    EXPECT_TRUE(Near(moved.Pixel(450, 500), still.Pixel(450, 79), kSame))
        << ShowColour(moved.Pixel(450, 500)) << " " << ShowColour(still.Pixel(450, 79));
    const Point at = hero->mPos;
    EXPECT_TRUE(
        Near(moved.Pixel(int(at.mX), int(at.mY) - 100), still.Pixel(int(at.mX), int(at.mY)), kSame))
        << "the hero with the level";
}

TEST_F(MovingBoardsDraw, TheRescueShowsTheCrusherTheGemAndThePrincess)
{
    Board_TheRescue& b = Play<Board_TheRescue>(BoardId::TheRescue);
    const FrameCapture before = Frame();
    Save(before, "therescue.png");
    // The gem taken and the crusher dropped onto the princess.
    b.mGemShown = false;
    b.mCrusherTarget = 229.0f;
    mPlay->Run(30);
    const int fell = int(b.mCrusher->mPoints[0].mY) - 141;
    ASSERT_GE(fell, 88);
    const FrameCapture after = Frame();
    Save(after, "therescue-crushed.png");
    EXPECT_FALSE(Near(after.Pixel(398, 122), before.Pixel(398, 122), kChanged)) << "the gem";
    EXPECT_FALSE(Near(after.Pixel(398, 345), before.Pixel(398, 345), kChanged))
        << "the princess hidden by the crusher";
    EXPECT_TRUE(Near(after.Pixel(300, 200 + fell), before.Pixel(300, 200), kSame))
        << "the crusher lower: " << ShowColour(after.Pixel(300, 200 + fell));
}

} // namespace
