// PopDart: its shot, the knock with its pop, and its own picture.
#include "actors/PopDart.h"

#include "ZubBrovaneApp.h"
#include "boards/Board_PopDarts.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/ZubBrovane.h"

namespace {

// Its ring fades only as fast as a trail, or twice that by chance.
const MuzzleRing kRing = {2, 25.0f, 1.0f};

// The pop: three rings of the pop picture growing at different rates, over a shrinking blast.
constexpr float kPopScale = 0.75f;
constexpr float kPopAlpha = 2.0f;
constexpr float kPopFade = 0.05f;
constexpr float kPopGrowth[] = {0.04f, 0.04f, 0.02f};
constexpr float kBlastAlpha = 0.75f;
constexpr float kBlastScale = 1.5f;
constexpr float kBlastShrink = -0.1f;
constexpr int kFullTurn = 360;

} // namespace

PopDart::PopDart(Board_PopDarts* board) : SmartDart(board), mPopBoard(board)
{
    mID = ActorID::PopDart;
    mCloseCallAllowed = false;
    mVelocity /= 2.0f;
}

void PopDart::Fire(Point direction)
{
    mApp->mSoundDartZoom.PlayPitched(kZoomPitch, 1.0f);
    Launch(direction, kFireSpeed, kRing);
}

void PopDart::HitZub(Point)
{
    ZubBrovane* hero = mBoard->mHero;
    if (hero->mVelocityY >= kFastFall)
        mPopBoard->mSavePending = true;
    hero->DeathByPopDart();
    mApp->mSoundPopDartBoom.Play(1.0f);
    for (float growth : kPopGrowth)
    {
        auto* pop = new Animator_Sprite(&mApp->mPopDartPop);
        pop->mPos = mPos;
        pop->mScale = kPopScale;
        pop->mAlpha = kPopAlpha;
        pop->mAlphaStep = kPopFade;
        pop->mScaleStep = growth;
        mBoard->mBackEffects += pop;
    }
    auto* blast = new Animator_Sprite(&mApp->mDisintegratorBlast);
    blast->mPos = mPos;
    blast->mAlpha = kBlastAlpha;
    blast->mScale = kBlastScale;
    blast->mScaleStep = kBlastShrink;
    blast->mRotation = float(gRand.Get(kFullTurn));
    mBoard->mBackEffects += blast;
    Kill();
}

void PopDart::Draw()
{
    DrawDart(mApp->mPopDart, mDir);
}
