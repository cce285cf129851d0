// The board's probe and cuts: what PickGameObject reports under one pixel, which pieces the
// whole-piece and band cuts take, the taking of bombs and the skip that ends a board, the
// hero-in-play query, and the loops a board winds down when it goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/Girder.h"
#include "game/Ladder.h"
#include "game/Wall.h"
#include "game/ZubBrovane.h"

namespace {

// Returns the piece at an index of the board's list; the tests below read index n as the nth piece
// written in the level text.
GameObject* Piece(Board* board, int index)
{
    return static_cast<GameObject*>(board->mPieces.mList.mData[index]);
}

// One probe of the board: the point to pick at and the mask expected there; the name is printed
// with any failure.
struct PickCase
{
    const char* mName;
    Point mAt;
    int mMask;
};

TEST(BoardPick, EachKindUnderThePixelSetsItsBitAndPointer)
{
    BoardHarness h(LevelText({{PieceType::Girder, "(100,300),(700,300)"},
                              {PieceType::Ladder, "(200,250),(200,400)"},
                              {PieceType::Rope, "(400,250),(400,400)"},
                              {PieceType::Chain, "(500,250),(500,400)"},
                              {PieceType::Wall, "(600,250),(600,400)"},
                              {PieceType::Bomb, "(300,200)"}}));
    // The rope lies on x = 400, so its band reaches x = 409 but not x = 410. The bomb at (300,200)
    // is never reported, so that case and the empty corner both expect a mask of 0.
    const PickCase cases[] = {
        {"girder alone", Point(150, 300), PieceMask::Girder},
        {"ladder alone", Point(200, 350), PieceMask::Ladder},
        {"ladder over the girder", Point(200, 300), PieceMask::Ladder | PieceMask::Girder},
        {"rope, in its band beside the strip", Point(409, 350), PieceMask::Rope},
        {"just past the rope's band", Point(410, 350), 0},
        {"chain", Point(500, 350), PieceMask::Chain},
        {"wall over the girder", Point(600, 300), PieceMask::Wall | PieceMask::Girder},
        {"a bomb is never reported", Point(300, 200), 0},
        {"nothing", Point(50, 50), 0},
    };
    for (const PickCase& c : cases)
    {
        PickResult pick = h.mBoard->PickGameObject(int(c.mAt.mX), int(c.mAt.mY));
        EXPECT_EQ(pick.mMask, c.mMask) << c.mName;
        // Each pointer in the result must be set exactly when its bit is in the mask, so the mask
        // and the pointers can never disagree.
        EXPECT_EQ(pick.mGirder != nullptr, (c.mMask & PieceMask::Girder) != 0) << c.mName;
        EXPECT_EQ(pick.mLadder != nullptr, (c.mMask & PieceMask::Ladder) != 0) << c.mName;
        EXPECT_EQ(pick.mRope != nullptr, (c.mMask & PieceMask::Rope) != 0) << c.mName;
        EXPECT_EQ(pick.mChain != nullptr, (c.mMask & PieceMask::Chain) != 0) << c.mName;
        EXPECT_EQ(pick.mWall != nullptr, (c.mMask & PieceMask::Wall) != 0) << c.mName;
    }
}

TEST(BoardPick, OfTwoOverlappingGirdersTheLaterOneIsReported)
{
    BoardHarness h(LevelText(
        {{PieceType::Girder, "(100,300),(500,300)"}, {PieceType::Girder, "(300,300),(700,300)"}}));
    // x = 400 lies on both girders (100–500 and 300–700); the pointer must be piece 1, the girder
    // written second.
    PickResult pick = h.mBoard->PickGameObject(400, 300);
    EXPECT_EQ(pick.mMask, PieceMask::Girder);
    EXPECT_EQ(static_cast<GameObject*>(pick.mGirder), Piece(h.mBoard, 1));
}

TEST(BoardCuts, AWholeCutTakesTheWallAndTheLadderUnderThePixelButNoGirder)
{
    BoardHarness h(LevelText({{PieceType::Girder, "(100,300),(700,300)"},
                              {PieceType::Ladder, "(300,250),(300,400)"},
                              {PieceType::Wall, "(300,200),(300,400)"}}));
    // The pixel (300,300) is on all three pieces, yet only the ladder and the wall are marked
    // disintegrated.
    h.mBoard->Disintegrate(300, 300);
    EXPECT_FALSE(Piece(h.mBoard, 0)->mDisintegrated) << "the girder stays";
    EXPECT_TRUE(Piece(h.mBoard, 1)->mDisintegrated);
    EXPECT_TRUE(Piece(h.mBoard, 2)->mDisintegrated);
    // After the cut the probe finds only the girder, so disintegrated pieces no longer count for
    // picking.
    EXPECT_EQ(h.mBoard->PickGameObject(300, 300).mMask, PieceMask::Girder);
    // A second cut does not start the dissolve again.
    Piece(h.mBoard, 1)->mDisintegratedTicks = 7;
    // (300,350) is still on the ladder, which spans y 250–400. Its ticks stay at 7, so a piece
    // already dissolving is left as it is.
    h.mBoard->Disintegrate(300, 350);
    EXPECT_EQ(Piece(h.mBoard, 1)->mDisintegratedTicks, 7);
}

TEST(BoardCuts, ABandCutReachesOnlyThePiecesWhoseBoundsItMeets)
{
    BoardHarness h(LevelText(
        {{PieceType::Girder, "(100,300),(700,300)"}, {PieceType::Girder, "(100,400),(700,400)"}}));
    // The band spans y 290–310, which meets the girder at y 300 but not the one at y 400.
    h.mBoard->Disintegrate1(Rect(300, 290, 40, 20));
    EXPECT_TRUE(Piece(h.mBoard, 0)->mDisintegrate1.mActive);
    EXPECT_FALSE(Piece(h.mBoard, 1)->mDisintegrate1.mActive);
    // x = 310 is inside the band, so the girder is cut out there; x = 350 is past its 40-pixel
    // width and still picks the girder.
    EXPECT_EQ(h.mBoard->PickGameObject(310, 300).mMask, 0);
    EXPECT_EQ(h.mBoard->PickGameObject(350, 300).mMask, PieceMask::Girder);
    // A rectangle covering the whole 800 by 600 area reaches both girders for the second kind of
    // cut.
    h.mBoard->Disintegrate2(Rect(0, 0, 800, 600));
    EXPECT_TRUE(Piece(h.mBoard, 0)->mDisintegrate2.mActive);
    EXPECT_TRUE(Piece(h.mBoard, 1)->mDisintegrate2.mActive);
}

TEST(BoardBombs, SkippingABoardWhoseBombsAreAllTakenStillCompletesIt)
{
    BoardHarness h(LevelText({{PieceType::Bomb, "(100,100)"}, {PieceType::Bomb, "(200,100)"}}));
    // Setting mTaken directly bypasses the take path, so no points are paid and the board is not
    // completed before SkipBoard runs.
    for (int i = 0; i < 2; ++i)
        static_cast<Bomb*>(Piece(h.mBoard, i))->mTaken = true;
    EXPECT_EQ(h.mBoard->GetLiveBombCount(), 0);
    // Taken bombs drop out of the live count but are still counted as bombs.
    EXPECT_EQ(h.mBoard->GetBombCount(), 2);
    h.mBoard->SkipBoard();
    EXPECT_TRUE(h.mBoard->mComplete);
}

TEST(BoardBombs, TakingABombWhenTwoAreLeftDoesNotComplete)
{
    BoardHarness h(LevelText({{PieceType::Bomb, "(100,100)"}, {PieceType::Bomb, "(200,100)"}}));
    int score = h.mGame->mScore;
    // Taking the first of two bombs pays 100 points without completing the board.
    h.mBoard->GotBombBase(static_cast<Bomb*>(Piece(h.mBoard, 0)));
    EXPECT_FALSE(h.mBoard->mComplete);
    EXPECT_EQ(h.mGame->mScore, score + 100);
    // The first bomb is marked by hand, so the next call sees one untaken bomb, the one being
    // taken, and completes.
    static_cast<Bomb*>(Piece(h.mBoard, 0))->mTaken = true;
    h.mBoard->GotBombBase(static_cast<Bomb*>(Piece(h.mBoard, 1)));
    EXPECT_TRUE(h.mBoard->mComplete) << "the last one, not yet marked, completes";
}

// Taking a bomb is one call: the board's rules and points run while it still counts as
// untaken, then it is marked taken; an exploding board takes nothing.
TEST(BoardBombs, TakeBombPaysMarksAndCompletesOnlyOnTheLast)
{
    // One take: how many bombs are taken first, whether the board is exploding, and the points,
    // taken flag and completion expected after it.
    struct Case
    {
        const char* mName;
        int mAlreadyTaken;
        bool mExploding;
        int mPoints;
        bool mTaken;
        bool mComplete;
    };
    const Case cases[] = {
        {"the first of three", 0, false, 100, true, false},
        {"the second of three", 1, false, 100, true, false},
        {"the last one", 2, false, 100, true, true},
        {"while the board explodes", 0, true, 0, false, false},
    };
    for (const Case& c : cases)
    {
        // Each case gets a fresh harness, so the earlier takes and the score never carry over
        // between cases.
        BoardHarness h(LevelText({{PieceType::Bomb, "(100,100)"},
                                  {PieceType::Bomb, "(200,100)"},
                                  {PieceType::Bomb, "(300,100)"}}));
        for (int i = 0; i < c.mAlreadyTaken; ++i)
            h.mBoard->TakeBomb(static_cast<Bomb*>(Piece(h.mBoard, i)));
        // mExploding is set after the earlier takes, so only the take being measured sees it.
        h.mBoard->mExploding = c.mExploding;
        int score = h.mGame->mScore;
        auto* bomb = static_cast<Bomb*>(Piece(h.mBoard, c.mAlreadyTaken));
        h.mBoard->TakeBomb(bomb);
        EXPECT_EQ(h.mGame->mScore - score, c.mPoints) << c.mName;
        EXPECT_EQ(bomb->mTaken, c.mTaken) << c.mName;
        EXPECT_EQ(h.mBoard->mComplete, c.mComplete) << c.mName;
        // The live count subtracts the bombs taken before and the one taken now, if it was. For
        // example, "the last one" gives 3 − 2 − 1 = 0, and "while the board explodes" gives 3 − 0
        // − 0 = 3.
        EXPECT_EQ(h.mBoard->GetLiveBombCount(), 3 - c.mAlreadyTaken - (c.mTaken ? 1 : 0))
            << c.mName;
    }
}

TEST(BoardBombs, TakingEveryBombMarksThemAllWithoutPointsOrCompletion)
{
    // A girder sits between the bombs, so both bomb counts must skip pieces that are not bombs.
    BoardHarness h(LevelText({{PieceType::Bomb, "(100,100)"},
                              {PieceType::Girder, "(100,300),(700,300)"},
                              {PieceType::Bomb, "(200,100)"}}));
    int score = h.mGame->mScore;
    h.mBoard->TakeEveryBomb();
    EXPECT_EQ(h.mBoard->GetLiveBombCount(), 0);
    EXPECT_EQ(h.mBoard->GetBombCount(), 2) << "they shrink away, they are not removed";
    EXPECT_EQ(h.mGame->mScore, score);
    EXPECT_FALSE(h.mBoard->mComplete) << "the caller decides how the board ends";
}

// Actors, bonuses, blasts and boards all ask the board whether its hero is in play.
TEST(BoardHero, TheHeroIsInPlayOnlyPresentAliveMovedAndNeitherEnergizingNorDying)
{
    struct Case
    {
        const char* mName;
        // Changes one field of a hero that would otherwise be in play.
        std::function<void(ZubBrovane&)> mSet;
        bool mInPlay;
    };
    const Case cases[] = {
        {"landed and moved", [](ZubBrovane&) {}, true},
        {"not yet moved", [](ZubBrovane& z) { z.mHasMoved = false; }, false},
        {"not present", [](ZubBrovane& z) { z.mPresent = false; }, false},
        {"dead", [](ZubBrovane& z) { z.mAlive = false; }, false},
        {"energizing", [](ZubBrovane& z) { z.mMode = HeroMode::Energize; }, false},
        {"dying", [](ZubBrovane& z) { z.mMode = HeroMode::Dying; }, false},
    };
    for (const Case& c : cases)
    {
        BoardHarness h(LevelText({{PieceType::Girder, "(100,500),(700,500)"}}));
        // The hero starts at y = 470, above the girder at y = 500.
        h.mBoard->mHeroStart = Point(400.0f, 470.0f);
        ASSERT_TRUE(h.ArriveHero()) << c.mName;
        ZubBrovane* hero = h.Hero();
        // The baseline is a hero that has moved; each case then clears or changes one condition,
        // and any one of them takes the hero out of play.
        hero->mHasMoved = true;
        c.mSet(*hero);
        // HeroInPlay yields the hero's own pointer when in play and null otherwise.
        EXPECT_EQ(h.mBoard->HeroInPlay(), c.mInPlay ? hero : nullptr) << c.mName;
    }
    // A level with no pieces and no arrival has no hero, so the query gives null.
    BoardHarness empty(LevelText({}));
    EXPECT_EQ(empty.mBoard->HeroInPlay(), nullptr) << "no hero yet";
}

TEST(BoardLoops, ABoardGoingWindsDownTheLoopsLeftRunning)
{
    // The harness is deleted only after the counters are read, since app refers into it.
    auto* h = new BoardHarness(LevelText({}));
    ZubBrovaneApp& app = h->mApp;
    // The rope hiss gets two users and the low hiss one.
    app.mLoopRopeHiss.Inc();
    app.mLoopRopeHiss.Inc();
    app.mLoopRopeHissLow.Inc();
    // Moving to the next level and stepping twice lets the board go. Both counters end at 0 even
    // though the hiss had two users, so winding down clears every user.
    h->mGame->GoNextLevel();
    h->Step();
    h->Step();
    EXPECT_EQ(app.mLoopRopeHiss.mUsers, 0);
    EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 0);
    delete h;
}

} // namespace
