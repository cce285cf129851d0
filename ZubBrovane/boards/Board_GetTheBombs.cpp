// Board_GetTheBombs: the dart spawner, the four traps, the landing bonus and the gears.
#include "boards/Board_GetTheBombs.h"

#include "ZubBrovaneApp.h"
#include "actors/SmartDart.h"
#include "boards/BoardTable.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/Bomb.h"
#include "game/Bonus.h"
#include "game/ZubBrovane.h"

namespace {

// The lower traps: each bomb cuts the ladder on the other side, under a beam from the side.
const Point kLowerRightBomb(543.0f, 477.0f);
const Point kLowerRightCut(175.0f, 437.0f);
const Point kLowerRightBeam(-50.0f, 437.0f);
const Point kLowerRightBeamEnd(155.0f, 437.0f);
const Point kLowerLeftBomb(250.0f, 478.0f);
const Point kLowerLeftCut(623.0f, 431.0f);
const Point kLowerLeftBeam(850.0f, 437.0f);
const Point kLowerLeftBeamEnd(634.0f, 437.0f);
// The upper traps: each corner bomb cuts the top girder under a beam from above.
const Point kUpperLeftBomb(71.0f, 77.0f);
const Rect kUpperLeftCut(301.0f, 48.0f, 70.0f, 70.0f);
const Point kUpperLeftBeam(100.0f, -30.0f);
const Point kUpperLeftBeamEnd(336.0f, 78.0f);
const Point kUpperRightBomb(726.0f, 77.0f);
const Rect kUpperRightCut(429.0f, 48.0f, 70.0f, 70.0f);
const Point kUpperRightBeam(665.0f, -30.0f);
const Point kUpperRightBeamEnd(464.0f, 78.0f);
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

Board_GetTheBombs::Board_GetTheBombs(Game* game) : Board(game)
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
    UpdateDarts();
    UpdateLandingBonus();
}

void Board_GetTheBombs::UpdateDarts()
{
    if (mActors.FindID(ActorID::Dart))
        return;
    if (--mDartCountdown >= 1)
        return;
    mDartCountdown = kDartDelay + gRand.Get(kDartDelayRange);
    mActors += new SmartDart(this);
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
    if (at == kLowerRightBomb)
    {
        Disintegrate(int(kLowerRightCut.mX), int(kLowerRightCut.mY));
        mFrontEffects += new Animator_DisintegratorBeam(this, kLowerRightBeam, kLowerRightBeamEnd);
    }
    if (at == kLowerLeftBomb)
    {
        Disintegrate(int(kLowerLeftCut.mX), int(kLowerLeftCut.mY));
        mFrontEffects += new Animator_DisintegratorBeam(this, kLowerLeftBeam, kLowerLeftBeamEnd);
    }
    if (at == kUpperLeftBomb)
    {
        Disintegrate1(kUpperLeftCut);
        mFrontEffects += new Animator_DisintegratorBeam(this, kUpperLeftBeam, kUpperLeftBeamEnd);
        mLeftTrapSprung = true;
    }
    if (at == kUpperRightBomb)
    {
        Disintegrate2(kUpperRightCut);
        mFrontEffects += new Animator_DisintegratorBeam(this, kUpperRightBeam, kUpperRightBeamEnd);
        mRightTrapSprung = true;
    }
    const int x = int(at.mX);
    const int y = int(at.mY);
    if ((mLeftTrapSprung && x == kLeftLedgeX && y == kLeftLedgeY) ||
        (mRightTrapSprung && x == kRightLedgeX && y == kRightLedgeY))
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
