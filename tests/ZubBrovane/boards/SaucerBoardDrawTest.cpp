// The saucer boards drawn with the game's own pictures in a window (under Xvfb): each saucer
// shows its ring of lights in its own colour where it hovers, and an attacking saucer's ray
// glows in that colour where it meets the girder; the mothership shows where it hovers, its
// beams where they point, and a missile where it flies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "LoadedBoardTest.h"
#include "actors/HomingMissile.h"
#include "actors/Saucer.h"
#include "boards/Board_CloseEncounters.h"
#include "boards/Board_Mothership.h"
#include "game/BoardId.h"
#include "game/ZubBrovane.h"

namespace {

class SaucerBoardDraw : public LoadedAppTest
{
protected:
    void SetUp() override
    {
        // Without a window there is no application to play on: the test skips.
        LoadedAppTest::SetUp();
        if (IsSkipped())
            return;
        mPlay = std::make_unique<BoardHarness>(BoardId::CloseEncounters, 1, &**sApp);
        mPlay->mBoard->mIrisOpening = false;
    }
    Board_CloseEncounters& B() const { return *static_cast<Board_CloseEncounters*>(mPlay->mBoard); }

    std::unique_ptr<BoardHarness> mPlay;
};

TEST_F(SaucerBoardDraw, EachSaucerShowsItsRingWhereItHoversAndItsRayWhereItBurns)
{
    mPlay->Run(50);
    const FrameCapture frame = Frame();
    for (const Saucer* s : B().mSaucers)
    {
        SCOPED_TRACE("saucer at x " + std::to_string(s->mPos.mX));
        EXPECT_GE(CountTinted(frame, s->mPos + Point(0.0f, 8.0f), 40, 16, s->mBeamColor), 20);
        EXPECT_EQ(CountTinted(frame, s->mPos + Point(0.0f, -70.0f), 20, 10, s->mBeamColor), 0)
            << "nothing of it far above";
    }
    // The hero on the floor and the red saucer above and left of him, attacking.
    ASSERT_TRUE(mPlay->ArriveHero());
    mPlay->PlaceHero(Point(400.0f, 489.0f));
    mPlay->Hero()->mHasMoved = true;
    Saucer* red = B().mSaucers[0];
    red->mPos = Point(300.0f, 420.0f);
    red->mCharge = Saucer::kFullCharge;
    red->mChaseCooldown = 1000;
    red->Attack();
    ASSERT_EQ(red->mMode, SaucerMode::Attack);
    const FrameCapture rayed = Frame();
    const Point end = red->mPos + red->mBeamEnd;
    EXPECT_GE(CountTinted(rayed, end, 12, 12, red->mBeamColor), 10) << "the glow where it burns";
}

class MothershipDraw : public LoadedBoardTest
{};

TEST_F(MothershipDraw, TheShipHoversWithItsBeamsAndAMissileShowsWhereItFlies)
{
    auto& board = Play<Board_Mothership>(BoardId::Mothership);
    mPlay->Run(10);
    // All three beams straight down to the floor, at full strength.
    for (MothershipBeam& beam : board.mBeams)
    {
        beam.mAngle = MothershipBeam::kStraightDown;
        beam.mEnd = board.mPos + beam.mOffset + Point(0.0f, Board_Mothership::kBeamReach);
    }
    board.mBeamPower = 1.0f;
    const FrameCapture calm = Frame();
    Save(calm, "mothership.png");
    // The saucer's lights across the middle of the ship, nothing where the page is empty.
    const Color kGold(1.0f, 0.8f, 0.2f, 1.0f);
    EXPECT_GE(CountTinted(calm, board.mPos + Point(0.0f, 16.0f), 170, 10, kGold) +
                  CountTinted(calm, board.mPos + Point(0.0f, 16.0f), 170, 10,
                              Color(0.2f, 0.9f, 1.0f, 1.0f)),
              30)
        << "the ship's lights where it hovers";

    board.mBeamPower = 0.0f;
    const FrameCapture dark = Frame();
    const Point underBeam = board.mPos + board.mBeams[0].mOffset + Point(0.0f, 150.0f);
    EXPECT_GE(CountChanged(dark, calm, underBeam, 4), 10) << "the beam under the ship";
    EXPECT_EQ(CountChanged(dark, calm, Point(760.0f, 300.0f), 10), 0) << "no beam aside";

    auto* missile = new HomingMissile(&board);
    missile->mPos = Point(700.0f, 300.0f);
    board.mMissiles += missile;
    const FrameCapture armed = Frame();
    Save(armed, "mothership-missile.png");
    EXPECT_GE(CountChanged(dark, armed, missile->mPos, 12), 20) << "the missile where it flies";
}

} // namespace
