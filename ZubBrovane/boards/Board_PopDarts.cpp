// Board_PopDarts: the pop-dart spawner, the conveyor of trays, the save bonus and the passage.
#include "boards/Board_PopDarts.h"

#include "boards/BoardTable.h"
#include <algorithm>

#include "ZubBrovaneApp.h"
#include "actors/PopDart.h"
#include "core/Random.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/Bomb.h"
#include "game/Bonus.h"
#include "game/ZubBrovane.h"

namespace {

const Point kPassageBomb(399.0f, 179.0f);
const Rect kPassage(334.0f, 359.0f, 130.0f, 49.0f);
const Point kPassageBeam(399.0f, 540.0f);
const Point kPassageBeamEnd(399.0f, 389.0f);

bool Holding(int mode)
{
    return mode == HeroMode::Walk || mode == HeroMode::Ladder || mode == HeroMode::Chain ||
        mode == HeroMode::Rope;
}

} // namespace

Board_PopDarts::Board_PopDarts(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::PopDarts);
    for (Point tray(kTrayStartX, kTrayStartY); tray.mX < kFirstTraysEnd;
         tray += Point(kTraySpacingX, kTraySpacingY))
        mTrays.push_back(tray);
}

const char* Board_PopDarts::Name()
{
    return BoardEntryOf(BoardId::PopDarts).mName;
}

void Board_PopDarts::Update()
{
    Board::Update();
    UpdatePopDarts();
    UpdateConveyor();
    UpdateSave();
}

void Board_PopDarts::UpdatePopDarts()
{
    // The delay counts down to zero and rests there, so while the board already holds
    // kMostPopDarts the check is retried each update and a new dart comes as soon as one is gone.
    mPopDartDelay = std::max(mPopDartDelay - 1, 0);
    if (mPopDartDelay != 0 || mActors.CountID(ActorID::PopDart) >= kMostPopDarts)
        return;
    mPopDartDelay = kPopDartDelay + gRand.Get(kPopDartDelayRange);
    mActors += new PopDart(this);
}

void Board_PopDarts::UpdateConveyor()
{
    for (Point& tray : mTrays)
        tray += Point(kTrayStepX, kTrayStepY);
    // Trays past kTrayGone are dropped after the step, so none is drawn beyond it.
    mTrays.erase(std::remove_if(mTrays.begin(), mTrays.end(),
                                [](Point tray) { return tray.mX > kTrayGone; }),
                 mTrays.end());
    // Every kTrayPeriod updates a fresh tray joins at the start of the belt.
    if (++mTrayTicks < kTrayPeriod)
        return;
    mTrayTicks = 0;
    mTrays.push_back(Point(kTrayStartX, kTrayStartY));
}

void Board_PopDarts::UpdateSave()
{
    if (!mSavePending)
        return;
    // A hero who leaves play before he catches hold has lost the save.
    if (!HeroInPlay())
    {
        mSavePending = false;
        return;
    }
    // The save stays pending while the hero is in any other mode and is paid in the first update
    // he walks or holds a ladder, chain or rope.
    if (!Holding(mHero->mMode))
        return;
    Bonus::Award(mHero, ResourceId::BonusSave, kSaveTime, kSaveScore);
    mSavePending = false;
}

void Board_PopDarts::DrawBackground()
{
    for (Point tray : mTrays)
        mApp->mTray.Center(tray.mX, tray.mY);
}

void Board_PopDarts::GotBomb(Bomb* bomb)
{
    // Only the bomb lying exactly at kPassageBomb opens the passage; any other bomb does nothing
    // here.
    if (bomb->mPos != kPassageBomb)
        return;
    Disintegrate1(kPassage);
    // The beam is only shown; the passage was already cut by the line above.
    mFrontEffects += new Animator_DisintegratorBeam(this, kPassageBeam, kPassageBeamEnd);
}
