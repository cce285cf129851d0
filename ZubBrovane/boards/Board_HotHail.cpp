// Board_HotHail: the hail's rhythm and the wagon wheel.
#include "boards/Board_HotHail.h"

#include "ZubBrovaneApp.h"
#include "actors/Hailstone.h"
#include "boards/BoardTable.h"
#include "core/Matrix.h"
#include "gfx/Graphics.h"

namespace {

// The wheel turns a degree every 5 updates, a little dimmed.
constexpr float kWheelTurn = 5.0f;
const Color kWheelColor(0.85f, 0.85f, 0.85f, 1.0f);

} // namespace

Board_HotHail::Board_HotHail(Game* game) : Board(game)
{
    mHailTimer.mPeriod = kHailPeriod;
    SetUpBoard(*this, BoardId::HotHail);
}

const char* Board_HotHail::Name()
{
    return BoardEntryOf(BoardId::HotHail).mName;
}

void Board_HotHail::Update()
{
    Board::Update();
    if (!mHailTimer.mChanged)
        return;
    mHailTimer.mChanged = false;
    auto* stone = new Hailstone();
    stone->mBoard = this;
    mActors += stone;
}

void Board_HotHail::DrawBackground()
{
    Matrix m;
    m.RotateZ(float(mApp->mUpdateCount) / kWheelTurn);
    gG.PushColor();
    gG.SetColor(kWheelColor);
    mApp->mBackgroundWagonWheel.Draw(m);
    gG.PopColor();
}
