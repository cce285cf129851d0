// Board_Monsoon: the flood and its creatures.
#include "boards/Board_Monsoon.h"

#include "ZubBrovaneApp.h"
#include "actors/ManOWar.h"
#include "actors/Squid.h"
#include "boards/BoardTable.h"

namespace {

// Two men-o-war wait beyond each side, drifting inwards once the water is up.
const int kManOWars[] = {820, 880, -20, -80};
// The squids start 90 and 170 px below the first water line: the first enters the playfield
// after three bombs, the second after five.
const Point kSquids[] = {{490.0f, 620.0f}, {400.0f, 700.0f}};

} // namespace

Board_Monsoon::Board_Monsoon(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Monsoon);
    mWaterLevel = kStartWater;
    mWaterTarget = kStartWater;
    for (int x : kManOWars)
        mActors += new ManOWar(this, x);
    for (Point at : kSquids)
    {
        auto* squid = new Squid(this);
        squid->mPos = at;
        mActors += squid;
    }
}

const char* Board_Monsoon::Name()
{
    return BoardEntryOf(BoardId::Monsoon).mName;
}

void Board_Monsoon::GotBomb(Bomb*)
{
    mWaterTarget -= kRisePerBomb;
    mApp->mSoundRiseWater.Play(1.0f);
}
