// Board_TorpedoRun: the torpedoes under the bombs, their waking, and the dart.
#include "boards/Board_TorpedoRun.h"

#include <algorithm>
#include <vector>

#include "ZubBrovaneApp.h"
#include "actors/SmartDart.h"
#include "actors/Torpedo.h"
#include "boards/BoardTable.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Bomb.h"
#include "game/ZubBrovane.h"

namespace {

constexpr int kFullTurn = 360;

// Collects every piece of type Bomb in list order, treating each list entry as a game object. The
// constructor relies on getting a separate vector, because it removes and re-adds these same bombs
// afterwards.
std::vector<Bomb*> BombsOf(OldObjectManager& pieces)
{
    std::vector<Bomb*> bombs;
    for (Object* o : ListWalk<Object>(pieces.mList, LIST_SITE))
    {
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mType == PieceType::Bomb)
            bombs.push_back(static_cast<Bomb*>(piece));
    }
    return bombs;
}

// Collects only the torpedoes not yet killed. GotBomb and SkipBoard kill torpedoes while looping,
// and they loop over this copy rather than the list itself.
std::vector<Torpedo*> TorpedoesOf(OldObjectManager& actors)
{
    std::vector<Torpedo*> torpedoes;
    for (Object* o : ListWalk<Object>(actors.mList, LIST_SITE))
    {
        if (o->mID == ActorID::Torpedo && !o->mKilled)
            torpedoes.push_back(static_cast<Torpedo*>(o));
    }
    return torpedoes;
}

} // namespace

Board_TorpedoRun::Board_TorpedoRun(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::TorpedoRun);
    const std::vector<Bomb*> bombs = BombsOf(mPieces);
    for (Bomb* bomb : bombs)
        mActors += new Torpedo(this, bomb);
    // This runs after every torpedo exists. Each bomb is removed and appended in the order it was
    // found, so the bombs keep their order among themselves at the end of the list.
    for (Bomb* bomb : bombs)
    {
        mPieces -= bomb;
        mPieces += bomb;
    }
}

const char* Board_TorpedoRun::Name()
{
    return BoardEntryOf(BoardId::TorpedoRun).mName;
}

void Board_TorpedoRun::Update()
{
    // This is set on every update, so whichever hero is in play has it before the board's update
    // runs.
    if (mHero)
        mHero->mAlwaysCheckBombs = true;
    Board::Update();
    if (mDarts.Due(mActors))
        mActors += new SmartDart(this);
}

void Board_TorpedoRun::GotBomb(Bomb* bomb)
{
    bool popped = false;
    for (Torpedo* torpedo : TorpedoesOf(mActors))
    {
        Bomb* carried = torpedo->mBomb;
        // Only a carried bomb still shown at some size, and not the one just taken, gets a pop.
        // One at zero scale gets none.
        if (carried->mScale != 0.0f && carried != bomb)
        {
            auto* pop = new Animator_Sprite(&mApp->mDisintegratorBlast);
            pop->mPos = carried->mPos;
            pop->mScale = kPopScale;
            pop->mScaleStep = kPopShrink;
            pop->mRotation = float(gRand.Get(kFullTurn));
            mBackEffects += pop;
            popped = true;
        }
        // Every torpedo is woken on every take, the taken bomb's own torpedo included, just before
        // it goes.
        torpedo->Wake();
        if (carried == bomb)
            torpedo->Kill();
    }
    // There is one cuckoo call however many bombs popped.
    if (popped)
        mApp->mSoundCuckoo.Play(1.0f);
    // The taken bomb shows again where it was taken and shrinks away as any bomb does.
    bomb->mScale = 1.0f;
}

void Board_TorpedoRun::SkipBoard()
{
    // The bombs are taken first. Any torpedo whose bomb is still among the pieces is then killed,
    // and only after that are the bombs checked.
    TakeEveryBomb();
    const std::vector<Bomb*> bombs = BombsOf(mPieces);
    for (Torpedo* torpedo : TorpedoesOf(mActors))
    {
        if (std::find(bombs.begin(), bombs.end(), torpedo->mBomb) != bombs.end())
            torpedo->Kill();
    }
    CheckBombs();
}
