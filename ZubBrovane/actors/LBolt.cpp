// LBolt: the flight, the hits on heroes and clones with their blast and bonus, the close
// call, and the drawing.
#include "actors/LBolt.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/Bonus.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

// The bolt flies until it is this far off the page.
const Rect kFlightArea(-50.0f, -50.0f, 900.0f, 624.0f);
// Half the bolt's length and width for the hit test, the margin of a near miss, and the
// hero's ellipse.
constexpr float kHitLength = 47.0f;
constexpr float kHitWidth = 8.0f;
constexpr float kNearMissMargin = 4.0f;
// A hit puts the blast this many steps short of the target's centre.
constexpr float kHitSetBack = 5.0f;
constexpr float kBlastShrink = -0.05f;
constexpr float kOutlineGrowth = 0.02f;
constexpr float kOutlineFade = 0.05f;

// The hero's bolts are green, the clones' yellow.
const Color kHeroColor(0.0f, 1.0f, 0.0f, 1.0f);
const Color kCloneColor(1.0f, 1.0f, 0.0f, 1.0f);

// Shooting a clone pays this, shown above the clone (below it near the top of the page).
constexpr int kCloneTimeBonus = 500;
constexpr int kCloneScoreBonus = 1000;
constexpr float kCloneBonusGap = 40.0f;
constexpr float kCloneBonusTop = 20.0f;
constexpr int kCloseCallTime = 1000;
constexpr int kCloseCallScore = 1000;

} // namespace

LBolt::LBolt(Board* board, Point pos, Point direction, Player* shooter)
    : mShooter(shooter),
      mFromClone(shooter != board->mHero),
      mVelocity(direction * 2.0f),
      mCloseCallPossible(mFromClone)
{
    mBoard = board;
    mPos = pos;
}

void LBolt::Update()
{
    for (int step = 0; step < kSteps; ++step)
    {
        mPos += mVelocity;
        if (!kFlightArea.ContainsPoint(mPos))
        {
            Kill();
            break;
        }
    }
    for (Object* o : ListWalk<Object>(mBoard->mActors.mList, LIST_SITE))
    {
        if (o == mShooter || o->mID != ActorID::Hero)
            continue;
        auto* target = static_cast<ZubBrovane*>(o);
        if (!target->InPlay())
            continue;
        if (gMath.EllipseIntersect(mPos, HitRadii(), target->mPos, HeroBody()))
            Hit(target);
        else
            NoteNearMiss(target);
    }
    if (mCloseCallPossible && mBoard->mCloseCallAvailable && mNearMiss)
        PayCloseCall();
}

Point LBolt::HitRadii() const
{
    return mVelocity.mX == 0.0f ? Point(kHitWidth, kHitLength) : Point(kHitLength, kHitWidth);
}

void LBolt::Hit(ZubBrovane* target)
{
    ZubBrovane* hero = mBoard->mHero;
    if (target != hero && !mFromClone && hero)
    {
        Point at = target->mPos;
        at.mY -= kCloneBonusGap;
        if (at.mY <= kCloneBonusTop)
            at.mY = target->mPos.mY + kCloneBonusGap;
        Bonus::Award(hero, ResourceId::BonusBonus, kCloneTimeBonus, kCloneScoreBonus, at);
    }
    target->DeathByLBolt(mVelocity);
    mPos = target->mPos - mVelocity * kHitSetBack;
    float rotation = gRand.GetFloat(360.0f);
    Color color = mFromClone ? kCloneColor : kHeroColor;
    auto* blast = new Animator_Sprite(&mApp->mBlast);
    blast->mPos = mPos;
    blast->mRotation = rotation;
    blast->mColor = color;
    blast->mScaleStep = kBlastShrink;
    mBoard->mBackEffects += blast;
    auto* outline = new Animator_Sprite(&mApp->mBlastOutline);
    outline->mPos = mPos;
    outline->mRotation = rotation;
    outline->mColor = color;
    outline->mScaleStep = kOutlineGrowth;
    outline->mAlphaStep = kOutlineFade;
    mBoard->mBackEffects += outline;
    Kill();
}

// Only the board's hero can have a near miss, only while he moves, once per bolt, and only
// while the board still offers its close call.
void LBolt::NoteNearMiss(ZubBrovane* target)
{
    if (target != mBoard->mHero || mNearMiss || !mBoard->mCloseCallAvailable ||
        target->mPrevPos == target->mPos)
        return;
    Point margin(kNearMissMargin, kNearMissMargin);
    if (!gMath.EllipseIntersect(mPos, HitRadii() + margin, target->mPos, HeroBody()))
        return;
    mNearMiss = true;
    mNearMissTime = kNearMissDelay;
}

void LBolt::PayCloseCall()
{
    if (--mNearMissTime != 0)
        return;
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
        return;
    Bonus::Award(hero, ResourceId::BonusCloseCall, kCloseCallTime, kCloseCallScore);
    mCloseCallPossible = false;
    // The board offers one close call in all.
    mBoard->mCloseCallAvailable = false;
}

void LBolt::Draw()
{
    float degrees = mVelocity.mY > 0.0f ? 180.0f
        : mVelocity.mX > 0.0f           ? 90.0f
        : mVelocity.mX < 0.0f           ? -90.0f
                                        : 0.0f;
    Matrix m;
    m.RotateZ(degrees);
    m.Translate(mPos.mX, mPos.mY, 0.0f);
    gG.PushColor();
    gG.SetColor(mFromClone ? kCloneColor : kHeroColor);
    mApp->mLaserBolt.Draw(m);
    gG.PopColor();
}
