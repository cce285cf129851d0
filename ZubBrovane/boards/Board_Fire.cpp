// Board_Fire: the fuse table and the wagon wheels.
#include "boards/Board_Fire.h"

#include "ZubBrovaneApp.h"
#include "actors/Fuse.h"
#include "boards/BoardTable.h"
#include "core/Matrix.h"
#include "game/Bomb.h"
#include "game/Chain.h"

namespace {

// Each of these bombs lights the chain found at its pick point; a rope there is not lit.
struct FuseWire
{
    Point mBomb;
    Point mPick;
};
const FuseWire kFuses[] = {
    {{93.0f, 476.0f}, {178.0f, 470.0f}},  {{107.0f, 376.0f}, {251.0f, 376.0f}},
    {{203.0f, 289.0f}, {330.0f, 384.0f}}, {{366.0f, 322.0f}, {433.0f, 383.0f}},
    {{432.0f, 322.0f}, {363.0f, 383.0f}}, {{595.0f, 289.0f}, {468.0f, 407.0f}},
    {{691.0f, 376.0f}, {547.0f, 342.0f}}, {{705.0f, 476.0f}, {617.0f, 475.0f}},
};

// The wheels turn a degree every 25 and every 20 updates, the second the other way.
const Point kLeftWheel(55.0f, 494.0f);
constexpr float kLeftWheelTurn = 25.0f;
const Point kRightWheel(766.0f, 500.0f);
constexpr float kRightWheelTurn = -20.0f;

} // namespace

Board_Fire::Board_Fire(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Fire);
}

const char* Board_Fire::Name()
{
    return BoardEntryOf(BoardId::Fire).mName;
}

void Board_Fire::GotBomb(Bomb* bomb)
{
    for (const FuseWire& wire : kFuses)
    {
        if (wire.mBomb != bomb->mPos)
            continue;
        Chain* chain = PickGameObject(int(wire.mPick.mX), int(wire.mPick.mY)).mChain;
        if (chain)
            mBackEffects += new Fuse(this, chain);
        return;
    }
}

void Board_Fire::DrawBackground()
{
    auto wheel = [this](Point at, float turn) {
        Matrix m;
        m.RotateZ(float(mApp->mUpdateCount) / turn);
        m.Translate(at.mX, at.mY, 0.0f);
        mApp->mBackgroundWagonWheel.Draw(m);
    };
    wheel(kLeftWheel, kLeftWheelTurn);
    wheel(kRightWheel, kRightWheelTurn);
}
