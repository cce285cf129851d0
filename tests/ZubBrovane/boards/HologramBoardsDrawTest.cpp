// The hologram board drawn with the game's own pictures in a window (under Xvfb): a hologram
// shows where its replay has got to and nothing of it elsewhere, the camera stands in the
// lower left corner, and its ray shows along the floor while it films.
#include <gtest/gtest.h>

#include "FrameCapture.h"
#include "LoadedBoardTest.h"
#include "boards/Board_CopyCat.h"
#include "game/BoardId.h"
#include "game/ZubCopy.h"

namespace {

class HologramBoardsDraw : public LoadedBoardTest
{};

TEST_F(HologramBoardsDraw, AHologramShowsWhereItsReplayIsAndTheCameraFilms)
{
    auto& board = Play<Board_CopyCat>(BoardId::CopyCat);
    board.mHologramTimer = 100000;
    const FrameCapture empty = Frame();

    const Point replayAt(520.0f, 455.0f);
    board.mRecordPos[0] = replayAt;
    board.mRecordPos[1] = replayAt;
    board.mRecordCount = 2;
    auto* copy = new ZubCopy(&board);
    copy->mState = CopyState::Replay;
    copy->mPos = replayAt;
    board.mHolograms += copy;
    const FrameCapture shown = Frame();
    Save(shown, "hologram.png");
    EXPECT_GE(CountChanged(empty, shown, replayAt, 14), 30) << "the hologram where it replays";
    EXPECT_EQ(CountChanged(empty, shown, replayAt + Point(0.0f, -90.0f), 14), 0)
        << "nothing of it far above";
    EXPECT_EQ(CountChanged(empty, shown, Point(300.0f, 300.0f), 20), 0);

    board.mCameraFlash = true;
    const FrameCapture filming = Frame();
    Save(filming, "hologram-camera.png");
    EXPECT_GE(CountChanged(shown, filming, Point(185.0f, 450.0f), 20), 30) << "the camera's ray";
    EXPECT_EQ(CountChanged(shown, filming, Point(185.0f, 380.0f), 20), 0)
        << "the ray keeps to its band over the floor";
}

} // namespace
