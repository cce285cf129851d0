// Board_Orbital: the wheel's two riders, the hero carried on them, and the traps.
#include "boards/Board_Orbital.h"

#include <algorithm>
#include <vector>

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Console.h"
#include "core/Math.h"
#include "game/Bomb.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"

namespace {

// Whole cuts take the ladder under a pixel; band cuts the strip of every piece they meet.
Rect Pixel(float x, float y)
{
    return Rect(x, y, 0.0f, 0.0f);
}

TrapBeam Beam(float fromX, float fromY, float toX, float toY)
{
    return {Point(fromX, fromY), Point(toX, toY)};
}

// Each keyed bomb cuts a ladder of the towers, the wheel's ladder or a stretch of the top
// girder, under a beam from off the page. Either lower bomb beside the wheel cuts its ladder;
// the second finds the trap sprung and fires nothing.
std::vector<DisintegratorTrap> Traps()
{
    return {
        {{Point(494.0f, 244.0f)},
         {{TrapCut::Whole, Pixel(646.0f, 240.0f)}},
         {Beam(460, 600, 645, 383)}},
        {{Point(304.0f, 244.0f)},
         {{TrapCut::Whole, Pixel(152.0f, 240.0f)}},
         {Beam(340, 600, 152, 383)}},
        {{Point(775.0f, 489.0f)},
         {{TrapCut::Whole, Pixel(737.0f, 355.0f)}},
         {Beam(825, 350, 737, 375)}},
        {{Point(23.0f, 489.0f)},
         {{TrapCut::Whole, Pixel(60.0f, 355.0f)}},
         {Beam(-25, 350, 60, 375)}},
        {{Point(686.0f, 169.0f)},
         {{TrapCut::Whole, Pixel(723.0f, 53.0f)}},
         {Beam(570, -25, 723, 53)}},
        {{Point(113.0f, 169.0f)},
         {{TrapCut::Whole, Pixel(74.0f, 53.0f)}},
         {Beam(230, -25, 74, 53)}},
        {{Point(268.0f, 426.0f), Point(530.0f, 426.0f)},
         {{TrapCut::Whole, Pixel(400.0f, 169.0f)}},
         {Beam(400, -25, 400, 156)}},
        {{Point(275.0f, 65.0f)},
         {{TrapCut::Band1, Rect(296.0f, 63.0f, 55.0f, 82.0f)}},
         {Beam(400, -30, 320, 100)}},
        {{Point(523.0f, 64.0f)},
         {{TrapCut::Band2, Rect(454.0f, 63.0f, 55.0f, 82.0f)}},
         {Beam(400, -30, 480, 100)}},
    };
}

Point BoundsCentre(const Girder& girder)
{
    const Rect& b = girder.mBounds;
    return Point(b.mX + b.mWidth / 2.0f, b.mY + b.mHeight / 2.0f);
}

} // namespace

Board_Orbital::Board_Orbital(Game* game) : Board(game), mTraps(Traps())
{
    SetUpBoard(*this, BoardId::Orbital);
    const int pickX[kRiderCount] = {kFirstPickX, kSecondPickX};
    for (int i = 0; i < kRiderCount; ++i)
    {
        mRiders[i] = PickGameObject(pickX[i], kPickY).mGirder;
        if (!mRiders[i])
            gOut.Out("Level file %s has no rider girder under (%d, %d); the wheel turns without it",
                     BoardEntryOf(BoardId::Orbital).mLevel, pickX[i], kPickY);
    }
}

const char* Board_Orbital::Name()
{
    return BoardEntryOf(BoardId::Orbital).mName;
}

void Board_Orbital::Update()
{
    Board::Update();
    for (int i = 0; i < kRiderCount; ++i)
        TurnRider(i);
    mSpin = std::max(mSpin - kSpinDown, kRestSpin);
}

// The ride is tested against the girder the hero stands on in this update, so a jump off
// ends it at once.
void Board_Orbital::TurnRider(int index)
{
    Girder* rider = mRiders[index];
    if (!rider)
        return;
    const bool ridden = mHero && mHero->mStandingOn == rider;
    const Point offset = ridden ? BoundsCentre(*rider) - mHero->mPos : Point();
    float& angle = mAngles[index];
    angle -= mSpin;
    if (angle >= kFullTurn)
        angle -= kFullTurn;
    if (angle < 0.0f)
        angle += kFullTurn;
    const Point p = mOrbitCentre + gMath.AngleToVector(angle) * kRadius;
    rider->mPoints[0] = Point(p.mX + kHalfLength, p.mY);
    rider->mPoints[1] = Point(p.mX - kHalfLength, p.mY);
    rider->Generate();
    if (!ridden)
        return;
    mHero->mPos = BoundsCentre(*rider) - offset;
    mSpin = std::min(mSpin + kRiddenSpinUp, kMostSpin);
}

void Board_Orbital::GotBomb(Bomb* bomb)
{
    mTraps.Spring(*this, bomb->mPos);
}
