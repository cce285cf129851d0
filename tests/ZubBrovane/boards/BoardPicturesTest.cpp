// A board's own pictures go with it: once a board made as the game makes it has played and
// ended, the display holds as many textures and strips as before it began, so that a long
// game keeps only the pictures of the board in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardHarness.h"
#include "PieceApp.h"
#include "game/BoardId.h"
#include "gfx/Graphics.h"

namespace {

// Long enough for the hero to arrive and the board's actors to start.
constexpr int kPlayUpdates = 400;

std::vector<int> EveryBoard()
{
    std::vector<int> ids;
    for (int id = BoardId::Tutorial; id < BoardId::Count; ++id)
        ids.push_back(id);
    return ids;
}

class BoardPicturesTest : public testing::TestWithParam<int>
{
protected:
    // Plays the board once and returns how many devices the display held during play.
    size_t PlayOnce()
    {
        BoardHarness h(GetParam(), 1, &*mApp);
        h.Run(kPlayUpdates, "R");
        return gG.DeviceCount();
    }

    PieceApp mApp;
};

TEST_P(BoardPicturesTest, AreReleasedWhenTheBoardEnds)
{
    // The first play loads the game's shared pictures that are loaded at first use; they
    // stay with the application, as they should.
    PlayOnce();
    const size_t before = gG.DeviceCount();
    EXPECT_GT(PlayOnce(), before) << "the board has pictures of its own in play";
    EXPECT_EQ(gG.DeviceCount(), before) << "textures or strips of the board were kept";
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, BoardPicturesTest, testing::ValuesIn(EveryBoard()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Board" + std::to_string(info.param);
                         });

} // namespace
