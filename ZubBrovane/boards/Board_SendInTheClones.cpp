// Board_SendInTheClones: the hero's gun and the clone timer.
#include "boards/Board_SendInTheClones.h"

#include <algorithm>
#include <iterator>

#include "boards/BoardTable.h"
#include "game/ZubBrovane.h"
#include "game/ZubClone.h"

namespace {

// The wait after a clone by the actors then on the board (the hero, the clones, their bolts
// and any other actor), from two up; more than the table holds waits longest.
constexpr int kDelays[] = {300, 500, 700, 1000, 2000};
constexpr int kFirstCounted = 2;
constexpr int kLongestDelay = 5000;

} // namespace

Board_SendInTheClones::Board_SendInTheClones(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::SendInTheClones);
}

int Board_SendInTheClones::CloneDelay(int actors)
{
    // A clone alone on the board (the hero between lives, nothing else flying) waits as two
    // actors do: with no wait at all the timer would run past 0 and no clone would come again.
    int row = std::max(actors, kFirstCounted) - kFirstCounted;
    return row < int(std::size(kDelays)) ? kDelays[row] : kLongestDelay;
}

void Board_SendInTheClones::Update()
{
    Board::Update();
    if (mHero)
        mHero->mHasGun = true;
    HurryWhileNoCloneLives();
    if (--mCloneTimer == 0)
        SendClone();
}

// The hero and his clones alike count as heroes; only the hero himself means no clone.
void Board_SendInTheClones::HurryWhileNoCloneLives()
{
    if (mActors.CountID(ActorID::Hero) <= 1 && HeroInPlay())
        mCloneTimer = std::min(mCloneTimer, kLonelyDelay);
}

void Board_SendInTheClones::SendClone()
{
    auto* clone = new ZubClone();
    clone->mBoard = this;
    clone->mPos = Point(kCloneX, kCloneY);
    clone->mHasGun = true;
    mActors += clone;
    mCloneTimer = CloneDelay(mActors.mList.mCount);
}

const char* Board_SendInTheClones::Name()
{
    return BoardEntryOf(BoardId::SendInTheClones).mName;
}
