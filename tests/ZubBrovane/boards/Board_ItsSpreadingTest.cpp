// The contagious board from its own level file: one resting spreader per bomb; pulses that
// only hop (quietly) until the hero has been in play and then breed and hop in turn; no bomb
// bred once the board holds 65; bombs that land on girders only; a bomb lost off either side
// or the bottom gone with a completion test at once; and a bomb that blows up dropped from
// the walk without being touched again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "boards/Board_ItsSpreading.h"
#include "effects/Animator_Sprite.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

using Spreader = Board_ItsSpreading::BombSpreader;

Board* MakeSpreading(Game* game)
{
    return new Board_ItsSpreading(game);
}

// The board built from its level file in a headless game, with extra pieces from a level text.
struct Play
{
    explicit Play(const std::string& extra = "") : h(extra, 1, MakeSpreading) {}

    Board_ItsSpreading& Board() { return *static_cast<Board_ItsSpreading*>(h.mBoard); }
    int Spreaders() { return int(Board().mSpreaders.size()); }
    Spreader& First() { return *Board().mSpreaders.front(); }

    // Steps until an update that pulses has run; false when none came in time.
    bool StepToPulse()
    {
        for (int i = 0; i <= Board_ItsSpreading::kHopPeriod; ++i)
        {
            bool pulse = Board().mHopTimer.mChanged;
            h.Step();
            if (pulse)
                return true;
        }
        return false;
    }

    int PopsOfTheBoard()
    {
        int pops = 0;
        for (int i = 0; i < Board().mBackEffects.mList.mCount; ++i)
        {
            auto* effect = dynamic_cast<Animator_Sprite*>(
                static_cast<Object*>(Board().mBackEffects.mList.mData[i]));
            pops += effect && effect->mSprite == &h.mApp.mEyeballPop;
        }
        return pops;
    }

    // Every bomb but the first spreader's taken, so that only that one is left to take.
    void TakeAllButFirst()
    {
        for (int i = 0; i < Board().mPieces.mList.mCount; ++i)
        {
            auto* piece = static_cast<GameObject*>(Board().mPieces.mList.mData[i]);
            if (piece->mType == PieceType::Bomb && piece != First().mBomb)
                static_cast<Bomb*>(piece)->mTaken = true;
        }
    }

    BoardHarness h;
};

TEST(ItsSpreading, EveryBombOfItsLevelStartsResting)
{
    Play p;
    Board_ItsSpreading& board = p.Board();
    EXPECT_STREQ(board.Name(), "CONTAGIOUS");
    EXPECT_EQ(board.mHeroStart, Point(400.0f, 430.0f));
    EXPECT_EQ(board.mBackground.mWidth, 800) << "its background";
    ASSERT_EQ(p.Spreaders(), board.GetBombCount());
    ASSERT_GT(p.Spreaders(), 1);
    for (const auto& s : board.mSpreaders)
    {
        EXPECT_FALSE(s->mHopping);
        EXPECT_EQ(s->mPos, s->mBomb->mPos);
        EXPECT_EQ(s->mVelocity, Point());
    }
    EXPECT_TRUE(board.mSpreadNext);
    EXPECT_FALSE(board.mHeroSeen);
}

TEST(ItsSpreading, PulsesOnlyHopUntilTheHeroIsInPlayThenBreedAndHopInTurn)
{
    Play p;
    Board_ItsSpreading& board = p.Board();
    // Before the hero can be steered, two pulses: every bomb hops, none breeds.
    for (int pulse = 0; pulse < 2; ++pulse)
    {
        int bombs = board.GetBombCount();
        ASSERT_TRUE(p.StepToPulse());
        EXPECT_EQ(board.GetBombCount(), bombs) << "pulse " << pulse << " bred";
        EXPECT_TRUE(board.mSpreadNext) << "the turn waits for the hero";
        for (const auto& s : board.mSpreaders)
            EXPECT_TRUE(s->mHopping) << "pulse " << pulse;
        if (pulse == 0)
        {
            ASSERT_TRUE(p.h.ArriveHero());
        }
    }
    // Out of the bombs' way on the top platform, steered once: in play from here on.
    p.h.PlaceHero(Point(400.0f, 200.0f));
    p.h.Step("R");
    ASSERT_TRUE(p.h.Hero()->InPlay());
    EXPECT_TRUE(board.mHeroSeen);
    const bool breeds[] = {true, false, true, false};
    for (bool breed : breeds)
    {
        int spreaders = p.Spreaders();
        int pops = p.PopsOfTheBoard();
        ASSERT_TRUE(p.StepToPulse());
        EXPECT_EQ(p.Spreaders() > spreaders, breed);
        EXPECT_EQ(p.PopsOfTheBoard() > pops, breed);
        EXPECT_EQ(board.mSpreadNext, !breed);
    }
}

struct CapCase
{
    int mBombs;
    bool mAdds;
};

TEST(ItsSpreading, NoBombIsBredOnceTheBoardHolds65)
{
    const CapCase cases[] = {{63, true}, {64, true}, {65, false}, {70, false}};
    for (const CapCase& c : cases)
    {
        Play p;
        Board_ItsSpreading& board = p.Board();
        // Filler bombs being taken count as well.
        while (board.GetBombCount() < c.mBombs)
        {
            auto* bomb = new Bomb();
            bomb->mPos = Point(700.0f, 50.0f);
            bomb->mTaken = true;
            board.mPieces += bomb;
        }
        Spreader& s = p.First();
        int spreaders = p.Spreaders();
        board.Spread(s);
        EXPECT_EQ(p.PopsOfTheBoard(), 1) << c.mBombs << ": a pop either way";
        EXPECT_EQ(board.GetBombCount(), c.mBombs + (c.mAdds ? 1 : 0)) << c.mBombs;
        EXPECT_EQ(p.Spreaders(), spreaders + (c.mAdds ? 1 : 0)) << c.mBombs;
        // The breeding hop: 2 to 3 px per update up, or 1.6 times that, sideways half of it.
        float up = -s.mVelocity.mY;
        EXPECT_TRUE((up >= 2.0f && up <= 3.0f) || (up >= 3.2f && up <= 4.8f)) << up;
        EXPECT_FLOAT_EQ(std::fabs(s.mVelocity.mX), up / 2.0f);
        if (!c.mAdds)
            continue;
        const Spreader& child = *board.mSpreaders.back();
        EXPECT_TRUE(child.mHopping);
        EXPECT_EQ(child.mPos, s.mPos);
        EXPECT_EQ(child.mVelocity, Point(-s.mVelocity.mX, s.mVelocity.mY)) << "the other way";
        EXPECT_EQ(board.mPieces.mList.Fetch(board.mPieces.mList.mCount - 2), s.mBomb)
            << "the breeding bomb is drawn over the others, its child last";
    }
}

struct LostCase
{
    const char* mName;
    Point mPos;
    Point mVelocity;
};

TEST(ItsSpreading, ABombLostOffEitherSideOrTheBottomIsGoneAndTheBoardChecksAtOnce)
{
    const LostCase cases[] = {
        {"left", {-19.0f, 300.0f}, {-1.5f, -1.0f}},
        {"right", {819.0f, 300.0f}, {1.5f, -1.0f}},
        {"bottom", {700.0f, 598.0f}, {0.0f, 3.0f}},
    };
    for (const LostCase& c : cases)
    {
        Play p;
        Board_ItsSpreading& board = p.Board();
        p.TakeAllButFirst();
        Spreader& s = p.First();
        Bomb* bomb = s.mBomb;
        s.mPos = c.mPos;
        s.mVelocity = c.mVelocity;
        s.mHopping = true;
        p.h.Step();
        EXPECT_TRUE(bomb->mKilled) << c.mName;
        EXPECT_TRUE(board.mComplete) << c.mName << ": the completion test ran in that update";
        for (const auto& left : board.mSpreaders)
            EXPECT_NE(left->mBomb, bomb) << c.mName;
    }
}

TEST(ItsSpreading, ABombJustInsideTheBoundsStaysInPlay)
{
    const LostCase cases[] = {
        {"left", {-18.0f, 300.0f}, {-1.5f, -1.0f}},
        {"right", {818.0f, 300.0f}, {1.5f, -1.0f}},
        {"bottom", {700.0f, 596.0f}, {0.0f, 3.0f}},
    };
    for (const LostCase& c : cases)
    {
        Play p;
        p.TakeAllButFirst();
        Spreader& s = p.First();
        s.mPos = c.mPos;
        s.mVelocity = c.mVelocity;
        s.mHopping = true;
        p.h.Step();
        EXPECT_FALSE(s.mBomb->mKilled) << c.mName;
        EXPECT_FALSE(p.Board().mComplete) << c.mName;
    }
}

TEST(ItsSpreading, ABombLandingOnABreedingPulseHopsAgainAndBreedsOnce)
{
    Play p;
    Board_ItsSpreading& board = p.Board();
    board.mHeroSeen = true;
    p.TakeAllButFirst();
    // Falling onto the floor girder (at 459 under x 300) in the next update.
    Spreader& s = p.First();
    s.mPos = Point(300.0f, 440.0f);
    s.mVelocity = Point(0.0f, 1.0f);
    s.mHopping = true;
    board.mHopTimer.mChanged = true;
    p.h.Step();
    EXPECT_TRUE(s.mHopping);
    EXPECT_LT(s.mVelocity.mY, 0.0f) << "off again at once";
    EXPECT_EQ(p.Spreaders(), 2) << "one bomb bred; the taken ones left the walk";
    EXPECT_LT(s.mPos.mY, 440.0f) << "lifted out of the girder";
}

struct PieceCase
{
    const char* mName;
    int mType;
    const char* mPoints;
    bool mLands;
};

TEST(ItsSpreading, BombsLandOnGirdersOnly)
{
    const PieceCase cases[] = {
        {"girder", PieceType::Girder, "(740,300),(800,300)", true},
        {"wall", PieceType::Wall, "(780,260),(780,340)", false},
        {"ladder", PieceType::Ladder, "(780,260),(780,340)", false},
        {"rope", PieceType::Rope, "(780,260),(780,340)", false},
        {"chain", PieceType::Chain, "(780,260),(780,340)", false},
    };
    for (const PieceCase& c : cases)
    {
        Play p(LevelText({{c.mType, c.mPoints}}));
        Spreader& s = p.First();
        s.mPos = Point(780.0f, 280.0f);
        s.mVelocity = Point(0.0f, 1.0f);
        s.mHopping = true;
        p.h.Run(20);
        EXPECT_EQ(!s.mHopping, c.mLands) << c.mName;
        EXPECT_EQ(s.mPos.mY < 300.0f, c.mLands) << c.mName << " at " << s.mPos.mY;
    }
}

TEST(ItsSpreading, ABombThatBlowsUpIsDroppedFromTheWalk)
{
    Play p;
    Board_ItsSpreading& board = p.Board();
    Bomb* bomb = p.First().mBomb;
    bomb->mFuseLit = true;
    bomb->mFuse = 1;
    int spreaders = p.Spreaders();
    p.h.Step();
    p.h.Step();
    EXPECT_EQ(board.mPieces.mList.Find(bomb), -1) << "the blast took the bomb away";
    EXPECT_EQ(p.Spreaders(), spreaders - 1);
    // The end of time lights every bomb at once; the board plays on through every blast.
    board.Explode();
    p.h.Run(200);
    EXPECT_EQ(p.Spreaders(), 0);
}

TEST(ItsSpreading, ATakenBombLeavesTheWalk)
{
    Play p;
    Board_ItsSpreading& board = p.Board();
    Bomb* bomb = p.First().mBomb;
    int spreaders = p.Spreaders();
    bomb->mTaken = true;
    p.h.Step();
    EXPECT_EQ(p.Spreaders(), spreaders - 1);
    for (const auto& s : board.mSpreaders)
        EXPECT_NE(s->mBomb, bomb);
}

} // namespace
