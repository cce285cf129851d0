// Torpedo: the walker's step with the bomb, the count to waking, and the bomb on its feet.
#include "actors/Torpedo.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "gfx/SpriteStrip.h"

// The bomb's serial number is copied now, so that BombGone can later tell whether mBomb still
// points at this same bomb or at another piece made in its place.
Torpedo::Torpedo(Board* board, Bomb* bomb)
    : mBomb(bomb), mBombUID(bomb->mUID), mFootBomb(std::make_unique<FootBomb>())
{
    mBoard = board;
    mID = ActorID::Torpedo;
    mFootBomb->mBoard = board;
    mFootBomb->mPos = bomb->mPos - Point(0.0f, kWalkerLift);
}

void Torpedo::Wake()
{
    // A delay of 0 makes Awake true, and scale 0 stops the bomb drawing itself so that Draw takes
    // over.
    mDelay = 0;
    mBomb->mScale = 0.0f;
}

bool Torpedo::BombGone() const
{
    // Find runs first; a bomb missing from the pieces short-circuits before its UID or mKilled is
    // read.
    return mBoard->mPieces.mList.Find(mBomb) < 0 || mBomb->mUID != mBombUID || mBomb->mKilled;
}

void Torpedo::Update()
{
    if (BombGone())
    {
        Kill();
        return;
    }
    if (Awake())
    {
        mFootBomb->Update();
        mBomb->mPos = mFootBomb->mPos;
        return;
    }
    // Dormant, it counts down from kDormant; at 0 it hides the bomb, and Awake holds from the next
    // update without Wake being called.
    if (--mDelay == 0)
        mBomb->mScale = 0.0f;
}

void Torpedo::Draw()
{
    // While the bomb's scale is not 0 the bomb draws itself, so the torpedo draws nothing.
    if (!mApp || BombGone() || mBomb->mScale != 0.0f)
        return;
    const FootBomb& walker = *mFootBomb;
    const Point at = mBomb->mPos;
    if (walker.mMode == HeroMode::Walk)
    {
        Matrix m;
        // Scaling before the translate mirrors the picture about its own origin rather than about
        // the page's.
        if (walker.mFacing == 1)
            m.Scale(-1.0f, 1.0f, 1.0f);
        m.Translate(at.mX, at.mY + kWalkerLift, 0.0f);
        if (Sprite* picture = mApp->mFootBomb.Frame(Trunc(walker.mRunFrame)))
            picture->Draw(m);
        return;
    }
    if (walker.mMode == HeroMode::Ladder)
    {
        // Below its anchor the remainder is negative, and the first frame shows.
        const int climbed = Trunc((walker.mPos.mY - walker.mLadderAnchor.mY) * kClimbFrameScale);
        // For example, 60 px above the anchor gives 30, and 30 % 25 shows frame 5.
        if (Sprite* picture = mApp->mFootBombLadder.Frame(std::max(0, climbed % kClimbFrames)))
            picture->Center(at.mX, at.mY);
        return;
    }
    // Neither walking nor climbing, it shows the level's plain bomb picture.
    if (Sprite* bomb = mApp->mCurPieces->mBomb.Frame(0))
        bomb->Center(at.mX, at.mY);
}
