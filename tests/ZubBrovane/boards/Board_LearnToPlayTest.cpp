// The learn-to-play board from its own level file: each keyed bomb dissolves the piece at its
// cut point under a beam and starts the hero's lines once, other bombs spring nothing, and
// the board is won from its start by the hero's own moves.
#include <gtest/gtest.h>

#include <string>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "ListRecords.h"
#include "boards/Board_LearnToPlay.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

// The board built from its level file in a headless game.
struct Play
{
    BoardHarness h{BoardId::LearnToPlay, 1};
    Board_LearnToPlay& board = *static_cast<Board_LearnToPlay*>(h.mBoard);

    // The level's bomb at a position, or null.
    Bomb* BombAt(Point at) const { return ::BombAt(board, at); }

    int Count(OldObjectManager& list, int type) const
    {
        if (type < 0)
            return int(ObjectsOfKind<Animator_DisintegratorBeam>(list.mList).size());
        int n = 0;
        for (GameObject* piece : ObjectsOfKind<GameObject>(list.mList))
            n += piece->mType == type;
        return n;
    }

    // The piece a trap cuts: the wall or ladder under its cut point, cut or not.
    GameObject* CutPiece(Point at) const
    {
        for (int i = 0; i < board.mPieces.mList.mCount; ++i)
        {
            auto* piece = static_cast<GameObject*>(board.mPieces.mList.mData[i]);
            bool kind = piece->mType == PieceType::Wall || piece->mType == PieceType::Ladder;
            if (kind && piece->mBounds.ContainsPoint(at.mX, at.mY))
                return piece;
        }
        return nullptr;
    }
};

struct TrapCase
{
    const char* mName;
    Point mBomb;
    Point mCut;
    Point mOther;
};

const TrapCase kTraps[] = {
    {"left bomb", {202.0f, 297.0f}, {370.0f, 219.0f}, {429.0f, 219.0f}},
    {"right bomb", {595.0f, 297.0f}, {429.0f, 219.0f}, {370.0f, 219.0f}},
};

TEST(LearnToPlay, IsTheBoardOfItsLevelWithItsName)
{
    Play p;
    Board_LearnToPlay& board = p.board;
    EXPECT_STREQ(board.Name(), "BOMBS AND BEAMS");
    EXPECT_EQ(board.mHeroStart, Point(400.0f, 430.0f));
    EXPECT_EQ(board.mBackground.mWidth, 800) << "its background";
    EXPECT_EQ(board.GetLiveBombCount(), 7);
    for (const TrapCase& c : kTraps)
    {
        EXPECT_NE(p.BombAt(c.mBomb), nullptr) << c.mName << ": its keyed bomb is in the level";
        EXPECT_TRUE(board.PickGameObject(int(c.mCut.mX), int(c.mCut.mY)).mWall)
            << c.mName << ": a wall stands at the cut point";
    }
}

TEST(LearnToPlay, AKeyedBombDissolvesThePieceAtItsCutUnderABeam)
{
    for (const TrapCase& c : kTraps)
    {
        Play fresh;
        Board_LearnToPlay& b = fresh.board;
        GameObject* cut = fresh.CutPiece(c.mCut);
        GameObject* other = fresh.CutPiece(c.mOther);
        ASSERT_NE(cut, nullptr) << c.mName;
        Bomb* bomb = fresh.BombAt(c.mBomb);
        b.GotBombBase(bomb);
        EXPECT_FALSE(bomb->mTaken) << "the hook runs before the bomb is marked taken";
        EXPECT_TRUE(cut->mDisintegrated) << c.mName;
        EXPECT_FALSE(other->mDisintegrated) << c.mName << ": the other trap's piece stays";
        EXPECT_FALSE(b.PickGameObject(int(c.mCut.mX), int(c.mCut.mY)).mWall) << c.mName;
        EXPECT_EQ(fresh.Count(b.mFrontEffects, -1), 1) << c.mName << ": one beam";
        EXPECT_TRUE(b.mSpeechStarted);
        EXPECT_EQ(b.mSpeechCountdown, Board_LearnToPlay::kSpeechDelay);
        int walls = fresh.Count(b.mPieces, PieceType::Wall);
        fresh.h.Run(GameObject::kDissolveTicks + 1);
        EXPECT_EQ(fresh.Count(b.mPieces, PieceType::Wall), walls - 1)
            << c.mName << ": the dissolved piece has gone";
    }
}

TEST(LearnToPlay, TheHerosLinesComeOnceFiftyUpdatesAfterTheFirstTrap)
{
    Play p;
    Board_LearnToPlay& board = p.board;
    BoardHarness& h = p.h;
    h.Run(20);
    EXPECT_EQ(board.mSpeechCountdown, Board_LearnToPlay::kSpeechFloor) << "idle, held at -10";
    board.GotBombBase(p.BombAt({595.0f, 297.0f}));
    h.Run(30);
    board.GotBombBase(p.BombAt({202.0f, 297.0f}));
    EXPECT_EQ(board.mSpeechCountdown, 20) << "the second trap does not restart the countdown";
    EXPECT_TRUE(p.CutPiece({370.0f, 219.0f})->mDisintegrated) << "but it still cuts its piece";
    h.Run(20);
    EXPECT_EQ(board.mSpeechCountdown, 0);
    h.Run(20);
    EXPECT_EQ(board.mSpeechCountdown, Board_LearnToPlay::kSpeechFloor);
}

TEST(LearnToPlay, BothTrapsInOneUpdateStartOneCountdown)
{
    Play p;
    Board_LearnToPlay& board = p.board;
    board.GotBombBase(p.BombAt({202.0f, 297.0f}));
    board.GotBombBase(p.BombAt({595.0f, 297.0f}));
    EXPECT_EQ(board.mSpeechCountdown, Board_LearnToPlay::kSpeechDelay);
    EXPECT_EQ(p.Count(board.mFrontEffects, -1), 2) << "each trap fires its beam";
}

TEST(LearnToPlay, ABombBesideAKeyIsNoTrap)
{
    Play p;
    Board_LearnToPlay& board = p.board;
    for (Point near : {Point(202.5f, 297.0f), Point(202.0f, 296.99f), Point(595.0f, 297.25f)})
    {
        Bomb bomb;
        bomb.mPos = near;
        board.GotBomb(&bomb);
        EXPECT_FALSE(board.mSpeechStarted);
        EXPECT_EQ(p.Count(board.mFrontEffects, -1), 0);
        EXPECT_FALSE(p.CutPiece({370.0f, 219.0f})->mDisintegrated);
        EXPECT_FALSE(p.CutPiece({429.0f, 219.0f})->mDisintegrated);
    }
}

// One leg of the run: the controls held until the hero has passed a mark.
struct Leg
{
    const char* mHeld;
    char mAxis; // 'x' or 'y', or 'w' until he walks on a floor
    char mSide; // '<' until below the mark, '>' until above it
    float mMark;
};

bool Reached(const ZubBrovane& hero, const Leg& leg)
{
    if (leg.mAxis == 'w')
        return hero.mMode == HeroMode::Walk;
    float v = leg.mAxis == 'x' ? hero.mPos.mX : hero.mPos.mY;
    return leg.mSide == '<' ? v < leg.mMark : v > leg.mMark;
}

TEST(LearnToPlay, IsWonFromItsStartByTheHerosOwnMoves)
{
    Play p;
    Board_LearnToPlay& board = p.board;
    BoardHarness& h = p.h;
    // Bottom left, up to the middle floor, the left trap opens the cage, its bomb, up to the
    // top left, down to the bottom, across, up the right, the right trap, the top right,
    // and down again to the last bomb at the bottom right.
    const Leg route[] = {
        {"L", 'x', '<', 62.0f},  {"R", 'x', '>', 108.0f}, {"U", 'y', '<', 290.0f},
        {"L", 'w', ' ', 0.0f},   {"R", 'x', '>', 402.0f}, {"L", 'x', '<', 252.0f},
        {"U", 'y', '<', 178.0f}, {"L", 'w', ' ', 0.0f},   {"L", 'x', '<', 182.0f},
        {"R", 'x', '>', 248.0f}, {"D", 'y', '>', 296.0f}, {"L", 'w', ' ', 0.0f},
        {"L", 'x', '<', 112.0f}, {"D", 'y', '>', 428.0f}, {"R", 'w', ' ', 0.0f},
        {"R", 'x', '>', 688.0f}, {"U", 'y', '<', 290.0f}, {"L", 'w', ' ', 0.0f},
        {"L", 'x', '<', 597.0f}, {"L", 'x', '<', 552.0f}, {"U", 'y', '<', 178.0f},
        {"R", 'w', ' ', 0.0f},   {"R", 'x', '>', 618.0f}, {"L", 'x', '<', 552.0f},
        {"D", 'y', '>', 296.0f}, {"R", 'w', ' ', 0.0f},   {"R", 'x', '>', 688.0f},
        {"D", 'y', '>', 428.0f}, {"R", 'w', ' ', 0.0f},   {"R", 'x', '>', 738.0f},
    };
    ASSERT_TRUE(h.ArriveHero());
    int leg = 0;
    for (const Leg& l : route)
    {
        int updates = 0;
        while (h.Hero() && !Reached(*h.Hero(), l) && updates < 2000)
        {
            h.Step(l.mHeld);
            ++updates;
        }
        ASSERT_NE(h.Hero(), nullptr) << "the hero died on leg " << leg;
        ASSERT_LT(updates, 2000) << "leg " << leg << " never reached its mark; hero at "
                                 << h.Hero()->mPos.mX << ", " << h.Hero()->mPos.mY;
        ++leg;
    }
    h.Run(30);
    EXPECT_EQ(board.GetLiveBombCount(), 0);
    EXPECT_TRUE(h.mGame->mScore >= 700);
    EXPECT_TRUE(board.mIrisClosing) << "the last bomb completes the board and the ship comes";
}

} // namespace
