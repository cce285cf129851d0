// EBolt: the flight with its trail of sparks, and the drawing.
#include "actors/EBolt.h"

#include <algorithm>
#include <vector>

#include "ZubBrovaneApp.h"
#include "actors/Saucer.h"
#include "boards/Board_CloseEncounters.h"
#include "boards/Board_Mothership.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/Bonus.h"

namespace {

// A spark stays behind at each step, drifting slowly off and fading.
constexpr int kSparkReach = 2;
constexpr float kSparkSlowdown = 300.0f;
constexpr float kSparkFade = 0.02f;
constexpr float kSparkScale = 0.15f;
constexpr float kSparkScaleRange = 0.8f;

// The bolt's hit area, and the saucer's: a wide flat disc.
const Point kBoltRadii(15.0f, 15.0f);
const Point kSaucerRadii(41.0f, 10.0f);

// What a bolt pays for the saucers it downed: one, two, or three and more.
struct HitBonus
{
    ResourceId mPicture;
    int mTime;
    int mScore;
};
const HitBonus kHitBonuses[] = {
    {ResourceId::BonusBonus, 1500, 1000},
    {ResourceId::BonusDoubleBonus, 6000, 5000},
    {ResourceId::BonusTripleBonus, 12000, 10000},
};
constexpr int kHitBonusCount = 3;

} // namespace

EBolt::EBolt(Board* board, Point pos, Point velocity) : mVelocity(velocity)
{
    mBoard = board;
    mPos = pos;
    mApp->mSoundBrovaneCannonFire.Play(1.0f);
}

void EBolt::Update()
{
    Fly();
    // Also in the update in which the bolt left the page.
    if (mBoard->mBoltTarget == BoltTarget::Saucers)
        HitSaucers();
}

void EBolt2::Update()
{
    Fly();
    if (!mBoard || mBoard->mBoltTarget == BoltTarget::None)
        return;
    if (auto* ship = dynamic_cast<Board_Mothership*>(mBoard))
        ship->ProcessEBolt(this);
}

void EBolt::Fly()
{
    const Rect playfield(0.0f, 0.0f, Board::kWidth, Board::kHeight);
    for (int step = 0; step < kSteps; ++step)
    {
        mPos += mVelocity;
        if (!playfield.ContainsPoint(mPos))
        {
            Kill();
            break;
        }
        Point offset = gMath.AngleToVector(float(step)) * float(gRand.Get(kSparkReach));
        auto* spark = new Animator_Sprite(&mApp->mGlareHalo);
        spark->mPos = mPos + offset;
        spark->mVelocity = offset / kSparkSlowdown;
        spark->mAlphaStep = kSparkFade;
        spark->mScale = kSparkScale * (1.0f + kSparkScaleRange * gRand.GetFraction());
        mBoard->mFrontEffects += spark;
    }
    mVelocity.mY += kSink;
}

// The bolt flies on through every saucer it explodes.
void EBolt::HitSaucers()
{
    auto* sky = dynamic_cast<Board_CloseEncounters*>(mBoard);
    if (!sky)
        return;
    const std::vector<Saucer*> saucers = sky->mSaucers;
    for (Saucer* saucer : saucers)
    {
        if (!gMath.EllipseIntersect(mPos, kBoltRadii, saucer->mPos, kSaucerRadii))
            continue;
        saucer->Explode(mVelocity);
        mHitSum += saucer->mPos;
        ++mHits;
    }
}

EBolt::~EBolt()
{
    PayHits();
}

void EBolt::PayHits()
{
    ZubBrovane* hero = mBoard ? mBoard->HeroInPlay() : nullptr;
    if (!hero || mHits < 1)
        return;
    const HitBonus& bonus = kHitBonuses[std::min(mHits, kHitBonusCount) - 1];
    Bonus::Award(hero, bonus.mPicture, bonus.mTime, bonus.mScore, mHitSum / float(mHits));
}

void EBolt::Draw()
{
    mApp->mGlareHalo.Center(mPos.mX, mPos.mY);
}
