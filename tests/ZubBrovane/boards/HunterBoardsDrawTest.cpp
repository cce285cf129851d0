// The hunters' boards drawn with the game's own pictures in a window (under Xvfb), over a
// plain grey page: the freezer board's freezies shown where they glide, lying along their way,
// and over the hero; the hero it caught shown inside his ice cube; a phage where it creeps,
// with the hero's chunk in its mouth after a meal; the vanishing act's eyeballs where they
// float, the hidden hero glowing only as near an eyeball as he is, and the waves scrolling in
// their three bands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "Rgba.h"
#include "actors/Eyeball.h"
#include "actors/Freezie.h"
#include "actors/Phage.h"
#include "boards/Board_FreezerBurn.h"
#include "boards/Board_Phages.h"
#include "boards/Board_VanishingAct.h"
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

TEST_F(HunterBoardsDraw, APhageShowsWhereItCreepsWithTheHerosChunkAfterAMeal)
{
    Board_Phages& board = Play<Board_Phages>();
    HeroAt(Point(600.0f, 450.0f));
    const Point at(300.0f, 200.0f);
    Phage& phage = *board.mPhages.front();
    phage.mPos = at;
    phage.mHeading = 90.0f;
    const FrameCapture with = Frame();
    phage.mPos = Point(-200.0f, -200.0f);
    const FrameCapture without = Frame();
    const Changes changes = Compare(with, without, at, 28, 28);
    EXPECT_GT(changes.mNear, 60) << "the phage at (300, 200)";
    EXPECT_EQ(changes.mFar, 0);
    EXPECT_GT(CountTinted(with, at, 20, 20, Color(0.0f, 1.0f, 0.0f, 1.0f)), 40) << "green";
    // After a meal the hero's chunk shows 15 px ahead of its middle, in its mouth.
    phage.mPos = at;
    phage.mMouthful = true;
    const FrameCapture fed = Frame();
    phage.mMouthful = false;
    const FrameCapture hungry = Frame();
    const Changes chunk = Compare(fed, hungry, at + Point(15.0f, 0.0f), 9, 9);
    EXPECT_GT(chunk.mNear, 3);
    EXPECT_EQ(chunk.mFar, 0);
}

// The hero's pixels against the page without him, around his middle.
int HeroShows(const FrameCapture& frame, const FrameCapture& without, Point at)
{
    int shows = 0;
    for (int y = int(at.mY) - 20; y <= int(at.mY) + 20; ++y)
        for (int x = int(at.mX) - 10; x <= int(at.mX) + 10; ++x)
            shows += Difference(frame.Pixel(x, y), without.Pixel(x, y));
    return shows;
}

TEST_F(HunterBoardsDraw, TheHiddenHeroGlowsOnlyAsNearAnEyeballAsHeIs)
{
    Board_VanishingAct& board = Play<Board_VanishingAct>();
    board.mStripScroll = -1000.0f;
    const Point heroAt(400.0f, 300.0f);
    ZubBrovane& hero = HeroAt(heroAt);
    auto* eyeball = new Eyeball();
    eyeball->mBoard = &board;
    eyeball->mPos = Point(400.0f, 230.0f);
    board.mEyeballs += eyeball;
    const FrameCapture seen = Frame();
    // The eyeball shows where it floats.
    EXPECT_GT(CountTinted(seen, eyeball->mPos, 16, 16, Color(1.0f, 1.0f, 1.0f, 1.0f)), 100);
    hero.mPresent = false;
    hero.mDrawn = false;
    const FrameCapture gone = Frame();
    hero.mPresent = true;
    hero.mDrawn = true;
    const int full = HeroShows(seen, gone, heroAt);
    ASSERT_GT(full, 2000) << "the hero in plain sight";
    // Hidden, 70 px from the eyeball, he shows as a glow of half strength; 130 px away not at
    // all.
    board.HideZub();
    board.mVanish = 1.0f - Board_VanishingAct::Closeness(70.0f);
    const int glow = HeroShows(Frame(), gone, heroAt);
    EXPECT_GT(glow, full / 10) << "a glow at half strength";
    board.mVanish = 1.0f - Board_VanishingAct::Closeness(130.0f);
    EXPECT_LT(HeroShows(Frame(), gone, heroAt), full / 50) << "nothing far from every eyeball";
    board.UnhideZub();
}

TEST_F(HunterBoardsDraw, TheWavesScrollInTheirThreeBands)
{
    Board_VanishingAct& board = Play<Board_VanishingAct>();
    board.mStripScroll = 0.0f;
    const FrameCapture first = Frame();
    board.mStripScroll = -60.0f;
    const FrameCapture later = Frame();
    // Inside each band the waves show and move; above and below it the page stays grey.
    struct Band
    {
        int mX;
        int mTop;
        int mBottom;
    };
    for (const Band& band : {Band{55, 54, 472}, Band{160, 36, 444}, Band{681, 86, 494}})
    {
        int lit = 0, moved = 0, outside = 0;
        for (int y = band.mTop - 30; y < band.mBottom + 30; y += 2)
            for (int x = band.mX; x < band.mX + 64; x += 2)
            {
                const bool inside = y >= band.mTop && y < band.mBottom;
                const bool drawn = Difference(first.Pixel(x, y), {kGrey, kGrey, kGrey}) > 30;
                if (!inside)
                {
                    outside += drawn ? 1 : 0;
                    continue;
                }
                lit += drawn ? 1 : 0;
                moved += Difference(first.Pixel(x, y), later.Pixel(x, y)) > 30 ? 1 : 0;
            }
        EXPECT_GT(lit, 400) << "band at " << band.mX;
        EXPECT_GT(moved, 200) << "band at " << band.mX;
        EXPECT_EQ(outside, 0) << "band at " << band.mX;
    }
}

} // namespace
