// The hunters' boards drawn with the game's own pictures in a window (under Xvfb), over a
// plain grey page: the freezer board's freezies shown where they glide, lying along their way,
// and over the hero; the hero it caught shown inside his ice cube.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "Rgba.h"
#include "actors/Freezie.h"
#include "boards/Board_FreezerBurn.h"
#include "game/ZubBrovane.h"
#include "gfx/Image.h"

namespace {

using Pixel = PagePixel;

constexpr int kGrey = 128;

int Difference(const Pixel& a, const Pixel& b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// The pixels that differ between two frames, inside and outside a box about a point.
struct Changes
{
    int mNear = 0;
    int mFar = 0;
};

Changes Compare(const FrameCapture& with, const FrameCapture& without, Point at, int halfWidth,
                int halfHeight)
{
    Changes changes;
    for (int y = 0; y < 524; y += 2)
        for (int x = 0; x < 800; x += 2)
        {
            if (Difference(with.Pixel(x, y), without.Pixel(x, y)) < 30)
                continue;
            const bool near =
                std::abs(x - int(at.mX)) <= halfWidth && std::abs(y - int(at.mY)) <= halfHeight;
            ++(near ? changes.mNear : changes.mFar);
        }
    return changes;
}

class HunterBoardsDraw : public LoadedAppTest
{
protected:
    // The board without its pieces over the grey page, its iris open, the hero in play.
    template <class B>
    B& Play()
    {
        mPlay = std::make_unique<BoardHarness>(
            LevelText({}), 1,
            [](Game* game) {
                Board* board = new B(game);
                board->mPieces.Free();
                return board;
            },
            &**sApp);
        mPlay->mBoard->mIrisOpening = false;
        mPlay->mBoard->mBackground.Load(&mPage);
        mPlay->Step();
        return *static_cast<B*>(mPlay->mBoard);
    }
    ZubBrovane& HeroAt(Point at)
    {
        ZubBrovane& hero = *mPlay->Hero();
        mPlay->PlaceHero(at);
        hero.mMode = HeroMode::Walk;
        hero.mHasMoved = true;
        return hero;
    }

    Image mPage = Solid<Image>(800, 524, {kGrey, kGrey, kGrey, 255});
    std::unique_ptr<BoardHarness> mPlay;
};

TEST_F(HunterBoardsDraw, AFreezieShowsWhereItGlidesLyingAlongItsWayOverTheHero)
{
    Board_FreezerBurn& board = Play<Board_FreezerBurn>();
    ZubBrovane& hero = HeroAt(Point(600.0f, 400.0f));
    const Point at(300.0f, 200.0f);
    auto* freezie = new Freezie();
    freezie->mBoard = &board;
    freezie->mPos = at;
    freezie->mMoveDir = FreezieDir::Right;
    board.mFreezies += freezie;
    const FrameCapture with = Frame();
    board.mFreezies -= freezie;
    const FrameCapture without = Frame();
    const Changes changes = Compare(with, without, at, 36, 36);
    EXPECT_GT(changes.mNear, 60) << "the freezie at (300, 200)";
    EXPECT_EQ(changes.mFar, 0);
    // Heading right it lies along its row: it shows beside its middle, not above or below.
    for (int dx : {-18, 18})
        EXPECT_GE(Difference(with.Pixel(int(at.mX) + dx, int(at.mY)),
                             without.Pixel(int(at.mX) + dx, int(at.mY))),
                  30)
            << "beside it, " << dx;
    for (int dy : {-18, 18})
        EXPECT_LT(Difference(with.Pixel(int(at.mX), int(at.mY) + dy),
                             without.Pixel(int(at.mX), int(at.mY) + dy)),
                  30)
            << "above or below it, " << dy;
    // Over the hero it is drawn on top: the hero's pixels under it change.
    freezie->mPos = hero.mPos;
    board.mFreezies += freezie;
    const FrameCapture over = Frame();
    board.mFreezies -= freezie;
    const FrameCapture heroAlone = Frame();
    EXPECT_GT(Compare(over, heroAlone, hero.mPos, 36, 36).mNear, 60);
    delete freezie;
}

TEST_F(HunterBoardsDraw, TheCaughtHeroShowsInsideHisIceCube)
{
    Play<Board_FreezerBurn>();
    ZubBrovane& hero = HeroAt(Point(400.0f, 300.0f));
    const FrameCapture standing = Frame();
    hero.DeathByIce();
    mPlay->mBoard->mBackEffects.Free();
    mPlay->mBoard->mFrontEffects.Free();
    mPlay->mBoard->mFlashColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    const FrameCapture frozen = Frame();
    // The cube, 56 px across, stands out beyond his own outline, and his picture is tinted.
    const Changes changes = Compare(frozen, standing, Point(400.0f, 293.0f), 34, 34);
    EXPECT_GT(changes.mNear, 200);
    EXPECT_EQ(changes.mFar, 0);
    const Pixel corner = frozen.Pixel(400 - 24, 293 - 24);
    EXPECT_GT(corner[2], corner[0]) << "icy blue: " << ShowColour(corner);
}

} // namespace
