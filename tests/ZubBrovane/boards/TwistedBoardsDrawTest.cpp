// The boards with a twist drawn with the game's own pictures in a window (under Xvfb), over a
// plain grey page: the spotlight board dark but for the hero's light, a dart's light ahead of
// it, and both lights whole where they overlap; the mirror board's arcs turning behind the
// level, and none in safe mode; a woken torpedo's bomb walking where its walker is; the
// acrobatics board's beam shooting in from the side of the page to its cut.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "FrameCapture.h"
#include "ListRecords.h"
#include "LoadedAppTest.h"
#include "Rgba.h"
#include "actors/SmartDart.h"
#include "actors/Torpedo.h"
#include "boards/Board_MysteriousForces.h"
#include "boards/Board_Spotlight.h"
#include "boards/Board_TheRopes.h"
#include "boards/Board_TorpedoRun.h"
#include "game/Bomb.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"

namespace {

using Pixel = PagePixel;

constexpr int kGrey = 128;
const Pixel kBlack = {0, 0, 0};
const Pixel kPage = {kGrey, kGrey, kGrey};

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
    // The hero, in play and standing still at a spot.
    ZubBrovane& HeroAt(Point at)
    {
        mPlay->Step();
        ZubBrovane& hero = *mPlay->Hero();
        mPlay->PlaceHero(at);
        hero.mMode = HeroMode::Walk;
        hero.mHasMoved = true;
        return hero;
    }
    SmartDart* DartAt(Point at, Point velocity)
    {
        auto* dart = new SmartDart(mPlay->mBoard);
        dart->mPos = at;
        dart->mVelocity = velocity;
        dart->PointAtFromDir();
        mPlay->mBoard->mActors += dart;
        return dart;
    }

    Image mPage = Solid<Image>(800, 524, {kGrey, kGrey, kGrey, 255});
    std::unique_ptr<BoardHarness> mPlay;
};

TEST_F(TwistedBoardsDraw, TheSpotlightBoardIsDarkButForItsLightsWholeWhereTheyOverlap)
{
    Board_Spotlight& board = Play<Board_Spotlight>(false);
    HeroAt(Point(300.0f, 250.0f));
    FrameCapture frame = Frame();
    EXPECT_EQ(frame.Pixel(350, 250), kPage) << "beside the hero, in his light";
    EXPECT_EQ(frame.Pixel(300, 320), kPage);
    for (Point dark : {Point(300, 390), Point(440, 250), Point(700, 100), Point(30, 500)})
        EXPECT_EQ(frame.Pixel(int(dark.mX), int(dark.mY)), kBlack) << dark.mX << "," << dark.mY;
    // A dart far off throws its light 45 px ahead of it.
    SmartDart* dart = DartAt(Point(650.0f, 150.0f), Point(-0.8f, 0.0f));
    frame = Frame();
    EXPECT_LT(Difference(frame.Pixel(598, 150), kPage), 40) << ShowColour(frame.Pixel(598, 150));
    EXPECT_EQ(frame.Pixel(605, 60), kBlack) << "beside its light";
    EXPECT_EQ(frame.Pixel(720, 150), kBlack) << "behind the dart";
    // Close by, its light is merged with the hero's: the middle of its light lies beyond the
    // hero's and is lit all the same.
    dart->mPos = Point(480.0f, 250.0f);
    ASSERT_TRUE(SpotlightLayout::Of(board.Scene()).mMerged);
    frame = Frame();
    EXPECT_LT(Difference(frame.Pixel(433, 250), kPage), 40) << ShowColour(frame.Pixel(433, 250));
    EXPECT_EQ(frame.Pixel(350, 250), kPage) << "the hero's light stays";
    EXPECT_EQ(frame.Pixel(300, 390), kBlack);
}

TEST_F(TwistedBoardsDraw, TheMirrorsArcsTurnBehindTheLevelAndNotInSafeMode)
{
    Play<Board_MysteriousForces>(false);
    const int updates = (*sApp)->mUpdateCount;
    // At the count of 0 both arcs lie unturned: each band is brightest a fifth of a turn
    // round from the right, about 249 px from their middle.
    (*sApp)->mUpdateCount = 0;
    const Point onArc(395.0f + 249.0f * 0.309f, 258.0f + 249.0f * 0.951f);
    const Point offArc(395.0f, 258.0f);
    FrameCapture frame = Frame();
    const Pixel arc = frame.Pixel(int(onArc.mX), int(onArc.mY));
    EXPECT_GT(arc[0] + arc[1] + arc[2], 3 * kGrey + 30) << ShowColour(arc);
    EXPECT_EQ(frame.Pixel(int(offArc.mX), int(offArc.mY)), kPage);
    const bool safe = gG.mSafeMode;
    gG.mSafeMode = true;
    frame = Frame();
    gG.mSafeMode = safe;
    EXPECT_EQ(frame.Pixel(int(onArc.mX), int(onArc.mY)), kPage) << "no arcs in safe mode";
    (*sApp)->mUpdateCount = updates;
}

TEST_F(TwistedBoardsDraw, AWokenTorpedosBombWalksWhereItsWalkerIs)
{
    Board_TorpedoRun& board = Play<Board_TorpedoRun>(true);
    board.GotBomb(BombAt(board, Point(400.0f, 475.0f)));
    mPlay->Run(30);
    Torpedo* torpedo = nullptr;
    for (Torpedo* t : ObjectsOfKind<Torpedo>(board.mActors.mList))
        if (!t->mKilled && t->mFootBomb->mMode == HeroMode::Walk)
            torpedo = t;
    ASSERT_NE(torpedo, nullptr);
    const Point at = torpedo->mBomb->mPos;
    ASSERT_EQ(at, torpedo->mFootBomb->mPos);
    const FrameCapture with = Frame();
    board.mActors -= torpedo;
    const FrameCapture without = Frame();
    board.mActors += torpedo;
    int near = 0;
    int far = 0;
    for (int y = int(at.mY) - 60; y <= int(at.mY) + 60; ++y)
        for (int x = int(at.mX) - 60; x <= int(at.mX) + 60; ++x)
        {
            if (x < 0 || x >= 800 || Difference(with.Pixel(x, y), without.Pixel(x, y)) < 30)
                continue;
            if (std::abs(x - int(at.mX)) <= 27 && std::abs(y - int(at.mY)) <= 32)
                ++near;
            else
                ++far;
        }
    EXPECT_GT(near, 150) << "the bomb on its feet at (" << at.mX << ", " << at.mY << ")";
    EXPECT_EQ(far, 0);
}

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
