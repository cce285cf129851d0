// Board_BallsOfSteel: the balls' arrival, the leap combo and the pulsing bar.
#include "boards/Board_BallsOfSteel.h"

#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "actors/Ball.h"
#include "boards/BoardTable.h"
#include "core/Math.h"
#include "core/Random.h"
#include "game/Bonus.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

// 3 chances in 7 at each flip: a coin, and not the one face of a die of seven.
constexpr int kBallCoin = 2;
constexpr int kBallDie = 7;
constexpr int kBallDieMiss = 3;

// The bar pulses a few pixels either side, two degrees of its phase an update.
constexpr float kBarStep = 2.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kBarPulse = 2.5f;
const Rect kBar(533.0f, 213.0f, 28.0f, 387.0f);
const Color kBarColor(0.65f, 0.0f, 0.06f, 1.0f);

} // namespace

Board_BallsOfSteel::Board_BallsOfSteel(Game* game)
    : Board(game), mBarAngle(float(gRand.Get(int(kFullTurn))))
{
    mBallTimer.mPeriod = kBallPeriod;
    SetUpBoard(*this, BoardId::BallsOfSteel);
}

const char* Board_BallsOfSteel::Name()
{
    return BoardEntryOf(BoardId::BallsOfSteel).mName;
}

void Board_BallsOfSteel::Update()
{
    Board::Update();
    mBarAngle += kBarStep;
    if (mBarAngle >= kFullTurn)
        mBarAngle -= kFullTurn;
    KeepHeroOnTop();
    mBallDelay = std::max(mBallDelay - 1, 0);
    MaybeDropBall();
    if (!CountLeap())
        CountDownCombo();
}

void Board_BallsOfSteel::KeepHeroOnTop()
{
    if (mHero)
        mActors.MoveToEnd(mHero);
}

void Board_BallsOfSteel::MaybeDropBall()
{
    const bool flip = mBallTimer.mChanged;
    mBallTimer.mChanged = false;
    if (!flip || mBallDelay > 0)
        return;
    if (gRand.Get(kBallCoin) == 0)
        return;
    if (gRand.Get(kBallDie) == kBallDieMiss)
        return;
    auto* ball = new Ball();
    ball->mBoard = this;
    ball->mPos.mX = gRand.Get(2) == 0 ? kLeftDrop : kRightDrop;
    mActors += ball;
}

bool Board_BallsOfSteel::CountLeap()
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero || hero->mMode != HeroMode::Jump)
        return false;
    const Point feet = hero->mPos + Point(0.0f, kFeetBelow);
    for (Object* o : ListWalk<Object>(mActors.mList, LIST_SITE))
    {
        if (o == hero || o->mUID == mLastBall)
            continue;
        const Point at = static_cast<Player*>(o)->mPos;
        if (!gMath.EllipseIntersect(at, Point(kBallBody, kBallBody), feet,
                                    Point(kFeetRadius, kFeetRadius)))
            continue;
        mLastBall = o->mUID;
        mComboCount = mComboTicks == 0 ? 1 : mComboCount + 1;
        mComboTicks = kComboTicks;
        return true;
    }
    return false;
}

// Paid once the hero has gone the combo's last 10 updates without another ball under him;
// a hero who leaves play meanwhile loses it.
void Board_BallsOfSteel::CountDownCombo()
{
    if (mComboTicks == 0 || !mHero)
        return;
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
    {
        mComboTicks = 0;
        return;
    }
    if (--mComboTicks > 0)
        return;
    if (mComboCount == 2)
        Bonus::Award(hero, ResourceId::BonusDoubleBonus, kDoubleTime, kDoubleScore);
    else if (mComboCount >= 3)
        Bonus::Award(hero, ResourceId::BonusTripleBonus, kTripleTime, kTripleScore);
}

void Board_BallsOfSteel::DrawBackground()
{
    const float pulse = std::fabs(kBarPulse * std::sin(gMath.ToRadians(mBarAngle)));
    gG.PushColor();
    gG.SetColor(kBarColor);
    gG.FillRect(kBar.mX - pulse, kBar.mY, kBar.mWidth + 2.0f * pulse, kBar.mHeight);
    gG.PopColor();
}
