// Board_RubbleRouser: the girders each bomb brings down and the close-call bonus.
#include "boards/Board_RubbleRouser.h"

#include <algorithm>

#include "actors/Rubble.h"
#include "boards/BoardTable.h"
#include "game/Bomb.h"
#include "game/Bonus.h"
#include "game/GameObject.h"
#include "game/Girder.h"

namespace {

// A brief white flash as the girder breaks loose.
const Color kFlash(1.0f, 1.0f, 1.0f, 0.5f);

} // namespace

Board_RubbleRouser::Board_RubbleRouser(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::RubbleRouser);
}

const char* Board_RubbleRouser::Name()
{
    return BoardEntryOf(BoardId::RubbleRouser).mName;
}

void Board_RubbleRouser::Update()
{
    Board::Update();
    CountDownCloseCall();
}

GameObject* Board_RubbleRouser::GirderAbove(Point at)
{
    const int x = int(at.mX);
    for (int y = int(at.mY); y > 0; y -= kSearchStep)
    {
        GameObject* girder = PickGameObject(x, y).mGirder;
        if (!girder)
            continue;
        if (std::find(mRubbled.begin(), mRubbled.end(), girder) != mRubbled.end())
            continue;
        // A girder without two points has no ends to fall by.
        if (girder->mPoints.size() < 2)
            return nullptr;
        return girder;
    }
    return nullptr;
}

void Board_RubbleRouser::GotBomb(Bomb* bomb)
{
    if (bomb->mPos == Point(kQuietBombX, kQuietBombY))
        return;
    GameObject* girder = GirderAbove(bomb->mPos);
    if (!girder)
        return;
    mFrontEffects += new Rubble(this, girder);
    mRubbled.push_back(girder);
    mFlashColor = kFlash;
}

void Board_RubbleRouser::CloseCall()
{
    if (mCloseCallTicks == 0)
        mCloseCallTicks = kCloseCallDelay;
}

// The bonus goes only to a hero still in play when it is due.
void Board_RubbleRouser::CountDownCloseCall()
{
    if (mCloseCallTicks == 0 || --mCloseCallTicks > 0)
        return;
    if (ZubBrovane* hero = HeroInPlay())
        Bonus::Award(hero, ResourceId::BonusCloseCall, kCloseCallTime, kCloseCallScore);
}
