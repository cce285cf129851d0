// Board_GetTheBombs: the dart spawner, the four traps, the landing bonus and the gears.
#include "boards/Board_GetTheBombs.h"

#include "ZubBrovaneApp.h"
#include "actors/SmartDart.h"
#include "boards/BoardTable.h"
#include "core/Matrix.h"
#include "game/Bomb.h"
#include "game/Bonus.h"
#include "game/ZubBrovane.h"

namespace {

// The lower traps: each bomb cuts the ladder on the other side, under a beam from the side.
// The upper traps: each corner bomb cuts the top girder under a beam from above, the left one
// in the first cut slot, the right one in the second.
std::vector<DisintegratorTrap> Traps()
{
    return {
        {{Point(543.0f, 477.0f)},
         {{TrapCut::Whole, Rect(175.0f, 437.0f, 0.0f, 0.0f)}},
         {{Point(-50.0f, 437.0f), Point(155.0f, 437.0f)}}},
        {{Point(250.0f, 478.0f)},
         {{TrapCut::Whole, Rect(623.0f, 431.0f, 0.0f, 0.0f)}},
         {{Point(850.0f, 437.0f), Point(634.0f, 437.0f)}}},
        {{Point(71.0f, 77.0f)},
         {{TrapCut::Band1, Rect(301.0f, 48.0f, 70.0f, 70.0f)}},
         {{Point(100.0f, -30.0f), Point(336.0f, 78.0f)}}},
        {{Point(726.0f, 77.0f)},
         {{TrapCut::Band2, Rect(429.0f, 48.0f, 70.0f, 70.0f)}},
         {{Point(665.0f, -30.0f), Point(464.0f, 78.0f)}}},
    };
}

// The bombs beside the cuts, at whole pixels.
constexpr int kLeftLedgeX = 320;
constexpr int kLeftLedgeY = 61;
constexpr int kRightLedgeX = 478;
constexpr int kRightLedgeY = 62;

// The gears: picture scale, degrees per update (the sign turns it the other way) and centre.
struct Gear
{
    float mScale;
    float mUpdatesPerDegree;
    Point mCentre;
};
const Gear kGears[] = {
    {1.0f, 10.0f, Point(50.0f, 49.0f)},
    {0.5f, -5.0f, Point(15.0f, 170.0f)},
    {0.75f, -15.0f, Point(780.0f, 250.0f)},
};

} // namespace

Board_GetTheBombs::Board_GetTheBombs(Game* game) : Board(game), mTraps(Traps())
{
    SetUpBoard(*this, BoardId::GetTheBombs);
}

const char* Board_GetTheBombs::Name()
{
    return BoardEntryOf(BoardId::GetTheBombs).mName;
}

void Board_GetTheBombs::Update()
{
    Board::Update();
    if (mDarts.Due(mActors))
        mActors += new SmartDart(this);
    UpdateLandingBonus();
}

void Board_GetTheBombs::UpdateLandingBonus()
{
    if (mBonusCountdown == 0)
        return;
    --mBonusCountdown;
    if (mBonusCountdown >= kBonusFrom)
        return;
    if (!HeroInPlay() || mHero->mMode != HeroMode::Walk)
        return;
    mBonusCountdown = 0;
    Bonus::Award(mHero, ResourceId::BonusBonus, kBonusTime, kBonusScore);
}

void Board_GetTheBombs::GotBomb(Bomb* bomb)
{
    const Point at = bomb->mPos;
    mTraps.Spring(*this, at);
    const int x = int(at.mX);
    const int y = int(at.mY);
    if ((LeftTrapSprung() && x == kLeftLedgeX && y == kLeftLedgeY) ||
        (RightTrapSprung() && x == kRightLedgeX && y == kRightLedgeY))
        mBonusCountdown = kBonusWindow;
}

void Board_GetTheBombs::DrawBackground()
{
    const float updates = float(mApp->mUpdateCount);
    for (const Gear& gear : kGears)
    {
        Matrix m;
        m.Scale(gear.mScale, gear.mScale, 1.0f);
        m.RotateZ(updates / gear.mUpdatesPerDegree);
        m.Translate(gear.mCentre.mX, gear.mCentre.mY, 0.0f);
        mApp->mBackgroundGear1.Draw(m);
    }
}
