// Board_Bombed: the bombs from the sky, the close-call countdown, the traps and the fan.
#include "boards/Board_Bombed.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "actors/FallingBomb.h"
#include "boards/BoardTable.h"
#include "core/Random.h"
#include "game/Bomb.h"
#include "game/Bonus.h"

namespace {

// Each trap bomb cuts a hole beside the middle of the level under a beam from its side of
// the page: the four on the right into the right-hand column, the four on the left into the
// left-hand one.
DisintegratorTrap Trap(Point bomb, Point from, Point to, Rect hole)
{
    return {{bomb}, {{TrapCut::Band1, hole}}, {{from, to}}};
}

std::vector<DisintegratorTrap> Traps()
{
    return {
        Trap({531, 483}, {800, 254}, {562, 401}, Rect(517, 386, 95, 51)),
        Trap({750, 384}, {800, 194}, {562, 292}, Rect(517, 278, 95, 51)),
        Trap({750, 275}, {800, 74}, {562, 183}, Rect(517, 167, 95, 51)),
        Trap({750, 165}, {500, 0}, {566, 68}, Rect(517, 53, 85, 51)),
        Trap({267, 483}, {0, 254}, {233, 401}, Rect(185, 386, 95, 51)),
        Trap({33, 384}, {0, 194}, {234, 292}, Rect(185, 278, 95, 51)),
        Trap({33, 275}, {0, 74}, {234, 183}, Rect(185, 167, 95, 51)),
        Trap({32, 165}, {238, 0}, {238, 68}, Rect(195, 53, 85, 51)),
    };
}

} // namespace

Board_Bombed::Board_Bombed(Game* game) : Board(game), mFan(kFanTurn), mTraps(Traps())
{
    SetUpBoard(*this, BoardId::Bombed);
}

Board_Bombed::~Board_Bombed()
{
    if (mApp)
        mApp->mSoundDropBomb.SetPitch(kWhistleAway);
}

const char* Board_Bombed::Name()
{
    return BoardEntryOf(BoardId::Bombed).mName;
}

void Board_Bombed::Update()
{
    Board::Update();
    mDropDelay = std::max(mDropDelay - 1, 0);
    mFan.Update();
    Drop();
    CountDownCloseCall();
}

void Board_Bombed::Drop()
{
    if (mDropDelay > 0 || !HeroInPlay() || int(mFallingBombs.size()) >= kMostFalling)
        return;
    if (gRand.Get(kDropChance) != kDropDraw)
        return;
    auto* bomb = new FallingBomb(this);
    mFallingBombs.push_back(bomb);
    mActors += bomb;
}

void Board_Bombed::MaybeCloseCall()
{
    if (mCloseCallTicks == 0)
        mCloseCallTicks = kCloseCallDelay;
}

// The bonus is lost if the hero leaves play before it is due.
void Board_Bombed::CountDownCloseCall()
{
    if (mCloseCallTicks == 0)
        return;
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
    {
        mCloseCallTicks = 0;
        return;
    }
    if (--mCloseCallTicks == 0)
        Bonus::Award(hero, ResourceId::BonusCloseCall, kCloseCallTime, kCloseCallScore);
}

void Board_Bombed::GotBomb(Bomb* bomb)
{
    mTraps.Spring(*this, bomb->mPos);
}

void Board_Bombed::DrawBackground()
{
    mFan.Draw(mApp->mBackgroundFan);
}
