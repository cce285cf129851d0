// BoardPieces: the searches through a board's pieces.
#include "BoardPieces.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/Board.h"
#include "game/Bomb.h"
#include "game/GameObject.h"

// Scans the whole piece list and checks each piece's type before the cast, because the list holds
// every kind of piece. Positions are compared exactly, and the first match is returned.
Bomb* BombAt(Board& board, Point at)
{
    for (int i = 0; i < board.mPieces.mList.mCount; ++i)
    {
        auto* piece = static_cast<GameObject*>(board.mPieces.mList.mData[i]);
        if (piece->mType != PieceType::Bomb)
            continue;
        auto* bomb = static_cast<Bomb*>(piece);
        if (bomb->mPos == at)
            return bomb;
    }
    return nullptr;
}

// The result is the first bomb in list order, whether or not it has been taken.
Bomb* FirstBomb(Board& board)
{
    for (int i = 0; i < board.mPieces.mList.mCount; ++i)
    {
        auto* piece = static_cast<GameObject*>(board.mPieces.mList.mData[i]);
        if (piece->mType == PieceType::Bomb)
            return static_cast<Bomb*>(piece);
    }
    return nullptr;
}

void TakeBombAt(Board& board, Point at)
{
    Bomb* bomb = BombAt(board, at);
    // ASSERT_NE returns only from this helper, so the caller carries on unless it checks
    // HasFatalFailure.
    ASSERT_NE(bomb, nullptr) << "no bomb at " << at.mX << "," << at.mY;
    board.GotBomb(bomb);
}

bool GirderAt(Board& board, Point at)
{
    // The coordinates are truncated, so x 10.9 picks at 10.
    return board.PickGameObject(int(at.mX), int(at.mY)).mGirder != nullptr;
}

bool LadderAt(Board& board, Point at)
{
    return board.PickGameObject(int(at.mX), int(at.mY)).mLadder != nullptr;
}

namespace {

std::vector<const GameObject*> PiecesOfType(Board& board, int type)
{
    std::vector<const GameObject*> found;
    for (int i = 0; i < board.mPieces.mList.mCount; ++i)
    {
        auto* piece = static_cast<const GameObject*>(board.mPieces.mList.mData[i]);
        // Pieces with fewer than two points are skipped, so callers can read mPoints[0] and
        // mPoints[1].
        if (piece->mType == type && piece->mPoints.size() >= 2)
            found.push_back(piece);
    }
    return found;
}

} // namespace

std::vector<Point> LadderTopsWithoutGirder(Board& board, float rise)
{
    const std::vector<const GameObject*> girders = PiecesOfType(board, PieceType::Girder);
    std::vector<Point> unserved;
    for (const GameObject* ladder : PiecesOfType(board, PieceType::Ladder))
    {
        // The top is the end with the smaller y.
        const Point top =
            ladder->mPoints[0].mY < ladder->mPoints[1].mY ? ladder->mPoints[0] : ladder->mPoints[1];
        bool served = false;
        for (const GameObject* girder : girders)
        {
            const Point a = girder->mPoints[0], b = girder->mPoints[1];
            // A girder serves the top only when it is level, lies at exactly top.mY + rise, and
            // spans top.mX inclusively. For example, a top at (100, 200) with rise 8 is served by
            // a girder from (80, 208) to (150, 208).
            served = served ||
                (a.mY == b.mY && a.mY == top.mY + rise && top.mX >= std::min(a.mX, b.mX) &&
                 top.mX <= std::max(a.mX, b.mX));
        }
        if (!served)
            unserved.push_back(top);
    }
    return unserved;
}
