// The cloning board drawn with the game's own pictures in a window (under Xvfb): a clone shows
// where it stands, the hero's laser bolt flies green and a clone's yellow, each where it is.
#include <gtest/gtest.h>

#include <memory>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "actors/LBolt.h"
#include "boards/Board_SendInTheClones.h"
#include "game/BoardId.h"
#include "game/ZubBrovane.h"
#include "game/ZubClone.h"

namespace {

const Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const Color kYellow(1.0f, 1.0f, 0.0f, 1.0f);

class CloneBoardDraw : public LoadedAppTest
{
protected:
    void SetUp() override
    {
        // Without a window there is no application to play on: the test skips.
        LoadedAppTest::SetUp();
        if (IsSkipped())
            return;
        mPlay = std::make_unique<BoardHarness>(BoardId::SendInTheClones, 1, &**sApp);
        mPlay->mBoard->mIrisOpening = false;
    }

    std::unique_ptr<BoardHarness> mPlay;
};

TEST_F(CloneBoardDraw, AStandingCloneShowsAndEachBoltInItsShootersColour)
{
    ASSERT_TRUE(mPlay->ArriveHero());
    Board& board = *mPlay->mBoard;
    ZubBrovane* hero = mPlay->Hero();
    const FrameCapture empty = Frame();

    const Point cloneAt(300.0f, 455.0f);
    auto* clone = new ZubClone();
    clone->mBoard = &board;
    clone->mPos = cloneAt;
    clone->mMode = HeroMode::Walk;
    board.mActors += clone;
    // Two bolts flying up in open air, the hero's on the left and the clone's on the right.
    const Point heroBoltAt(500.0f, 330.0f);
    const Point cloneBoltAt(620.0f, 330.0f);
    board.mActors += new LBolt(&board, heroBoltAt, Point(0.0f, -1.0f), hero);
    board.mActors += new LBolt(&board, cloneBoltAt, Point(0.0f, -1.0f), clone);
    const FrameCapture shown = Frame();

    EXPECT_GE(CountChanged(empty, shown, cloneAt, 14), 100) << "the clone where it stands";
    EXPECT_EQ(CountChanged(empty, shown, cloneAt + Point(0.0f, -90.0f), 14), 0)
        << "nothing of it far above";
    EXPECT_GE(CountTinted(shown, heroBoltAt, 12, 12, kGreen), 10);
    EXPECT_EQ(CountTinted(shown, heroBoltAt, 12, 12, kYellow), 0);
    EXPECT_GE(CountTinted(shown, cloneBoltAt, 12, 12, kYellow), 10);
    EXPECT_EQ(CountTinted(shown, cloneBoltAt, 12, 12, kGreen), 0);
}

} // namespace
