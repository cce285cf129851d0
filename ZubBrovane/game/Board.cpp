// Board: construction and clean-up of the playfield's lists, the level file and the bomb
// counts.
#include "game/Board.h"

#include "ZubBrovaneApp.h"
#include "game/Bomb.h"
#include "game/LevelFile.h"

Board::Board(Game* game) : mGame(game), mApp(gApp)
{
    // Board classes with red pieces switch to the red set after this and before loading.
    if (mApp)
        mApp->mCurPieces = &mApp->mNormalPieces;
    Size(Rect(0.0f, 0.0f, kWidth, kHeight));
}

Board::~Board()
{
    mPieces.Free();
    mActors.Free();
    mHero = nullptr;
    mFrontEffects.Free();
    mBackEffects.Free();
    mOverlayEffects.Free();
}

void Board::Load(const char* file)
{
    mPieces.Free();
    LevelFile::Load(file ? file : kEditorLevel, mPieces);
}

void Board::CheckBombs()
{
    if (mExploding || GetLiveBombCount() > 1)
        return;
    mComplete = true;
    if (mApp)
        mApp->mLoopRopeHissLow.Dec();
}

int Board::GetBombCount() const
{
    return CountBombs([](const Bomb&) { return true; });
}

int Board::GetLiveBombCount() const
{
    return CountBombs([](const Bomb& bomb) { return !bomb.mTaken; });
}

int Board::CountBombs(const std::function<bool(const Bomb&)>& counts) const
{
    int count = 0;
    for (int i = 0; i < mPieces.mList.mCount; ++i)
        if (auto* bomb = dynamic_cast<const Bomb*>(static_cast<Object*>(mPieces.mList.mData[i])))
            count += counts(*bomb);
    return count;
}
