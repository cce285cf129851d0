// The boards with a twist drawn with the game's own pictures in a window (under Xvfb), over a
// plain grey page: the acrobatics board's beam shooting in from the side of the page to its
// cut.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "Rgba.h"
#include "boards/Board_TheRopes.h"
#include "gfx/Image.h"

namespace {

using Pixel = PagePixel;

constexpr int kGrey = 128;

int Difference(const Pixel& a, const Pixel& b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

class TwistedBoardsDraw : public LoadedAppTest
{
protected:
    // The board on its own level, or without its pieces, over the grey page, its iris open.
    template <class B>
    B& Play(bool keepPieces)
    {
        mPlay = std::make_unique<BoardHarness>(
            LevelText({}), 1,
            [keepPieces](Game* game) {
                Board* board = new B(game);
                if (!keepPieces)
                    board->mPieces.Free();
                return board;
            },
            &**sApp);
        mPlay->mBoard->mIrisOpening = false;
        mPlay->mBoard->mBackground.Load(&mPage);
        return *static_cast<B*>(mPlay->mBoard);
    }
    Image mPage = Solid<Image>(800, 524, {kGrey, kGrey, kGrey, 255});
    std::unique_ptr<BoardHarness> mPlay;
};

TEST_F(TwistedBoardsDraw, TheAcrobaticsBeamShootsInFromTheSideToItsCut)
{
    Board_TheRopes& board = Play<Board_TheRopes>(true);
    const FrameCapture before = Frame();
    TakeBombAt(board, Point(74.0f, 143.0f));
    const FrameCapture after = Frame();
    // Along the beam from the left edge to the cut ladder, every column shows it.
    for (int x = 5; x < 80; x += 15)
    {
        int changed = 0;
        for (int y = 350; y < 400; ++y)
            changed += Difference(before.Pixel(x, y), after.Pixel(x, y)) > 60;
        EXPECT_GT(changed, 2) << "column " << x;
    }
    int above = 0;
    for (int y = 200; y < 300; ++y)
        above += Difference(before.Pixel(40, y), after.Pixel(40, y)) > 60;
    EXPECT_EQ(above, 0);
}

} // namespace
