// BoardPieces: the searches through a board's pieces.
#include "BoardPieces.h"

#include <gtest/gtest.h>

#include "game/Board.h"
#include "game/Bomb.h"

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

void TakeBombAt(Board& board, Point at)
{
    Bomb* bomb = BombAt(board, at);
    ASSERT_NE(bomb, nullptr) << "no bomb at " << at.mX << "," << at.mY;
    board.GotBomb(bomb);
}

bool GirderAt(Board& board, Point at)
{
    return board.PickGameObject(int(at.mX), int(at.mY)).mGirder != nullptr;
}

bool LadderAt(Board& board, Point at)
{
    return board.PickGameObject(int(at.mX), int(at.mY)).mLadder != nullptr;
}
